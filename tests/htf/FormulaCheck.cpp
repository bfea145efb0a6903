/*
 * Checks the formulas read from the case source files against the beam engine. ReadAllSources
 * parses every .txt file in htf/cases in file-name order. For one case, Disagreement draws random
 * inputs the engine accepts and evaluates the case's own named values. It then compares, in this
 * order, reactions and end values, then points inside each interval, then the named extremes, and
 * returns the first difference as a message. Each comparison allows 1e-9 times a scale built from
 * that run's loads, span and EI, and an empty string means every run agreed.
 */
#include "FormulaCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "engine/CaseChecks.h"
#include "mainwin/Extremes.h"

namespace formula_check {

using formulas::CaseFormulas;
using formulas::Evaluate;
using formulas::Values;

namespace {

// Input names a source may read, each with its Datos slot; a read name missing here makes
// Disagreement fail before any run.
const std::map<std::string, int> kInputSlots = {
    {"EI", Vigas::Slot::EI}, {"L", Vigas::Slot::L},   {"a", Vigas::Slot::a},
    {"b", Vigas::Slot::b},   {"c", Vigas::Slot::c},   {"w0", Vigas::Slot::w0},
    {"w1", Vigas::Slot::w1}, {"w2", Vigas::Slot::w2}, {"P", Vigas::Slot::P},
    {"P1", Vigas::Slot::P1}, {"P2", Vigas::Slot::P2}, {"M0", Vigas::Slot::M0},
    {"M1", Vigas::Slot::M1}, {"M2", Vigas::Slot::M2}};

// Goes by the first character only, so the name must not be empty.
bool IsLoad(const std::string& name) {
  return name[0] == 'w' || name[0] == 'P' || name[0] == 'M';
}

// Names the case reads but does not define.
std::set<std::string> InputNames(const CaseFormulas& c) {
  // x is seeded as defined so the position is never taken for an input.
  std::set<std::string> defined{"x"};
  for (const auto& f : c.names) defined.insert(f.name);
  for (const auto& in : c.intervals)
    for (const auto& f : in.names) defined.insert(f.name);
  std::vector<std::string> used;
  formulas::NamesUsed(c, used);
  std::set<std::string> inputs;
  for (const auto& n : used)
    if (!defined.count(n)) inputs.insert(n);
  return inputs;
}

void PutInputs(const Values& in) {
  casecheck::InputList slots;
  for (const auto& [name, value] : in) slots.push_back({kInputSlots.at(name), value});
  casecheck::Inputs(slots);
}

// Random inputs the engine accepts; lengths are now and then exactly 0 or L.
bool RandomInputs(const CaseFormulas& c, const std::set<std::string>& names, int run,
                  std::mt19937& rng, Values& in) {
  // Up to 500 draws; false only if the engine rejects every one at x = 0.
  for (int attempt = 0; attempt < 500; ++attempt) {
    in.clear();
    // EI is 10 raised to a draw between 3 and 7, so stiffnesses differ by orders of magnitude
    // across runs.
    in["EI"] = std::pow(10.0, casecheck::In(rng, 3, 7));
    in["L"] = casecheck::In(rng, 1, 20);
    for (const auto& n : names) {
      if (n == "EI" || n == "L") continue;
      if (IsLoad(n)) {
        const double m = casecheck::In(rng, 1, 100);
        // Run 0 makes every load positive, run 1 every load negative, and later runs mix signs, so
        // both uniform directions are covered before random ones.
        in[n] = run == 0 ? m : run == 1 ? -m : casecheck::SignedIn(rng, 1, 100);
      } else {
        const double pick = casecheck::In(rng, 0, 1);
        // About 8% of lengths are exactly 0 and 8% exactly L, to reach intervals with a closed end
        // at a support; e.g. pick 0.1 gives L.
        in[n] = pick < 0.08 ? 0.0 : pick < 0.16 ? in["L"] : casecheck::In(rng, 0, in["L"]);
      }
    }
    PutInputs(in);
    if (casecheck::Eval(c.code, 0, true).ok) return true;
  }
  return false;
}

std::string Where(const CaseFormulas& c, int line, const std::string& what, const Values& v) {
  std::ostringstream os;
  os.precision(17);
  os << "case " << c.code << " line " << line << ": " << what << " (";
  for (const auto& [name, value] : v)
    if (kInputSlots.count(name) || name == "x") os << " " << name << "=" << value;
  os << " )";
  return os.str();
}

// Size each quantity is measured against: force for shear and reactions, span for lengths,
// force·span for moments, force·span²/EI for slopes, and force·span³/EI for deflection and any
// other name.
struct Scales {
  double force, span, EI;
  double Of(const std::string& q) const {
    if (q == "V" || q == "RA" || q == "RB") return force;
    if (q == "a" || q == "b" || q == "c") return span;
    if (q == "M" || q == "MA" || q == "MB") return force * span;
    if (q == "theta" || q == "thetaA" || q == "thetaB") return force * span * span / EI;
    return force * span * span * span / EI;  // y
  }
};

// Loads as forces: w over the beam, P as it is, couples over the span.
Scales ScalesOf(const Values& in, double span) {
  // Signs are dropped so opposing loads cannot cancel the scale; e.g. w0 = 2 on span 5 adds 10, P
  // = 3 adds 3, M0 = 20 adds 4, giving 17.
  double F = 0;
  for (const auto& [name, value] : in) {
    if (name[0] == 'w') F += std::fabs(value) * span;
    if (name[0] == 'P') F += std::fabs(value);
    if (name[0] == 'M') F += std::fabs(value) / span;
  }
  return {F, span, in.at("EI")};
}

double Quantity(const casecheck::AtX& r, const std::string& q) {
  return q == "y" ? r.Y : q == "theta" ? r.Theta : q == "M" ? r.M : r.V;
}

// The tolerance scales with the quantity's size; with a scale of 0 only exact equality passes.
bool Agree(double formula, double engine, double scale) {
  return std::fabs(formula - engine) <= 1e-9 * scale;
}

std::string Mismatch(const std::string& what, double formula, double engine) {
  std::ostringstream os;
  os.precision(17);
  os << what << ": formula " << formula << ", engine " << engine;
  return os.str();
}

// Interval ends are expressions, evaluated from the case values before the open or closed test.
bool Holds(const formulas::Interval& in, const Values& cv, double x) {
  const double lo = Evaluate(*in.lo, cv), hi = Evaluate(*in.hi, cv);
  return (in.loClosed ? x >= lo : x > lo) && (in.hiClosed ? x <= hi : x < hi);
}

// Reactions, the lengths the engine writes back, and the moments and slopes
// at the ends (where the end's own interval is not empty, as with a load
// exactly at the end), against the engine.
std::string CheckCaseNames(const CaseFormulas& c, const Values& cv, const Scales& s, double L) {
  // Datos is read right after this call at A, so the reactions and written-back lengths come from
  // it.
  const casecheck::AtX atA = casecheck::Eval(c.code, 0, true);
  const double* d = Vigas::Datos;
  std::map<std::string, double> engine = {{"RA", d[Vigas::Slot::Ra]}, {"RB", d[Vigas::Slot::Rb]}};
  for (const auto& [name, slot] :
       {std::pair{"a", Vigas::Slot::a}, {"b", Vigas::Slot::b}, {"c", Vigas::Slot::c}})
    if (d[slot] != Vigas::SinValor) engine[name] = d[slot];
  // End moment and slope are compared only when the end itself lies in the first or last interval.
  if (Holds(c.intervals.front(), cv, 0)) {
    engine["MA"] = atA.M;
    engine["thetaA"] = atA.Theta;
  }
  const casecheck::AtX atB = casecheck::Eval(c.code, L);
  if (Holds(c.intervals.back(), cv, L)) {
    engine["MB"] = atB.M;
    engine["thetaB"] = atB.Theta;
  }
  for (const auto& [name, value] : engine) {
    const auto it = cv.find(name);
    // A reaction the engine gives but the case lacks is an error; a case name with no engine value
    // is not checked here.
    if ((name == "RA" || name == "RB") && value != Vigas::SinValor && it == cv.end())
      return "case " + std::to_string(c.code) + " gives no formula for " + name;
    if (it != cv.end() && !Agree(it->second, value, s.Of(name)))
      return Where(c, c.line, Mismatch(name, it->second, value), cv);
  }
  return "";
}

std::string CheckIntervals(const CaseFormulas& c, const Values& cv, const Scales& s,
                           std::mt19937& rng) {
  for (const auto& in : c.intervals) {
    const double lo = Evaluate(*in.lo, cv), hi = Evaluate(*in.hi, cv);
    std::vector<double> xs;
    if (in.loClosed) xs.push_back(lo);
    if (in.hiClosed) xs.push_back(hi);
    // Five interior points at 0.1% to 99.9% of the width; an interval of zero width is tried only
    // at its closed ends.
    if (hi > lo)
      for (int k = 0; k < 5; ++k) xs.push_back(lo + (hi - lo) * casecheck::In(rng, 0.001, 0.999));
    for (double x : xs) {
      // Skips points outside the interval or on an open end, which would belong to the
      // neighbouring interval.
      if (!(x >= lo && x <= hi) || (x == lo && !in.loClosed) || (x == hi && !in.hiClosed)) continue;
      const Values v = formulas::IntervalValues(in, cv, x);
      const casecheck::AtX r = casecheck::Eval(c.code, x);
      if (!r.ok) return Where(c, in.line, "the engine refuses this x", v);
      for (const auto& f : in.results) {
        const double mine = Evaluate(*f.rhs, v), theirs = Quantity(r, f.name);
        if (!Agree(mine, theirs, s.Of(f.name)))
          return Where(c, f.line, Mismatch(f.name, mine, theirs), v);
      }
    }
  }
  return "";
}

// Each extreme named is the engine's value at the place named (on the side
// named, where the quantity jumps there), and is what the program shows: of
// the same size everywhere, and, with the loads as drawn or away from a tie,
// the same value at the same place, so naming the other member of a tie or
// another point of a flat stretch fails.
std::string CheckExtremes(const CaseFormulas& c, const Values& cv, const Scales& s) {
  if (c.extremes.empty()) return "";
  // Any load present that is zero or negative makes the beam not as drawn; then either member of a
  // tie may be the one shown.
  bool asDrawn = true;
  for (const char* load : {"w0", "w1", "w2", "P", "P1", "P2", "M0", "M1", "M2"}) {
    const auto it = cv.find(load);
    if (it != cv.end() && !(it->second > 0)) asDrawn = false;
  }
  // The calculation's extremes: the case's own, the others searched.
  casecheck::Eval(c.code, 0, true);
  extremes::SearchMissing(c.code);
  double shown[Vigas::kNumSlots];
  // Snapshot of the shown extremes, since each Eval below overwrites Datos.
  std::copy(std::begin(Vigas::Datos), std::end(Vigas::Datos), shown);

  for (const auto& e : c.extremes) {
    const double where = Evaluate(*e.where, cv), value = Evaluate(*e.value, cv);
    const double scale = s.Of(e.quantity);
    // For a named side, nextafter steps one ulp from where toward a target beyond that end of the
    // beam, so a jump is read on that side.
    const double x = e.side == 0 ? where : std::nextafter(where, e.side * 2 * s.span);
    const casecheck::AtX at = casecheck::Eval(c.code, x);
    if (!at.ok) return Where(c, e.line, "the engine refuses the position of the extreme", cv);
    const double there = Quantity(at, e.quantity);
    if (!Agree(value, there, scale))
      return Where(c, e.line, Mismatch("extreme " + e.quantity, value, there), cv);

    const int q = e.quantity == "y" ? 0 : e.quantity == "theta" ? 1 : e.quantity == "M" ? 2 : 3;
    // Each quantity's slots sit 7 apart from Y, with its minimum at Q + 1 and maximum at Q + 2;
    // its place slot counts up from xYmax.
    const int Q = Vigas::Slot::Y + 7 * q;
    const double max = shown[Q + 2], min = shown[Q + 1], place = shown[Vigas::Slot::xYmax + q];
    if (!Vigas::HasValue(max) || !Vigas::HasValue(min) || !Vigas::HasValue(place))
      return Where(c, e.line, "no extreme " + e.quantity + " shown", cv);
    if (!Agree(std::fabs(value), std::fabs(max), scale))
      return Where(c, e.line, Mismatch("the size of the extreme shown", value, max), cv);
    // A tie means the largest and smallest values have the same size, so the program may show
    // either.
    const bool tie = Agree(std::fabs(max), std::fabs(min), scale);
    if ((asDrawn || !tie) && !Agree(value, max, scale))
      return Where(c, e.line, Mismatch("the extreme shown", value, max), cv);
    // A quantity that vanishes all along has no place of its own.
    const bool vanishes = Agree(max, 0, scale);
    if ((asDrawn || !tie) && !vanishes && std::fabs(place - where) > 1e-9 * s.span)
      return Where(c, e.line, Mismatch("the place shown", where, place), cv);
  }
  return "";
}

}  // namespace

std::vector<CaseFormulas> ReadAllSources() {
  namespace fs = std::filesystem;
  // Two folders up from tests/htf/ is the source tree.
  const fs::path folder =
      fs::path(__FILE__).parent_path().parent_path().parent_path() / "htf/cases";
  // Sorted so the case order does not depend on directory iteration order.
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  EXPECT_FALSE(files.empty()) << folder;
  std::vector<CaseFormulas> all;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Reading to the end sets eof, which counts as success.
    EXPECT_TRUE(in.good() || in.eof()) << file;
    try {
      for (auto& c : formulas::ParseSource(text.str(), file.filename().string()))
        all.push_back(std::move(c));
    } catch (const formulas::SourceError& e) {
      // A parse error fails the test for that file, but the remaining files are still read.
      ADD_FAILURE() << e.what();
    }
  }
  return all;
}

std::string Disagreement(const CaseFormulas& c, int runs, uint32_t seed) {
  std::mt19937 rng(seed);
  const std::set<std::string> names = InputNames(c);
  // Every read name is checked before any run, so an unknown name never reaches PutInputs and
  // kInputSlots.at.
  for (const auto& n : names)
    if (!kInputSlots.count(n))
      return "case " + std::to_string(c.code) + " reads '" + n + "', which it never defines";
  try {
    for (int run = 0; run < runs; ++run) {
      Values in;
      if (!RandomInputs(c, names, run, rng, in))
        return "case " + std::to_string(c.code) + ": no inputs the engine accepts";
      const Values cv = formulas::CaseValues(c, in);
      double span = 0;
      // span is the furthest upper end of any interval, while the end check below uses L itself.
      for (const auto& i : c.intervals) span = std::max(span, Evaluate(*i.hi, cv));
      const Scales s = ScalesOf(in, span);
      std::string d = CheckCaseNames(c, cv, s, in.at("L"));
      // Each check runs only if the previous ones passed, so one run reports at most one
      // difference.
      if (d.empty()) d = CheckIntervals(c, cv, s, rng);
      if (d.empty()) d = CheckExtremes(c, cv, s);
      if (!d.empty()) return d;
    }
  } catch (const formulas::SourceError& e) {
    // An evaluation error becomes this case's message instead of escaping to the caller.
    return "case " + std::to_string(c.code) + ": " + e.what();
  }
  return "";
}

}  // namespace formula_check
