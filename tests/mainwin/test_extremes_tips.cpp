// A cantilever whose load, or whose moment, fades towards the free end: the
// slope and the deflection flatten there into the rounding of their values,
// yet their extremes lie at the tip, with the values the closed forms give.
// Twenty thousand sets of inputs of any size per case: slow.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/CaseTable.h"
#include "mainwin/Extremes.h"

using namespace Vigas;

namespace {

struct Tip {
  long double slope, deflection;  // times EI
};

// theta(L) = -integral of w(s) s^2 / 2 and y(L) = -integral of
// w(s) s^2 (3L - s) / 6 over the beam, divided by EI; a load P at the tip
// gives -P L^2 / 2 and -P L^3 / 3.
Tip TipByIntegration(int code) {
  const long double L = Datos[Slot::L], pi = std::acos(-1.0L);
  // w0 over [from, to].
  auto uniform = [L](long double from, long double to) {
    auto slope = [](long double s) { return s * s * s / 6; };
    auto deflection = [L](long double s) { return L * s * s * s / 6 - s * s * s * s / 24; };
    return Tip{slope(to) - slope(from), deflection(to) - deflection(from)};
  };
  const long double L3 = L * L * L, L4 = L3 * L;
  Tip t{};
  switch (code) {
    case 200:
      t = uniform(0, L);
      break;
    case 202:
      t = uniform(std::fabs(L - Datos[Slot::b]), L);
      break;
    case 203:
      t = uniform(Datos[Slot::a], std::min<long double>(L, Datos[Slot::a] + Datos[Slot::b]));
      break;
    case 204:  // w0 s / L
      t = {L3 / 8, 11 * L4 / 120};
      break;
    case 205:  // w0 (L - s) / L
      t = {L3 / 24, L4 / 30};
      break;
    case 206: {  // w0 cos(pi s / 2L)
      const long double i2 = 2 * L3 / pi - 16 * L3 / (pi * pi * pi);
      const long double i3 = 2 * L4 / pi - 48 * L4 / (pi * pi * pi) + 96 * L4 / (pi * pi * pi * pi);
      t = {i2 / 2, (3 * L * i2 - i3) / 6};
      break;
    }
    case 207:
      return {-Datos[Slot::P] * L * L / 2, -Datos[Slot::P] * L3 / 3};
  }
  return {-Datos[Slot::w0] * t.slope, -Datos[Slot::w0] * t.deflection};
}

// One case per test, so that they run side by side.
class ExtremesAtTheTip : public ::testing::TestWithParam<int> {};

TEST_P(ExtremesAtTheTip, LieAtTheTipForEveryInputWhereTheLoadFades) {
  IniciarVariables();
  const int code = GetParam();
  std::mt19937 rng(2040 + code);
  const allcases::CaseInputs& k = allcases::Inputs(code);
  int placed = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    ASSERT_TRUE(allcases::WideRandomInputs(k, rng)) << code;
    Datos[Slot::x] = Datos[Slot::L] / 2;
    CalcularCaso(code, true);
    ASSERT_EQ(FlagError, 0) << code;
    extremes::SearchMissing(code);
    const double L = Datos[Slot::L], EI = Datos[Slot::EI];
    const Tip tip = TipByIntegration(code);
    const QuantitySizes sizes = LoadSizes(code, Datos);
    // A load that stops short of the tip leaves the slope flat from its
    // end on: the slope's extreme lies where the flat stretch begins,
    // anywhere along the load if the load bends it by less than rounding.
    const double end = std::min(L, Datos[Slot::xD]);
    const bool flatAlongLoad =
        code == 203 && std::fabs(Datos[Slot::w0] * std::pow(Datos[Slot::b], 3) / 6) <=
                           kResidueShare * sizes.Theta * EI;
    struct Expected {
      int value, place;
      long double exact;
      double size, from, to;
    };
    const Expected expected[2] = {
        {Slot::Ymax, Slot::xYmax, tip.deflection / EI, sizes.Y, L, L},
        {Slot::ThetaMax, Slot::xThetaMax, tip.slope / EI, sizes.Theta,
         code == 203 ? (flatAlongLoad ? Datos[Slot::a] : end) : L, code == 203 ? end : L}};
    for (const Expected& e : expected) {
      const double got = Datos[e.value], at = Datos[e.place];
      SCOPED_TRACE(::testing::Message()
                   << code << " trial " << trial << " " << NomDatos[e.value] << " EI " << EI
                   << " L " << L << " load " << Datos[k.inputs[0]] << " a " << Datos[Slot::a]
                   << " b " << Datos[Slot::b]);
      EXPECT_NEAR(got, e.exact, 1e-10 * std::fabs(e.exact) + kResidueShare * e.size);
      if (IsRoundingNoise(got, e.size)) continue;  // a load of no length
      ++placed;
      EXPECT_TRUE(at >= e.from && at <= e.to)
          << "placed at " << at << ", not in [" << e.from << ", " << e.to << "]";
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(placed, 20000) << code;
}

INSTANTIATE_TEST_SUITE_P(FadingLoads, ExtremesAtTheTip,
                         ::testing::Values(200, 202, 203, 204, 205, 206, 207),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
