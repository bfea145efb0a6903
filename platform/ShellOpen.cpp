#include "platform/ShellOpen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include "platform/Program.h"

namespace platform {

namespace {
ShellOpener& Opener() {
  static ShellOpener opener;
  return opener;
}

// The desktop's opener: it picks the program for a file's type or an
// address's scheme, as the file manager does.
const QString kOpenerName = QStringLiteral("xdg-open");

// Holds the openers while they run. The program's end ends those still
// running without a word: a failure then has no one left to tell, and the
// program an opener started (the viewer the user is reading) runs on.
class OpenerSet : public QObject {
 public:
  using QObject::QObject;
  ~OpenerSet() override {
    for (QProcess* opener : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
      opener->disconnect();
      opener->kill();
      opener->waitForFinished();  // reaped: no zombie is left behind
    }
  }
};

QObject* Openers() {
  static QPointer<OpenerSet> openers;
  if (!openers) openers = new OpenerSet(QCoreApplication::instance());
  return openers;
}

// What the opener is given: an address as an encoded URL, a local file as
// its absolute path (so it can never pass for an option); empty when there
// is nothing to open.
QString OpenerArgument(const QString& target) {
  if (target.trimmed().isEmpty()) return {};
  const QUrl asUrl(target, QUrl::StrictMode);
  const QString scheme = asUrl.scheme().toLower();
  // A one-letter scheme is a drive letter, not an address.
  if (asUrl.isValid() && scheme.size() > 1) {
    if (scheme != QLatin1String("file")) return QString::fromLatin1(asUrl.toEncoded());
    const QFileInfo file(asUrl.toLocalFile());
    return file.exists() ? file.absoluteFilePath() : QString();
  }
  const QFileInfo file(target);
  return file.exists() ? file.absoluteFilePath() : QString();
}

// Tells a failure unless one of the same target is being told: a second
// opener failing while the first one's message is up would only stack the
// same message on it.
void Tell(const QString& target, const std::function<void()>& failed) {
  static QSet<QString> telling;
  if (!failed || telling.contains(target)) return;
  telling.insert(target);
  failed();
  telling.remove(target);
}

// Starts the opener on the target and watches it from the event loop; false
// when nothing could be started.
bool StartOpener(const QString& target, const std::function<void()>& failed) {
  if (Sandboxed() || !QCoreApplication::instance()) return false;
  const QString argument = OpenerArgument(target);
  const QString program = QStandardPaths::findExecutable(kOpenerName);
  if (argument.isEmpty() || program.isEmpty()) return false;

  auto* opener = new QProcess(Openers());
  opener->setProgram(program);
  opener->setArguments({argument});
  // Its words (such as "no application for this type") go where the
  // program's own go; it reads nothing.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, target, failed](QProcess::ProcessError error) {
                     // Anything else is followed by its end, told there.
                     if (error != QProcess::FailedToStart) return;
                     opener->deleteLater();
                     Tell(target, failed);
                   });
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, target, failed](int exitCode, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     if (status != QProcess::NormalExit || exitCode != 0) Tell(target, failed);
                   });
  opener->start();
  return true;
}
}  // namespace

void ShellOpen(const QString& target, std::function<void()> failed) {
  bool started = false;
  if (Opener()) {
    ShellOpener opener = Opener();
    started = opener(target);
  } else {
    started = StartOpener(target, failed);
  }
  if (!started) Tell(target, failed);
}

QList<QProcess*> WatchedOpeners() {
  if (!QCoreApplication::instance()) return {};
  return Openers()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
}

ShellOpener SetShellOpener(ShellOpener opener) {
  ShellOpener old = std::move(Opener());
  Opener() = std::move(opener);
  return old;
}

}  // namespace platform
