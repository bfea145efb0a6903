// The extremes the program shows: never smaller than any value it shows for
// the same quantity, nor than a dense search of the beam that takes both
// sides of every jump. Also the search on its own, with no window.
#include <QString>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "CalcTestSupport.h"
#include "engine/CaseTable.h"
#include "mainwin/Extremes.h"
#include "output/ReportText.h"

using mainwin_test::CalcTest;
using Vigas::Datos;
using Vigas::HasValue;
using Vigas::SinValor;
namespace Slot = Vigas::Slot;

namespace {

constexpr int kQuantities[4] = {Slot::Y, Slot::Theta, Slot::M, Slot::V};

// Every value of the four quantities along [0, end]: 20,001 even points,
// and each place a load starts, ends or acts, at the place itself and at the
// nearest doubles either side. The places come from the inputs alone.
std::vector<std::vector<double>> DenseValues(int code, double end) {
  const double L = Datos[Slot::L];
  std::vector<double> places = {0, L, end, L / 2};
  for (int s : {Slot::a, Slot::b, Slot::c}) {
    if (!HasValue(Datos[s])) continue;
    places.push_back(Datos[s]);
    places.push_back(L - Datos[s]);
  }
  if (HasValue(Datos[Slot::a]) && HasValue(Datos[Slot::b]))
    places.push_back(Datos[Slot::a] + Datos[Slot::b]);
  std::vector<double> xs;
  for (int i = 0; i <= 20000; ++i) xs.push_back(std::min(end, end * i / 20000));
  for (double p : places)
    for (double x : {std::nextafter(p, -1.0), p, std::nextafter(p, end + 1)})
      if (x >= 0 && x <= end) xs.push_back(x);

  std::vector<std::vector<double>> values(4);
  for (double x : xs) {
    Datos[Slot::x] = x;
    Vigas::CalcularCaso(code, false);
    if (Vigas::FlagError != 0) continue;
    for (int q = 0; q < 4; ++q) values[q].push_back(Datos[kQuantities[q]]);
  }
  return values;
}

// The size of each quantity that the loads now in Datos give a beam of this
// length: the scale of the rounding residue a value that should be 0 keeps.
std::vector<double> LoadScales(double end) {
  double load = 0;
  for (int s : {Slot::w0, Slot::w1, Slot::w2})
    if (HasValue(Datos[s])) load += std::fabs(Datos[s]) * end;
  for (int s : {Slot::P, Slot::P1, Slot::P2})
    if (HasValue(Datos[s])) load += std::fabs(Datos[s]);
  for (int s : {Slot::M0, Slot::M1, Slot::M2})
    if (HasValue(Datos[s])) load += std::fabs(Datos[s]) / end;
  const double EI = Datos[Slot::EI];
  return {load * end * end * end / EI, load * end * end / EI, load * end, load};
}

class ExtremesTest : public CalcTest {
 protected:
  // Types the inputs now in Datos (base units) into the case's boxes, with
  // every digit, and x; then calculates.
  bool CalculateWith(const double (&inputs)[Vigas::kNumSlots], double x) {
    const int t = Tab();
    for (int r = 0; r < F().Model().InputRows(t); ++r) {
      if (!Shown(r)) continue;
      const int slot = r == RowOf("X") ? Slot::x : F().Model().Row(Tab(), r).slot;
      const double v = slot == Slot::x ? x : inputs[slot];
      Box(r)->SetText(QString::number(v * F().Model().RowFactor(Tab(), r), 'g', 17));
    }
    return F().Driver().Calcular();
  }
  // Calls check(k, inputs, rng, trial) for `trials` random valid input sets
  // of every case (or of the cases listed), with the case chosen and its
  // inputs (base units) in `inputs`; stops at the first failure.
  template <typename Check>
  void ForRandomInputsOfEveryCase(unsigned seed, int trials, Check check,
                                  const std::vector<int>& only = {}) {
    std::mt19937 rng(seed);
    for (const allcases::CaseInputs& k : allcases::Table()) {
      if (!only.empty() && std::find(only.begin(), only.end(), k.code) == only.end()) continue;
      ChooseCase(k.code);
      for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
        ASSERT_TRUE(allcases::RandomInputs(k, rng)) << k.code;
        double inputs[Vigas::kNumSlots];
        std::copy(std::begin(Datos), std::end(Datos), inputs);
        check(k, inputs, rng, trial);
      }
      if (HasFailure()) return;
    }
  }
  // The report's line of the maximum of one quantity, after "_M_A_X = ".
  QString MaxLine(const QString& symbol) {
    const report::TextLookup text = [this](const QString& key) { return F().GetL_win(key); };
    const QString solution = report::ReportSolution(report::ReportDataFromEngine(""), text);
    const QString start = "&SP=4:" + symbol + "_M_A_X = ";
    const int from = solution.indexOf(start);
    if (from < 0) return QString();
    return solution.mid(from + start.size(), solution.indexOf("&LF", from) - from - start.size());
  }
};

TEST_F(ExtremesTest, ShownExtremesBoundEveryValueOfTheirQuantity) {
  int ties = 0;
  ForRandomInputsOfEveryCase(2026, 5, [&](const auto& k, const auto& inputs, auto& rng, int trial) {
    const double end = allcases::End(k);
    const double x = std::uniform_real_distribution<double>(0, end)(rng);
    ASSERT_TRUE(CalculateWith(inputs, x)) << k.code;
    ASSERT_TRUE(messages_.messages.empty()) << k.code;

    double shown[4][7];  // per quantity: min, max, and at x, A, B, C, D
    for (int q = 0; q < 4; ++q) {
      const int Q = kQuantities[q];
      const int where[7] = {Q + 1, Q + 2, Q, Q + 3, Q + 4, Q + 5, Q + 6};
      for (int i = 0; i < 7; ++i) shown[q][i] = Datos[where[i]];
    }
    const auto dense = DenseValues(k.code, end);
    const std::vector<double> scales = LoadScales(end);

    for (int q = 0; q < 4; ++q) {
      SCOPED_TRACE(::testing::Message() << "code " << k.code << " trial " << trial << " "
                                        << Vigas::NomDatos[kQuantities[q]]);
      ASSERT_TRUE(HasValue(shown[q][0]) && HasValue(shown[q][1]));
      const double hi = std::max(shown[q][0], shown[q][1]);
      const double lo = std::min(shown[q][0], shown[q][1]);
      // The extreme shown as "max" is the one of larger magnitude; of two
      // equal to rounding, the true maximum.
      EXPECT_GE(std::fabs(shown[q][1]), std::fabs(shown[q][0]) * (1 - 1e-12));
      if (std::fabs(std::fabs(shown[q][1]) - std::fabs(shown[q][0])) <=
          1e-12 * std::fabs(shown[q][1])) {
        ++ties;
        EXPECT_GE(shown[q][1], shown[q][0]) << "a tie shows the minimum";
      }
      double largest = std::max(std::fabs(hi), std::fabs(lo));
      for (double v : dense[q]) largest = std::max(largest, std::fabs(v));
      // Relative 1e-9, and no less than the residue of a quantity that is
      // 0 all along (a load of no length, say).
      const double tol = std::max(1e-9 * largest, 1e-12 * scales[q]);
      for (int i = 2; i < 7; ++i) {
        if (!HasValue(shown[q][i])) continue;
        EXPECT_LE(shown[q][i], hi + tol) << "shown value " << i;
        EXPECT_GE(shown[q][i], lo - tol) << "shown value " << i;
      }
      ASSERT_GT(dense[q].size(), 20000u);
      const double denseHigh = *std::max_element(dense[q].begin(), dense[q].end());
      const double denseLow = *std::min_element(dense[q].begin(), dense[q].end());
      EXPECT_LE(denseHigh, hi + tol) << "dense search finds " << denseHigh << " above " << hi;
      EXPECT_GE(denseLow, lo - tol) << "dense search finds " << denseLow << " below " << lo;
    }
  });
  EXPECT_GT(ties, 20);  // symmetric cases tie on every input
}

// The two cases in which the search used to stop L/10000 short of a jump.
TEST_F(ExtremesTest, OneSidedLimitsAtJumpsAreFound) {
  // Uniform load over span and overhang: the shear just left of B,
  // -w0 (L^2 + a^2) / 2L, is larger than the shear right of it, w0 a.
  ChooseCase(500);
  FillInputs({{"EI", "2e6"}, {"L", "6"}, {"X", "1"}, {"W0", "10000"}, {"#a", "1.5"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_NEAR(Datos[Slot::Vmax], -31875, 31875 * 1e-12);
  EXPECT_EQ(Datos[Slot::xVMax], 6);  // the report states it with its place

  // A couple in a fixed beam: the moment jumps by M0 at a; the larger value
  // is the limit from the left, 5000/9.
  ChooseCase(308);
  FillInputs({{"EI", "2e6"}, {"L", "6"}, {"X", "3"}, {"M0", "1000"}, {"a", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  Datos[Slot::x] = std::nextafter(1.0, 0.0);
  const double mmax = Datos[Slot::Mmax];
  Vigas::CalcularCaso(308, false);
  EXPECT_NEAR(std::fabs(mmax), 5000.0 / 9, 1e-9);
  EXPECT_GE(std::fabs(mmax), std::fabs(Datos[Slot::M]));
  EXPECT_TRUE(messages_.messages.empty());
}

// A value whose magnitude is below 1e-12 of the largest of its quantity is
// rounding noise: the boxes show 0 and the report reads 0.
TEST_F(ExtremesTest, RoundingNoiseShowsAndReportsAsZero) {
  // Midspan slope of a uniform load, in feet: the formula leaves a residue.
  Vigas::SeleccionarUnidad(1, 4);   // ft
  Vigas::SeleccionarUnidad(4, 22);  // lbf/ft
  ChooseCase(100);
  FillInputs({{"EI", "3e6"}, {"L", "20"}, {"W0", "150"}, {"X", "10"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Datos[Slot::Theta], 0.0);
  EXPECT_EQ(Text(RowOf("Theta")), "0");
  EXPECT_EQ(Datos[Slot::V], 0.0);
  EXPECT_EQ(Text(RowOf("V")), "0");
  EXPECT_EQ(report::ReportDataFromEngine(QString()).Datos[Slot::Theta], 0.0);
  EXPECT_NE(Datos[Slot::ThetaA], 0.0);  // the slopes at the supports are no noise

  // All 54 cases: every value shown for a quantity is 0 or clearly not noise.
  ForRandomInputsOfEveryCase(12, 3, [&](const auto& k, const auto& inputs, auto& rng, int trial) {
    // x at a support or a load point half the time: where values vanish.
    const double end = allcases::End(k);
    const double xs[] = {std::uniform_real_distribution<double>(0, end)(rng), end / 2,
                         Datos[Slot::L], inputs[Slot::a] == SinValor ? 0 : inputs[Slot::a]};
    ASSERT_TRUE(CalculateWith(inputs, xs[trial % 4])) << k.code;
    const report::ReportData d = report::ReportDataFromEngine(QString());
    for (int Q : kQuantities) {
      const int where[7] = {Q, Q + 1, Q + 2, Q + 3, Q + 4, Q + 5, Q + 6};
      double largest = 0;
      for (int s : where)
        if (HasValue(Datos[s])) largest = std::max(largest, std::fabs(Datos[s]));
      for (int s : where) {
        if (!HasValue(Datos[s])) continue;
        EXPECT_TRUE(Datos[s] == 0 || std::fabs(Datos[s]) >= 1e-12 * largest)
            << k.code << " " << Vigas::NomDatos[s] << " " << Datos[s];
        EXPECT_EQ(d.Datos[s], Datos[s]);
      }
    }
    // What the boxes show is what Datos holds.
    for (int r = F().Model().InputRows(Tab()); r < 15; ++r) {
      const int slot = F().Model().Row(Tab(), r).slot;
      if (!Shown(r) || slot < 0 || Datos[slot] != 0) continue;
      EXPECT_EQ(Text(r), "0") << k.code << " " << Vigas::NomDatos[slot];
    }
  });
}

// Two extremes of equal magnitude: the true maximum is shown, with its own
// position, in the boxes and in the report.
TEST_F(ExtremesTest, ATieKeepsTheMaximumWithItsPosition) {
  // Uniform load, simply supported: the end slopes are +-w0 L^3 / 24 EI.
  ChooseCase(100);
  FillInputs({{"EI", "8510000"}, {"L", "3.35"}, {"W0", "32900"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(MaxLine("&+I&theta&-I"), "6&.056&E-3 (/)  at  &+Ix = &-I3&.35 m.");

  // Central point load on a fixed beam: +PL/8 at midspan, -PL/8 at the ends.
  ChooseCase(304);
  FillInputs({{"EI", "1020000"}, {"L", "9.78"}, {"P", "14200"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Text(RowOf("Mmax")), "17360");
  EXPECT_EQ(MaxLine("&+IM&-I"), "17360 N·m ( &union )  at  &+Ix = &-I4&.89 m.");
  // The shear is +-P/2 on either side: the positive half, left of the load.
  EXPECT_EQ(Datos[Slot::Vmax], 7100);

  // Two equal loads placed symmetrically, of either sign: the slope and the
  // shear tie at the ends, and the deflection peaks at midspan.
  ChooseCase(112);
  for (const QString load : {"2500", "-730"}) {
    FillInputs({{"EI", "3.1e6"}, {"L", "7.3"}, {"a", "2.1"}, {"b", "2.1"}, {"X", "0.5"}});
    FillInputs({{"P1", load}, {"P2", load}});
    ASSERT_TRUE(F().Driver().Calcular());
    EXPECT_GT(Datos[Slot::ThetaMax], 0);
    EXPECT_TRUE(MaxLine("&+IV&-I").contains("(&aus&ads)"));
    EXPECT_NEAR(Datos[Slot::xYmax], 3.65, 1e-12 * 7.3);
  }
}

// A smooth extreme inside the beam is where its rate of change turns: the
// slope for the deflection, the moment for the slope, the shear for the
// moment. Its position is right to every digit shown.
TEST_F(ExtremesTest, InteriorExtremesLieWhereTheirRateTurns) {
  Vigas::NumDigitos = 12;

  ChooseCase(100);
  FillInputs({{"EI", "8510000"}, {"L", "3.35"}, {"W0", "32900"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_NEAR(Datos[Slot::xYmax], 1.675, 1e-12 * 3.35);

  // Fixed at A, pinned at B, uniform load: y' = 0 at L (15 - sqrt 33) / 16.
  ChooseCase(400);
  FillInputs({{"EI", "2.7e6"}, {"L", "5.9"}, {"W0", "-4100"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_NEAR(Datos[Slot::xYmax], 5.9 * (15 - std::sqrt(33.0)) / 16, 1e-12 * 5.9);

  // Central load on a fixed beam, lengths in mm: the slope peaks at 3L/4.
  Vigas::SeleccionarUnidad(1, 2);
  ChooseCase(304);
  FillInputs({{"EI", "1020000"}, {"L", "9780"}, {"P", "14200"}, {"X", "1000"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_TRUE(MaxLine("&+I&theta&-I").endsWith("&+Ix = &-I7335 mm."));
  Vigas::SeleccionarUnidad(1, 0);
  Vigas::NumDigitos = 4;

  // Every case: a shown extreme away from the ends and the load points has
  // its rate of opposite signs 2e-12 of the length either side.
  const int rates[3][2] = {{Slot::Y, Slot::Theta}, {Slot::Theta, Slot::M}, {Slot::M, Slot::V}};
  int checked = 0;
  ForRandomInputsOfEveryCase(30, 4, [&](const auto& k, const auto& inputs, auto&, int) {
    const double end = allcases::End(k), L = inputs[Slot::L];
    ASSERT_TRUE(CalculateWith(inputs, end / 3)) << k.code;
    std::vector<double> places = {0, L, end, L / 2};
    for (int s : {Slot::a, Slot::b, Slot::c})
      if (HasValue(inputs[s])) places.insert(places.end(), {inputs[s], L - inputs[s]});
    if (HasValue(inputs[Slot::a]) && HasValue(inputs[Slot::b]))
      places.push_back(inputs[Slot::a] + inputs[Slot::b]);
    const std::vector<double> scales = LoadScales(end);
    double kept[Vigas::kNumSlots];
    std::copy(std::begin(Datos), std::end(Datos), kept);
    for (int q = 0; q < 3; ++q) {
      const int Q = rates[q][0], R = rates[q][1];
      const double at = kept[Slot::xYmax + q];
      bool nearPlace = false;
      for (double p : places) nearPlace = nearPlace || std::fabs(at - p) < 1e-9 * end;
      if (nearPlace || !HasValue(kept[Q + 2])) continue;
      auto rate = [&](double x) {
        Datos[Slot::x] = x;
        Vigas::CalcularCaso(k.code, false);
        return Datos[R];
      };
      const double before = rate(at - 2e-12 * end), after = rate(at + 2e-12 * end);
      const bool flat = std::max(std::fabs(before), std::fabs(after)) < 1e-10 * scales[q + 1];
      ++checked;
      EXPECT_TRUE(flat || before * after <= 0)
          << k.code << " " << Vigas::NomDatos[Q] << " at " << at << ": " << before << " " << after;
    }
  });
  EXPECT_GT(checked, 100);
}

// A cantilever bends less and less towards a free end where its load or
// its moment fades: rounding there is no turn, and the slope and the
// deflection peak at the tip itself. Past a point load, a couple or the end
// of a partial load the beam stops bending, and its slope is flat from that
// point on, placed there. The wall holds the largest moment and shear.
TEST_F(ExtremesTest, CantileverExtremesLieAtTheTipOrWhereBendingStops) {
  ChooseCase(206);  // once placed at 11.0188, where rounding turned the moment
  FillInputs({{"EI", "80668088"}, {"L", "11.02"}, {"W0", "4890.9"}, {"X", "5"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Datos[Slot::xThetaMax], 11.02);

  ForRandomInputsOfEveryCase(
      37, 200,
      [&](const auto& k, const auto& inputs, auto& rng, int trial) {
        const double L = inputs[Slot::L];
        ASSERT_TRUE(CalculateWith(inputs, std::uniform_real_distribution<double>(0, L)(rng)));
        const double flatFrom = k.code == 203                    ? Datos[Slot::xD]
                                : k.code == 208 || k.code == 210 ? inputs[Slot::a]
                                                                 : L;
        const double places[4] = {L, flatFrom, 0, 0};
        const std::vector<double> scales = LoadScales(L);
        for (int q = 0; q < 4; ++q) {
          // A load of no length leaves nothing to place.
          if (std::fabs(Datos[kQuantities[q] + 2]) <= 1e-12 * scales[q]) continue;
          EXPECT_EQ(Datos[Slot::xYmax + q], places[q])
              << k.code << " trial " << trial << " " << Vigas::NomDatos[kQuantities[q]];
        }
      },
      {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210});
}

// Towards a free end where the load fades, the slope flattens into the
// rounding of its values and its rate into the rounding of the moment's
// terms: the extreme stays at the tip, where the closed forms put it.
TEST_F(ExtremesTest, AnEndExtremeIsPlacedAtItsEnd) {
  const double pi = std::acos(-1.0);
  // Cosine load: theta(L) = -w0 L^3 (pi^2 - 8) / (pi^3 EI), by integrating
  // w(s) s^2 / 2 over the beam. Once placed 2e-4 L inside.
  ChooseCase(206);
  const double EI = 52223.218432640526, L = 5.273580072971979, w0 = 35.1493725600058;
  auto digits = [](double v) { return QString::number(v, 'g', 17); };
  FillInputs({{"EI", digits(EI)}, {"L", digits(L)}, {"W0", digits(w0)}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Datos[Slot::xThetaMax], L);
  const double tipSlope = -w0 * L * L * L * (pi * pi - 8) / (pi * pi * pi * EI);
  EXPECT_NEAR(Datos[Slot::ThetaMax], tipSlope, 1e-12 * std::fabs(tipSlope));
  EXPECT_EQ(MaxLine("&+I&theta&-I"), "-5&.952&E-3 (\\)  at  &+Ix = &-I5&.274 m.");

  // A partial load whose end a + b rounds one double short of the tip: the
  // deflection grows on past it to the tip. Once placed at a + b.
  ChooseCase(203);
  FillInputs({{"EI", "43.360128101469272"}, {"L", "0.47796241120250132"}});
  FillInputs({{"W0", "-2.11121960203443"}, {"a", "0.21263894164876843"}});
  FillInputs({{"b", "0.26532346955373287"}, {"X", "0.1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  ASSERT_LT(Datos[Slot::xD], Datos[Slot::L]);
  EXPECT_EQ(Datos[Slot::xYmax], Datos[Slot::L]);
  EXPECT_TRUE(messages_.messages.empty());
}

// An extreme at a load point is placed at the load point itself, as its
// data line shows it ("a = 2.187 m"), never at a double beside it whose half
// rounds the other way; at a jump, on the side the extreme is, still there.
TEST_F(ExtremesTest, AnExtremeAtALoadPointIsPlacedThere) {
  ChooseCase(117);
  FillInputs({{"EI", "2e6"}, {"L", "6"}, {"a", "2.1865"}, {"M0", "1500"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_TRUE(MaxLine("&+I&theta&-I").endsWith("&+Ix = &-I2&.187 m."));

  Vigas::SeleccionarUnidad(1, 1);  // cm
  ChooseCase(407);
  FillInputs({{"EI", "2e6"}, {"L", "600"}, {"a", "128.65"}, {"M0", "1500"}, {"X", "100"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_TRUE(MaxLine("&+I&theta&-I").endsWith("&+Ix = &-I128&.7 cm."));
  EXPECT_TRUE(MaxLine("&+IM&-I").endsWith("&+Ix = &-I128&.7 cm."));
  Vigas::SeleccionarUnidad(1, 0);

  ChooseCase(116);  // M is +M0/2 just before the couple and -M0/2 at it
  FillInputs({{"EI", "2e6"}, {"L", "6"}, {"M0", "900"}, {"X", "1"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Datos[Slot::xMMax], 3);
}

// Along a stretch where a quantity holds its extreme the extreme is placed
// where the stretch begins, whatever rounding does along it; of equal
// extremes at two places, at the first.
TEST_F(ExtremesTest, AFlatExtremeIsPlacedWhereItBegins) {
  Vigas::SeleccionarUnidad(1, 2);   // mm
  Vigas::SeleccionarUnidad(3, 13);  // kN
  Vigas::SeleccionarUnidad(5, 25);  // kN·m
  ChooseCase(112);
  FillInputs({{"EI", "2e6"}, {"L", "8000"}, {"a", "2000"}, {"b", "3000"}, {"X", "1000"}});
  FillInputs({{"P1", "30"}, {"P2", "20"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(MaxLine("&+IM&-I"), "60 kN·m ( &union )  at  &+Ix = &-I2000 mm.");
  for (int kind : {1, 3, 5}) Vigas::SeleccionarUnidad(kind, Vigas::DefaultUnitOption(kind));

  // Two equal loads at a and L - a (110, and 111 with b = a): M is flat
  // between them. A uniform load on a fixed beam (300): M is the same at
  // both walls.
  ForRandomInputsOfEveryCase(
      110, 200,
      [&](const auto& k, const auto& given, auto& rng, int trial) {
        double inputs[Vigas::kNumSlots];
        std::copy(std::begin(given), std::end(given), inputs);
        if (k.code == 111) inputs[Slot::a] = inputs[Slot::b] = inputs[Slot::a] / 2;
        const double x = std::uniform_real_distribution<double>(0, inputs[Slot::L])(rng);
        ASSERT_TRUE(CalculateWith(inputs, x));
        if (std::fabs(Datos[Slot::Mmax]) <= 1e-12 * LoadScales(inputs[Slot::L])[2]) return;
        EXPECT_EQ(Datos[Slot::xMMax], k.code == 300 ? 0 : inputs[Slot::a])
            << k.code << " trial " << trial;
      },
      {110, 111, 300});
}

// A load that does nothing: its formulas leave only rounding residue,
// which the program shows as the 0 it is, everywhere it shows a value.
TEST_F(ExtremesTest, ALoadThatDoesNothingLeavesExactZeros) {
  // A load of no length on a cantilever, and x at its place.
  ChooseCase(203);
  FillInputs({{"EI", "300640"}, {"L", "17.88"}, {"W0", "1691"}, {"a", "7.201"}, {"b", "0"}});
  FillInputs({{"X", "7.201"}});
  ASSERT_TRUE(F().Driver().Calcular());
  for (const char* key : {"Y", "Ymax", "Theta", "ThetaB"}) EXPECT_EQ(Text(RowOf(key)), "0") << key;
  EXPECT_EQ(MaxLine("&+Iy&-I"), "0 m  at  &+Ix = &-I0 m.");
  EXPECT_EQ(MaxLine("&+I&theta&-I"), "0  at  &+Ix = &-I0 m.");

  // The same at the tip, shown to 12 digits.
  Vigas::NumDigitos = 12;
  FillInputs({{"EI", "1053100"}, {"L", "63.26"}, {"W0", "99580000"}, {"a", "63.26"}});
  ASSERT_TRUE(F().Driver().Calcular());
  EXPECT_EQ(Text(RowOf("ThetaB")), "0");
  Vigas::NumDigitos = 4;

  // Both point loads on support B: it takes them whole. The shear at B is
  // the one-sided value of P1's side, -P1.
  ChooseCase(112);
  FillInputs({{"EI", "618.44"}, {"L", "1.613"}, {"P1", "15220"}, {"P2", "0.1203"}});
  FillInputs({{"a", "1.613"}, {"b", "0"}, {"X", "0.8"}});
  ASSERT_TRUE(F().Driver().Calcular());
  for (const char* key : {"Y", "Theta", "M", "V", "Ymax", "ThetaB"})
    EXPECT_EQ(Text(RowOf(key)), "0") << key;
  EXPECT_EQ(MaxLine("&+I&theta&-I"), "0  at  &+Ix = &-I0 m.");
  EXPECT_EQ(Datos[Slot::Ra], 0);
  EXPECT_EQ(Datos[Slot::Vb], -15220);
  EXPECT_NEAR(Datos[Slot::Rb], 15220.1203, 1e-15 * 15220.1203);

  // Every case with a load of no length or on a support that takes it: the
  // deflection and the slope are 0 at x, at A to D and in the extremes, which
  // hold from the start of the beam on (where the case does not place them
  // itself: the cantilevers 201, 202 and 210 at the tip); the moment and the
  // shear too, but where the load stands on an end; no reaction is a residue.
  auto placedByCase = [](int code, int q) {
    return code == 201 || (code == 202 && q != 2) || (code == 210 && q == 0);
  };
  std::mt19937 rng(40);
  for (const allcases::IdleSetting& idle : allcases::IdleLoads()) {
    const allcases::CaseInputs& k = allcases::Inputs(idle.code);
    ChooseCase(k.code);
    for (int trial = 0; trial < 6; ++trial) {
      ASSERT_TRUE(allcases::WideRandomInputs(k, rng)) << k.code;
      allcases::MakeIdle(idle);
      double inputs[Vigas::kNumSlots];
      std::copy(std::begin(Datos), std::end(Datos), inputs);
      const double end = allcases::End(k);
      const double xs[3] = {std::uniform_real_distribution<double>(0, end)(rng), end,
                            HasValue(inputs[Slot::a]) ? inputs[Slot::a] : end / 2};
      ASSERT_TRUE(CalculateWith(inputs, xs[trial % 3])) << k.code;
      const std::vector<double> scales = LoadScales(end);
      SCOPED_TRACE(::testing::Message() << "code " << k.code << " trial " << trial);
      for (int q = 0; q < 4; ++q) {
        const int Q = kQuantities[q];
        for (int s : {Q, Q + 1, Q + 2, Q + 3, Q + 4, Q + 5, Q + 6}) {
          if (!HasValue(Datos[s])) continue;
          if (q < 2) {
            EXPECT_EQ(Datos[s], 0.0) << Vigas::NomDatos[s];
          } else {
            EXPECT_TRUE(Datos[s] == 0 || std::fabs(Datos[s]) > 1e-6 * scales[q])
                << Vigas::NomDatos[s] << " " << Datos[s];
          }
        }
        if (q < 2 && !placedByCase(k.code, q)) {
          EXPECT_EQ(Datos[Slot::xYmax + q], 0) << Vigas::NomDatos[Q];
        }
      }
      for (int s : {Slot::Ra, Slot::Rb}) {
        if (!HasValue(Datos[s])) continue;
        EXPECT_TRUE(Datos[s] == 0 || std::fabs(Datos[s]) > 1e-6 * scales[3])
            << Vigas::NomDatos[s] << " " << Datos[s];
      }
      ASSERT_TRUE(messages_.messages.empty());
    }
    if (HasFailure()) return;
  }
}

// The search needs no window: the inputs in Datos are enough.
TEST(ExtremesSearch, RunsOnDatosAlone) {
  for (double& d : Datos) d = SinValor;
  Datos[Slot::EI] = 2e6, Datos[Slot::L] = 6, Datos[Slot::w0] = 10000, Datos[Slot::a] = 1.5;
  Datos[Slot::x] = 0;
  Vigas::CalcularCaso(500, true);
  ASSERT_EQ(Vigas::FlagError, 0);
  EXPECT_EQ(extremes::SearchLength(), 7.5);
  const std::vector<double> borders = extremes::IntervalBorders();
  EXPECT_EQ(borders, std::vector<double>({0, 6, 7.5, 7.5}));

  const extremes::ExtremesFound v = extremes::FindExtremes(500, Slot::V, 7.5, borders);
  ASSERT_TRUE(v.found);
  EXPECT_DOUBLE_EQ(v.max, -31875);
  EXPECT_DOUBLE_EQ(v.min, 28125);  // at A
  // Without the borders the jump at B is approached from a sampled distance only.
  const extremes::ExtremesFound coarse = extremes::FindExtremes(500, Slot::V, 7.5, {});
  EXPECT_LT(std::fabs(coarse.max), 31875);

  // Deflection: the search narrows in on a smooth extreme to the last digits.
  const extremes::ExtremesFound y = extremes::FindExtremes(500, Slot::Y, 7.5, borders);
  ASSERT_TRUE(y.found);
  double best = 0;
  for (int i = 0; i <= 200000; ++i) {
    Datos[Slot::x] = y.xMax - 1e-3 + 2e-3 * i / 200000;
    Vigas::CalcularCaso(500, false);
    best = std::max(best, std::fabs(Datos[Slot::Y]));
  }
  EXPECT_GE(std::fabs(y.max), best * (1 - 1e-13));

  // A case that cannot be solved, or no length, finds nothing.
  EXPECT_FALSE(extremes::FindExtremes(500, Slot::V, 0, borders).found);
  Datos[Slot::EI] = -1;
  EXPECT_FALSE(extremes::FindExtremes(500, Slot::V, 7.5, borders).found);
}

}  // namespace
