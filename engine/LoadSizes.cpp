#include "engine/LoadSizes.h"

#include <cmath>

namespace Vigas {

namespace {
bool IsDistributed(int slot) {
  return slot == Slot::w0 || slot == Slot::w1 || slot == Slot::w2;
}
bool IsCouple(int slot) {
  return slot == Slot::M0 || slot == Slot::M1 || slot == Slot::M2;
}
// A value stated and finite, else 0.
double Stated(const double (&datos)[kNumSlots], int slot) {
  return slot >= 0 && HasValue(datos[slot]) ? datos[slot] : 0;
}
double SizeOrNone(double size) {
  return std::isfinite(size) && size > 0 ? size : 0;
}
}  // namespace

double QuantitySizes::Of(int quantity) const {
  switch (quantity) {
    case Slot::Y:
      return Y;
    case Slot::Theta:
      return Theta;
    case Slot::M:
      return M;
    case Slot::V:
      return V;
    default:
      return 0;
  }
}

QuantitySizes SizesOfLoads(const CaseLoads& loads, int overhangSlot,
                           const double (&datos)[kNumSlots]) {
  const double EI = Stated(datos, Slot::EI), L = Stated(datos, Slot::L);
  if (!(L > 0)) return {};
  const double overhang = std::fabs(Stated(datos, overhangSlot));
  const double beam = L + overhang;
  // The formulas of a load within the span hold terms of the span's size
  // whatever the load's own length: a load of no length on a cantilever
  // adds and takes away w0·L⁴. One on the overhang alone carries its length
  // in every term.
  const double lever = loads.reach == LoadReach::Span ? L : beam;
  const double reach = loads.reach == LoadReach::OverhangOnly ? overhang : lever;
  double force = 0;
  for (int slot : loads.inputs) {
    const double load = std::fabs(Stated(datos, slot));
    force += IsDistributed(slot) ? load * reach : IsCouple(slot) ? load / lever : load;
  }
  QuantitySizes s;
  s.V = SizeOrNone(force);
  s.M = SizeOrNone(force * lever);
  if (EI > 0) {
    s.Theta = SizeOrNone(force * lever / EI * lever);
    s.Y = SizeOrNone(force * lever / EI * lever * beam);
  }
  return s;
}

}  // namespace Vigas
