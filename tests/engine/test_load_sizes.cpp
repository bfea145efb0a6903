// The size a case's loads give each quantity: where the loads do nothing
// every value the formulas give lies within the residue share of it, and
// where they do something, far above the share that is taken for noise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "CaseChecks.h"
#include "CaseTable.h"

using namespace Vigas;

namespace {

constexpr int kQuantities[4] = {Slot::Y, Slot::Theta, Slot::M, Slot::V};

// Evenly spaced places along [0, end], and each place a load starts, ends
// or acts, with the nearest doubles either side: the residue of a load of no
// length is found only there.
std::vector<double> Places(double end, int n) {
  const double L = Datos[Slot::L];
  std::vector<double> marks = {L};
  for (int s : {Slot::a, Slot::b, Slot::c}) {
    if (!HasValue(Datos[s])) continue;
    marks.insert(marks.end(), {Datos[s], L - Datos[s]});
    if (s == Slot::a && HasValue(Datos[Slot::b])) marks.push_back(Datos[s] + Datos[Slot::b]);
  }
  std::vector<double> xs;
  for (int i = 0; i <= n; ++i) xs.push_back(std::min(end, end * i / n));
  for (double m : marks)
    for (double x : {std::nextafter(m, -1.0), m, std::nextafter(m, end + 1)})
      if (x >= 0 && x <= end) xs.push_back(x);
  return xs;
}

// A load of no length carries nothing, a point load on a support goes
// straight into it and a couple on a built-in end into the wall: the beam
// neither bends nor shears. Only at the end the load stands on may the
// moment or the shear hold the load itself.
TEST(LoadSizes, BoundTheResidueWhereTheLoadsDoNothing) {
  IniciarVariables();
  std::mt19937 rng(4040);
  int residues = 0;
  for (const allcases::IdleSetting& idle : allcases::IdleLoads()) {
    const allcases::CaseInputs& k = allcases::Inputs(idle.code);
    for (int trial = 0; trial < 60; ++trial) {
      ASSERT_TRUE(allcases::WideRandomInputs(k, rng)) << k.code;
      allcases::MakeIdle(idle);
      ASSERT_TRUE(allcases::Valid(k)) << k.code;
      const QuantitySizes sizes = LoadSizes(k.code, Datos);
      const double end = allcases::End(k);
      for (double x : Places(end, 200)) {
        const casecheck::AtX r = casecheck::Eval(k.code, x);
        ASSERT_TRUE(r.ok) << casecheck::Where(k.code, x);
        const double values[4] = {r.Y, r.Theta, r.M, r.V};
        for (int q = 0; q < 4; ++q) {
          const double share = values[q] == 0 ? 0 : std::fabs(values[q]) / sizes.Of(kQuantities[q]);
          const bool atEnd = x == 0 || x == Datos[Slot::L] || x == end;
          if (q >= 2 && atEnd && share > 1e-6) continue;  // the load itself
          residues += values[q] != 0;
          EXPECT_LE(share, kResidueShare)
              << casecheck::Where(k.code, x) << " " << NomDatos[kQuantities[q]] << " " << values[q];
        }
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(residues, 1000);  // the formulas do leave residue
}

// What a load does is no residue: every quantity it moves reaches far above
// the share of its size taken for noise, for loads at least a hundredth of
// the span from a support and overhangs from 1/1000 to 1000 spans.
TEST(LoadSizes, StayFarBelowWhatTheLoadsDo) {
  std::mt19937 rng(4041);
  for (const allcases::CaseInputs& k : allcases::Table()) {
    for (int trial = 0; trial < 40; ++trial) {
      ASSERT_TRUE(allcases::WideRandomInputs(k, rng)) << k.code;
      const double L = Datos[Slot::L];
      for (int s : k.inputs)
        if (allcases::IsLength(s) && s != k.overhang)
          Datos[s] = L * std::uniform_real_distribution<double>(0.01, 0.49)(rng);
      if (k.overhang >= 0)
        Datos[k.overhang] = L * std::pow(10.0, std::uniform_real_distribution<double>(-3, 3)(rng));
      ASSERT_TRUE(allcases::Valid(k)) << k.code;
      const QuantitySizes sizes = LoadSizes(k.code, Datos);
      double largest[4] = {0, 0, 0, 0};
      for (double x : Places(allcases::End(k), 400)) {
        const casecheck::AtX r = casecheck::Eval(k.code, x);
        ASSERT_TRUE(r.ok) << casecheck::Where(k.code, x);
        const double values[4] = {r.Y, r.Theta, r.M, r.V};
        for (int q = 0; q < 4; ++q) largest[q] = std::max(largest[q], std::fabs(values[q]));
      }
      for (int q = 0; q < 4; ++q) {
        if (largest[q] == 0) continue;  // a shear the couples leave at 0
        EXPECT_GT(largest[q], 1e-9 * sizes.Of(kQuantities[q]))
            << k.code << " " << NomDatos[kQuantities[q]] << " trial " << trial;
      }
    }
  }
}

// A size beyond the double range is none: it makes no value noise.
TEST(LoadSizes, BeyondTheDoubleRangeNothingIsNoise) {
  casecheck::Inputs({{Slot::EI, 1e-300}, {Slot::L, 6}, {Slot::w0, 1e300}});
  EXPECT_FALSE(IsRoundingNoise(1e300, LoadSizes(100, Datos).Theta));
}

}  // namespace
