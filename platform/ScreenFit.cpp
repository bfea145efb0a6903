#include "platform/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace platform {

namespace {
// Room for a title bar and borders of the common window managers, in device
// pixels: a frame does not grow with the program's own scale factor, so it is
// at most this many of the window's (logical) pixels.
constexpr QMargins kExpectedFrame(6, 38, 6, 6);

int Centred(int start, int room, int length) {
  return start + std::max(0, (room - length) / 2);
}

// The frame the window manager has put around the shown window, asked of the
// native window: the widget's own copy is taken when the window moves or
// resizes, and a window manager may frame a window without doing either.
// Nothing before the window is framed.
std::optional<QMargins> RealFrame(const QWidget* window) {
  if (!window->isVisible()) return std::nullopt;
  const QWindow* native = window->windowHandle();
  if (!native) return std::nullopt;
  const QMargins frame = native->frameMargins();
  if (frame.top() <= 0) return std::nullopt;
  return frame;
}

QSize InsideOf(QSize outer, const QMargins& frame) {
  return QSize(std::max(1, outer.width() - frame.left() - frame.right()),
               std::max(1, outer.height() - frame.top() - frame.bottom()));
}

// The client rectangle moved so that the window with its frame lies inside
// the area, as far as it can.
QRect KeptInside(const QRect& available, QRect client, const QMargins& frame) {
  const QRect outer = client.marginsAdded(frame);
  int dx = std::min(0, available.right() - outer.right());
  dx = std::max(dx, available.left() - outer.left());
  int dy = std::min(0, available.bottom() - outer.bottom());
  dy = std::max(dy, available.top() - outer.top());
  return client.translated(dx, dy);
}
}  // namespace

QRect FitInside(const QRect& available, QSize wanted, QSize minimum, const QMargins& frame) {
  const int roomW = available.width() - frame.left() - frame.right();
  const int roomH = available.height() - frame.top() - frame.bottom();
  const int w = std::max(minimum.width(), std::min(wanted.width(), roomW));
  const int h = std::max(minimum.height(), std::min(wanted.height(), roomH));
  const int outerW = w + frame.left() + frame.right();
  const int outerH = h + frame.top() + frame.bottom();
  const int x = Centred(available.left(), available.width(), outerW);
  const int y = Centred(available.top(), available.height(), outerH);
  return QRect(x + frame.left(), y + frame.top(), w, h);
}

QMargins FrameMargins(const QWidget* window) {
  return RealFrame(window).value_or(kExpectedFrame);
}

namespace {
// Calls Check whenever the window manager's frame may have become known or
// changed: when the window shows, moves or resizes, and when its native
// window is exposed, the first sign from a window manager that frames a
// window where it stands.
class FrameWatch : public QObject {
 public:
  FrameWatch(QWidget* window, const char* name) : QObject(window), window_(window) {
    setObjectName(QLatin1String(name));
    window->installEventFilter(this);
  }

 protected:
  virtual void Check() = 0;

  // No more checks; the watch goes once the event at hand is done.
  void Stop() {
    setObjectName(QString());
    window_->removeEventFilter(this);
    if (native_) native_->removeEventFilter(this);
    deleteLater();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (watched == window_) {
      if (type == QEvent::Show) WatchNativeWindow();
      if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) Check();
    } else if (type == QEvent::Expose) {
      Check();
    }
    return false;
  }

  QWidget* window_;

 private:
  void WatchNativeWindow() {
    QWindow* native = window_->windowHandle();
    if (!native || native == native_) return;
    if (native_) native_->removeEventFilter(this);
    native_ = native;
    native->installEventFilter(this);
  }

  QPointer<QWindow> native_;
};

// The window's smallest outer size, and the inside size that leaves with a
// frame; it sets the window's own minimum whenever the frame may have
// changed, so that the window manager offers no smaller size.
class OuterMinimum : public FrameWatch {
 public:
  OuterMinimum(QWidget* window, QSize outer) : FrameWatch(window, kName), outer_(outer) {}
  static constexpr const char* kName = "OuterMinimum";
  static OuterMinimum* Of(const QWidget* window) {
    return window->findChild<OuterMinimum*>(kName, Qt::FindDirectChildrenOnly);
  }
  void SetOuter(QSize outer) { outer_ = outer; }
  QSize Inside(const QMargins& frame) const { return InsideOf(outer_, frame); }
  void Apply() {
    const QSize inside = Inside(FrameMargins(window_));
    if (window_->minimumSize() != inside) window_->setMinimumSize(inside);
  }

 protected:
  void Check() override { Apply(); }

 private:
  QSize outer_;
};

// Sizes the window to the inside size 'wanted', fitted to the available area
// of its screen and no smaller than its minimum, and places a window without
// a parent in the middle of that area. A dialog is placed over its parent by
// Qt when it shows; shown, it is only kept inside the area.
void Place(QWidget* window, QSize wanted) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(wanted);
    return;
  }
  const QMargins frame = FrameMargins(window);
  const OuterMinimum* least = OuterMinimum::Of(window);
  const QSize minimum = least ? least->Inside(frame) : window->minimumSize();
  if (least) window->setMinimumSize(minimum);
  const QRect available = screen->availableGeometry();
  QRect client = FitInside(available, wanted, minimum, frame);
  if (!window->isVisible()) {
    window->resize(client.size());
    // The position of a window not yet shown is that of its frame.
    if (!window->parentWidget()) window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    return;
  }
  if (window->parentWidget())
    client = KeptInside(available, QRect(window->geometry().topLeft(), client.size()), frame);
  window->setGeometry(client);
}

// The window manager's frame is known only once the window shows: the
// window is placed once more then, for an outer size always, for an inside
// size when its real frame turns out larger than the room kept for it.
class StartPlace : public FrameWatch {
 public:
  StartPlace(QWidget* window, QSize wanted, bool outer)
      : FrameWatch(window, kName), wanted_(wanted), outer_(outer) {}
  static constexpr const char* kName = "StartPlace";
  static StartPlace* Of(const QWidget* window) {
    return window->findChild<StartPlace*>(kName, Qt::FindDirectChildrenOnly);
  }
  void Want(QSize wanted, bool outer) {
    wanted_ = wanted;
    outer_ = outer;
  }
  bool Outer() const { return outer_; }

 protected:
  void Check() override {
    const std::optional<QMargins> frame = RealFrame(window_);
    if (!frame) return;
    Stop();
    if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
      return;
    if (outer_) {
      Place(window_, InsideOf(wanted_, *frame));
      return;
    }
    const QScreen* screen = window_->screen();
    if (!window_->parentWidget() && screen &&
        !screen->availableGeometry().contains(window_->geometry().marginsAdded(*frame)))
      Place(window_, wanted_);
  }

 private:
  QSize wanted_;
  bool outer_;
};

}  // namespace

void FitToScreen(QWidget* window, QSize wanted) {
  Place(window, wanted);
  if (window->parentWidget() || window->isVisible()) return;
  // An outer size still to be given is kept: it is this size with the frame.
  StartPlace* start = StartPlace::Of(window);
  if (!start)
    new StartPlace(window, wanted, false);
  else if (!start->Outer())
    start->Want(wanted, false);
}

void ResizeOuter(QWidget* window, QSize outer) {
  Place(window, InsideOf(outer, FrameMargins(window)));
  if (window->isVisible()) return;
  if (StartPlace* start = StartPlace::Of(window))
    start->Want(outer, true);
  else
    new StartPlace(window, outer, true);
}

void KeepOuterMinimum(QWidget* window, QSize outer) {
  OuterMinimum* least = OuterMinimum::Of(window);
  if (least)
    least->SetOuter(outer);
  else
    least = new OuterMinimum(window, outer);
  least->Apply();
  // Set back when the window manager has made it smaller all the same.
  const QSize inside = window->minimumSize();
  if (window->width() < inside.width() || window->height() < inside.height())
    window->resize(window->size().expandedTo(inside));
}

}  // namespace platform
