#include "platform/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <memory>

#include "platform/ScreenFit.h"

namespace platform {

namespace {
ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}

// The modal loop of the dialog. A Wayland client is not told when it is
// minimized and cannot undo it: a modal window minimized there (the title
// bar Qt draws offers it to every window) is taken off the screen and put
// back as a new window, its modal session going on.
int RunModalLoop(QDialog& dialog) {
  if (CurrentWindowSystem() != WindowSystem::Wayland) return dialog.exec();
  dialog.winId();  // the native window, whose state tells a minimize
  // Shared with the queued call, which may come after the loop has ended.
  const auto bringBack = std::make_shared<bool>(false);
  const QMetaObject::Connection watch =
      QObject::connect(dialog.windowHandle(), &QWindow::windowStateChanged, &dialog,
                       [&dialog, bringBack](Qt::WindowState state) {
                         if (state != Qt::WindowMinimized) return;
                         // Out of the title bar's click first.
                         QMetaObject::invokeMethod(
                             &dialog,
                             [&dialog, bringBack] {
                               if (!dialog.isVisible()) return;
                               *bringBack = true;
                               dialog.hide();
                             },
                             Qt::QueuedConnection);
                       });
  int result = 0;
  do {
    *bringBack = false;
    result = dialog.exec();
  } while (*bringBack);
  QObject::disconnect(watch);
  return result;
}
}  // namespace

int ShowModal(QDialog& dialog) {
  QSize wanted = dialog.testAttribute(Qt::WA_Resized) ? dialog.size() : dialog.sizeHint();
  // A dialog that knows no size of its own keeps Qt's: one of no size would
  // never show, and its modal session would block the program unseen.
  if (!wanted.isValid()) wanted = dialog.size();
  FitToScreen(&dialog, wanted);
  if (!Runner()) return RunModalLoop(dialog);
  // The runner may replace itself (a nested window): call a copy.
  ModalRunner runner = Runner();
  dialog.setModal(true);
  dialog.show();
  runner(dialog);
  if (dialog.isVisible()) dialog.close();
  return dialog.result();
}

ModalRunner SetModalRunner(ModalRunner runner) {
  ModalRunner old = std::move(Runner());
  Runner() = std::move(runner);
  return old;
}

QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    if (w->isVisible() && !w->isMinimized() && (type == Qt::Window || type == Qt::Dialog)) return w;
  }
  return nullptr;
}

}  // namespace platform
