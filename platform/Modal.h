// Modal windows are shown through one runner, so a test can drive a window
// (press its buttons, read its state) instead of waiting for a person.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace platform {

using ModalRunner = std::function<void(QDialog& dialog)>;

// Shows the dialog modally and returns once it has closed, with its result.
// A runner that leaves the dialog open has it closed as by its close box.
// Where a compositor minimizes a window alone, a modal one it minimized is
// shown again at once: the window it blocks would wait with no way back.
int ShowModal(QDialog& dialog);

// Replaces the runner (an empty one restores the real modal loop); returns
// the old one.
ModalRunner SetModalRunner(ModalRunner runner);

// The window a message or a window opened now belongs to: the modal window
// on top, else the active window, else a window of the program on screen
// (when another program has the focus); nullptr when none is shown.
QWidget* OwnerWindow();

}  // namespace platform
