// Start sizes, places and smallest sizes of top-level windows, which count
// the whole window, frame and title bar included, against the room the
// desktop leaves for windows.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace platform {

// What the window system tells a program about frames and room.
enum class WindowSystem {
  // X11: the window manager frames a window some time after it shows and
  // reports the area its panels leave.
  X11,
  // Wayland: Qt draws the frame itself, or none where the compositor draws
  // one it does not report; Qt is given the whole output, the compositor
  // keeps its panels to itself and minimizes one window alone.
  Wayland,
  // Anything else (offscreen): Qt's own frame, the area the platform reports.
  Other,
};

// The window system the program runs on.
WindowSystem CurrentWindowSystem();
// Tests pretend another window system; nullopt: the real one again.
void PretendWindowSystem(std::optional<WindowSystem> system);

// Room kept for a desktop's panels (above and beside the windows) where the
// window system does not report them.
constexpr int kPanelRoom = 64;

// The area windows may take on a screen whose available area is 'available':
// that area, less room for the panels where the window system keeps them to
// itself.
QRect UsableArea(const QRect& available, WindowSystem system);

// Client rectangle for a window that would like the size 'wanted': no larger
// than 'available' leaves room for, once the frame is added, and no smaller
// than 'minimum'; centred in 'available' with its frame. When even the minimum
// does not fit, the frame's top-left corner stays inside the area, so the
// title bar can be reached.
QRect FitInside(const QRect& available, QSize wanted, QSize minimum, const QMargins& frame);

// The frame around the window: on X11 the window manager's once it has
// framed the window, elsewhere the frame Qt reports once the window is on
// screen (none where it draws none); before that a title bar's worth above
// and a border around.
QMargins FrameMargins(const QWidget* window);

// Sizes the top-level window to at most 'wanted' (at least its minimum size)
// so that it fits the usable area of its screen, and places a window without
// a parent there (once more when it shows, if its real frame turns out larger
// than the room kept for it); a window with a parent is centred on it by Qt,
// and once more when its frame is known. Where the window system keeps its
// panels to itself, a window that can be maximized and would not fit opens
// maximized: the compositor fits it to the room its panels leave.
void FitToScreen(QWidget* window, QSize wanted);

// Gives the window an outer size, frame and title bar included, fitted to the
// usable area of its screen as FitToScreen does. Before the window shows
// its frame is guessed; the size is given once more, with the real frame,
// when the window is framed.
void ResizeOuter(QWidget* window, QSize outer);

// Keeps the window at or above a smallest outer size, frame and title bar
// included: the smallest inside size follows from the frame (the real one
// once the window is framed, looked at again whenever it shows, is exposed,
// moves or resizes), and a window smaller than that is set back to it.
void KeepOuterMinimum(QWidget* window, QSize outer);

// Gives a window that cannot be resized the outer size 'outer', kept as its
// frame becomes known, and places it as ResizeOuter does: it never shrinks
// (its controls need the room), but its title bar stays on the screen.
void FixOuterSize(QWidget* window, QSize outer);

}  // namespace platform
