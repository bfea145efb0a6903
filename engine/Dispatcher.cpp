/*
 * Ties each case code to its calculation procedure and to a description of its loads. Callers use
 * it to ask whether a case exists, count and number the cases of a support type, size its loads
 * for rounding checks and run it. The table kCases is the single source for all of these. Its
 * codes run from type×100 upward without gaps within each type, which CaseCode relies on. A run
 * zeroes the quantities the supports fix only when the procedure leaves FlagError at 0.
 */
#include "engine/Cases.h"
#include "engine/DataVector.h"
#include "engine/LoadSizes.h"
#include "engine/SupportZeros.h"

namespace Vigas {

namespace {
// code is the support type times 100 plus the case's index within that type, so 503 is the fourth
// case of type 5; procedure runs the case, and its bool is the Completo flag passed on by
// CalcularCaso.
struct CaseEntry {
  int code;
  void (*procedure)(bool);
  // The loads it reads and where they act: the size of their effects.
  CaseLoads loads;
  // Point loads and couples that may stand on an end of the beam.
  EndLoads endLoads = {};
  // The input that extends the beam past B, -1 for none.
  int overhangSlot = -1;
};

// Short aliases, used only in the table below.
constexpr LoadSpot kA = LoadSpot::A, kB = LoadSpot::B, kXA = LoadSpot::XA,
                   kLMinusA = LoadSpot::LMinusA, kLMinusB = LoadSpot::LMinusB,
                   kLPlusA = LoadSpot::LPlusA;
constexpr LoadReach kToTip = LoadReach::ToTip, kOverhangOnly = LoadReach::OverhangOnly;

// Loads acting within the span; second defaults to -1 for no second input, as in Loads(Slot::w1,
// Slot::w2) for case 104.
constexpr CaseLoads Loads(int first, int second = -1) {
  return {{first, second}, LoadReach::Span};
}
// A single load with a chosen reach, used by the overhang cases 500 to 502.
constexpr CaseLoads Loads(int slot, LoadReach reach) {
  return {{slot, -1}, reach};
}

// One entry per case, grouped by support type in ascending code; Find scans it in order and
// CasesOfType counts by code / 100.
const CaseEntry kCases[] = {
    {100, CaseSimpleUniform, Loads(Slot::w0)},
    {101, CaseSimpleUniformHalf, Loads(Slot::w0)},
    {102, CaseSimpleUniformStart, Loads(Slot::w0)},
    {103, CaseSimpleUniformPart, Loads(Slot::w0)},
    {104, CaseSimpleUniformBothEnds, Loads(Slot::w1, Slot::w2)},
    {105, CaseSimpleTriangular, Loads(Slot::w0)},
    {106, CaseSimpleTriangularCenter, Loads(Slot::w0)},
    {107, CaseSimpleSine, Loads(Slot::w0)},
    {108, CaseSimplePointCenter, Loads(Slot::P)},
    {109, CaseSimplePoint, Loads(Slot::P), {PointLoad(kXA)}},
    {110, CaseSimpleTwoPointsSym, Loads(Slot::P), {PointLoad(kXA), PointLoad(kLMinusA)}},
    {111, CaseSimpleTwoPoints, Loads(Slot::P), {PointLoad(kXA), PointLoad(kLMinusB)}},
    {112,
     CaseSimpleTwoPointsUnequal,
     Loads(Slot::P1, Slot::P2),
     {PointLoad(kXA), PointLoad(kLMinusB)}},
    {113, CaseSimpleMomentEndB, Loads(Slot::M0), {Couple(kB)}},
    {114, CaseSimpleMomentEndA, Loads(Slot::M0), {Couple(kA)}},
    {115, CaseSimpleMomentEndAReverse, Loads(Slot::M0), {Couple(kA)}},
    {116, CaseSimpleMomentCenter, Loads(Slot::M0)},
    {117, CaseSimpleMoment, Loads(Slot::M0), {Couple(kXA)}},
    {118, CaseSimpleEndMomentsOpposite, Loads(Slot::M1, Slot::M2), {Couple(kA), Couple(kB)}},
    {119, CaseSimpleEndMomentsSame, Loads(Slot::M1, Slot::M2), {Couple(kA), Couple(kB)}},
    {120, CaseSimpleEqualEndMoments, Loads(Slot::M0), {Couple(kA), Couple(kB)}},
    {200, CaseCantileverUniform, Loads(Slot::w0)},
    {201, CaseCantileverUniformStart, Loads(Slot::w0)},
    {202, CaseCantileverUniformEnd, Loads(Slot::w0)},
    {203, CaseCantileverUniformPart, Loads(Slot::w0)},
    {204, CaseCantileverTriangularToFree, Loads(Slot::w0)},
    {205, CaseCantileverTriangularToFixed, Loads(Slot::w0)},
    {206, CaseCantileverCosine, Loads(Slot::w0)},
    {207, CaseCantileverPointEnd, Loads(Slot::P), {PointLoad(kB)}},
    {208, CaseCantileverPoint, Loads(Slot::P), {PointLoad(kXA)}},
    {209, CaseCantileverMomentEnd, Loads(Slot::M0), {Couple(kB)}},
    {210, CaseCantileverMoment, Loads(Slot::M0), {Couple(kXA)}},
    {300, CaseFixedUniform, Loads(Slot::w0)},
    {301, CaseFixedUniformHalf, Loads(Slot::w0)},
    {302, CaseFixedUniformStart, Loads(Slot::w0)},
    {303, CaseFixedUniformPart, Loads(Slot::w0)},
    {304, CaseFixedPointCenter, Loads(Slot::P)},
    {305, CaseFixedPoint, Loads(Slot::P), {PointLoad(kXA)}},
    {306, CaseFixedTwoPointsSym, Loads(Slot::P), {PointLoad(kXA), PointLoad(kLMinusA)}},
    {307, CaseFixedMomentCenter, Loads(Slot::M0)},
    {308, CaseFixedMoment, Loads(Slot::M0), {Couple(kXA)}},
    {400, CaseProppedUniform, Loads(Slot::w0)},
    {401, CaseProppedUniformStart, Loads(Slot::w0)},
    {402, CaseProppedUniformEnd, Loads(Slot::w0)},
    {403, CaseProppedUniformPart, Loads(Slot::w0)},
    {404, CaseProppedPointCenter, Loads(Slot::P)},
    {405, CaseProppedPoint, Loads(Slot::P), {PointLoad(kXA)}},
    {406, CaseProppedTwoPointsSym, Loads(Slot::P), {PointLoad(kXA), PointLoad(kLMinusA)}},
    {407, CaseProppedMoment, Loads(Slot::M0), {Couple(kXA)}},
    {408, CaseProppedMomentEndB, Loads(Slot::M0), {Couple(kB)}},
    {500, CaseOverhangUniform, Loads(Slot::w0, kToTip), {}, Slot::a},
    {501, CaseOverhangUniformOverhang, Loads(Slot::w0, kOverhangOnly), {}, Slot::a},
    {502, CaseOverhangPointTip, Loads(Slot::P, kToTip), {PointLoad(kLPlusA)}, Slot::a},
    {503, CaseOverhangPointSpan, Loads(Slot::P), {PointLoad(kXA)}, Slot::c},
};

// Keeps the table and kCaseCount in step: changing one without the other fails to compile.
static_assert(sizeof kCases / sizeof kCases[0] == kCaseCount, "one entry per case");

// Linear search; returns nullptr for a code the table lacks, and each function below turns that
// into its own empty answer.
const CaseEntry* Find(int code) {
  for (const CaseEntry& e : kCases)
    if (e.code == code) return &e;
  return nullptr;
}
}  // namespace

bool CasoExiste(int Codigo) {
  return Find(Codigo) != nullptr;
}

// Counts entries whose hundreds digit equals Tipo: CasesOfType(5) is 4 (500 to 503), and a type
// with no entries gives 0.
int CasesOfType(int Tipo) {
  int n = 0;
  for (const CaseEntry& e : kCases)
    if (e.code / 100 == Tipo) ++n;
  return n;
}

// An out-of-range index gives 0, which no case has: CaseCode(2, 10) is 210, while CaseCode(2, 11)
// is 0 because type 2 has 11 cases.
int CaseCode(int Tipo, int Caso) {
  if (Caso < 0 || Caso >= CasesOfType(Tipo)) return 0;
  return Tipo * 100 + Caso;
}

// Returns 0 when TipoViga lies outside 1..kSupportTypes, so CasoCarga is only indexed with a valid
// type.
int CurrentCaseCode() {
  if (TipoViga < 1 || TipoViga > kSupportTypes) return 0;
  return CaseCode(TipoViga, CasoCarga[TipoViga]);
}

// An unknown code gives all sizes 0, so nothing counts as residue by them.
QuantitySizes LoadSizes(int code, const double (&datos)[kNumSlots]) {
  const CaseEntry* e = Find(code);
  if (!e) return {};
  return SizesOfLoads(e->loads, e->overhangSlot, datos);
}

// Unknown codes do nothing. The zeroing of supported quantities comes after the procedure, uses
// the entry's end loads and overhang input, and runs only when no error was flagged.
void CalcularCaso(int Codigo, bool Completo) {
  const CaseEntry* e = Find(Codigo);
  if (!e) return;
  e->procedure(Completo);
  if (FlagError == 0) ZeroWhatSupportsFix(Codigo, e->endLoads, e->overhangSlot);
}

}  // namespace Vigas
