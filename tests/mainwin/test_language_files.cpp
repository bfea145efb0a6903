// The language files the program ships: their form, and every key the main
// window, its report and the units dialog ask for.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "MainwinTestSupport.h"
#include "engine/Vigas.h"
#include "platform/LanguageKeys.h"

using mainwin_test::MainwinTest;

namespace {

// Fixture with two helpers shared by the tests below: the raw bytes of a shipped language file,
// and a check that a list of keys all resolve to visible text.
class LanguageFilesTest : public MainwinTest {
 protected:
  // If the file cannot be opened the expectation fails and readAll gives an empty array, which
  // callers then stop on through ASSERT_FALSE(isEmpty()).
  static QByteArray Bytes(const QString& prefix) {
    QFile f(LanguageFilePath(prefix));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    return f.readAll();
  }
  // A key fails, and is named, when its text is empty or only whitespace, so a present key with a
  // blank value is caught as well as an absent one.
  static void ExpectKeys(LanguageTable& t, const QStringList& keys) {
    for (const QString& k : keys)
      EXPECT_FALSE(t.GetL_win(k).trimmed().isEmpty()) << k.toStdString();
  }
};

TEST_F(LanguageFilesTest, FilesAreWindows1252WithCrLfLineEnds) {
  for (const char* prefix : {"KSL", "EUN"}) {
    SCOPED_TRACE(prefix);
    const QByteArray bytes = Bytes(prefix);
    ASSERT_FALSE(bytes.isEmpty());
    // With no lone line ends, every LF and every CR belongs to a CRLF pair: "a\r\nb\n" holds two
    // LF but one CRLF, so the first count check fails.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));  // no lone LF
    EXPECT_EQ(bytes.count("\r"), bytes.count("\r\n"));  // no lone CR
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));     // no byte-order mark
    for (char c : bytes) {
      const unsigned char b = static_cast<unsigned char>(c);
      // Any control byte other than CR and LF fails here, tab included.
      EXPECT_TRUE(b >= 0x20 || c == '\r' || c == '\n') << int(b);
      // Bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D have no character in the code page.
      EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D);
    }
    // After the byte checks, the file must also load through the program's own reader.
    LanguageTable t(prefix);
    t.LoadIdioma(prefix);
    EXPECT_TRUE(t.IdiomaCargado);
    // removeDuplicates returns how many entries it dropped, so zero means no key is defined twice.
    EXPECT_EQ(t.ClavesIdioma.removeDuplicates(), 0);
  }
}

TEST_F(LanguageFilesTest, MainWindowFileHoldsEveryKeyAndFollowsTheTextRules) {
  LanguageTable t("KSL");
  // counts[i] is how many case texts page i holds; index 0 is unused so pages 1 to 5 index it
  // directly.
  const int counts[6] = {0, 21, 11, 9, 9, 4};
  // Five pages, matching the loop bound below.
  EXPECT_EQ(t.GetL_win("NTTV"), "5");
  for (int i = 1; i <= 5; ++i) {
    const QString caption = t.GetL_win(QString("TV%1").arg(i));
    EXPECT_FALSE(caption.isEmpty());
    // The page title is split into the graph's two header lines at its first "-".
    EXPECT_FALSE(caption.contains('-')) << caption.toStdString();
    // Each page states its own case count, which must agree with counts.
    EXPECT_EQ(t.GetL_win(QString("NTC_V%1").arg(i)), QString::number(counts[i]));
    for (int j = 0; j < counts[i]; ++j) {
      // Case codes are 100 * page + index: page 2 with 11 cases covers 200 to 210.
      const QString text = t.GetL_win(QString("TC_V%1").arg(100 * i + j));
      EXPECT_FALSE(text.isEmpty()) << 100 * i + j;
      EXPECT_TRUE(Vigas::CasoExiste(100 * i + j));
      // Case texts are drawn as mark-up in graph titles: no codes in them.
      EXPECT_FALSE(text.contains(QRegularExpression("[&_^@]"))) << text.toStdString();
      EXPECT_LE(text.size(), 60) << text.toStdString();
    }
    // The code just past the last case must have no text, so each page's list ends exactly at its
    // count: 211 for page 2.
    EXPECT_EQ(t.GetL_win(QString("TC_V%1").arg(100 * i + counts[i])), "");
  }
  // Each of the four graph headers holds exactly one '@'.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.GetL_win(QString("H_TG%1").arg(i)).count('@'), 1);
  // These two texts carry the %X% placeholder.
  EXPECT_TRUE(t.GetL_win("ENU3").contains("%X%"));
  EXPECT_TRUE(t.GetL_win("atxWeObtain").contains("%X%"));
  // The unreadable-input message names the row (%1) and what was typed (%2).
  EXPECT_TRUE(t.GetL_win("InputNotANumber").contains("%1"));
  EXPECT_TRUE(t.GetL_win("InputNotANumber").contains("%2"));
  ExpectKeys(t, {"mnu_File",
                 "mnu_Exit",
                 "mnu_TypeBeam",
                 "mnu_Setup",
                 "Decimal_sep",
                 "Decimal_sep_Comma",
                 "Decimal_sep_Dot",
                 "Signif_dig",
                 "digits",
                 "Units",
                 "Help0",
                 "Help_Manual",
                 "Help_WebPage",
                 "Help_Updates",
                 "Help_Updates_Now",
                 "Help_Updates_Settings",
                 "Help_Updates_Settings_1day",
                 "Help_Updates_Settings_1week",
                 "Help_Updates_Settings_1month",
                 "Help_About",
                 "Lbl_Gra",
                 "Lbl_Cal",
                 "Lbl_Del",
                 "Lbl_Inf",
                 "InvalidInputValues",
                 "InvalidInputValuesRead",
                 "Error",
                 "FileNotFoundOpen",
                 "No_updates",
                 "Update_Failed",
                 "Update_NoAddress",
                 "WebPage_None",
                 "Position",
                 "Deflection",
                 "Slope",
                 "BendMom",
                 "ShearF",
                 "ENU0",
                 "ENU1",
                 "ENU2",
                 "ENU3",
                 "Formulae",
                 "Data",
                 "FlexRig",
                 "Length",
                 "Distance",
                 "DistriLoad",
                 "ConcenLoad",
                 "CoupleMome",
                 "at_point",
                 "Deflection_Deform",
                 "Slope2",
                 "BendMom2",
                 "ShearF2",
                 "atx",
                 "ReactionsF",
                 "SubstituteObtain",
                 "atxWeObtain"});
}

// The units dialog file must resolve all ten keys and hold no others.
TEST_F(LanguageFilesTest, UnitsDialogFileHoldsItsTenKeys) {
  LanguageTable t("EUN");
  ExpectKeys(t, {"UnitsSetup", "Len_Dis_Pos", "Defor_Deflec", "Forces", "DistribLoad", "Moment",
                 "FlexRig", "But_OK", "But_Cancel", "But_Apply"});
  // A size of ten together with the ten checked keys leaves room for no extra entry.
  EXPECT_EQ(t.ClavesIdioma.size(), 10);
}

}  // namespace

// The keys start-up asks a file beside the program for are the ones the build
// found in the code: every key written at a lookup is among them, numbered
// keys included, and so each is shipped.
TEST(LookedUpLanguageKeys, HoldEveryKeyTheCodeAsksForByName) {
  // Keys from every prefix are pooled, so a key found in the code passes if any file's list holds
  // it, whatever its case.
  QStringList looked;
  for (const char* prefix : {"KSL", "EUN", "GFV", "EGF", "TAV", "PRD", "INF", "A2R", "TMP", "PLV"})
    looked << platform::LookedUpLanguageKeys(prefix);
  const QStringList ksl = platform::LookedUpLanguageKeys("KSL");
  for (const char* key : {"mnu_File", "Help_About", "TV5", "NTC_V2", "TC_V503", "H_TG4"})
    EXPECT_TRUE(ksl.contains(key)) << key;
  // An unknown prefix yields an empty list rather than another file's keys.
  EXPECT_EQ(platform::LookedUpLanguageKeys("TST"), QStringList());
  // Matches a lookup call whose first argument is a string literal, bare or inside QStringLiteral,
  // then a comma or ")": GetL_win("Error") and ShowMessage(QStringLiteral("X"), y) capture Error
  // and X.
  const QRegularExpression call(R"re((?:GetL_win|PlatformText|ReportMessage|ShowMessage|text))re"
                                R"re(\((?:QStringLiteral\()?"([^"]+)"\)?[,)])re");
  int asked = 0;
  for (const char* folder : {"platform", "graphs", "output", "shell", "mainwin"}) {
    QDirIterator it(qt_test::SourceRoot() + "/" + folder, {"*.cpp", "*.h"}, QDir::Files);
    while (it.hasNext()) {
      QFile f(it.next());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString code = QString::fromUtf8(f.readAll());
      // asked grows by one per matched call found in the scanned sources.
      for (auto m = call.globalMatch(code); m.hasNext(); ++asked) {
        const QString key = m.next().captured(1);
        EXPECT_TRUE(looked.contains(key, Qt::CaseInsensitive))
            << key.toStdString() << " in " << f.fileName().toStdString();
      }
    }
  }
  // Requiring over a hundred lookups keeps the scan from passing vacuously, for instance when the
  // source root points at a folder with no sources.
  EXPECT_GT(asked, 100);
}
