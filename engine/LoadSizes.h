// The size a case's loads give each quantity at the scale of the beam: a
// bound of the terms its formulas add up, and so of the rounding residue
// they leave. A quantity's own largest value is no such bound: where the
// loads do nothing (a load of no length, a point load or couple on a support
// that takes it) every value the formulas give is residue.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/DataVector.h"

namespace Vigas {

struct QuantitySizes {
  double Y = 0, Theta = 0, M = 0, V = 0;
  // The size of the quantity at slot "Y", "Theta", "M" or "V"; 0 for any other.
  double Of(int quantity) const;
};

// Where a case's loads act: within the span, out to the tip of the
// overhang, or on the overhang alone.
enum class LoadReach : unsigned char { Span, ToTip, OverhangOnly };
// The loads a case reads ("w0", "P1", "M2" ...; -1 for none) and where they act.
struct CaseLoads {
  std::array<int, 2> inputs = {-1, -1};
  LoadReach reach = LoadReach::Span;
};

// The sizes of the loads as stated, over the inputs in `datos`:
// force F = sum of |w|·(loaded reach) + |P| + |M0|/l, with l the length
// the loads act over; then V: F, M: F·l, Theta: F·l²/EI and Y: F·l²·(L +
// overhang)/EI. overhangSlot: the input that extends the beam past B, -1
// for none. A size that cannot be told (no L, no EI for the deflection and
// the slope, or beyond the double range) is 0: nothing is residue by it.
QuantitySizes SizesOfLoads(const CaseLoads& loads, int overhangSlot,
                           const double (&datos)[kNumSlots]);

// The sizes for case `code` over the inputs in `datos` (all 0 for a code no
// case has).
QuantitySizes LoadSizes(int code, const double (&datos)[kNumSlots]);

// The case formulas leave a residue below this share of the size of their
// loads (a few parts in 1e16 where the loads do nothing).
constexpr double kResidueShare = 1e-14;

// Whether v is rounding noise of a quantity of the given size: the size its
// loads give it, or its largest value where that is more. As ties are, it is
// judged by a share far above any residue.
inline bool IsRoundingNoise(double v, double size) {
  return std::fabs(v) <= kRoundingShare * size;
}

// How far apart two values of a quantity, or two rates of change, may lie
// and still count as equal: a tie's share of the largest value, and never
// less than the residue the formulas leave. A quantity whose loads do next
// to nothing, or a rate that dwindles towards a free end where the load
// fades, comes down to that residue.
inline double RoundingTolerance(double largest, double size) {
  return std::max(kRoundingShare * largest, kResidueShare * size);
}

}  // namespace Vigas
