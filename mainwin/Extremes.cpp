#include "mainwin/Extremes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/Vigas.h"

using Vigas::Datos;
using Vigas::HasValue;
using Vigas::SinValor;
namespace Slot = Vigas::Slot;

namespace extremes {

namespace {
// Slots of a quantity: its extremes and where the larger one lies.
struct QuantitySlots {
  int min, max, position;
};
bool SlotsOf(int quantity, QuantitySlots& s) {
  switch (quantity) {
    case Slot::Y:
      s = {Slot::Ymin, Slot::Ymax, Slot::xYmax};
      return true;
    case Slot::Theta:
      s = {Slot::ThetaMin, Slot::ThetaMax, Slot::xThetaMax};
      return true;
    case Slot::M:
      s = {Slot::MMin, Slot::Mmax, Slot::xMMax};
      return true;
    case Slot::V:
      s = {Slot::VMin, Slot::Vmax, Slot::xVMax};
      return true;
    default:
      return false;
  }
}

// The quantity whose sign tells which way a quantity runs along the beam:
// the slope for the deflection, the moment for the slope (EI is positive),
// the shear for the moment. The shear has none.
int RateOf(int quantity) {
  switch (quantity) {
    case Slot::Y:
      return Slot::Theta;
    case Slot::Theta:
      return Slot::M;
    case Slot::M:
      return Slot::V;
    default:
      return -1;
  }
}

int SignOf(double v) {
  return (v > 0) - (v < 0);
}

// The lowest and highest values met so far, with their positions; and what
// the scans along the beam met: each place with its value, and the largest
// rate of change, which with the size the loads give the rate sets the
// rate's rounding noise.
class Search {
 public:
  // sizes: what the case's loads give each quantity, the bound of the
  // residue its formulas leave.
  Search(int code, int quantity, const Vigas::QuantitySizes& sizes)
      : code_(code),
        quantity_(quantity),
        rate_(RateOf(quantity)),
        size_(sizes.Of(quantity)),
        rateLoadSize_(rate_ >= 0 ? sizes.Of(rate_) : 0) {}

  bool Solve(double x, double& v) {
    Datos[Slot::x] = x;
    Vigas::CalcularCaso(code_, false);
    v = Datos[quantity_];
    return Vigas::FlagError == 0 && v != SinValor;
  }
  bool HasRate() const { return rate_ >= 0; }
  // Solves at x for the value, which is offered, and for its rate of change.
  bool SolveWithRate(double x, double& v, double& r) {
    if (rate_ < 0 || !Solve(x, v)) return false;
    r = Datos[rate_];
    if (r == SinValor) return false;
    Offer(x, v);
    return true;
  }
  void Offer(double x, double v) {
    if (v < min) min = v, xMin = x;
    if (v > max) max = v, xMax = x;
  }
  // A place of the scans along the beam: solved, offered and kept.
  bool Scan(double x) {
    double v = 0;
    if (!Solve(x, v)) return false;
    Offer(x, v);
    scanned.push_back({x, v});
    if (rate_ >= 0 && HasValue(Datos[rate_]))
      rateSize = std::max(rateSize, std::fabs(Datos[rate_]));
    return true;
  }
  // The way a rate runs: its sign, or 0 within its rounding noise, judged
  // by the size the loads give the rate as well as by its largest value.
  int Trend(double r) const {
    return std::fabs(r) <= Vigas::RoundingTolerance(rateSize, rateLoadSize_) ? 0 : SignOf(r);
  }
  // How far two values of the quantity may lie apart and count as equal.
  double Tolerance() const {
    return Vigas::RoundingTolerance(std::max(std::fabs(max), std::fabs(min)), size_);
  }
  // Whether v equals the highest (or lowest) value to rounding.
  bool EqualsExtreme(double v, bool highest) const {
    return std::fabs(v - (highest ? max : min)) <= Tolerance();
  }

  double min = 1e300, max = -1e300, xMin = 0, xMax = 0;
  struct Place {
    double x, v;
  };
  std::vector<Place> scanned;
  double rateSize = 0;

 private:
  int code_, quantity_, rate_;
  double size_, rateLoadSize_;
};

constexpr int kCoarseSteps = 100;
constexpr int kFineSteps = 10000;  // per length: the finer scan's spacing
constexpr int kNarrowings = 20;    // golden-section steps: the window shrinks 15,000-fold
// Below this share the finer scan cannot yet tell which extreme is larger.
constexpr double kUndecided = 1e-6;

// Golden-section narrowing of [a, b] towards the highest (or lowest) value;
// every value solved is offered to the search, so it never makes it worse.
void Narrow(Search& s, double a, double b, bool highest) {
  const double r = (std::sqrt(5.0) - 1) / 2;
  const double sign = highest ? 1 : -1;
  auto f = [&](double x, double& v) {
    if (!s.Solve(x, v)) return false;
    s.Offer(x, v);
    v *= sign;
    return true;
  };
  double c = b - r * (b - a), d = a + r * (b - a), fc = 0, fd = 0;
  if (!f(c, fc) || !f(d, fd)) return;
  for (int i = 0; i < kNarrowings && c < d; ++i) {
    if (fc >= fd) {
      b = d, d = c, fd = fc;
      c = b - r * (b - a);
      if (!f(c, fc)) return;
    } else {
      a = c, c = d, fc = fd;
      d = a + r * (b - a);
      if (!f(d, fd)) return;
    }
  }
}

// Settles the place of an extreme the scans found near it.
class Placing {
 public:
  // `borders` ascending, within [0, length], with both ends.
  Placing(Search& s, double length, double fine, std::vector<double> borders)
      : s_(s), length_(length), fine_(fine), borders_(std::move(borders)) {}

  // Places the extreme from a place found near it: at a border when it lies
  // there, else where its rate tells. Every value solved on the way is
  // offered: should rounding put one a hair beyond the value at that place,
  // that value stays.
  bool Pinpoint(double from, bool highest) {
    double where = 0;
    if (!Locate(from, highest, where)) return false;
    PlaceOf(highest) = where;
    return true;
  }

  // The extreme likely shown is placed; otherwise, or when its rate tells
  // no place, the search narrows in on its value. True once it is placed.
  bool Settle(double at, bool highest, bool shown) {
    double border = 0;
    const bool onBorder = BorderAt(at, border);
    if (!onBorder && shown && Pinpoint(at, highest)) return true;
    const double before = highest ? s_.max : s_.min;
    Narrow(s_, std::max(0.0, at - fine_), std::min(length_, at + fine_), highest);
    if (!onBorder) return false;
    // Beside an end or a border where the quantity is flat, narrowing meets
    // values larger only by rounding: the extreme stays at the border. One
    // larger beyond that lies just inside, and is placed as any other.
    const double after = highest ? s_.max : s_.min;
    if (std::fabs(after - before) > s_.Tolerance())
      return shown && Pinpoint(PlaceOf(highest), highest);
    // Equal to rounding is not yet the extreme: where the quantity still
    // grows on from the border, by less than its rounding (to an end a
    // double away, to a peak just beside), its rate leads on.
    for (int side : {+1, -1}) {
      double onward = border;
      if (GrowsOnFrom(border, side, highest) &&
          FromRate(std::nextafter(border, side > 0 ? length_ + 1 : -1.0), highest, onward)) {
        border = onward;
        break;
      }
    }
    PlaceOf(highest) = border;
    return true;
  }

  // Of places equal to rounding the first stays: a flat stretch is placed
  // where it begins, and of two equal extremes apart the first is shown.
  // The scans met every stretch's start and both sides of each border. A
  // place from which the quantity still grows towards the extreme starts no
  // flat stretch, however little it grows there (a double short of the
  // tip); and a value a probe met a hair larger by rounding moves no place.
  void KeepFirstOfEqual(bool highest) {
    const double placed = PlaceOf(highest);
    std::vector<double> equal;
    for (const Search::Place& p : s_.scanned)
      if (p.x < placed && s_.EqualsExtreme(p.v, highest)) equal.push_back(p.x);
    std::sort(equal.begin(), equal.end());
    double where = placed;
    for (double first : equal) {
      if (GrowsOnFrom(first, +1, highest)) continue;
      if (!Locate(first, highest, where)) where = first;
      break;
    }
    PlaceOf(highest) = std::min(where, placed);
  }

 private:
  double& PlaceOf(bool highest) { return highest ? s_.xMax : s_.xMin; }

  // The border at x or beside it (a neighbouring double either side).
  bool BorderAt(double x, double& border) const {
    for (double b : borders_)
      if (b == x || std::nextafter(b, -1.0) == x || std::nextafter(b, length_ + 1) == x) {
        border = b;
        return true;
      }
    return false;
  }

  bool Locate(double x, bool highest, double& where) {
    if (BorderAt(x, where)) return true;
    if (!FromRate(x, highest, where)) return false;
    BorderAt(where, where);
    return true;
  }

  // A place just inside the stretch that starts (side +1) or ends (-1) at
  // border b: the ends of the beam are inside it.
  double Inside(double b, int side) const {
    if (b == 0 || b == length_) return b;
    return std::nextafter(b, side > 0 ? length_ + 1 : -1.0);
  }
  // Whether, just past x on the side given (+1 towards B), the quantity
  // still holds the highest (or lowest) value to rounding and grows on that
  // way by more than rounding.
  bool GrowsOnFrom(double x, int side, bool highest) {
    double v = 0, r = 0;
    const double past = std::nextafter(x, side > 0 ? length_ + 1 : -1.0);
    if (!(past >= 0 && past <= length_) || !s_.SolveWithRate(past, v, r)) return false;
    return s_.EqualsExtreme(v, highest) && s_.Trend(r) * side == (highest ? 1 : -1);
  }
  // Whether, at the start of a stretch (side +1) or at its end (-1), the
  // quantity holds the extreme to rounding and grows no further inwards.
  bool HoldsAtBorder(double b, int side, bool highest) {
    double v = 0, r = 0;
    if (!s_.SolveWithRate(Inside(b, side), v, r)) return false;
    const int inwards = s_.Trend(r) * (highest ? 1 : -1) * side;
    return s_.EqualsExtreme(v, highest) && inwards <= 0;
  }

  // Where, between the borders around `at`, the highest (or lowest) value
  // lies, from the way its rate runs a step of the finer scan either side.
  // A rate that turns is halved down to two neighbouring doubles, and the
  // one nearer 0 taken. A rate that keeps leading one way leads to the
  // border that way. Within the rate's rounding noise the quantity is flat:
  // a stretch flat from its start is placed there, and a rate that fades
  // into the noise towards a border leads to that border. False when
  // neither tells a place.
  bool FromRate(double at, bool highest, double& where) {
    if (!s_.HasRate()) return false;
    double start = 0, end = length_;
    for (double b : borders_) {
      if (b < at) start = b;
      if (b > at) {
        end = b;
        break;
      }
    }
    // A border that rounding leaves a few doubles outside the bracket
    // belongs in it.
    const double slack = Vigas::kRoundingShare * length_;
    const double lo = at - fine_ <= start + slack ? start : at - fine_;
    const double hi = at + fine_ >= end - slack ? end : at + fine_;
    double v = 0, rLo = 0, rHi = 0;
    if (!(lo < hi) || !s_.SolveWithRate(lo, v, rLo) || !s_.SolveWithRate(hi, v, rHi)) return false;
    const int toward = highest ? 1 : -1;  // the rate's sign on the way to the extreme
    const int tLo = s_.Trend(rLo) * toward, tHi = s_.Trend(rHi) * toward;
    auto turns = [&] {
      return SignOf(rLo) == toward && SignOf(rHi) == -toward &&
             Bisect(lo, hi, rLo, rHi, toward, where);
    };
    if (tLo > 0 && tHi < 0) return turns();
    if (tLo >= 0 && tHi > 0) {
      where = end;
      return hi == end || OnwardTo(end, -1, hi, rHi, highest, where);
    }
    if (tLo < 0 && tHi <= 0) {
      where = start;
      return lo == start || OnwardTo(start, +1, lo, rLo, highest, where);
    }
    if (tLo < 0 || tHi > 0) return false;  // a turn the other way
    if (tLo == 0 && HoldsAtBorder(start, +1, highest)) {
      where = start;
      return true;
    }
    if (tHi == 0 && HoldsAtBorder(end, -1, highest)) {
      where = end;
      return true;
    }
    return turns();
  }

  // The rate leads from `from` (where it is r) on towards border b, which
  // ends the stretch (side -1) or starts it (+1). Still leading just inside
  // b, or faded there into its noise with b holding the extreme, it leads
  // to b: towards a free end where the load fades, the slope grows by less
  // than its rounding over the last steps of the finer scan. Turned back
  // before b, the turn is where.
  bool OnwardTo(double b, int side, double from, double r, bool highest, double& where) {
    double v = 0, rb = 0;
    if (!s_.SolveWithRate(Inside(b, side), v, rb)) return false;
    const int toward = highest ? 1 : -1;
    const int leads = s_.Trend(rb) * toward * -side;
    if (leads > 0 || (leads == 0 && s_.EqualsExtreme(v, highest))) {
      where = b;
      return true;
    }
    if (leads == 0) return false;
    return side < 0 ? Bisect(from, Inside(b, side), r, rb, toward, where)
                    : Bisect(Inside(b, side), from, rb, r, toward, where);
  }

  // Halves [lo, hi], where the rate leads towards the extreme at lo and
  // away from it at hi, down to two neighbouring doubles.
  bool Bisect(double lo, double hi, double rLo, double rHi, int toward, double& where) {
    for (;;) {
      const double mid = lo + (hi - lo) / 2;
      if (!(mid > lo && mid < hi)) break;
      double v = 0, r = 0;
      if (!s_.SolveWithRate(mid, v, r)) return false;
      if (r == 0) {
        where = mid;
        return true;
      }
      if (SignOf(r) == toward)
        lo = mid, rLo = r;
      else
        hi = mid, rHi = r;
    }
    where = std::fabs(rLo) <= std::fabs(rHi) ? lo : hi;
    return true;
  }

  Search& s_;
  const double length_, fine_;
  const std::vector<double> borders_;
};
}  // namespace

double SearchLength() {
  const double overhang = HasValue(Datos[Slot::xR]) ? Datos[Slot::xR] : 0;
  return Datos[Slot::L] + overhang;
}

std::vector<double> IntervalBorders() {
  std::vector<double> borders = {0.0, Datos[Slot::L], SearchLength()};
  for (int slot : {Slot::xC, Slot::xD})
    if (HasValue(Datos[slot])) borders.push_back(Datos[slot]);
  return borders;
}

ExtremesFound FindExtremes(int code, int quantity, double length,
                           const std::vector<double>& borders) {
  ExtremesFound out;
  if (!(length > 0) || !std::isfinite(length)) return out;
  Search s(code, quantity, Vigas::LoadSizes(code, Datos));
  s.scanned.reserve(kCoarseSteps + 1 + 3 * borders.size());

  // Coarse scan over 101 points counted by index, so the end is always met.
  const double step = length / kCoarseSteps;
  for (int i = 0; i <= kCoarseSteps; ++i)
    if (!s.Scan(i == kCoarseSteps ? length : i * step)) return out;

  // A jump at a border has a value on each side; the search meets both.
  std::vector<double> within = {0.0, length};
  for (double b : borders) {
    if (!(b >= 0 && b <= length)) continue;
    within.push_back(b);
    for (double x : {std::nextafter(b, -1.0), b, std::nextafter(b, length + 1)})
      if (x >= 0 && x <= length) s.Scan(x);
  }
  std::sort(within.begin(), within.end());
  within.erase(std::unique(within.begin(), within.end()), within.end());

  // Finer scan within one coarse step either side, 1/10000 of the length apart.
  const double fine = length / kFineSteps;
  auto refine = [&](double centre, bool highest) {
    const double a = std::max(0.0, centre - step);
    const double b = std::min(length, centre + step);
    if (a == b) return;
    const int n = std::min(1000, static_cast<int>(std::ceil((b - a) / fine - 1e-9)));
    for (int i = 0; i <= n; ++i) {
      const double x = i == n ? b : std::min(a + i * fine, b);
      double v = 0;
      if (!s.Solve(x, v)) continue;
      if (!highest && v < s.min) s.min = v, s.xMin = x;
      if (highest && v > s.max) s.max = v, s.xMax = x;
    }
  };
  refine(s.xMin, false);
  refine(s.xMax, true);

  // Between two points of the finer scan a smooth extreme can still rise by
  // a part in 1e8, and its place is known only to the scan's spacing. The
  // extreme likely shown is placed where its rate turns, to the last bit;
  // the other is narrowed in on for its value alone. Should the scan have
  // guessed wrong (a peak narrower than its spacing), the one shown is
  // placed afterwards: placing only makes an extreme larger, so it stays
  // the one shown.
  Placing place(s, length, fine, std::move(within));
  const double xLow = s.xMin, xHigh = s.xMax;
  const double gap = std::fabs(std::fabs(s.max) - std::fabs(s.min));
  const bool close = gap <= kUndecided * std::max(std::fabs(s.max), std::fabs(s.min));
  const bool showHigh = close || !Vigas::SmallerMagnitude(s.max, s.min);
  const bool lowPlaced = place.Settle(xLow, false, close || !showHigh);
  const bool highPlaced = place.Settle(xHigh, true, showHigh);
  const bool lowShown = Vigas::SmallerMagnitude(s.max, s.min);
  if (lowShown && !lowPlaced) place.Pinpoint(s.xMin, false);
  if (!lowShown && !highPlaced) place.Pinpoint(s.xMax, true);
  place.KeepFirstOfEqual(!lowShown);

  out.found = true;
  out.max = s.max, out.xMax = s.xMax;
  out.min = s.min;
  if (Vigas::SmallerMagnitude(out.max, out.min)) {
    Vigas::Intercambiar(out.min, out.max);
    out.xMax = s.xMin;
  }
  return out;
}

void GetMAXMin(int IDT, int id_VAR) {
  QuantitySlots target{};
  if (!SlotsOf(id_VAR, target)) return;
  const ExtremesFound e = FindExtremes(IDT, id_VAR, SearchLength(), IntervalBorders());
  if (!e.found) return;
  Datos[target.min] = e.min;
  Datos[target.max] = e.max;
  Datos[target.position] = e.xMax;
}

void SearchMissing(int code) {
  for (int Q : {Slot::Y, Slot::Theta, Slot::M, Slot::V}) {
    QuantitySlots target{};
    SlotsOf(Q, target);
    const bool supplied = Datos[target.min] != SinValor && Datos[target.max] != SinValor &&
                          Datos[target.position] != SinValor;
    if (!supplied && Datos[Q] != SinValor) GetMAXMin(code, Q);
  }
}

void ZeroRoundingNoise(int code) {
  const Vigas::QuantitySizes sizes = Vigas::LoadSizes(code, Datos);
  auto clear = [](std::initializer_list<int> slots, double size) {
    for (int s : slots)
      if (HasValue(Datos[s])) size = std::max(size, std::fabs(Datos[s]));
    for (int s : slots)
      if (HasValue(Datos[s]) && Vigas::IsRoundingNoise(Datos[s], size)) Datos[s] = 0;
  };
  for (int Q : {Slot::Y, Slot::Theta, Slot::M, Slot::V}) {
    QuantitySlots target{};
    if (!SlotsOf(Q, target)) continue;
    if (!HasValue(Datos[target.min]) || !HasValue(Datos[target.max])) continue;
    // The value at x, the extremes and the values at A, B, C and D.
    clear({Q, target.min, target.max, Q + 3, Q + 4, Q + 5, Q + 6}, sizes.Of(Q));
  }
  clear({Slot::Ra, Slot::Rb}, sizes.V);
}

}  // namespace extremes
