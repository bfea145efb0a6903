// The report's beam picture h<code>.jpg: the viewer looks beside the report
// first, then beside the program, where the build draws one for every case.
#include <QCryptographicHash>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>

#include "ReportTestSupport.h"
#include "output/ReportViewer.h"
#include "platform/InstallCheck.h"

using namespace report_test;

namespace {

using qt_test::BuiltProgramFolder;

int PixelsNear(const QImage& page, QColor colour, int tolerance = 60) {
  int n = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          tolerance)
        ++n;
    }
  return n;
}

void WriteSolidJpeg(const QString& path, QColor colour) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QImage picture(400, 190, QImage::Format_RGB32);
  picture.fill(colour);
  ASSERT_TRUE(picture.save(path, "JPG"));
}

TEST_F(ReportFilesTest, BeamPictureComesFromTheReportFolderThenTheProgramFolder) {
  const QString program = temp_.path() + "/program";
  const QString reports = temp_.path() + "/reports";
  QDir().mkpath(reports);
  platform::SetResourceFolder(program);
  const QString rex = reports + "/restemp123456.rex";
  ASSERT_TRUE(qt_test::WriteBytes(
      rex, ReportFileBytes(".", "&SP=5:#IMG('h305.jpg'DXmm=81:DYmm=38.25:#IMG)&LF", "", "", "")));
  const QColor red(220, 20, 20), blue(20, 20, 220);
  // An 81 x 38.25 mm picture at the viewer's 96 dpi: about 306 x 145 pixels.
  const int area = 250 * 120;

  FormPlomview viewer;
  ASSERT_TRUE(viewer.OpenReport(rex));
  EXPECT_LT(PixelsNear(viewer.Pages()->PageImage(0), red) +
                PixelsNear(viewer.Pages()->PageImage(0), blue),
            100);

  WriteSolidJpeg(program + "/h305.jpg", red);
  ASSERT_TRUE(viewer.OpenReport(rex));
  EXPECT_GT(PixelsNear(viewer.Pages()->PageImage(0), red), area);

  WriteSolidJpeg(reports + "/h305.jpg", blue);
  ASSERT_TRUE(viewer.OpenReport(rex));
  EXPECT_GT(PixelsNear(viewer.Pages()->PageImage(0), blue), area);
  EXPECT_LT(PixelsNear(viewer.Pages()->PageImage(0), red), 100);
  EXPECT_TRUE(messages.messages.empty());
}

// The viewer checks its texts and the beam picture its report shows against
// the list the build wrote: a picture cut in half is told, and not drawn.
TEST_F(ReportFilesTest, ABeamPictureCutInHalfIsToldAndNotDrawn) {
  const QString program = temp_.path() + "/program";
  const QString rex = temp_.path() + "/reports/restemp123457.rex";
  const QString plv = "lang/ENG_WIN_PLV.lmo";
  const QColor red(220, 20, 20);
  ASSERT_TRUE(qt_test::WriteBytes(program + "/" + plv,
                                  qt_test::ReadBytes(qt_test::SourceRoot() + "/" + plv)));
  WriteSolidJpeg(program + "/h305.jpg", red);
  QByteArray list = "# size sha256 path\n";
  for (const QString& name : {plv, QString("h305.jpg")}) {
    const QByteArray bytes = qt_test::ReadBytes(program + "/" + name);
    list += QByteArray::number(bytes.size()) + " " +
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() + " " +
            name.toUtf8() + "\n";
  }
  const QByteArray sealed =
      list + "end 2 " + QCryptographicHash::hash(list, QCryptographicHash::Sha256).toHex() + "\n";
  ASSERT_TRUE(qt_test::WriteBytes(program + "/" + platform::kShippedFileList, sealed));
  ASSERT_TRUE(qt_test::WriteBytes(
      rex, ReportFileBytes(".", "&SP=5:#IMG('h305.jpg'DXmm=81:DYmm=38.25:#IMG)&LF", "", "", "")));
  platform::SetResourceFolder(program);
  const QStringList shipped = {plv, "h305.jpg"};
  const auto whole = StartPlomview({"plomview", rex}, shipped);
  ASSERT_NE(whole, nullptr);
  EXPECT_GT(PixelsNear(whole->Pages()->PageImage(0), red), 250 * 120);
  EXPECT_TRUE(messages.messages.empty());

  // A list without a file the programs ship vouches for nothing: the viewer
  // says so, and shows its pictures unchecked.
  const auto unchecked = StartPlomview({"plomview", rex}, shipped + QStringList{"h100.jpg"});
  ASSERT_NE(unchecked, nullptr);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].prompt.startsWith(
      "TORV report viewer could not check its files in the folder\r\n" + program +
      "\r\n\r\nThe list of the files as shipped, shipped_files.txt, is damaged: it does not "
      "name h100.jpg.\r\n"))
      << messages.messages[0].prompt.toStdString();
  EXPECT_GT(PixelsNear(unchecked->Pages()->PageImage(0), red), 250 * 120);
  messages.messages.clear();

  ASSERT_TRUE(QFile::resize(program + "/h305.jpg", QFileInfo(program + "/h305.jpg").size() / 2));
  const auto cut = StartPlomview({"plomview", rex}, shipped);
  ASSERT_NE(cut, nullptr);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_TRUE(messages.messages[0].prompt.contains("\r\n\r\nh305.jpg is damaged.\r\n\r\n"))
      << messages.messages[0].prompt.toStdString();
  EXPECT_LT(PixelsNear(cut->Pages()->PageImage(0), red), 100);
}

// A real report of case 100 from the program folder the build made: the beam
// and its load (drawn in blue) stand where the statement shows the beam.
TEST_F(ReportCommandTest, ViewerShowsTheBeamPictureTheBuildDrew) {
  ASSERT_TRUE(QFileInfo::exists(BuiltProgramFolder() + "/h100.jpg"));
  static platform::LanguageTable ksl(QStringLiteral("KSL"));
  ksl.LoadIdioma(QStringLiteral("KSL"));  // the shipped texts, from the source tree
  context.text = [](const QString& key) { return ksl.GetL_win(key); };
  platform::SetResourceFolder(BuiltProgramFolder());
  ASSERT_EQ(CrearINFORME_HTFC_NEU(context), HandOver::Started);
  ASSERT_EQ(starts.size(), 1u);

  FormPlomview viewer;
  ASSERT_TRUE(viewer.OpenReport(starts[0].arguments[0]));
  // The statement, above the first graph.
  const QImage top =
      viewer.Pages()->PageImage(0).copy(0, 0, viewer.Pages()->PageImage(0).width(), 500);
  EXPECT_GT(PixelsNear(top, QColor(205, 222, 246), 20), 3000);  // the load's fill
  viewer.Pages()
      ->PageImage(0)
      .copy(0, 0, viewer.Pages()->PageImage(0).width(), 900)
      .save(qt_test::BuildFolder() + "/report_beam_picture.png");
  viewer.show();
  qt_test::ProcessEvents();
  viewer.grab().save(qt_test::BuildFolder() + "/report_viewer_beam.png");
  EXPECT_TRUE(messages.messages.empty());
}

}  // namespace
