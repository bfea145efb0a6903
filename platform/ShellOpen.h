// Opening a document, a web address or a mail address with the desktop's
// "open" action, as the user's file manager would.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class QProcess;

namespace platform {

// Hands the target to the desktop's opener (xdg-open) and returns at once: a
// web or "mailto:" address goes to the user's browser or mail program,
// anything else is a local file. When it cannot be opened, `failed` runs
// once: at once when nothing can be started (an empty target, a missing
// file, no opener), or later, from the event loop, when the opener cannot
// start or ends with an error (it found no program for the target). An
// opener that ends well, or still runs (it may run as long as the program it
// started), has opened the target. Callers tell the failure in `failed`;
// while one failure of a target is being told, further failures of the same
// target (the user asked twice) are not told again.
void ShellOpen(const QString& target, std::function<void()> failed);

// The openers started and not yet gone, oldest first (tests wait for their
// end). Each goes by itself once it has ended; one still running when the
// program ends is ended then, and nothing is told.
QList<QProcess*> WatchedOpeners();

// Replaces how targets are opened (tests record them instead): false is a
// failure, told at once. An empty function restores the desktop's action.
// Returns the old one. A sandboxed run (tests) never starts the desktop's
// opener: every target fails there.
using ShellOpener = std::function<bool(const QString& target)>;
ShellOpener SetShellOpener(ShellOpener opener);

}  // namespace platform
