// How large windows open and where, on each window system, and whose
// window a message box or a dialog is.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "platform/Messages.h"
#include "platform/Modal.h"
#include "platform/ScreenFit.h"
#include "support/QtTestSupport.h"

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

QRect Available() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowPlacement, OnlyWaylandKeepsRoomForPanelsItIsNotTold) {
  const QRect output(0, 0, 1280, 720);
  EXPECT_EQ(platform::UsableArea(output, WindowSystem::X11), output);
  EXPECT_EQ(platform::UsableArea(output, WindowSystem::Other), output);
  const QRect wayland = platform::UsableArea(output, WindowSystem::Wayland);
  EXPECT_EQ(wayland.size(), QSize(1280 - platform::kPanelRoom, 720 - platform::kPanelRoom));
  EXPECT_TRUE(output.contains(wayland));
  // The main window, 1040 x 734 with its frame, fits neither weston's
  // 1280 x 720 nor 1366 x 768 below a panel.
  EXPECT_GT(734, wayland.height());
  EXPECT_GT(734, platform::UsableArea(QRect(0, 0, 1366, 768), WindowSystem::Wayland).height());
}

// On Wayland a window that would not fit beside the panels opens maximized,
// and the compositor fits it to the room they leave; its size when it is
// restored fits too. A dialog that cannot be resized is never maximized.
TEST(WindowPlacement, OnWaylandAWindowTooLargeForTheRoomOpensMaximized) {
  const QRect area = Available();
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
    EXPECT_EQ(small.size().grownBy(platform::FrameMargins(&small)), fits);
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

// A message box belongs to the window that shows it: the modal one on top,
// else the active window, else the program's window on screen; the answer
// comes back from the box.
TEST(WindowPlacement, AMessageBoxBelongsToTheWindowOnTop) {
  EXPECT_EQ(platform::OwnerWindow(), nullptr);
  QMainWindow main;
  main.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(platform::OwnerWindow(), &main);

  std::vector<QWidget*> parents;
  std::vector<QWindow*> owners;
  platform::ModalRunner old = platform::SetModalRunner([&](QDialog& d) {
    parents.push_back(d.parentWidget());
    owners.push_back(d.windowHandle()->transientParent());
    if (auto* box = qobject_cast<QMessageBox*>(&d)) {
      box->button(QMessageBox::No)->click();
      return;
    }
    // A message shown from the dialog, the modal window on top.
    EXPECT_EQ(platform::OwnerWindow(), &d);
    EXPECT_EQ(
        platform::MsgBox("Replace?", "T", platform::MsgIcon::Question, platform::MsgButtons::YesNo),
        platform::MsgResult::No);
    d.done(7);
  });
  EXPECT_EQ(
      platform::MsgBox("Replace?", "T", platform::MsgIcon::Question, platform::MsgButtons::YesNo),
      platform::MsgResult::No);
  QDialog dialog(&main);
  dialog.resize(300, 200);
  EXPECT_EQ(platform::ShowModal(dialog), 7);
  platform::SetModalRunner(old);

  ASSERT_EQ(parents.size(), 3u);
  EXPECT_EQ(parents[0], &main);
  EXPECT_EQ(owners[0], main.windowHandle());
  EXPECT_EQ(parents[1], &main);
  EXPECT_EQ(parents[2], &dialog);
  EXPECT_EQ(owners[2], dialog.windowHandle());
}

}  // namespace
