// The new-version window: texts and layout, its buttons and keys.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>

#include "ShellTestSupport.h"
#include "platform/Controls.h"
#include "shell/FormNuevaVersion.h"
#include "support/StubOpener.h"

using shell_test::ShellTest;

namespace {

// Before each test, marks an update as found with version 1.12.0 and its download address, so
// every window made here has both versions and an address to show.
class NewVersionTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // ShellTest::SetUp runs first, and these globals are set after it; each window below is built
    // after these values are in place.
    Actualizacion::HayActualizacion = true;
    Actualizacion::VersionNueva = "1.12.0";
    Actualizacion::URLActualizacion = "https://dl.example.com/torv-1.12.0.exe";
  }
};

TEST_F(NewVersionTest, ShowsBothVersionsAndTheAddress) {
  FormNuevaVersion w;
  w.show();
  EXPECT_EQ(w.Label1[0]->text(), "A new version of TORV is available. You can download it from:");
  EXPECT_EQ(w.Text1->text(), Actualizacion::URLActualizacion);
  EXPECT_EQ(w.Label1[1]->text(), "Installed version:");
  EXPECT_EQ(w.Label1[2]->text(), "1.11.0");
  EXPECT_EQ(w.Label1[3]->text(), "Available version:");
  EXPECT_EQ(w.Label1[4]->text(), "1.12.0");
  EXPECT_EQ(w.Label1[5]->text(), "Please close TORV before you install the new version.");
  // Each version number starts 8 pixels past its caption's right edge: a caption at x=10 with
  // width 120 puts its number at x=138, so a longer caption moves the number along.
  EXPECT_EQ(w.Label1[2]->x(), w.Label1[1]->x() + w.Label1[1]->width() + 8);
  EXPECT_EQ(w.Label1[4]->x(), w.Label1[3]->x() + w.Label1[3]->width() + 8);
  // The button picture rests one pixel up and left of where it sits while pressed; see
  // AButtonSpringsBackWhenReleasedOutside.
  EXPECT_EQ(w.Image1[0]->geometry(), QRect(99, 353, 141, 34));
  EXPECT_EQ(w.Label3[0]->text(), "Download");
  EXPECT_EQ(w.Label3[1]->text(), "Cancel");
  // The test also fails if the picture of the window cannot be saved in the build folder.
  EXPECT_TRUE(w.grab().save(qt_test::BuildFolder() + "/new_version.png"));
}

TEST_F(NewVersionTest, OkAndTheAddressOpenTheDownloadAndClose) {
  // Round 0 clicks the Download caption and round 1 the address field; each must hide the window
  // and open the address once, so opened_ ends with two entries.
  for (int way = 0; way < 2; ++way) {
    FormNuevaVersion w;
    w.show();
    qt_test::Click(way == 0 ? static_cast<QWidget*>(w.Label3[0]) : w.Text1);
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_EQ(opened_, QStringList(2, Actualizacion::URLActualizacion));
  EXPECT_TRUE(messages_->messages.empty());
  // Opening the download leaves the found update in place.
  EXPECT_TRUE(Actualizacion::HayActualizacion);

  // No address, or no browser: the home page is named and the window closes.
  Actualizacion::URLActualizacion.clear();
  // With no address and a failing opener, the message names the home page.
  openSucceeds_ = false;
  FormNuevaVersion w;
  w.show();
  EXPECT_EQ(w.Text1->text(), "");
  qt_test::Click(w.Label3[0]);
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].prompt, "Sorry, cannot connect.\r\n" + shell_test::kHomePage);
}

// The browser's opener may give up after the window has closed: the failure
// is still told.
TEST_F(NewVersionTest, AnOpenerThatFailsAfterTheWindowHasClosedIsTold) {
  qt_test::StubOpener stub;
  ASSERT_TRUE(stub.Valid());
  ASSERT_TRUE(stub.Write("exit 3"));
  platform::SetShellOpener(nullptr);
  {
    FormNuevaVersion w;
    w.show();
    qt_test::Click(w.Label3[0]);
    EXPECT_FALSE(w.isVisible());
  }
  ASSERT_EQ(platform::WatchedOpeners().size(), 1);
  // Only after the stub has exited is the single failure message there.
  qt_test::StubOpener::WaitForAll();
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].prompt, "Sorry, cannot connect.\r\n" + shell_test::kHomePage);
}

TEST_F(NewVersionTest, OnlyAWebAddressFromTheServerIsOpened) {
  // The address comes from the downloaded version file: a local file, a
  // program or another scheme must never reach the desktop's "open".
  const char* const unsafe[] = {"/bin/sh", "file:///tmp/torv-setup.desktop",
                                "smb://host/share/setup.exe", "javascript:alert(1)",
                                "https:///no-host"};
  // Every refused address still hides the window and names the home page, and none of the five
  // reaches opened_.
  for (const char* address : unsafe) {
    Actualizacion::URLActualizacion = QString::fromLatin1(address);
    // Cleared each round so that the size check counts only this address's message.
    messages_->messages.clear();
    FormNuevaVersion w;
    w.show();
    qt_test::Click(w.Label3[0]);
    EXPECT_FALSE(w.isVisible()) << address;
    ASSERT_EQ(messages_->messages.size(), 1u) << address;
    EXPECT_EQ(messages_->messages[0].prompt, "Sorry, cannot connect.\r\n" + shell_test::kHomePage);
  }
  EXPECT_TRUE(opened_.isEmpty());

  // An upper-case scheme is accepted and opened unchanged.
  Actualizacion::URLActualizacion = "HTTP://dl.example.com/torv.exe";
  FormNuevaVersion w;
  w.show();
  qt_test::Click(w.Text1);
  EXPECT_EQ(opened_, QStringList{Actualizacion::URLActualizacion});
}

TEST_F(NewVersionTest, CancelEscAndCCloseWithoutOpening) {
  struct Way {
    int key;
    const char* text;
  } keys[] = {{Qt::Key_Escape, ""}, {Qt::Key_C, "c"}, {Qt::Key_C, "C"}};
  for (const Way& k : keys) {
    FormNuevaVersion w;
    w.show();
    qt_test::Key(w.Text1, k.key, k.text);  // the window sees keys before its controls
    EXPECT_FALSE(w.isVisible()) << k.text;
  }
  FormNuevaVersion w;
  w.show();
  // Any other letter leaves the window open.
  qt_test::Key(w.Text1, Qt::Key_A, "a");
  EXPECT_TRUE(w.isVisible());
  qt_test::Click(w.Label3[1]);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(opened_.isEmpty());
}

// Ctrl+C copies the address. Enter in the window just opened starts no
// download; it presses a button the user has moved to with Tab.
TEST_F(NewVersionTest, CtrlCCopiesTheAddressAndEnterPressesOnlyAButtonMovedTo) {
  FormNuevaVersion w;
  w.show();
  QApplication::clipboard()->clear();
  // "\x03" is the text a Ctrl+C key press carries; the window stays open and the clipboard gets
  // the address exactly.
  qt_test::Key(w.Text1, Qt::Key_C, "\x03", Qt::ControlModifier);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(QApplication::clipboard()->text(), Actualizacion::URLActualizacion);

  // The Enter and Tab checks need the window to hold the focus, so they are skipped where it
  // cannot.
  if (!qt_test::ShowActive(&w)) GTEST_SKIP() << "no window takes the focus here";
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) qt_test::KeyAtFocus(key, "\r");
  EXPECT_TRUE(w.isVisible());
  // At most three Tabs; if the focus never reaches Cancel, the assertion below fails.
  for (int i = 0; i < 3 && QApplication::focusWidget() != w.Label3[1]; ++i)
    qt_test::KeyAtFocus(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w.Label3[1]);
  qt_test::KeyAtFocus(Qt::Key_Return, "\r");
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(NewVersionTest, WithoutAHomePageTheFailedAddressIsNamed) {
  // With all three addresses empty there is no home page, so the message ends with the refused
  // address itself.
  shell::SetAddresses({QString(), QString(), QString()});
  Actualizacion::URLActualizacion = "file:///tmp/setup";
  FormNuevaVersion w;
  w.show();
  qt_test::Click(w.Label3[0]);
  ASSERT_EQ(messages_->messages.size(), 1u);
  EXPECT_EQ(messages_->messages[0].prompt, "Sorry, cannot connect.\r\nfile:///tmp/setup");
}

TEST_F(NewVersionTest, AButtonSpringsBackWhenReleasedOutside) {
  FormNuevaVersion w;
  w.show();
  platform::ButtonCaption* ok = w.Label3[0];
  // Pressing moves the picture and the caption one pixel right and down: (99,353) to (100,354) and
  // (99,359) to (100,360).
  qt_test::SendMouse(ok, QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_EQ(w.Image1[0]->pos(), QPoint(100, 354));
  EXPECT_EQ(ok->pos(), QPoint(100, 360));
  // A release at (-40,-40), outside the caption, puts both back and counts as no click.
  qt_test::SendMouse(ok, QEvent::MouseButtonRelease, QPointF(-40, -40), Qt::LeftButton,
                     Qt::NoButton);
  EXPECT_EQ(w.Image1[0]->pos(), QPoint(99, 353));
  EXPECT_EQ(ok->pos(), QPoint(99, 359));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(NewVersionTest, WithoutLanguageFileTheVersionsAndAddressStillShow) {
  QTemporaryDir empty;
  // An empty folder holds no language file, so texts taken from it are empty, while the versions
  // and the address still show.
  platform::SetResourceFolder(empty.path());
  FormNuevaVersion w;
  EXPECT_EQ(w.Label1[0]->text(), "");
  EXPECT_EQ(w.Label1[2]->text(), "1.11.0");
  EXPECT_EQ(w.Label1[4]->text(), "1.12.0");
  EXPECT_EQ(w.Text1->text(), Actualizacion::URLActualizacion);
}

}  // namespace
