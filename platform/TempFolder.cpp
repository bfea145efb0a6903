#include "platform/TempFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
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

namespace {
// The user's home folder: $HOME for this user, else the account's own.
QString HomeOf(uid_t uid) {
  if (uid == ::geteuid()) {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home)) return WithoutTrailingSeparator(home);
  }
  const passwd* account = ::getpwuid(uid);
  return account != nullptr ? WithoutTrailingSeparator(QFile::decodeName(account->pw_dir))
                            : QString();
}
}  // namespace

QString UserCacheFolder() {
  const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
  if (QDir::isAbsolutePath(cache)) return WithoutTrailingSeparator(cache);
  return HomeOf(::geteuid()) + QStringLiteral("/.cache");
}

QString DefaultCarpetaTemp() {
  return PrivateFolderFor(::geteuid(), qEnvironmentVariable("XDG_RUNTIME_DIR"), UserCacheFolder());
}

namespace {
// The most links one way may pass through, as the system allows.
constexpr int kMostLinks = 40;

// Why others may change the folder or link at `path`, whose lstat() is `st`
// (None when only the administrator or `owner` can); its permissions and
// writers go to `c` when it is at fault.
ParentFault OthersMayChange(const QByteArray& path, const struct stat& st, uid_t owner,
                            FolderCheck& c) {
  if (st.st_uid != 0 && st.st_uid != owner) return ParentFault::ForeignOwner;
  // A link is never changed, only replaced, by whoever may write in the
  // folder that holds it; that folder is judged on its own.
  if (!S_ISDIR(st.st_mode)) return ParentFault::None;
  // With the sticky bit nobody may rename or remove what is not theirs.
  if ((st.st_mode & S_ISVTX) != 0) return ParentFault::None;
  std::vector<OtherWriter> writers = FindOtherWriters(path, st, owner);
  if (writers.empty()) return ParentFault::None;
  c.parentMode = st.st_mode & 07777;
  c.parentOwner = st.st_uid;
  c.writers = std::move(writers);
  switch (c.writers.front().kind) {
    case OtherWriter::Kind::Everybody:
      return ParentFault::OthersMayWrite;
    case OtherWriter::Kind::Group:
      return ParentFault::GroupMayWrite;
    case OtherWriter::Kind::ListedUser:
    case OtherWriter::Kind::ListedGroup:
      return ParentFault::ListMayWrite;
    case OtherWriter::Kind::Nobody:
    case OtherWriter::Kind::Unreadable:
      break;
  }
  return ParentFault::WritersUnknown;
}

void SetParentFault(FolderCheck& c, const QByteArray& path, ParentFault why, int error = 0) {
  c.fault = FolderFault::UnsafeParent;
  c.parent = QFile::decodeName(path);
  c.parentFault = why;
  c.parentError = error;
}

void SetCannotMake(FolderCheck& c, const QByteArray& path, int error) {
  c.fault = FolderFault::Missing;
  c.reason = QuotedText(QFile::decodeName(path)) + QStringLiteral(": ") + SystemWords(error);
}

// Follows the way to the folder that holds `folder` as the system follows
// it, name by name and link by link, and judges every folder a name is
// looked up in (the ones that hold a link too) and every link met; the first
// fault goes to `c`. With `make`, a missing folder on the way is made
// private once the folder it goes into has been judged; without, the way
// ends there (making the folder below fails and says so).
void JudgeWay(const QString& folder, uid_t owner, bool make, FolderCheck& c) {
  c.owner = owner;
  QByteArray path = QFile::encodeName(folder);
  if (!path.startsWith('/')) path = QFile::encodeName(QDir::currentPath()) + '/' + path;
  QList<QByteArray> names = path.split('/');
  names.removeAll(QByteArray());
  // The folder's own name is looked up in the last folder of the way.
  if (!names.isEmpty() && names.last() != "." && names.last() != "..") names.removeLast();
  std::deque<QByteArray> ahead(names.cbegin(), names.cend());
  QByteArray way;  // the folders reached so far, no link among them ("" for /)
  struct stat st;
  if (::lstat("/", &st) != 0) return SetParentFault(c, "/", ParentFault::Unchecked, errno);
  if (const ParentFault why = OthersMayChange("/", st, owner, c); why != ParentFault::None)
    return SetParentFault(c, "/", why);
  int links = 0;
  while (!ahead.empty()) {
    const QByteArray name = ahead.front();
    ahead.pop_front();
    if (name.isEmpty() || name == ".") continue;
    if (name == "..") {
      // Back to a folder judged already.
      way.truncate(std::max<qsizetype>(way.lastIndexOf('/'), 0));
      continue;
    }
    const QByteArray here = way + '/' + name;
    bool there = ::lstat(here.constData(), &st) == 0;
    if (!there && errno == ENOENT && make) {
      if (::mkdir(here.constData(), 0700) == 0) {
        // A narrow umask must not leave the folder unusable to its owner.
        ::chmod(here.constData(), 0700);
      } else if (errno != EEXIST) {
        return SetCannotMake(c, here, errno);
      }
      there = ::lstat(here.constData(), &st) == 0;
    }
    if (!there) {
      if (errno == ENOENT && !make) return;
      return SetParentFault(c, here, ParentFault::Unchecked, errno);
    }
    if (const ParentFault why = OthersMayChange(here, st, owner, c); why != ParentFault::None)
      return SetParentFault(c, here, why);
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMostLinks) return SetParentFault(c, here, ParentFault::Unchecked, ELOOP);
      std::vector<char> target(PATH_MAX + 1);
      const ssize_t size = ::readlink(here.constData(), target.data(), target.size());
      if (size < 0 || static_cast<size_t>(size) >= target.size())
        return SetParentFault(c, here, ParentFault::Unchecked, size < 0 ? errno : ENAMETOOLONG);
      const QByteArray leadsTo(target.data(), size);
      // Where it leads is followed from / or from the folder that holds it.
      if (leadsTo.startsWith('/')) way.clear();
      const QList<QByteArray> more = leadsTo.split('/');
      for (auto n = more.crbegin(); n != more.crend(); ++n) ahead.push_front(*n);
      continue;
    }
    if (!S_ISDIR(st.st_mode)) return SetCannotMake(c, here, ENOTDIR);
    way = here;
  }
}

// Whether `owner` may remove or rename an entry of the folder `holder`
// that `entryOwner` owns: only by writing in that folder, and there, with
// its sticky bit, only as the owner of the entry or of the folder.
bool MayRemove(const QByteArray& holder, uid_t entryOwner, uid_t owner) {
  if (owner == 0) return true;
  struct stat st;
  if (::stat(holder.constData(), &st) != 0) return true;  // the plain advice, then
  if (st.st_uid == owner) return true;
  if ((st.st_mode & S_ISVTX) != 0 && entryOwner != owner) return false;
  if (owner == ::geteuid())
    return ::faccessat(AT_FDCWD, holder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
  return (st.st_mode & S_IWOTH) != 0;
}
}  // namespace

FolderCheck CheckPrivateFolder(const QString& folder, uid_t owner) {
  FolderCheck c;
  c.folder = folder;
  c.owner = owner;
  struct stat st {};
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
    JudgeWay(folder, owner, false, c);
  }
  if (c.fault == FolderFault::SymbolicLink || c.fault == FolderFault::NotAFolder ||
      c.fault == FolderFault::ForeignOwner) {
    c.holder = QFileInfo(folder).absolutePath();
    c.mayRemove = MayRemove(QFile::encodeName(c.holder), st.st_uid, owner);
  }
  return c;
}

FolderCheck CheckPrivateFolder(const QString& folder) {
  return CheckPrivateFolder(folder, ::geteuid());
}

FolderCheck MakePrivateFolder(const QString& folder) {
  if (!folder.isEmpty()) {
    // Nothing is made where others could swap it.
    FolderCheck way;
    way.folder = folder;
    JudgeWay(folder, ::geteuid(), false, way);
    if (!way.ok()) return way;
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
  // the folders above it that are missing, each once the way to it is
  // judged. What is there stays as it is.
  if (!folder.isEmpty()) {
    FolderCheck way;
    way.folder = folder;
    JudgeWay(folder, ::geteuid(), true, way);
    if (!way.ok()) return way;
  }
  return MakePrivateFolder(folder);
}

namespace {
// Who else may write in the folder above, as the message names them.
QString WriterWords(const OtherWriter& w) {
  QString key;
  switch (w.kind) {
    case OtherWriter::Kind::Nobody:
      return QString();
    case OtherWriter::Kind::Everybody:
      key = QStringLiteral("WriterOthers");
      break;
    case OtherWriter::Kind::Group:
      key = w.unheld ? QStringLiteral("WriterGroupId") : QStringLiteral("WriterGroup");
      break;
    case OtherWriter::Kind::ListedUser:
      key = w.unheld ? QStringLiteral("WriterListUserId") : QStringLiteral("WriterListUser");
      break;
    case OtherWriter::Kind::ListedGroup:
      key = w.unheld ? QStringLiteral("WriterListGroupId") : QStringLiteral("WriterListGroup");
      break;
    case OtherWriter::Kind::Unreadable:
      if (w.group.isEmpty())
        return PlatformText(QStringLiteral("WriterListUnread"))
            .replace(QStringLiteral("%ERROR%"), SystemWords(w.error));
      key = QStringLiteral("WriterGroupUnread");
      break;
  }
  return PlatformText(key)
      .replace(QStringLiteral("%GROUP%"), QuotedText(w.group))
      .replace(QStringLiteral("%MEMBER%"), QuotedText(w.member))
      .replace(QStringLiteral("%ENTRY%"), QuotedText(w.entry));
}

QString WhyParentUnsafe(const FolderCheck& check) {
  switch (check.parentFault) {
    case ParentFault::None:
      return QString();
    case ParentFault::Unchecked:
      return PlatformText(QStringLiteral("ParentUnchecked")) + QLatin1Char(' ') +
             SystemWords(check.parentError);
    case ParentFault::ForeignOwner:
      return PlatformText(QStringLiteral("ParentForeign"));
    case ParentFault::OthersMayWrite:
    case ParentFault::GroupMayWrite:
    case ParentFault::ListMayWrite:
    case ParentFault::WritersUnknown:
      break;
  }
  // Every one of them, so that one change takes them all away.
  QStringList writers;
  bool byMode = false;  // the permissions show who may write
  for (const OtherWriter& w : check.writers) {
    writers << WriterWords(w);
    byMode = byMode || w.kind == OtherWriter::Kind::Everybody || w.kind == OtherWriter::Kind::Group;
  }
  const QString also =
      QLatin1Char(' ') + PlatformText(QStringLiteral("WriterAnd")) + QLatin1Char(' ');
  QString why = PlatformText(QStringLiteral("ParentWritten"))
                    .replace(QStringLiteral("%WRITERS%"), writers.join(also));
  if (byMode)
    why += QLatin1Char(' ') +
           PlatformText(QStringLiteral("ParentMode"))
               .replace(QStringLiteral("%MODE%"),
                        QStringLiteral("0%1").arg(check.parentMode, 3, 8, QLatin1Char('0')));
  return why;
}

// A path as one word of a shell command.
QString ShellWord(const QString& text) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_/.,:@%+=-]+$"));
  if (plain.match(text).hasMatch()) return text;
  return QLatin1Char('\'') + QString(text).replace(QStringLiteral("'"), QStringLiteral("'\\''")) +
         QLatin1Char('\'');
}

// The command that takes every other writer's right to write in the folder
// above away; "" where there is none. Without the group's write bit no
// entry of an access list may write (the bits are its mask), so that one
// bit covers the list's entries too.
QString WithdrawCommand(const FolderCheck& check) {
  bool others = false, group = false;
  QStringList entries;
  for (const OtherWriter& w : check.writers) {
    switch (w.kind) {
      case OtherWriter::Kind::Everybody:
        others = true;
        break;
      case OtherWriter::Kind::Group:
      case OtherWriter::Kind::Unreadable:
        group = true;
        break;
      case OtherWriter::Kind::ListedUser:
      case OtherWriter::Kind::ListedGroup:
        entries << w.entry;
        break;
      case OtherWriter::Kind::Nobody:
        break;
    }
  }
  const QString parent = ShellWord(check.parent);
  QStringList commands;
  if (group || others)
    commands << QStringLiteral("chmod ") + (group ? QStringLiteral("g") : QString()) +
                    (others ? QStringLiteral("o") : QString()) + QStringLiteral("-w ") + parent;
  if (!group && !entries.isEmpty())
    commands << QStringLiteral("setfacl -x ") + ShellWord(entries.join(QLatin1Char(','))) +
                    QLatin1Char(' ') + parent;
  return commands.join(QStringLiteral(" && "));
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

bool Within(const QString& path, const QString& folder) {
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// A folder in the user's home where the work folder would be accepted, and
// the command that starts the program with its cache there, as an example;
// "" when there is none.
QString ElsewhereExample(const FolderCheck& check) {
  const QString home = HomeOf(check.owner);
  if (!QDir::isAbsolutePath(home)) return QString();
  const QString refused = check.fault == FolderFault::UnsafeParent ? check.parent : check.folder;
  for (const char* name : {"/.cache", "/.torv"}) {
    const QString cache = home + QLatin1String(name);
    // Not where the refusal lies.
    if (Within(refused, cache) || Within(check.folder, cache)) continue;
    const QString work = cache + QStringLiteral("/torv");
    struct stat st;
    FolderCheck judged;
    if (::lstat(QFile::encodeName(work).constData(), &st) == 0)
      judged = CheckPrivateFolder(work, check.owner);
    else
      JudgeWay(work, check.owner, false, judged);
    if (!judged.ok()) continue;
    const QString program = QCoreApplication::instance() != nullptr
                                ? QCoreApplication::applicationFilePath()
                                : QString();
    QString command = QStringLiteral("XDG_CACHE_HOME=") + ShellWord(cache) + QLatin1Char(' ') +
                      (program.isEmpty() ? QStringLiteral("torv") : ShellWord(program));
    if (!QFileInfo::exists(cache))
      command =
          QStringLiteral("mkdir -p -m 700 ") + ShellWord(cache) + QStringLiteral(" && ") + command;
    return PlatformText(QStringLiteral("ElsewhereExample"))
        .replace(QStringLiteral("%START%"), QuotedText(command));
  }
  return QString();
}
}  // namespace

QString PrivateFolderMessage(const FolderCheck& check, FolderUse use) {
  QString what;
  // What is there may be someone else's, and only theirs to remove.
  QString remedy = check.mayRemove
                       ? PlatformText(QStringLiteral("FolderRemoveIt"))
                       : PlatformText(QStringLiteral("FolderCannotRemove"))
                             .replace(QStringLiteral("%HOLDER%"), QuotedText(check.holder));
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
  if (remedy.contains(QStringLiteral("%EXAMPLE%")))
    remedy.replace(QStringLiteral("%EXAMPLE%"), ElsewhereExample(check));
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
