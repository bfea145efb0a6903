#include "platform/TempFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/LanguageTable.h"
#include "platform/Messages.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {
QString& Override() {
  static QString folder;
  return folder;
}

QString WithoutTrailingSeparator(QString f) {
  while (f.size() > 1 && (f.endsWith('/') || f.endsWith('\\'))) f.chop(1);
  return f;
}
}  // namespace

QString CarpetaTemp() {
  if (!Override().isEmpty()) return Override();
  return DefaultCarpetaTemp();
}

void SetCarpetaTemp(const QString& folder) {
  Override() = WithoutTrailingSeparator(folder);
}

QString PrivateFolderFor(uid_t uid, const QString& runtimeFolder, const QString& cacheFolder) {
  const QString runtime = WithoutTrailingSeparator(runtimeFolder);
  if (QDir::isAbsolutePath(runtime) && CheckPrivateFolder(runtime, uid).ok())
    return runtime + QStringLiteral("/torv");
  return WithoutTrailingSeparator(cacheFolder) + QStringLiteral("/torv");
}

QString UserCacheFolder() {
  const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (QDir::isAbsolutePath(cache)) return WithoutTrailingSeparator(cache);
  QString home = qEnvironmentVariable("HOME");
  if (!QDir::isAbsolutePath(home)) {
    // Started without a usable HOME: the account's own home folder.
    if (const passwd* account = ::getpwuid(::geteuid())) home = QFile::decodeName(account->pw_dir);
  }
  return WithoutTrailingSeparator(home) + QStringLiteral("/.cache");
}

QString DefaultCarpetaTemp() {
  return PrivateFolderFor(::geteuid(), qEnvironmentVariable("XDG_RUNTIME_DIR"), UserCacheFolder());
}

namespace {
// Why others may change the folder or link at `path` (None when only the
// administrator or `owner` can); the permissions or the error go to `c`.
ParentFault OthersMayChange(const QByteArray& path, uid_t owner, FolderCheck& c) {
  struct stat st;
  if (::lstat(path.constData(), &st) != 0) {
    // Not there: making the folder below fails and says so.
    if (errno == ENOENT) return ParentFault::None;
    c.parentError = errno;
    return ParentFault::Unchecked;
  }
  if (st.st_uid != 0 && st.st_uid != owner) return ParentFault::ForeignOwner;
  if (S_ISLNK(st.st_mode)) return ParentFault::None;  // where it leads is checked on its own
  if (!S_ISDIR(st.st_mode)) return ParentFault::NotAFolder;
  // With the sticky bit nobody may rename or remove what is not theirs.
  if ((st.st_mode & S_ISVTX) != 0) return ParentFault::None;
  c.parentMode = st.st_mode & 07777;
  c.parentOwner = st.st_uid;
  c.writer = FindOtherWriter(path, st, owner);
  switch (c.writer.kind) {
    case OtherWriter::Kind::Nobody:
      return ParentFault::None;
    case OtherWriter::Kind::Unreadable:
      return ParentFault::WritersUnknown;
    case OtherWriter::Kind::Everybody:
      return ParentFault::OthersMayWrite;
    case OtherWriter::Kind::Group:
      return ParentFault::GroupMayWrite;
    case OtherWriter::Kind::ListedUser:
    case OtherWriter::Kind::ListedGroup:
      return ParentFault::ListMayWrite;
  }
  return ParentFault::WritersUnknown;
}

// Every folder above `folder` as written and, where links lead elsewhere,
// every folder above where they lead.
void CheckFoldersAbove(const QString& folder, uid_t owner, FolderCheck& c) {
  c.owner = owner;
  const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  QStringList above;
  for (QString p = QFileInfo(absolute).path();; p = QFileInfo(p).path()) {
    above.prepend(p);
    if (p == QLatin1String("/") || p.isEmpty()) break;
  }
  const QByteArray parent = QFile::encodeName(QFileInfo(absolute).path());
  if (char* real = ::realpath(parent.constData(), nullptr)) {
    const QString resolved = QFile::decodeName(real);
    ::free(real);
    for (QString p = resolved; !above.contains(p); p = QFileInfo(p).path()) {
      above << p;
      if (p == QLatin1String("/")) break;
    }
  }
  for (const QString& p : above) {
    const ParentFault why = OthersMayChange(QFile::encodeName(p), owner, c);
    if (why == ParentFault::None) continue;
    c.fault = FolderFault::UnsafeParent;
    c.parent = p;
    c.parentFault = why;
    return;
  }
}
}  // namespace

FolderCheck CheckPrivateFolder(const QString& folder, uid_t owner) {
  FolderCheck c;
  c.folder = folder;
  c.owner = owner;
  struct stat st;
  if (folder.isEmpty()) {
    c.fault = FolderFault::Missing;
    c.reason = SystemWords(ENOENT);
  } else if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) {
    c.fault = FolderFault::Missing;
    c.reason = SystemWords(errno);
  } else if (S_ISLNK(st.st_mode)) {
    c.fault = FolderFault::SymbolicLink;
  } else if (!S_ISDIR(st.st_mode)) {
    c.fault = FolderFault::NotAFolder;
  } else if (st.st_uid != owner) {
    c.fault = FolderFault::ForeignOwner;
  } else if ((st.st_mode & 07777) != 0700) {
    c.fault = FolderFault::OpenToOthers;
    c.reason = QStringLiteral("0%1").arg(st.st_mode & 07777, 3, 8, QLatin1Char('0'));
  } else {
    CheckFoldersAbove(folder, owner, c);
  }
  return c;
}

FolderCheck CheckPrivateFolder(const QString& folder) {
  return CheckPrivateFolder(folder, ::geteuid());
}

FolderCheck MakePrivateFolder(const QString& folder) {
  if (!folder.isEmpty()) {
    // Nothing is made where others could swap it.
    FolderCheck above;
    above.folder = folder;
    CheckFoldersAbove(folder, ::geteuid(), above);
    if (!above.ok()) return above;
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) == 0) {
      // A narrow umask must not leave the folder unusable to its owner.
      ::chmod(name.constData(), 0700);
    } else if (errno != EEXIST) {
      FolderCheck c;
      c.fault = FolderFault::Missing;
      c.folder = folder;
      c.reason = SystemWords(errno);
      return c;
    }
  }
  return CheckPrivateFolder(folder);
}

FolderCheck PrepareCarpetaTemp() {
  const QString folder = CarpetaTemp();
  // A new account may have no cache folder yet: it is made private, like
  // the folders above it that are missing. What is there stays as it is.
  QStringList missing;
  for (QString p = QFileInfo(folder).absolutePath(); !QFileInfo::exists(p);) {
    missing.prepend(p);
    const QString up = QFileInfo(p).absolutePath();
    if (up == p) break;
    p = up;
  }
  for (const QString& p : missing) {
    if (::mkdir(QFile::encodeName(p).constData(), 0700) == 0 || errno == EEXIST) continue;
    // Why the first one failed, not that the ones below it are missing.
    FolderCheck c;
    c.fault = FolderFault::Missing;
    c.folder = folder;
    c.reason = QuotedText(p) + QStringLiteral(": ") + SystemWords(errno);
    return c;
  }
  return MakePrivateFolder(folder);
}

namespace {
QString WhyParentUnsafe(const FolderCheck& check) {
  const OtherWriter& w = check.writer;
  const QString mode = QStringLiteral("0%1").arg(check.parentMode, 3, 8, QLatin1Char('0'));
  QString why;
  switch (check.parentFault) {
    case ParentFault::None:
      break;
    case ParentFault::Unchecked:
      return PlatformText(QStringLiteral("ParentUnchecked")) + QLatin1Char(' ') +
             SystemWords(check.parentError);
    case ParentFault::ForeignOwner:
      return PlatformText(QStringLiteral("ParentForeign"));
    case ParentFault::NotAFolder:
      return PlatformText(QStringLiteral("ParentNotFolder"));
    case ParentFault::OthersMayWrite:
      why = PlatformText(QStringLiteral("ParentOpen"));
      break;
    case ParentFault::GroupMayWrite:
      why = PlatformText(QStringLiteral("ParentGroup"));
      break;
    case ParentFault::ListMayWrite:
      why =
          PlatformText(w.kind == OtherWriter::Kind::ListedUser ? QStringLiteral("ParentListUser")
                                                               : QStringLiteral("ParentListGroup"));
      break;
    case ParentFault::WritersUnknown:
      if (w.group.isEmpty())
        return PlatformText(QStringLiteral("ParentListUnread")) + QLatin1Char(' ') +
               SystemWords(w.error);
      why = PlatformText(QStringLiteral("ParentGroupUnread"));
      break;
  }
  return why.replace(QStringLiteral("%MODE%"), mode)
      .replace(QStringLiteral("%GROUP%"), QuotedText(w.group))
      .replace(QStringLiteral("%MEMBER%"), QuotedText(w.member))
      .replace(QStringLiteral("%ENTRY%"), QuotedText(w.entry));
}

// A path as one word of a shell command.
QString ShellWord(const QString& text) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_/.,:@%+=-]+$"));
  if (plain.match(text).hasMatch()) return text;
  return QLatin1Char('\'') + QString(text).replace(QStringLiteral("'"), QStringLiteral("'\\''")) +
         QLatin1Char('\'');
}

// The command that takes the others' right to write in the folder above
// away; "" where there is none.
QString WithdrawCommand(const FolderCheck& check) {
  const QString parent = ShellWord(check.parent);
  switch (check.parentFault) {
    case ParentFault::OthersMayWrite:
      return QStringLiteral("chmod o-w ") + parent;
    case ParentFault::ListMayWrite:
      return QStringLiteral("setfacl -x ") + ShellWord(check.writer.entry) + QLatin1Char(' ') +
             parent;
    case ParentFault::GroupMayWrite:
    case ParentFault::WritersUnknown:
      // With an access list this clears its mask: no entry may write then.
      if (!check.writer.group.isEmpty()) return QStringLiteral("chmod g-w ") + parent;
      break;
    default:
      break;
  }
  return QString();
}

// What the user can do about a folder above: take the others' right away
// where the user may (or ask the administrator, who owns it), or keep the
// work folder somewhere else.
QString SafeParentAdvice(const FolderCheck& check) {
  const QString command = WithdrawCommand(check);
  if (command.isEmpty()) return PlatformText(QStringLiteral("FolderSafeParent"));
  const bool own = check.parentOwner == check.owner || check.owner == 0;
  return PlatformText(own ? QStringLiteral("FolderWithdraw") : QStringLiteral("FolderAskWithdraw"))
      .replace(QStringLiteral("%COMMAND%"), QuotedText(command));
}
}  // namespace

QString PrivateFolderMessage(const FolderCheck& check, FolderUse use) {
  QString what;
  QString remedy = PlatformText(QStringLiteral("FolderRemoveIt"));
  switch (check.fault) {
    case FolderFault::None:
      return QString();
    case FolderFault::Missing:
      what = PlatformText(QStringLiteral("FolderMissing")) + QLatin1Char(' ') + check.reason;
      remedy = PlatformText(QStringLiteral("FolderMakeRoom"));
      break;
    case FolderFault::SymbolicLink:
      what = PlatformText(QStringLiteral("FolderLink"));
      break;
    case FolderFault::NotAFolder:
      what = PlatformText(QStringLiteral("FolderNotFolder"));
      break;
    case FolderFault::ForeignOwner:
      what = PlatformText(QStringLiteral("FolderForeign"));
      break;
    case FolderFault::OpenToOthers:
      what = PlatformText(QStringLiteral("FolderOpen"))
                 .replace(QStringLiteral("%MODE%"), check.reason);
      remedy = PlatformText(QStringLiteral("FolderMakePrivate"));
      break;
    case FolderFault::UnsafeParent:
      what = PlatformText(QStringLiteral("FolderUnsafeParent"))
                 .replace(QStringLiteral("%PARENT%"), QuotedText(check.parent))
                 .replace(QStringLiteral("%WHY%"), WhyParentUnsafe(check));
      remedy = SafeParentAdvice(check);
      break;
  }
  const bool report = use == FolderUse::Report;
  const QString crlf = QStringLiteral("\r\n");
  return PlatformText(QStringLiteral("FolderRefused")) + crlf + QuotedText(check.folder) + crlf +
         what + crlf +
         remedy.replace(QStringLiteral("%FOLDER%"), QuotedText(check.folder))
             .replace(QStringLiteral("%NEXT%"), PlatformText(report ? QStringLiteral("NextReport")
                                                                    : QStringLiteral("NextCheck")))
             .replace(QStringLiteral("%AGAIN%"),
                      PlatformText(report ? QStringLiteral("AgainReport")
                                          : QStringLiteral("AgainCheck")));
}

int RemoveFilesOlderThan(const QString& folder, const QStringList& patterns,
                         const QDateTime& before) {
  std::vector<QRegularExpression> names;
  for (const QString& p : patterns) names.emplace_back(QRegularExpression::anchoredPattern(p));
  const qint64 limit = before.toSecsSinceEpoch();
  int removed = 0;
  const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& entry : entries) {
    bool matches = false;
    for (const QRegularExpression& n : names) matches = matches || n.match(entry).hasMatch();
    if (!matches) continue;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + entry);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (st.st_uid != ::geteuid() || st.st_mtime >= limit) continue;
    if (::unlink(path.constData()) == 0) ++removed;
  }
  return removed;
}

}  // namespace platform
