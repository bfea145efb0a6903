/*
 * Builds the lists of files expected beside the program by expanding per-case path patterns over
 * every support type and case code. The shipped list adds the report's beam pictures and one
 * language file for each window prefix.
 */
#include "app/ProgramFiles.h"

#include "engine/Cases.h"
#include "output/ReportViewer.h"
#include "platform/LanguageTable.h"
#include "shell/AppInfo.h"
#include "shell/VigasMain.h"

namespace app {

namespace {
// Each pattern gives one path per case, type by type, with %1 taking the case code.
QStringList PerCase(std::initializer_list<const char*> patterns) {
  QStringList files;
  for (const char* pattern : patterns)
    for (int tipo = 1; tipo <= Vigas::kSupportTypes; ++tipo)
      for (int caso = 0; caso < Vigas::CasesOfType(tipo); ++caso)
        files << QString::fromLatin1(pattern).arg(Vigas::CaseCode(tipo, caso));
  return files;
}
}  // namespace

QStringList DataFilesBesideProgram() {
  return PerCase({"htf/f%1.htf", "img/F%1.gif", "img/X%1.jpg"}) << shell::kManualFile;
}

QStringList ShippedFiles() {
  QStringList files = DataFilesBesideProgram() + PerCase({"h%1.jpg"});
  for (const QString& prefix :
       Vigas::kLanguagePrefixes + QStringList{report::kViewerLanguagePrefix})
    files << platform::LanguageFileName(prefix);
  return files;
}

}  // namespace app
