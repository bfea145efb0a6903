/*
 * Reads and stores the user's settings through platform::GetSetting and platform::SaveSettings.
 * Each setting is a Setting record naming its section, key and default. Read turns a record into
 * the stored text, and each getter then checks that text and falls back to a fixed value when it
 * does not fit. Every store builds SettingValue entries and passes them to Write, which saves them
 * together and, unless told to be silent, shows the failure.
 */
#include "shell/AjustesUsuario.h"

#include <cmath>
#include <vector>

#include "engine/NumberText.h"
#include "engine/Units.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "shell/AppInfo.h"

namespace AjustesUsuario {

namespace {
// One stored setting: section, key and the value read when none is stored.
struct Setting {
  const char* section;
  const char* key;
  const char* byDefault;
};

constexpr Setting kPeriod{"CheckUPDATE", "PERIOD", "7"};
constexpr Setting kLastCheck{"CheckUPDATE", "LAST_OLCON", "0"};
constexpr Setting kSeparator{"DOT", "SEPARATOR", "."};
constexpr Setting kDigits{"NDIG", "SIGDIG", "4"};
constexpr Setting kGraphFolder{"PATH", "GRAF", ""};
constexpr Setting kTableFolder{"PATH", "TABLA", ""};
constexpr Setting kUnits{"UNID", "IDOPT", nullptr};  // the engine's default choice

// A null default stands for Vigas::kDefaultUnitChoice, which only kUnits uses; every other setting
// defaults to its own literal.
QString Read(const Setting& s) {
  const QString byDefault = s.byDefault ? QString::fromLatin1(s.byDefault)
                                        : QString::fromLatin1(Vigas::kDefaultUnitChoice);
  return platform::GetSetting(shell::kProgramName, QString::fromLatin1(s.section),
                              QString::fromLatin1(s.key), byDefault);
}

platform::SettingValue Value(const Setting& s, const QString& value) {
  return {QString::fromLatin1(s.section), QString::fromLatin1(s.key), value};
}

// Stores the values in one write; a write that fails is told once, naming
// the file and the cause, since the choice would otherwise vanish at exit.
enum class Telling { Now, AtClose, Silent };

bool Write(const std::vector<platform::SettingValue>& values, Telling tell = Telling::Now) {
  const platform::SettingsWrite w = platform::SaveSettings(shell::kProgramName, values);
  // Silent skips the message, but the false result still reaches the caller; AtClose passes true
  // to SettingsNotSavedMessage and Now passes false.
  if (!w.ok && tell != Telling::Silent)
    platform::MsgBox(platform::SettingsNotSavedMessage(w, tell == Telling::AtClose),
                     shell::kProgramName, platform::MsgIcon::Exclamation);
  return w.ok;
}
}  // namespace

int PeriodoActualizacion() {
  const QString stored = platform::TrimSpaces(Read(kPeriod));
  // Compared as exact text after trimming: " 30 " gives 30, while "30.0" or "07" fall through to
  // 7.
  if (stored == QLatin1String("1")) return 1;
  if (stored == QLatin1String("30")) return 30;
  return 7;
}

bool GuardarPeriodo(const QString& days) {
  return Write({Value(kPeriod, days)});
}

double UltimaConexion() {
  // The number the text starts with: "46367.5abc" is 46367.5.
  double serial = 0;
  // A negative leading number, such as "-2", counts as never checked and gives 0.
  if (!Vigas::LeadingValue(Read(kLastCheck).toStdString(), serial) || serial < 0) return 0;
  return serial;
}

bool GuardarUltimaConexion(const QString& serialText, bool tell) {
  return Write({Value(kLastCheck, serialText)}, tell ? Telling::Now : Telling::Silent);
}

QString SeparadorDecimal() {
  const QString sep = Read(kSeparator);
  // Exact match with no trimming: " ," is rejected and the point is returned.
  if (sep != QLatin1String(",") && sep != QLatin1String(".")) return QStringLiteral(".");
  return sep;
}

int DigitosSignificativos() {
  double n = 0;
  // "12abc" gives 12 from its leading number; "4.5" fails the whole-number test and "13" the
  // range, both giving 4; a NaN fails the range test too.
  if (!Vigas::LeadingValue(Read(kDigits).toStdString(), n) || !(n >= 4 && n <= 12) ||
      n != std::floor(n))
    return 4;
  return static_cast<int>(n);
}

QString CarpetaGraficas() {
  return Read(kGraphFolder);
}

QString CarpetaTablas() {
  return Read(kTableFolder);
}

QString EleccionUnidades() {
  return Read(kUnits);
}

bool GuardarEleccionUnidades(const QString& choice) {
  return Write({Value(kUnits, choice)});
}

bool GuardarAjustesSalida(const QString& UltimaCarpeta, const QString& UltimaCarpetaTabla,
                          const QString& SepDecimal, double NumDigitos) {
  QString digits = QString::fromStdString(Vigas::ShortestText(NumDigitos));
  // A text starting with "." gets a leading 0, so ".5" is stored as "0.5".
  if (digits.startsWith(QLatin1Char('.'))) digits.prepend(QLatin1Char('0'));
  // All four go in one Write, so a failed save is told at most once.
  return Write({Value(kGraphFolder, UltimaCarpeta), Value(kTableFolder, UltimaCarpetaTabla),
                Value(kSeparator, SepDecimal), Value(kDigits, digits)},
               Telling::AtClose);
}

QString CambiarSeparador(const QString& text, QChar from, QChar to) {
  QString s = text;
  s.replace(from, to);
  return s;
}

}  // namespace AjustesUsuario
