// The checked writer: a file is written completely or not at all, a planted
// link is never written through, and every failing step keeps the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "platform/ImageFiles.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "support/FullDisk.h"
#include "support/QtTestSupport.h"

using namespace platform;
using qt_test::ReadBytes;
using qt_test::WriteBytes;

namespace {

// Every name in the folder, hidden temporaries included.
QStringList Entries(const QString& folder) {
  // Sorted by name, so the result can be compared directly with the fixed lists the tests expect.
  return QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat does not follow a link, so a symbolic link is seen as itself; a missing path gives false.
bool IsLink(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Arms a failure at one write step with the given errno for the life of the object; the destructor
// passes error 0 to end it, so each loop pass in the failing-steps test starts clean.
class InjectedFailure {
 public:
  InjectedFailure(WriteStep step, int error) { InjectWriteFailure(step, error); }
  ~InjectedFailure() { InjectWriteFailure(WriteStep::Create, 0); }
};

// The replaced file keeps its mode: 0640 stays 0640, and 0666 stays 0666 even under umask 022,
// which would otherwise clear the group and other write bits.
TEST(WholeFile, WritesNewFilesAndReplacesOldOnesKeepingTheirPermissions) {
  QTemporaryDir dir;
  const QString path = dir.filePath("table.txt");
  ASSERT_TRUE(WriteWholeFile(path, "first"));
  EXPECT_EQ(ReadBytes(path), "first");
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  const WriteResult r = WriteWholeFile(path, QByteArray(100000, 'z'));
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.reason, "");
  EXPECT_EQ(ReadBytes(path), QByteArray(100000, 'z'));
  struct stat st;
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The umask takes nothing from a file shared on purpose.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  // umask returns the previous mask, which is put back right after the write so later tests see
  // the old mask.
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(WriteWholeFile(path, "again"));
  ::umask(umask);
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u);
  // Empty content is a valid write and gives a zero-length file, not a failure.
  ASSERT_TRUE(WriteWholeFile(path, ""));
  EXPECT_EQ(QFileInfo(path).size(), 0);
  // Only the target remains, so no temporary was left behind by any of the writes.
  EXPECT_EQ(Entries(dir.path()), QStringList{"table.txt"});
  // The longest name a file may have leaves room for the temporary's.
  const QString longest = QString(251, 'n') + ".txt";
  // 251 letters plus ".txt" make 255 characters, the usual longest name a Linux filesystem allows.
  ASSERT_TRUE(WriteWholeFile(dir.filePath(longest), "long"));
  EXPECT_EQ(ReadBytes(dir.filePath(longest)), "long");
}

// The work folder's files are the user's alone, whatever the umask or the
// file replaced, and none goes to a folder someone swapped in.
TEST(WholeFile, PrivateFilesAreTheOwnersAloneAndOnlyInTheOwnersFolder) {
  QTemporaryDir dir;
  const QString report = dir.filePath("restemp123456.rex"), picture = dir.filePath("t1.jpg");
  // A zero umask means the 0600 checked below can only come from FileAccess::OwnerOnly, not from
  // the mask. The picture starts at 0644, so OwnerOnly also overrides the kept mode of a replaced
  // file.
  const mode_t umask = ::umask(0);
  ASSERT_TRUE(WriteWholeFile(report, "report", FileAccess::OwnerOnly));
  ASSERT_TRUE(WriteBytes(picture, "old"));
  ASSERT_EQ(::chmod(QFile::encodeName(picture).constData(), 0644), 0);
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  EXPECT_EQ(SaveImageFile(image, picture, "JPG", 95, nullptr, FileAccess::OwnerOnly),
            SaveResult::Ok);
  ::umask(umask);
  for (const QString& path : {report, picture}) {
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << path.toStdString();
  }
  // Opening the folder to others (0755) makes an owner-only write refuse with EPERM and create
  // nothing, as the unchanged entry list shows.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  EXPECT_EQ(WriteWholeFile(dir.filePath("y1.jpg"), "x", FileAccess::OwnerOnly).error, EPERM);
  EXPECT_EQ(Entries(dir.path()), QStringList({"restemp123456.rex", "t1.jpg"}));
}

TEST(WholeFile, APlantedLinkIsReplacedNeverWrittenThrough) {
  QTemporaryDir dir, outside;
  const QString victim = outside.filePath("victim.txt");
  ASSERT_TRUE(WriteBytes(victim, "the victim's own"));
  const QString path = dir.filePath("restemp123456.rex");
  // QFile::link(target, name) makes path a symbolic link that points at the victim outside the
  // folder.
  ASSERT_TRUE(QFile::link(victim, path));
  ASSERT_TRUE(WriteWholeFile(path, "report"));
  EXPECT_FALSE(IsLink(path));
  EXPECT_EQ(ReadBytes(path), "report");
  EXPECT_EQ(ReadBytes(victim), "the victim's own");

  // The program's other writers go the same way.
  const QString table = dir.filePath("table.txt"), picture = dir.filePath("graph.bmp");
  ASSERT_TRUE(QFile::link(victim, table));
  ASSERT_TRUE(QFile::link(victim, picture));
  EXPECT_TRUE(WriteWindows1252File(table, "table"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::white);
  EXPECT_EQ(SaveImageFile(image, picture, "BMP"), SaveResult::Ok);
  EXPECT_FALSE(IsLink(table) || IsLink(picture));
  EXPECT_EQ(ReadBytes(victim), "the victim's own");

  // A dangling link makes no file where it points.
  const QString dangling = dir.filePath("y1.jpg");
  // The link points at a file that does not exist; the write must replace the link itself rather
  // than create made.jpg in the other folder.
  ASSERT_TRUE(QFile::link(outside.filePath("made.jpg"), dangling));
  ASSERT_TRUE(WriteWholeFile(dangling, "picture"));
  EXPECT_FALSE(IsLink(dangling));
  EXPECT_EQ(Entries(outside.path()), QStringList{"victim.txt"});
}

TEST(WholeFile, EveryFailingStepKeepsTheOldFileAndSaysWhy) {
  QTemporaryDir dir;
  const QString path = dir.filePath("table.txt");
  const QString fresh = dir.filePath("new.txt");
  const QByteArray big(50000, 'n');
  ASSERT_TRUE(WriteBytes(path, "old table"));
  // Five steps times two errors give ten cases. Each must report the injected errno and its
  // strerror text, leave the old file intact, and create nothing.
  for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Close,
                         WriteStep::Rename}) {
    for (int error : {ENOSPC, EIO}) {
      SCOPED_TRACE(static_cast<int>(step));
      InjectedFailure failing(step, error);
      const WriteResult r = WriteWholeFile(path, big);
      EXPECT_FALSE(r);
      EXPECT_EQ(r.error, error);
      EXPECT_EQ(r.reason, QString::fromLocal8Bit(std::strerror(error)));
      EXPECT_EQ(ReadBytes(path), "old table");
      // A path that does not exist yet fails the same way and must not appear afterwards.
      EXPECT_FALSE(WriteWholeFile(fresh, big));
      EXPECT_EQ(Entries(dir.path()), QStringList{"table.txt"});  // no temporary left
    }
  }
  ASSERT_TRUE(WriteWholeFile(path, big));  // the injection is over
  EXPECT_EQ(ReadBytes(path), big);
}

TEST(WholeFile, AFullDiskKeepsTheOldFile) {
  qt_test::FullDisk disk;
  if (!disk.mounted)
    GTEST_SKIP() << "no tmpfs can be mounted here (the injected failures cover it)";
  const QString path = disk.Path("table.txt");
  ASSERT_TRUE(WriteWholeFile(path, "old table"));
  // Content larger than the mounted disk can hold fails with ENOSPC while the old file stays
  // readable.
  const WriteResult tooBig = WriteWholeFile(path, QByteArray(200000, 'n'));
  EXPECT_FALSE(tooBig);
  EXPECT_EQ(tooBig.error, ENOSPC);
  EXPECT_EQ(tooBig.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
  EXPECT_EQ(ReadBytes(path), "old table");

  // Once the disk is filled, even short content fails; only the ballast file and the old table
  // remain, with no temporary.
  ASSERT_TRUE(disk.Fill());
  EXPECT_FALSE(WriteWholeFile(path, "new table"));
  EXPECT_EQ(ReadBytes(path), "old table");
  EXPECT_EQ(Entries(disk.Path("")), QStringList({"ballast", "table.txt"}));
}

TEST(WholeFile, FoldersAndWriteProtectedFilesAreNotReplaced) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("busy.txt"));
  const WriteResult r = WriteWholeFile(dir.filePath("busy.txt"), "x");
  // A folder at the target path is refused with EISDIR and is left in place.
  EXPECT_EQ(r.error, EISDIR);
  EXPECT_TRUE(QFileInfo(dir.filePath("busy.txt")).isDir());
  // A missing parent folder gives ENOENT, and an empty path simply fails.
  EXPECT_EQ(WriteWholeFile(dir.filePath("no/such/folder/f.txt"), "x").error, ENOENT);
  EXPECT_FALSE(WriteWholeFile("", "x"));

  if (::geteuid() == 0) return;  // permissions do not bind the administrator
  const QString path = dir.filePath("locked.txt");
  ASSERT_TRUE(WriteBytes(path, "old"));
  // The folder itself is still writable, so a rename could replace the file, yet a read-only
  // target is refused with EACCES and keeps its content.
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
  EXPECT_EQ(WriteWholeFile(path, "new").error, EACCES);
  EXPECT_EQ(ReadBytes(path), "old");
}

}  // namespace
