// A copy of the program as the build lays it out, with some of its files
// missing or damaged: start-up names them once, against the list the build
// wrote of them, nothing reads them afterwards, and the program still
// calculates.
#include <sys/stat.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "CalcTestSupport.h"
#include "app/ProgramFiles.h"
#include "output/ReportFiles.h"
#include "platform/InstallCheck.h"
#include "platform/ProcessStart.h"
#include "platform/ShellOpen.h"
#include "platform/TempFolder.h"
#include "shell/AppInfo.h"
#include "shell/FormSplash.h"
#include "shell/StartupState.h"
#include "shell/VigasMain.h"

using mainwin_test::CalcTest;
using Vigas::Datos;
namespace Slot = Vigas::Slot;

namespace {

class DamagedInstall : public CalcTest {
 protected:
  // The main window comes later, from the splash window, as in the program.
  void SetUp() override {
    MainwinTest::SetUp();
    ASSERT_TRUE(work_.isValid());
    platform::SetCarpetaTemp(work_.path());
    starter_ = platform::SetProgramStarter([this](const QString&, const QStringList& a) {
      reports_ << a.value(0);
      return true;
    });
    platform::SetShellOpener([this](const QString& target) {
      opened_ << target;
      return true;
    });
  }
  void TearDown() override {
    // A splash left open would stay on screen into the next test.
    CloseSplash();
    // Start() left a shower that knows this test's window: a later test's
    // splash or About must not reach it.
    Vigas::SetMainWindowShower(nullptr);
    platform::SetShellOpener(nullptr);
    platform::SetProgramStarter(starter_);
    platform::SetCarpetaTemp(QString());
    CalcTest::TearDown();
  }

  // The files the build put beside the program, copied into a program
  // folder of the test's own.
  void CopyTheProgram() {
    const QDir built(qt_test::BuiltProgramFolder());
    const QString to = folder_.path();
    for (const char* sub : {"lang", "htf", "img"}) {
      const QDir from(built.filePath(sub));
      ASSERT_TRUE(QDir().mkpath(to + "/" + sub));
      for (const QString& name : from.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from.filePath(name), to + "/" + sub + "/" + name));
    }
    for (const QString& name : built.entryList({"h*.jpg", "*.pdf", "*.txt"}, QDir::Files))
      ASSERT_TRUE(QFile::copy(built.filePath(name), Path(name)));
    platform::SetResourceFolder(to);
  }
  QString Path(const QString& relative) const { return folder_.path() + "/" + relative; }
  // Cuts the file to that share of its size, or makes it that many bytes.
  void Resize(const QString& relative, double share, qint64 bytes = 0) {
    const qint64 size = QFileInfo(Path(relative)).size() * share + bytes;
    ASSERT_TRUE(QFile::resize(Path(relative), size)) << relative.toStdString();
  }

  void Start() {
    Vigas::Main(
        [this] {
          if (!form_) form_ = std::make_unique<FormMain>();
          form_->show();
        },
        app::DataFilesBesideProgram(), app::ShippedFiles());
  }

  // The lines of a list, its closing line left out.
  static QList<QByteArray> ListLines(const QByteArray& list) {
    QList<QByteArray> lines = list.split('\n');
    while (!lines.isEmpty() && !lines.last().startsWith("end ")) lines.removeLast();
    if (!lines.isEmpty()) lines.removeLast();
    return lines;
  }
  // The lines with the closing line the build would give them: the count of
  // the entries and the SHA-256 of the bytes above it.
  static QByteArray Sealed(const QList<QByteArray>& lines) {
    QByteArray text;
    int entries = 0;
    for (const QByteArray& line : lines) {
      text += line + '\n';
      if (!line.startsWith('#')) ++entries;
    }
    const QByteArray hash = QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex();
    return text + "end " + QByteArray::number(entries) + ' ' + hash + '\n';
  }
  // The start message when the list is damaged and all else is well.
  std::string UncheckedMessage(const QString& damage) const {
    return ("TORV could not check its files in the folder\r\n" + folder_.path() +
            "\r\n\r\nThe list of the files as shipped, shipped_files.txt, is damaged: " + damage +
            ".\r\n\r\nTORV uses its files as it finds them, unchecked: one that is damaged may "
            "show something wrong.\r\n\r\nPlease install the program again.")
        .toStdString();
  }
  // The one message start-up gave, for a readable comparison.
  std::string OnlyMessage() const {
    EXPECT_EQ(messages_.messages.size(), 1u);
    return messages_.messages.empty() ? std::string() : messages_.messages[0].prompt.toStdString();
  }
  void CloseSplash() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<FormSplash*>(w)) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QTemporaryDir work_;
  QStringList reports_, opened_;
  platform::ProgramStarter starter_;
};

TEST_F(DamagedInstall, ADamagedFormulaFileOrPictureIsToldAndNeverShown) {
  CopyTheProgram();
  ASSERT_TRUE(report::LoadFormulasHTFC(100).startsWith("&SP=4:&+IR&-I_A = "));
  Resize("htf/f100.htf", 1, -2);
  // 200 MB of nothing, made in no time: it must not be read at start, on
  // Report or by the panel.
  Resize("htf/f101.htf", 0, qint64(200) << 20);
  // As long as it was, one byte different: only its SHA-256 tells.
  QByteArray f102 = qt_test::ReadBytes(Path("htf/f102.htf"));
  f102[f102.size() / 2] = f102[f102.size() / 2] ^ 1;
  ASSERT_TRUE(qt_test::WriteBytes(Path("htf/f102.htf"), f102));
  ASSERT_TRUE(QFile::remove(Path("htf/f103.htf")));
  Resize("img/X100.jpg", 0.5);

  Start();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].prompt,
            "TORV cannot use some of its files in the folder\r\n" + folder_.path() +
                "\r\n\r\nhtf/f100.htf is damaged.\r\nhtf/f101.htf is damaged.\r\n"
                "htf/f102.htf is damaged.\r\nhtf/f103.htf is missing.\r\nimg/X100.jpg is "
                "damaged.\r\n\r\nTORV runs without them: where their texts, formulas or "
                "pictures belong, it shows nothing.\r\n\r\nPlease install the program again.");

  for (int code : {100, 101, 102, 103}) EXPECT_EQ(report::LoadFormulasHTFC(code), "") << code;
  EXPECT_FALSE(report::LoadFormulasHTFC(104).isEmpty());

  // The panel keeps the damaged picture's place empty; the case calculates
  // and its report goes without formulas.
  CloseSplash();
  ASSERT_TRUE(form_);
  ChooseCase(100);
  EXPECT_TRUE(F().HayFormula[1]);
  EXPECT_FALSE(F().HayFormulaX[1]);
  EXPECT_TRUE(F().ImgFORX[1]->Picture().isNull());
  F().grab().save(qt_test::BuildFolder() + "/damaged_install_case100.png");
  const double* f = Vigas::FactorUnidad;
  FillInputs({{"EI", QString::number(2e7 * f[6])},
              {"L", QString::number(4 * f[1])},
              {"X", QString::number(1 * f[1])},
              {"W0", QString::number(1500 * f[4])}});
  Calculate();
  ASSERT_TRUE(GraphAndReportOn());
  // 5 w L^4 / 384 EI with w L^4 / EI = 1500 * 256 / 2e7, and w L^2 / 8.
  EXPECT_NEAR(Datos[Slot::Ymax], -5.0 / 384 * 0.0192, 1e-12);
  EXPECT_NEAR(Datos[Slot::Mmax], 1500 * 16 / 8.0, 1e-9);
  mainwin_test::Click(F().LblINF[1]);
  ASSERT_EQ(reports_.size(), 1);
  // Where its formulas would be, the report says why they are not.
  const QString rex = QString::fromLatin1(qt_test::ReadBytes(reports_[0]));
  EXPECT_TRUE(
      rex.contains("&+BFormulae:&-B&LFThe formulae of this case cannot be shown: their "
                   "file htf/f100.htf is missing or damaged.&LF&LF&SP=2:#IMG("))
      << rex.toStdString();
  EXPECT_FALSE(rex.contains(F().GetL_win("SubstituteObtain")));
  EXPECT_EQ(messages_.messages.size(), 1u);
}

// A list that no longer vouches for what it names is told as damaged, once,
// never as a damaged file it names; no file is then taken as checked.
TEST_F(DamagedInstall, ACutUnsealedOrDoubledListIsToldAsDamagedOnce) {
  CopyTheProgram();
  const QByteArray whole = qt_test::ReadBytes(Path(platform::kShippedFileList));
  const QByteArray f100 = qt_test::ReadBytes(Path("htf/f100.htf"));
  ASSERT_TRUE(f100.contains("L&-I/2"));
  // The same size, a wrong formula.
  ASSERT_TRUE(
      qt_test::WriteBytes(Path("htf/f100.htf"), QByteArray(f100).replace("L&-I/2", "L&-I/3")));

  const auto startWithList = [&](const QByteArray& list) {
    messages_.messages.clear();
    EXPECT_TRUE(qt_test::WriteBytes(Path(platform::kShippedFileList), list));
    Start();
    CloseSplash();
    return OnlyMessage();
  };
  // Cut in the middle of a path, the last line still reads.
  const int cut = whole.indexOf("htf/f305.htf") + 7;
  EXPECT_EQ(startWithList(whole.left(cut)), UncheckedMessage("it ends before its closing line"));
  // The damaged formula is shown as it is found, as the message said.
  EXPECT_TRUE(report::LoadFormulasHTFC(100).contains("L&-I/3"));
  // Sealed, then a line added below; a line changed above the seal.
  EXPECT_EQ(startWithList(whole + whole.split('\n')[1] + '\n'),
            UncheckedMessage("it goes on after its closing line"));
  EXPECT_EQ(startWithList(QByteArray(whole).replace(" h101.jpg", " h999.jpg")),
            UncheckedMessage("its closing line does not match the lines above it"));

  // A second line for the file with another hash: the list is to blame, not
  // the file, even when the seal is made anew.
  QList<QByteArray> doubled = ListLines(whole);
  const auto f100line = std::find_if(doubled.begin(), doubled.end(), [](const QByteArray& line) {
    return line.endsWith(" htf/f100.htf");
  });
  ASSERT_NE(f100line, doubled.end());
  const auto at = f100line - doubled.begin();
  doubled.insert(at + 1, QByteArray(doubled[at]).replace(10, 4, "0000"));
  EXPECT_EQ(startWithList(Sealed(doubled)), UncheckedMessage("it names htf/f100.htf twice"));

  // Sealed anew without a file the program ships.
  QList<QByteArray> without = ListLines(whole);
  without.removeIf([](const QByteArray& line) { return line.endsWith(" h203.jpg"); });
  EXPECT_EQ(startWithList(Sealed(without)), UncheckedMessage("it does not name h203.jpg"));
}

// What the start check vouched for is read again later: a file cut short or
// changed meanwhile is refused then, and one put back whole is read.
TEST_F(DamagedInstall, AFileCutOrChangedAfterTheStartIsRefusedWhenRead) {
  CopyTheProgram();
  Start();
  ASSERT_TRUE(messages_.messages.empty());
  const QString f104 = report::LoadFormulasHTFC(104);
  ASSERT_FALSE(f104.isEmpty());
  const QByteArray whole = qt_test::ReadBytes(Path("htf/f104.htf"));
  QByteArray changed = whole;
  changed[changed.size() / 2] = changed[changed.size() / 2] ^ 1;
  ASSERT_TRUE(qt_test::WriteBytes(Path("htf/f104.htf"), changed));
  EXPECT_EQ(report::LoadFormulasHTFC(104), "");
  Resize("htf/f104.htf", 0.5);
  EXPECT_EQ(report::LoadFormulasHTFC(104), "");
  ASSERT_TRUE(qt_test::WriteBytes(Path("htf/f104.htf"), whole));
  EXPECT_EQ(report::LoadFormulasHTFC(104), f104);

  // Nor is the manual handed to the desktop once changed within its size.
  EXPECT_TRUE(platform::ShippedFileReady(shell::kManualFile));
  QByteArray manual = qt_test::ReadBytes(Path(shell::kManualFile));
  manual[manual.size() / 2] = manual[manual.size() / 2] ^ 1;
  ASSERT_TRUE(qt_test::WriteBytes(Path(shell::kManualFile), manual));
  EXPECT_FALSE(platform::ShippedFileReady(shell::kManualFile));
}

// A pipe in the manual's place is told at start and never handed to the
// desktop, nor is one damaged to the byte.
TEST_F(DamagedInstall, AManualThatIsAPipeOrDamagedIsNotFoundAndNeverOpened) {
  CopyTheProgram();
  const QString manual = Path(shell::kManualFile);
  const QByteArray whole = qt_test::ReadBytes(manual);
  ASSERT_TRUE(QFile::remove(manual));
  ASSERT_EQ(mkfifo(QFile::encodeName(manual).constData(), 0600), 0);
  Start();
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].prompt.contains("\nManual_TORV.pdf is not a regular file.\r"));
  CloseSplash();
  ASSERT_TRUE(form_);
  F().mnu_Ayuda_Manual->trigger();
  ASSERT_EQ(messages_.messages.size(), 2u);
  EXPECT_EQ(messages_.messages[1].prompt, "The file cannot be found or opened:\r\n" + manual);

  QByteArray damaged = whole;
  damaged[100] = damaged[100] ^ 1;
  ASSERT_TRUE(QFile::remove(manual));
  ASSERT_TRUE(qt_test::WriteBytes(manual, damaged));
  EXPECT_EQ(platform::InstallProblems({}, {shell::kManualFile}),
            QStringList{"Manual_TORV.pdf is damaged."});
  F().mnu_Ayuda_Manual->trigger();
  ASSERT_EQ(messages_.messages.size(), 3u);
  EXPECT_EQ(messages_.messages[2].prompt, "The file cannot be found or opened:\r\n" + manual);
  EXPECT_TRUE(opened_.isEmpty());

  ASSERT_TRUE(qt_test::WriteBytes(manual, whole));
  EXPECT_TRUE(platform::InstallProblems({}, {shell::kManualFile}).isEmpty());
  F().mnu_Ayuda_Manual->trigger();
  EXPECT_EQ(opened_, QStringList{manual});
}

// As the build lays the program out, nothing is told.
TEST_F(DamagedInstall, AWholeInstallStartsWithoutAWord) {
  CopyTheProgram();
  Start();
  EXPECT_TRUE(messages_.messages.empty());
  CloseSplash();
  EXPECT_TRUE(form_ && F().isVisible());
}

}  // namespace
