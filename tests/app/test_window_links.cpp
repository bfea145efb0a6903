// The windows the program connects where it starts. Unconnected, the graph
// window would print at once without asking and its table command would do
// nothing, and no test of the windows one by one would notice.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/ProgramFiles.h"
#include "app/WindowLinks.h"
#include "graphs/FormGraficaVIGAS.h"
#include "graphs/GraphHooks.h"
#include "graphs/WindowTestSupport.h"
#include "platform/InstallCheck.h"

namespace {
class WindowLinks : public graph_test::WindowTest {
 protected:
  void TearDown() override {
    SetPrintDialog(nullptr);
    SetDataTableWindow(nullptr);
    graph_test::WindowTest::TearDown();
  }
};
}  // namespace

TEST_F(WindowLinks, TheGraphWindowAsksThePrintDialogAndOpensTheTableWindow) {
  Prepare(3);
  app::ConnectWindows();
  FormGraficaVIGAS window;
  window.Lblbot_Click(2);  // print: the dialog is closed unanswered
  window.Lblbot_Click(1);  // table
  EXPECT_EQ(modal.shown, (std::vector<QString>{"frmImprimir", "FormTabla"}));
  EXPECT_FALSE(ImprimirAceptado);
  EXPECT_FALSE(QFile::exists(pdf_->OutputFile("Office")));
  EXPECT_FALSE(QFile::exists(pdf_->OutputFile("Plotter")));
}

// The build lists every data file it puts beside the program, with its
// size, and seals the list; the programs know the same files. Start-up
// checks those of them the program reads, but for the language files (named
// by their prefixes) and the report's beam pictures (the viewer's).
TEST(ProgramFiles, TheStartUpListIsWhatTheBuildShipsForTheProgram) {
  const QDir program(qt_test::BuiltProgramFolder());
  QStringList built = program.entryList({"h*.jpg", "*.pdf"}, QDir::Files);
  for (const char* folder : {"htf", "img", "lang"})
    for (const QString& name : QDir(program.filePath(folder)).entryList(QDir::Files))
      built << QString(folder) + "/" + name;
  QFile file(program.filePath(platform::kShippedFileList));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  std::vector<platform::ShippedFileEntry> entries;
  ASSERT_TRUE(platform::ParseShippedFileList(file.readAll(), entries));
  QStringList listed, checked;
  for (const platform::ShippedFileEntry& e : entries) {
    listed << e.path;
    EXPECT_EQ(e.size, QFileInfo(program.filePath(e.path)).size()) << e.path.toStdString();
    if (!e.path.startsWith("lang/") &&
        !QRegularExpression("^h\\d{3}\\.jpg$").match(e.path).hasMatch())
      checked << e.path;
  }
  built.sort();
  listed.sort();
  EXPECT_EQ(listed, built);
  QStringList known = app::ShippedFiles();
  known.sort();
  EXPECT_EQ(known, built);
  QStringList startUp = app::DataFilesBesideProgram();
  EXPECT_EQ(startUp.size(), 3 * 54 + 1);
  startUp.sort();
  checked.sort();
  EXPECT_EQ(startUp, checked);
}
