/*
 * Writes the report's files in a private work folder and hands the report to the viewer. The
 * folder is checked, or made, before each write. A graph is drawn through the graph state, saved
 * as a BMP, converted to a JPEG, and the BMP is removed. Formula files are decoded from
 * Windows-1252 and their line ends become report marks. The report file is written with its
 * section marks and the viewer is started on it.
 */
#include "output/ReportFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "engine/Vigas.h"
#include "graphs/Graficas.h"
#include "platform/DrawTarget.h"
#include "platform/ImageFiles.h"
#include "platform/InstallCheck.h"
#include "platform/LanguageTable.h"
#include "platform/ProcessStart.h"
#include "platform/Program.h"
#include "platform/TempFolder.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"

namespace report {

QString ReportWorkFolder() {
  return platform::CarpetaTemp() + "/qntemp";
}

platform::FolderCheck PrepareReportWorkFolder() {
  const platform::FolderCheck temp = platform::PrepareCarpetaTemp();
  // The private folder is checked first; if it is refused, that check is returned and the work
  // folder is not made.
  return temp.ok() ? platform::MakePrivateFolder(ReportWorkFolder()) : temp;
}

void RemoveReportFiles(const QStringList& names) {
  // A failed remove, a missing file included, is passed over.
  for (const QString& name : names) QFile::remove(ReportWorkFolder() + "/" + name);
}

int RemoveOldReportFiles(const QDateTime& now) {
  if (!platform::CheckPrivateFolder(platform::CarpetaTemp()).ok() ||
      !platform::CheckPrivateFolder(ReportWorkFolder()).ok())
    return 0;
  // Report files, their pictures, and what an interrupted save left beside them.
  const QString report = QStringLiteral("(restemp\\d{6}\\.rex|[ytmv]\\d+\\.(jpg|bmp))");
  // Only files older than one day before now are removed.
  return platform::RemoveFilesOlderThan(
      ReportWorkFolder(), {report, "\\." + report + "\\.[A-Za-z0-9]{8}\\.tmp"}, now.addDays(-1));
}

bool CrearGraficoAsJPG(int ID_Graf, const QString& Nomb_BMP, const QString& Nomb_JPG,
                       platform::PictureTarget& PicG, const QString& caseTitle, QString* reason) {
  using namespace Vigas;
  TipoGrafica = static_cast<int16_t>(ID_Graf);
  TituloCaso1 = caseTitle;
  CodigoCaso = QString::number(CurrentCaseCode());
  // The global graph state is set before PrepararGrafica so that the graph drawn is this type of
  // this case.
  PrepararGrafica();

  PicG.SetBackColor(platform::RGBColor(255, 255, 255));
  DibujarGrafica(PicG, true);

  QString why;
  // The folder is checked after drawing, so the graph state is updated even when no file can be
  // written.
  const platform::FolderCheck folder = PrepareReportWorkFolder();
  bool made = folder.ok();
  if (!made) why = platform::PrivateFolderMessage(folder);
  const QString bmp = ReportWorkFolder() + "/" + Nomb_BMP;
  const QString jpg = ReportWorkFolder() + "/" + Nomb_JPG;
  const auto privately = platform::FileAccess::OwnerOnly;
  made = made && platform::SaveImageFile(PicG.Image(), bmp, "BMP", -1, &why, privately) ==
                     platform::SaveResult::Ok;
  if (made) {
    // The JPEG uses quality 95 and must also exist as a file afterwards. The BMP is removed
    // whether or not the conversion worked.
    made = platform::GuardarBMPcomoJPG(bmp, jpg, 95, &why, privately) && QFileInfo(jpg).isFile();
    QFile::remove(bmp);
  }
  if (!made && reason) *reason = why;
  return made;
}

QString FormulaFileName(int caseCode) {
  return "htf/f" + QString::number(caseCode) + ".htf";
}

QString FormulaFilePath(int caseCode) {
  return platform::ShippedFilePath(FormulaFileName(caseCode));
}

QString FormulaTextForReport(const QString& fileText) {
  QString s = fileText;
  // CR LF is replaced first, so it becomes one "&LF" and not two.
  s.replace("\r\n", "&LF");
  s.replace('\n', "&LF");                   // files made with LF line ends
  s.replace('\n', "&LF");                   // files made with LF line ends
  s.replace(QChar(0x2022), QChar(0x00B7));  // bytes 149 and 183 of Windows-1252
  // An empty text becomes "&LF".
  if (!s.endsWith("&LF")) s += "&LF";
  return s;
}

QString LoadFormulasHTFC(int caseCode) {
  QByteArray bytes;
  // Any refusal, including a missing file, gives the empty string.
  if (platform::ReadShippedFile(FormulaFileName(caseCode), bytes) != platform::FileRefusal::None)
    return QString();
  return FormulaTextForReport(platform::DecodeWindows1252(bytes));
}

QByteArray ReportFileBytes(const QString& separator, const QString& ENUN, const QString& SOLU,
                           const QString& RESOL1, const QString& RESOL2) {
  const QString crlf2 = "\r\n\r\n";
  // With separator ",", the content starts "#DEC(,#DEC)" followed by CR LF CR LF and "#ENU(".
  const QString content = "#DEC(" + separator + "#DEC)" + crlf2 + "#ENU(" + ENUN + "#ENU)" + crlf2 +
                          "#SOL(" + SOLU + "#SOL)" + crlf2 + "#RS1(" + RESOL1 + "#RS1)" + crlf2 +
                          "#RS2(" + RESOL2 + "#RS2)";
  return platform::EncodeWindows1252(content);
}

QString ViewerProgram() {
  return platform::ProgramFolder() + "/plomview";
}

HandOverResult SaveFile_SHOWPlomview(const QString& ENUN, const QString& SOLU,
                                     const QString& RESOL1, const QString& RESOL2) {
  HandOverResult r;
  r.folder = PrepareReportWorkFolder();
  if (!r.folder.ok()) return r;
  const int n = static_cast<int>(QRandomGenerator::global()->bounded(100000, 200000));
  r.path =
      QFileInfo(ReportWorkFolder() + "/restemp" + QString::number(n) + ".rex").absoluteFilePath();

  // An old file of the same name is replaced by the write itself.
  const platform::WriteResult written = platform::WriteWholeFile(
      r.path,
      ReportFileBytes(QString::fromStdString(Vigas::SepDecimal), ENUN, SOLU, RESOL1, RESOL2),
      platform::FileAccess::OwnerOnly);
  if (!written) {
    r.reason = written.reason;
    return r;
  }

  // The path is one argument: blanks in it need no quoting.
  r.outcome =
      platform::StartProgram(ViewerProgram(), {r.path}) ? HandOver::Started : HandOver::NotStarted;
  return r;
}

}  // namespace report
