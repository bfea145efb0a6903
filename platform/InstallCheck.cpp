#include "platform/InstallCheck.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <set>

#include "platform/LanguageTable.h"
#include "platform/Messages.h"

namespace platform {

namespace {
// What the start check found, for the one folder it looked at: the readers
// ask it instead of judging a file again.
struct Verdict {
  QString folder;
  // Empty unless the list is whole: a list cut short or changed vouches
  // for nothing.
  std::map<QString, ShippedFileEntry> listed;
  bool listWhole = false;
  QString listProblem;  // why it is not, in a few words
  std::set<QString> unusable;
};

Verdict& TheVerdict() {
  static Verdict verdict;
  return verdict;
}

// The verdict on the current resource folder; nullptr when no check looked
// at it.
const Verdict* VerdictHere() {
  const Verdict& v = TheVerdict();
  return !v.folder.isEmpty() && v.folder == ResourceFolder() ? &v : nullptr;
}

// What the list says of the file; nullptr when no check read a whole list
// for the current folder, or it does not name the file.
const ShippedFileEntry* ListedEntry(const QString& relativePath) {
  const Verdict* verdict = VerdictHere();
  if (!verdict) return nullptr;
  const auto listed = verdict->listed.find(relativePath);
  return listed == verdict->listed.end() ? nullptr : &listed->second;
}

// Texts, formula files and the list itself are a few kilobytes, pictures
// and the manual a few hundred: a file the list does not vouch for may be
// far larger than that, but no larger than this.
qint64 UnlistedLimit(const QString& relativePath) {
  for (const char* text : {".lmo", ".htf", ".txt"})
    if (relativePath.endsWith(QLatin1String(text), Qt::CaseInsensitive)) return kLanguageFileLimit;
  return qint64(64) << 20;
}

// The first bytes every picture of that kind starts with: without the list,
// a file of junk, or one cut to nothing, is told like a missing one.
QByteArray Signature(const QString& path) {
  if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) return QByteArrayLiteral("GIF8");
  if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
    return QByteArrayLiteral("\xFF\xD8\xFF");
  return QByteArray();
}

// Why a file the list does not name cannot be used ("" when it can).
QString UnlistedFileProblem(const QString& relativePath) {
  const qint64 limit = UnlistedLimit(relativePath);
  const QString path = ShippedFilePath(relativePath);
  FileStamp stamp;
  const FileRefusal refusal = CheckSmallRegularFile(path, limit, &stamp);
  if (refusal != FileRefusal::None) return RefusalText(refusal, limit);
  if (stamp.size == 0) return QStringLiteral("is empty");
  const QByteArray signature = Signature(path);
  if (signature.isEmpty()) return QString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return RefusalText(FileRefusal::Unreadable, limit);
  if (file.read(signature.size()) != signature)
    return QStringLiteral("is not a picture of its kind");
  return QString();
}

const EVP_MD* Sha256Method() {
  // Looked up once: for each file anew it costs a tenth of the hashing.
  static EVP_MD* const sha256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return sha256;
}

// The SHA-256 of the open file's first `size` bytes in hex; empty when they
// cannot all be read.
QByteArray Sha256(int fd, qint64 size) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                        EVP_MD_CTX_free);
  if (!Sha256Method() || !context || !EVP_DigestInit_ex(context.get(), Sha256Method(), nullptr))
    return QByteArray();
  char chunk[65536];
  for (qint64 left = size; left > 0;) {
    const ssize_t n = ::read(fd, chunk, static_cast<size_t>(std::min<qint64>(left, sizeof chunk)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || !EVP_DigestUpdate(context.get(), chunk, static_cast<size_t>(n)))
      return QByteArray();
    left -= n;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_DigestFinal_ex(context.get(), digest, &length)) return QByteArray();
  return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex();
}

QByteArray Sha256(const QByteArray& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!Sha256Method() || !EVP_Digest(bytes.constData(), static_cast<size_t>(bytes.size()), digest,
                                     &length, Sha256Method(), nullptr))
    return QByteArray();
  return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex();
}

// Why a file differs from what the list says was shipped ("" when it does
// not). The size comes first: a file of another size, or no regular file,
// is not even opened, and one of the right size is read only that far.
QString ListedFileProblem(const QString& relativePath, const ShippedFileEntry& listed) {
  const QByteArray path = QFile::encodeName(ShippedFilePath(relativePath));
  struct stat st {};
  if (::stat(path.constData(), &st) != 0)
    return RefusalText(
        errno == ENOENT || errno == ENOTDIR ? FileRefusal::Missing : FileRefusal::Unreadable, 0);
  if (!S_ISREG(st.st_mode)) return RefusalText(FileRefusal::NotRegular, 0);
  if (st.st_size != listed.size) return QStringLiteral("is damaged");
  // Opened without waiting and looked at again: something else may have
  // been put in its place meanwhile.
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return RefusalText(FileRefusal::Unreadable, 0);
  QString problem;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != listed.size)
    problem = QStringLiteral("is damaged");
  else if (const QByteArray hash = Sha256(fd, listed.size); hash.isEmpty())
    problem = RefusalText(FileRefusal::Unreadable, 0);
  else if (hash != listed.sha256)
    problem = QStringLiteral("is damaged");
  ::close(fd);
  return problem;
}

// The first of the files the program ships that the entries do not name,
// and how many more ("" when they name them all).
QString Unnamed(const std::vector<ShippedFileEntry>& entries, const QStringList& shipped) {
  std::set<QString> named;
  for (const ShippedFileEntry& e : entries) named.insert(e.path);
  QString first;
  int more = 0;
  for (const QString& path : shipped) {
    if (named.count(path)) continue;
    if (first.isEmpty())
      first = path;
    else
      ++more;
  }
  if (first.isEmpty()) return first;
  if (more == 0) return QStringLiteral("it does not name ") + first;
  return QStringLiteral("it does not name %1 and %2 more file%3")
      .arg(first)
      .arg(more)
      .arg(more == 1 ? QString() : QStringLiteral("s"));
}

// Reads the list beside the program into the verdict when it is whole and
// names every file in `shipped`; otherwise says why not (in the verdict, and
// returned as the line of the start message).
QString ReadList(Verdict& verdict, const QStringList& shipped) {
  QByteArray bytes;
  const FileRefusal refusal = ReadSmallRegularFile(ShippedFilePath(kShippedFileList),
                                                   UnlistedLimit(kShippedFileList), bytes);
  std::vector<ShippedFileEntry> entries;
  QString damage;
  if (refusal == FileRefusal::None && ParseShippedFileList(bytes, entries, &damage))
    damage = Unnamed(entries, shipped);
  if (refusal == FileRefusal::None && damage.isEmpty()) {
    for (ShippedFileEntry& e : entries) verdict.listed[e.path] = std::move(e);
    verdict.listWhole = true;
    return QString();
  }
  // The files are still used: a program that showed nothing because one
  // list is lost would help nobody. The user is told what that costs.
  const QString why = refusal == FileRefusal::None
                          ? QStringLiteral("is damaged: ") + damage
                          : RefusalText(refusal, UnlistedLimit(kShippedFileList));
  verdict.listProblem = QStringLiteral("The list of the files as shipped, ") + kShippedFileList +
                        QStringLiteral(", ") + why + QLatin1Char('.');
  return verdict.listProblem +
         QStringLiteral(
             " Without a whole list no file could be checked: those that are there "
             "are used as they are found.");
}

// Why a file cannot be used ("" when it can), remembered for its readers.
QString ShippedFileProblem(Verdict& verdict, const QString& relativePath) {
  const auto listed = verdict.listed.find(relativePath);
  const QString problem = listed != verdict.listed.end()
                              ? ListedFileProblem(relativePath, listed->second)
                              : UnlistedFileProblem(relativePath);
  if (!problem.isEmpty()) verdict.unusable.insert(relativePath);
  return problem;
}

// Files whose folder is missing are told once for the folder; at most a few
// files are named, and the rest counted.
QStringList DataFileProblems(Verdict& verdict, const QStringList& relativePaths) {
  constexpr int kNamed = 5;
  QStringList problems;
  std::set<QString> missingFolders;
  int unnamed = 0;
  for (const QString& relative : relativePaths) {
    const QString folder = QFileInfo(relative).path();
    if (missingFolders.count(folder)) {
      verdict.unusable.insert(relative);
      continue;
    }
    if (folder != QLatin1String(".") && !QFileInfo(ShippedFilePath(folder)).isDir()) {
      missingFolders.insert(folder);
      verdict.unusable.insert(relative);
      problems << QStringLiteral("The folder %1 is missing.").arg(folder);
      continue;
    }
    const QString problem = ShippedFileProblem(verdict, relative);
    if (problem.isEmpty()) continue;
    if (problems.size() - static_cast<int>(missingFolders.size()) < kNamed)
      problems << relative + QLatin1Char(' ') + problem + QLatin1Char('.');
    else
      ++unnamed;
  }
  if (unnamed == 1) problems << QStringLiteral("1 more file cannot be used.");
  if (unnamed > 1) problems << QStringLiteral("%1 more files cannot be used.").arg(unnamed);
  return problems;
}

// A language file that is whole may still lack texts the windows look up.
QStringList LanguageFileProblems(Verdict& verdict, const QStringList& prefixes) {
  const QString folder = QFileInfo(LanguageFolder()).fileName();
  if (!QFileInfo(LanguageFolder()).isDir()) {
    for (const QString& prefix : prefixes) verdict.unusable.insert(LanguageFileName(prefix));
    return {QStringLiteral("The folder %1 is missing.").arg(folder)};
  }
  QStringList problems;
  for (const QString& prefix : prefixes) {
    const QString relative = LanguageFileName(prefix);
    QString problem = ShippedFileProblem(verdict, relative);
    if (!problem.isEmpty())
      problems << relative + QLatin1Char(' ') + problem + QLatin1Char('.');
    else if (problem = LanguageFileProblem(prefix); !problem.isEmpty())
      problems << folder + QLatin1Char('/') + problem + QLatin1Char('.');
  }
  return problems;
}

bool IsHex(const QByteArray& text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}
}  // namespace

QStringList InstallProblems(const QStringList& languagePrefixes, const QStringList& dataFiles,
                            const QStringList& shipped) {
  Verdict& verdict = TheVerdict();
  verdict = Verdict{};
  verdict.folder = ResourceFolder();
  QStringList problems;
  const QString list = ReadList(verdict, shipped);
  if (!list.isEmpty()) problems << list;
  return problems + LanguageFileProblems(verdict, languagePrefixes) +
         DataFileProblems(verdict, dataFiles);
}

QStringList CheckInstall(const QString& programName, const QStringList& languagePrefixes,
                         const QStringList& dataFiles, const QString& without,
                         const QStringList& shipped) {
  const QStringList problems = InstallProblems(languagePrefixes, dataFiles, shipped);
  if (problems.isEmpty()) return problems;
  const Verdict& verdict = TheVerdict();
  const QString folder = QDir::toNativeSeparators(ResourceFolder());
  if (problems.size() > 1 || verdict.listWhole) {
    TellDamagedInstall(programName, folder, problems, without);
    return problems;
  }
  // Only the list is lost: nothing is left out, but nothing is vouched for.
  MsgBox(programName + QStringLiteral(" could not check its files in the folder\r\n") + folder +
             QStringLiteral("\r\n\r\n") + verdict.listProblem + QStringLiteral("\r\n\r\n") +
             programName +
             QStringLiteral(" uses its files as it finds them, unchecked: one that is damaged "
                            "may show something wrong.\r\n\r\nPlease install the program "
                            "again."),
         programName, MsgIcon::Exclamation);
  return problems;
}

QString ShippedFilePath(const QString& relativePath) {
  return ResourceFolder() + QLatin1Char('/') + relativePath;
}

bool ShippedFileRefused(const QString& relativePath) {
  const Verdict* verdict = VerdictHere();
  return verdict && verdict->unusable.count(relativePath);
}

FileRefusal ReadShippedFile(const QString& relativePath, QByteArray& bytes, FileStamp* stamp) {
  bytes.clear();
  if (ShippedFileRefused(relativePath)) return FileRefusal::Missing;
  const ShippedFileEntry* listed = ListedEntry(relativePath);
  const qint64 limit = listed ? listed->size : UnlistedLimit(relativePath);
  QByteArray read;
  const FileRefusal refusal =
      ReadSmallRegularFile(ShippedFilePath(relativePath), limit, read, stamp);
  if (refusal != FileRefusal::None) return refusal;
  // Cut short, or changed, since the start check.
  if (listed && (read.size() != listed->size || Sha256(read) != listed->sha256))
    return FileRefusal::Unreadable;
  bytes = read;
  return FileRefusal::None;
}

bool ShippedFileReady(const QString& relativePath) {
  if (ShippedFileRefused(relativePath)) return false;
  // Changed since the start check, even within its size: not handed on.
  if (const ShippedFileEntry* listed = ListedEntry(relativePath))
    return ListedFileProblem(relativePath, *listed).isEmpty();
  FileStamp stamp;
  return CheckSmallRegularFile(ShippedFilePath(relativePath), UnlistedLimit(relativePath),
                               &stamp) == FileRefusal::None &&
         stamp.size > 0;
}

bool ParseShippedFileList(const QByteArray& text, std::vector<ShippedFileEntry>& entries,
                          QString* damage) {
  QString why;
  const auto damaged = [&why](const QString& what) {
    if (why.isEmpty()) why = what;
  };
  std::set<QString> paths;
  qsizetype count = 0;
  qsizetype start = 0;
  qsizetype sealAt = -1;
  QByteArray seal;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    QByteArray line = text.mid(start, end - start);
    const qsizetype lineStart = start;
    start = end + 1;
    if (line.endsWith('\r')) line.chop(1);
    if (sealAt >= 0) {
      damaged(QStringLiteral("it goes on after its closing line"));
      continue;
    }
    if (line.startsWith("end ")) {
      sealAt = lineStart;
      seal = line;
      continue;
    }
    if (line.isEmpty() || line.startsWith('#')) continue;
    const int space1 = line.indexOf(' ');
    const int space2 = space1 < 0 ? -1 : line.indexOf(' ', space1 + 1);
    const QByteArray sizeText = line.left(space1);
    const QByteArray hash = line.mid(space1 + 1, space2 - space1 - 1).toLower();
    const QString path = QString::fromUtf8(line.mid(space2 + 1));
    bool number = !sizeText.isEmpty();
    for (const char c : sizeText) number = number && c >= '0' && c <= '9';
    const qint64 size = number ? sizeText.toLongLong(&number) : 0;
    bool plain = !path.isEmpty();
    for (const QChar c : path) plain = plain && c.unicode() >= 0x20;
    if (space2 < 0 || !number || hash.size() != 64 || !IsHex(hash) || !plain) {
      damaged(QStringLiteral("a line of it is not a size, a SHA-256 and a path"));
      continue;
    }
    if (!paths.insert(path).second) {
      // The path comes from a damaged file: shown as text, never acting on
      // the message.
      damaged(QStringLiteral("it names %1 twice").arg(QuotedText(path, 100)));
      continue;
    }
    entries.push_back({path, size, hash});
    ++count;
  }
  if (sealAt < 0) {
    damaged(QStringLiteral("it ends before its closing line"));
  } else if (seal != ClosingLine(text.left(sealAt), count)) {
    damaged(QStringLiteral("its closing line does not match the lines above it"));
  }
  if (damage) *damage = why;
  return why.isEmpty();
}

QByteArray ClosingLine(const QByteArray& lines, qsizetype entries) {
  return "end " + QByteArray::number(entries) + ' ' + Sha256(lines);
}

}  // namespace platform
