// The extremes of deflection, slope, moment and shear along the beam, and the
// rounding noise cleared once they are known. Plain calculation over Datos:
// no window is read or written, so the driver and the tests share it.
#pragma once

#include <vector>

namespace extremes {

struct ExtremesFound {
  bool found = false;  // false when the case cannot be solved along the beam
  double max = 0;      // the extreme of larger magnitude
  double min = 0;      // the other extreme
  double xMax = 0;     // where max occurs
};

// After a complete solve of the case at x: the length searched, L plus the
// overhang the case stated ("xR"), and where its intervals meet: the ends,
// support B, and the points C and D the case marked.
double SearchLength();
std::vector<double> IntervalBorders();

// Searches quantity `quantity` (the slot of "Y", "Theta", "M" or "V") of case
// `code` along [0, length], with the inputs in Datos: a scan of 101 points,
// both sides of every border (the case at the border and at the nearest
// doubles either side, so a jump's one-sided limits count), a finer scan
// around the lowest and the highest value, and a last narrowing there. The
// extreme shown is placed where its rate of change (slope, moment, shear)
// turns, to the last bit; one at an end, a border or a jump is placed at
// the border itself. A rate within its rounding noise, judged by the size
// the case's loads give it (Vigas::LoadSizes) as well as by its largest
// value, counts as 0: one that fades into it towards a border leads there,
// and a stretch flat from a border is placed at that border. A rate that
// still leads on towards a border leads there, however little the quantity
// grows on the way (towards a free end where the load fades), unless it
// turns before it. Of places with values equal to rounding the first is
// shown, but for one from which the quantity still grows. Of two extremes
// equal to rounding, the maximum is the one of larger magnitude. Leaves "x"
// at the last position evaluated.
ExtremesFound FindExtremes(int code, int quantity, double length,
                           const std::vector<double>& borders);

// Searches the extremes of the quantity at slot id_VAR for case IDT over the
// beam and writes them: "min", "max" and the position of "max". Writes
// nothing when the search fails. Datos must hold a complete solve at x.
void GetMAXMin(int IDT, int id_VAR);

// Searches the extremes of each quantity the case left without them, in the
// order Y, Theta, M, V: the case supplies a quantity's extremes when its
// "min", "max" and position slots all hold values. A quantity without a
// value at x is not searched. Datos must hold a complete solve at x.
void SearchMissing(int code);

// Once the extremes of case `code` are known: a value at x, at A to D, an
// extreme or a reaction whose magnitude is within the rounding residue of
// its quantity becomes exactly 0, in the boxes and in the report alike. The
// residue is judged by the size the loads give the quantity and by its
// largest value: where the loads do nothing, all of it is residue.
void ZeroRoundingNoise(int code);

}  // namespace extremes
