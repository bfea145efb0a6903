#include "platform/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {
// Room for a title bar and borders of the common window managers, in device
// pixels: a frame does not grow with the program's own scale factor, so it is
// at most this many of the window's (logical) pixels.
constexpr QMargins kExpectedFrame(6, 38, 6, 6);

std::optional<WindowSystem>& Pretended() {
  static std::optional<WindowSystem> system;
  return system;
}

int Centred(int start, int room, int length) {
  return start + std::max(0, (room - length) / 2);
}

// The frame around the shown window, asked of the native window: the
// widget's own copy is taken when the window moves or resizes, and a window
// manager may frame a window without doing either. Nothing while it is not
// known: on X11 until the window manager has framed the window, on Wayland
// until the window is on screen (Qt makes its frame as the window goes
// there). What Qt reports then is the frame, none where it draws none.
std::optional<QMargins> RealFrame(const QWidget* window) {
  if (!window->isVisible()) return std::nullopt;
  const QWindow* native = window->windowHandle();
  if (!native) return std::nullopt;
  const QMargins frame = native->frameMargins();
  switch (CurrentWindowSystem()) {
    case WindowSystem::X11:
      if (frame.top() <= 0) return std::nullopt;
      break;
    case WindowSystem::Wayland:
      if (!native->isExposed()) return std::nullopt;
      break;
    case WindowSystem::Other:
      break;
  }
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

// The window's states, and those of its native window while it is shown:
// the title bar Qt draws sets them there first, the window's own follow
// when the compositor has answered.
Qt::WindowStates StatesOf(const QWidget* window) {
  const QWindow* native = window->windowHandle();
  if (!native || !window->isVisible()) return window->windowState();
  return window->windowState() | native->windowStates();
}

// A window the user may resize and maximize: a main window, or a dialog
// that offers Maximize.
bool CanMaximize(const QWidget* window) {
  if (window->minimumSize() == window->maximumSize()) return false;
  const Qt::WindowFlags flags = window->windowFlags();
  if (flags & Qt::WindowMaximizeButtonHint) return true;
  return window->windowType() == Qt::Window && !(flags & Qt::CustomizeWindowHint);
}
}  // namespace

WindowSystem CurrentWindowSystem() {
  if (Pretended()) return *Pretended();
  const QString name = QGuiApplication::platformName();
  if (name == QLatin1String("xcb")) return WindowSystem::X11;
  if (name.startsWith(QLatin1String("wayland"))) return WindowSystem::Wayland;
  return WindowSystem::Other;
}

void PretendWindowSystem(std::optional<WindowSystem> system) {
  Pretended() = system;
}

QRect UsableArea(const QRect& available, WindowSystem system) {
  if (system != WindowSystem::Wayland) return available;
  return available.adjusted(kPanelRoom, kPanelRoom, 0, 0);
}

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
// window where it stands; and when the window is maximized or restored.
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
    if (native_) {
      native_->removeEventFilter(this);
      native_->disconnect(this);
    }
    deleteLater();
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    if (watched == window_) {
      if (type == QEvent::Show) WatchNativeWindow();
      if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
          type == QEvent::WindowStateChange)
        Check();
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
    if (native_) {
      native_->removeEventFilter(this);
      native_->disconnect(this);
    }
    native_ = native;
    native->installEventFilter(this);
    // The title bar Qt draws changes the state of the native window at once,
    // before the compositor answers.
    connect(native, &QWindow::windowStateChanged, this, [this] { Check(); });
  }

  QPointer<QWindow> native_;
};

// The window's smallest outer size (or, for a window that cannot be
// resized, its one outer size), and the inside size that leaves with a
// frame; it sets the window's own limits whenever the frame may have
// changed, so that the window manager offers no other size.
class OuterLimits : public FrameWatch {
 public:
  OuterLimits(QWidget* window, QSize outer, bool fixed)
      : FrameWatch(window, kName), outer_(outer), fixed_(fixed) {}
  static constexpr const char* kName = "OuterLimits";
  static OuterLimits* Of(const QWidget* window) {
    return window->findChild<OuterLimits*>(kName, Qt::FindDirectChildrenOnly);
  }
  // The limits of the window, made when it has none yet.
  static OuterLimits* Set(QWidget* window, QSize outer, bool fixed) {
    OuterLimits* limits = Of(window);
    if (!limits) return new OuterLimits(window, outer, fixed);
    limits->outer_ = outer;
    limits->fixed_ = fixed;
    return limits;
  }
  QSize Inside(const QMargins& frame) const { return InsideOf(outer_, frame); }
  void Apply() {
    QSize inside = Inside(FrameMargins(window_));
    // A Wayland compositor gives a maximized window its size and refuses a
    // larger one (it ends the program): no smallest size holds then.
    if (!fixed_ && CurrentWindowSystem() == WindowSystem::Wayland &&
        (StatesOf(window_) & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      inside = QSize(0, 0);
    if (fixed_) {
      if (window_->minimumSize() != inside || window_->maximumSize() != inside)
        window_->setFixedSize(inside);
    } else if (window_->minimumSize() != inside) {
      window_->setMinimumSize(inside);
    }
  }

 protected:
  void Check() override { Apply(); }

 private:
  QSize outer_;
  bool fixed_;
};

// Sizes the window to the inside size 'wanted', fitted to the usable area
// of its screen and no smaller than its limits, and places a window without
// a parent in the middle of that area. A window with a parent is placed over
// it by Qt when it shows; shown, it is centred on its parent once more when
// asked ('recentre'), and kept inside the area.
void Place(QWidget* window, QSize wanted, bool recentre = false) {
  const QScreen* screen = window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) {
    window->resize(wanted);
    return;
  }
  const QMargins frame = FrameMargins(window);
  OuterLimits* limits = OuterLimits::Of(window);
  if (limits) limits->Apply();
  const QSize minimum = limits ? limits->Inside(frame) : window->minimumSize();
  const WindowSystem system = CurrentWindowSystem();
  const QRect available = UsableArea(screen->availableGeometry(), system);
  QRect client = FitInside(available, wanted, minimum, frame);
  if (!window->isVisible()) {
    window->resize(client.size());
    // The position of a window not yet shown is that of its frame.
    if (!window->parentWidget()) window->move(client.topLeft() - QPoint(frame.left(), frame.top()));
    // A compositor that keeps its panels to itself places a window as it
    // likes: one that would not fit beside them is maximized, and the
    // compositor fits it to the room they leave.
    if (system == WindowSystem::Wayland && CanMaximize(window)) {
      const QSize outer = wanted.grownBy(frame);
      const bool fits = outer.width() <= available.width() && outer.height() <= available.height();
      window->setWindowState(fits ? window->windowState() & ~Qt::WindowMaximized
                                  : window->windowState() | Qt::WindowMaximized);
      if (limits) limits->Apply();
    }
    return;
  }
  if (const QWidget* parent = window->parentWidget()) {
    QRect outer(QPoint(), client.size().grownBy(frame));
    outer.moveTopLeft(window->geometry().topLeft() - QPoint(frame.left(), frame.top()));
    if (recentre) outer.moveCenter(parent->window()->frameGeometry().center());
    client = KeptInside(available, outer.marginsRemoved(frame), frame);
  }
  window->setGeometry(client);
}

// The frame is known only once the window shows: the window is placed once
// more then, for an outer size always, for an inside size when its real
// frame turns out larger than the room kept for it. A window that Qt centred
// on its parent is centred on it again, with the real frames.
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
      // A window the program placed itself (on the screen's middle) stays.
      const bool recentre = window_->parentWidget() && !window_->testAttribute(Qt::WA_Moved);
      Place(window_, InsideOf(wanted_, *frame), recentre);
      return;
    }
    const QScreen* screen = window_->screen();
    if (!window_->parentWidget() && screen &&
        !UsableArea(screen->availableGeometry(), CurrentWindowSystem())
             .contains(window_->geometry().marginsAdded(*frame)))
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
  OuterLimits::Set(window, outer, false)->Apply();
  // Set back when the window manager has made it smaller all the same.
  const QSize inside = window->minimumSize();
  if (window->width() < inside.width() || window->height() < inside.height())
    window->resize(window->size().expandedTo(inside));
}

void FixOuterSize(QWidget* window, QSize outer) {
  OuterLimits::Set(window, outer, true)->Apply();
  ResizeOuter(window, outer);
}

}  // namespace platform
