// A stand-in for the desktop's opener: a script named like it in a folder of
// the test's own. While the object lives that folder is all the PATH holds,
// so no real opener (nor anything it would start) can be reached, and the
// sandbox lets the stand-in run.
#pragma once

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

#include "platform/Program.h"
#include "platform/ShellOpen.h"
#include "support/QtTestSupport.h"

namespace qt_test {

class StubOpener {
 public:
  StubOpener() : path_("PATH", QFile::encodeName(folder_.path())) { platform::SetSandboxed(false); }
  ~StubOpener() { platform::SetSandboxed(true); }
  StubOpener(const StubOpener&) = delete;
  StubOpener& operator=(const StubOpener&) = delete;

  bool Valid() const { return folder_.isValid(); }
  QString Folder() const { return folder_.path(); }
  QString Path() const { return folder_.filePath("xdg-open"); }

  // The opener as a script: its first line, then its body.
  bool Write(const QByteArray& body, const QByteArray& interpreter = "#!/bin/sh") {
    QFile::remove(Path());
    return WriteBytes(Path(), interpreter + "\n" + body + "\n") &&
           QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void Remove() { QFile::remove(Path()); }

  // Runs the event loop until the opener has ended (or could not start). No
  // time limit, however busy the machine: ctest's ends a test that hangs.
  static void WaitForEnd(QProcess* opener) {
    QEventLoop loop;
    QObject::connect(opener, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(opener, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
      if (error == QProcess::FailedToStart) loop.quit();
    });
    if (opener->state() != QProcess::NotRunning) loop.exec();
  }
  // The same for every opener started: one that ends meanwhile may go
  // before its turn comes.
  static void WaitForAll() {
    const QList<QProcess*> openers = platform::WatchedOpeners();
    std::vector<QPointer<QProcess>> held(openers.begin(), openers.end());
    for (const QPointer<QProcess>& opener : held)
      if (opener) WaitForEnd(opener);
  }

 private:
  QTemporaryDir folder_;
  EnvironmentValue path_;
};

}  // namespace qt_test
