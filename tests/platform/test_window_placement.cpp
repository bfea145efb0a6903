// How large windows open on each window system, and the answer a real
// message box gives back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>

#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/ScreenFit.h"

namespace {

using platform::WindowSystem;

// The window system a test pretends, for its life.
class Pretend {
 public:
  explicit Pretend(WindowSystem system) { platform::PretendWindowSystem(system); }
  ~Pretend() { platform::PretendWindowSystem(std::nullopt); }
  Pretend(const Pretend&) = delete;
  Pretend& operator=(const Pretend&) = delete;
};

// On Wayland a window that would not fit beside the panels opens maximized,
// and the compositor fits it to the room they leave; its size when it is
// restored fits too. A dialog that cannot be resized is never maximized.
TEST(WindowPlacement, OnWaylandAWindowTooLargeForTheRoomOpensMaximized) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QSize tooLarge(area.width() - platform::kPanelRoom / 2, area.height() - 10);
  const QSize fits(area.width() / 2, area.height() / 2);
  {
    const Pretend wayland(WindowSystem::Wayland);
    QMainWindow big, small;
    platform::KeepOuterMinimum(&big, fits);
    platform::ResizeOuter(&big, tooLarge);
    platform::ResizeOuter(&small, fits);
    EXPECT_TRUE(big.windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(small.windowState() & Qt::WindowMaximized);
    const QRect room = platform::UsableArea(area, WindowSystem::Wayland);
    EXPECT_LE(big.normalGeometry().size().grownBy(platform::FrameMargins(&big)).height(),
              room.height());
    // Maximized, the compositor's size is the window's: a smallest size
    // larger than that would end the program. Restored, it holds again.
    EXPECT_EQ(big.minimumSize(), QSize(0, 0));
    // Once it would fit, it opens as it is.
    platform::ResizeOuter(&big, fits);
    EXPECT_FALSE(big.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(big.minimumSize().grownBy(platform::FrameMargins(&big)), fits);

    QDialog fixed;
    platform::FixOuterSize(&fixed, tooLarge);
    EXPECT_FALSE(fixed.windowState() & Qt::WindowMaximized);
  }
  // Where the window manager reports its panels, the window is only fitted.
  const Pretend x11(WindowSystem::X11);
  QMainWindow big;
  platform::ResizeOuter(&big, area.size() + QSize(100, 100));
  EXPECT_FALSE(big.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(big.size().grownBy(platform::FrameMargins(&big)), area.size());
}

// The answer the user clicks in a message box comes back from it, through
// the modal loop every dialog runs.
TEST(WindowPlacement, AMessageBoxGivesBackTheAnswerClicked) {
  platform::ModalRunner old = platform::SetModalRunner([](QDialog& d) {
    auto* box = qobject_cast<QMessageBox*>(&d);
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(
      platform::MsgBox("Replace?", "T", platform::MsgIcon::Question, platform::MsgButtons::YesNo),
      platform::MsgResult::No);
  platform::SetModalRunner(old);
}

}  // namespace
