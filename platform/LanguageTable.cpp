/*
 * Language files beside the program are read at most once per change on disk and cached per
 * relative path, parsed into upper-case keys and their texts. ReadLanguageFile asks the start
 * check's refusals first, then compares the file's stamp with the cached one before reading
 * through ReadShippedFile. LanguageTable copies a cached file's keys and texts and looks keys up
 * case-insensitively. The resource folder can be overridden; changing it empties the cache.
 */
#include "platform/LanguageTable.h"

#include <QFileInfo>
#include <map>

#include "platform/InstallCheck.h"
#include "platform/LanguageKeys.h"
#include "platform/Program.h"
#include "platform/RegularFile.h"
#include "platform/TextFile.h"

namespace platform {

namespace {
// Empty means the program's own folder.
QString& ResourceFolderOverride() {
  static QString folder;
  return folder;
}

// One language file as last read.
struct LanguageFile {
  FileRefusal refusal = FileRefusal::Missing;
  FileStamp stamp;
  bool loaded = false;  // read and holds entries
  QStringList keys;
  QStringList texts;
};

// Counts only reads from disk, failed ones included; cache hits and refusals do not count.
int reads = 0;

std::map<QString, LanguageFile>& Files() {
  static std::map<QString, LanguageFile> files;
  return files;
}

// A file is read again only when it changed on disk since; one the start
// check refused is never read.
const LanguageFile& ReadLanguageFile(const QString& prefix) {
  const QString relative = LanguageFileName(prefix);
  // Created on first use; a reference to it stays valid until SetResourceFolder clears the map.
  LanguageFile& file = Files()[relative];
  FileStamp stamp;
  const FileRefusal refusal =
      ShippedFileRefused(relative)
          ? FileRefusal::Missing
          : CheckSmallRegularFile(ShippedFilePath(relative), kLanguageFileLimit, &stamp);
  // A refusal overwrites the cache entry, so once the file is usable again its refusal no longer
  // matches and it is read anew.
  if (refusal != FileRefusal::None) {
    file = LanguageFile{};
    file.refusal = refusal;
    return file;
  }
  // A file that read but failed to parse also hits here, so retries do not read it again until it
  // changes.
  if (file.refusal == FileRefusal::None && file.stamp == stamp) return file;
  file = LanguageFile{};
  QByteArray bytes;
  ++reads;
  // The stamp kept for the next comparison is the one of this read, which ReadShippedFile also
  // checks against the list.
  file.refusal = ReadShippedFile(relative, bytes, &file.stamp);
  if (file.refusal == FileRefusal::None)
    file.loaded = ParseLanguageText(DecodeWindows1252(bytes), file.keys, file.texts);
  return file;
}
}  // namespace

QString ResourceFolder() {
  if (!ResourceFolderOverride().isEmpty()) return ResourceFolderOverride();
  return ProgramFolder();
}

void SetResourceFolder(const QString& folder) {
  QString f = folder;
  while (f.size() > 1 && (f.endsWith('/') || f.endsWith('\\'))) f.chop(1);
  ResourceFolderOverride() = f;
  // Entries cached from the old folder would otherwise be served as the new folder's files.
  Files().clear();
}

QString PlatformText(const QString& key) {
  static LanguageTable table(QStringLiteral("TMP"));
  // Read again from another folder's files (a test's).
  static QString readFrom;
  // Clearing the loaded flag makes the next lookup load the file again from the new folder.
  if (readFrom != ResourceFolder()) {
    readFrom = ResourceFolder();
    table.IdiomaCargado = false;
  }
  return table.GetL_win(key);
}

QString LanguageFolder() {
  return ResourceFolder() + "/lang";
}

QString LanguageFileName(const QString& prefix) {
  return "lang/ENG_WIN_" + prefix + ".lmo";
}

QString LanguageFilePath(const QString& prefix) {
  return ShippedFilePath(LanguageFileName(prefix));
}

int LanguageFileReads() {
  return reads;
}

QString LanguageFileProblem(const QString& prefix) {
  const LanguageFile& file = ReadLanguageFile(prefix);
  const QString name = QFileInfo(LanguageFileName(prefix)).fileName();
  if (file.refusal != FileRefusal::None)
    return name + QLatin1Char(' ') + RefusalText(file.refusal, kLanguageFileLimit);
  if (!file.loaded) return name + QStringLiteral(" holds no valid entries");
  // A file cut short or garbled still loads, and its windows would come up
  // without some of their captions.
  const QStringList wanted = LookedUpLanguageKeys(prefix);
  QStringList missing;
  // Stored keys are upper-case, so "Title" matches an entry written "[title]".
  for (const QString& key : wanted)
    if (!file.keys.contains(key.toUpper())) missing << key;
  if (missing.isEmpty()) return QString();
  constexpr int kNamed = 3;
  // With five keys missing this gives "a, b, c and 2 more".
  QString which = QStringList(missing.mid(0, kNamed)).join(QStringLiteral(", "));
  if (missing.size() > kNamed) which += QStringLiteral(" and %1 more").arg(missing.size() - kNamed);
  return name + QStringLiteral(" lacks %1 of its %2 texts (%3)")
                    .arg(missing.size())
                    .arg(wanted.size())
                    .arg(which);
}

bool ParseLanguageText(const QString& text, QStringList& keys, QStringList& texts) {
  if (text.isEmpty()) return false;
  // Only CR LF ends a line; a lone CR or LF belongs to the text.
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  QStringList k;
  QStringList t;
  for (const QString& raw : lines) {
    int start = 0;
    while (start < raw.size() && raw[start] == QLatin1Char(' ')) ++start;
    // Lines not starting with "[" after leading spaces are skipped, not refused.
    if (start >= raw.size() || raw[start] != QLatin1Char('[')) continue;
    const int close = raw.indexOf(QLatin1Char(']'), start);
    // One broken entry line fails the whole file.
    if (close < 0) return false;
    const int eq = raw.indexOf(QLatin1Char('='), close);
    if (eq < 0) return false;
    k << TrimSpaces(raw.mid(start + 1, close - start - 1).toUpper());
    // Everything after the first "=" past "]", spaces kept.
    t << raw.mid(eq + 1);
  }
  if (k.isEmpty()) return false;
  // The outputs change only on success.
  keys = k;
  texts = t;
  return true;
}

void LanguageTable::LoadIdioma(const QString& OBJ) {
  // Cleared first: a failed load leaves the table unloaded, and the next GetL_win tries again.
  IdiomaCargado = false;
  const LanguageFile& file = ReadLanguageFile(OBJ);
  if (!file.loaded) return;
  ClavesIdioma = file.keys;
  TextosIdioma = file.texts;
  IdiomaCargado = true;
}

QString LanguageTable::GetL_win(const QString& Etiqueta, bool RemoveAMPERSAND) {
  if (!IdiomaCargado) {
    LoadIdioma(PrefijoIdioma);
    if (!IdiomaCargado) return QString();
  }
  const QString key = TrimSpaces(Etiqueta.toUpper());
  const int i = ClavesIdioma.indexOf(key);
  if (i < 0) return QString();
  QString s = TextosIdioma[i];
  s.replace(QStringLiteral("%CRLF%"), QStringLiteral("\r\n"));
  if (RemoveAMPERSAND) s.remove(QLatin1Char('&'));
  return s;
}

}  // namespace platform
