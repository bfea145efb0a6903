// The way to the work folder: every folder a name of it is looked up in,
// through links too, must be one that nobody but root and the user may
// change, and nothing is made before the folders above are judged. What a
// refusal advises must be something the user can do, all of it at once.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/FolderTestSupport.h"
#include "platform/TempFolder.h"

using namespace platform;
using namespace folder_test;

namespace {

class FolderWayTest : public FolderTest {
 protected:
  // A folder anybody may write in and rename what is in it (no sticky bit).
  QString OpenFolder() {
    const QString open = Path("open");
    EXPECT_TRUE(QDir().mkpath(open));
    EXPECT_TRUE(SetMode(open, 0777));
    return QFileInfo(open).canonicalFilePath();
  }
};

// home/cache leads through a link that lies in an open folder: anyone may
// point that link elsewhere, so the folder holding it is judged as well,
// however many links lead there.
TEST_F(FolderWayTest, AFolderThatHoldsALinkOnTheWayIsJudged) {
  const QString open = OpenFolder(), home = Path("home");
  ASSERT_TRUE(QDir().mkpath(home + "/real"));
  // Two links: home/cache -> open/hop (relative) -> home/real (absolute).
  ASSERT_TRUE(QFile::link("../open/hop", home + "/cache"));
  ASSERT_TRUE(QFile::link(home + "/real", open + "/hop"));
  FolderCheck c = MakePrivateFolder(home + "/cache/torv");
  EXPECT_EQ(c.fault, FolderFault::UnsafeParent);
  EXPECT_EQ(c.parent, open);
  EXPECT_EQ(c.parentFault, ParentFault::OthersMayWrite);
  EXPECT_FALSE(QFileInfo::exists(home + "/real/torv"));  // nothing made
  ASSERT_TRUE(
      QDir().mkdir(home + "/real/torv", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  EXPECT_EQ(CheckPrivateFolder(home + "/cache/torv").parent, open);
  EXPECT_EQ(CheckPrivateFolder(home + "/real/torv").fault, FolderFault::None);
  // The system climbs from where a link leads, not from the link: up/.. is
  // the open folder.
  ASSERT_TRUE(QDir().mkdir(open + "/inside"));
  ASSERT_TRUE(QFile::link(open + "/inside", home + "/up"));
  ASSERT_TRUE(QDir().mkpath(open + "/beside/torv"));
  ASSERT_TRUE(SetMode(open + "/beside/torv", 0700));
  EXPECT_EQ(CheckPrivateFolder(home + "/up/../beside/torv").parent, open);

  // With the sticky bit nobody else may rename the user's link: safe.
  ASSERT_TRUE(SetMode(open, 01777));
  c = CheckPrivateFolder(home + "/cache/torv");
  EXPECT_TRUE(c.ok()) << PrivateFolderMessage(c).toStdString();
  // A link there of someone else's is theirs to change.
  if (me_ == 0) {
    ASSERT_EQ(::lchown(QFile::encodeName(open + "/hop").constData(), 4242, 4242), 0);
    c = CheckPrivateFolder(home + "/cache/torv");
    EXPECT_EQ(c.parentFault, ParentFault::ForeignOwner);
    EXPECT_EQ(c.parent, open + "/hop");
  }
  // A loop of links on the way ends the walk, with the system's words for it.
  ASSERT_TRUE(QFile::link(home + "/loop", home + "/loop"));
  c = MakePrivateFolder(home + "/loop/torv");
  EXPECT_EQ(c.parentFault, ParentFault::Unchecked);
  EXPECT_EQ(c.parentError, ELOOP);
}

// Where the folders above the work folder are missing, each is made only
// once the folder it goes into has been judged safe.
TEST_F(FolderWayTest, NothingIsMadeBeforeTheFoldersAboveItAreJudged) {
  const QString open = OpenFolder();
  SetCarpetaTemp(open + "/cache/deeper/torv");
  FolderCheck c = PrepareCarpetaTemp();
  EXPECT_EQ(c.fault, FolderFault::UnsafeParent);
  EXPECT_EQ(c.parent, open);
  EXPECT_FALSE(QFileInfo::exists(open + "/cache"));
  // The same where a link of the user's leads into the open folder.
  ASSERT_TRUE(QDir().mkdir(Path("home")));
  ASSERT_TRUE(QFile::link(open, Path("home/cache")));
  SetCarpetaTemp(Path("home/cache/deeper/torv"));
  EXPECT_EQ(PrepareCarpetaTemp().parent, open);
  EXPECT_EQ(QDir(open).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  // Below a folder of the user's they are all made, private.
  SetCarpetaTemp(Path("home/new/deeper/torv"));
  c = PrepareCarpetaTemp();
  EXPECT_TRUE(c.ok()) << PrivateFolderMessage(c).toStdString();
  for (const char* made : {"home/new", "home/new/deeper", "home/new/deeper/torv"})
    EXPECT_EQ(ModeOf(Path(made)), 0700u) << made;
  SetCarpetaTemp(QString());
}

// In a sticky folder (as /tmp) only the owner of a folder or link, or of
// the folder that holds it, may remove it: the user is told to keep the
// work folder elsewhere, and how.
TEST_F(FolderWayTest, WhatTheUserCannotRemoveIsNotLeftToThemToRemove) {
  const QString sticky = Path("tmp");
  ASSERT_TRUE(QDir().mkdir(sticky));
  ASSERT_TRUE(SetMode(sticky, 01777));
  ASSERT_TRUE(MakePrivateFolder(sticky + "/torv").ok());
  ASSERT_TRUE(QFile::link(sticky + "/torv", sticky + "/link"));
  // The folder and the link are someone else's to the user checked for.
  const QString elsewhere =
      "Close TORV and start it again with XDG_CACHE_HOME set to a folder of your own that "
      "only you may change";
  for (const char* name : {"torv", "link"}) {
    const FolderCheck c = CheckPrivateFolder(sticky + "/" + name, other_);
    const QString message = PrivateFolderMessage(c);
    EXPECT_TRUE(message.contains("\r\nOnly its owner or the administrator may remove it from " +
                                 sticky + ". " + elsewhere))
        << message.toStdString();
    EXPECT_FALSE(message.contains("Remove or rename")) << name;
  }
  // The user's own link there is the user's to remove.
  EXPECT_TRUE(PrivateFolderMessage(CheckPrivateFolder(sticky + "/link"))
                  .contains("\r\nRemove or rename it"));
  // Without the sticky bit, in a folder the user may write in, the user may.
  ASSERT_TRUE(SetMode(sticky, 0777));
  EXPECT_TRUE(PrivateFolderMessage(CheckPrivateFolder(sticky + "/torv", other_))
                  .contains("\r\nRemove or rename it"));
}

// Where the home folder's cache is the one refused, the example is another
// folder in the home folder.
TEST_F(FolderWayTest, KeepingTheWorkFolderElsewhereComesWithTheCommand) {
  const QString open = OpenFolder(), home = Path("home");
  ASSERT_TRUE(QDir().mkdir(home));
  ASSERT_TRUE(QDir().mkdir(open + "/cache"));
  ASSERT_TRUE(QFile::link(open + "/cache", home + "/.cache"));
  qt_test::EnvironmentValue homeValue("HOME", home.toLocal8Bit());
  qt_test::EnvironmentValue unset("XDG_CACHE_HOME", QByteArray());
  const QString again = PrivateFolderMessage(MakePrivateFolder(home + "/.cache/torv"));
  EXPECT_TRUE(again.contains("(for example: mkdir -p -m 700 " + home +
                             "/.torv && XDG_CACHE_HOME=" + home + "/.torv "))
      << again.toStdString();
}

// A folder above that others may write in both as anybody and through its
// group or access list: one command takes every right away.
TEST_F(FolderWayTest, EveryOtherWriterIsNamedAndWithdrawnAtOnce) {
  const QString shared = Path("shared"), work = MakeWorkInShared();
  ASSERT_TRUE(SetMode(shared, 0777));
  Databases db;
  db.accounts = {{"me", me_, GroupOf(shared)}, {"root", 0, 0}, {"ann", other_, 5000}};
  db.groups = {{"mine", GroupOf(shared), {"ann"}}, {"ann", 5000, {}}};
  if (me_ == 0) db.accounts.erase(db.accounts.begin());
  SetAccountDatabase(&db);
  FolderCheck c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::OthersMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      shared +
      " above it may be written by others without the sticky bit and by its group mine, which "
      "holds ann (its permissions are 0777).\r\nRun chmod go-w " +
      shared + ", then"))
      << PrivateFolderMessage(c).toStdString();

  // Anybody, and two entries of its access list that its mask lets write.
  const int set =
      SetAccessList(shared, QString("u::rwx,u:%1:rwx,g::r-x,g:5000:rwx,m::rwx,o::rwx").arg(other_));
  if (set == ENOTSUP || set == EOPNOTSUPP)
    GTEST_SKIP() << "the file system of the temporary folder keeps no access lists";
  ASSERT_EQ(set, 0);
  c = CheckPrivateFolder(work);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      " above it may be written by others without the sticky bit and by the user ann through "
      "its access list (u:ann) and by the group ann, which holds ann, through its access list "
      "(g:ann) (its permissions are 0777).\r\nRun chmod o-w " +
      shared + " && setfacl -x u:ann,g:ann " + shared + ", then"))
      << PrivateFolderMessage(c).toStdString();
}

// An id that no account or group holds today may be given to one tomorrow:
// an access-list entry or a folder's group of that id counts as others.
TEST_F(FolderWayTest, AnIdThatNobodyHoldsCountsAsSomeoneElse) {
  const QString shared = Path("shared"), work = MakeWorkInShared();
  const gid_t gid = UnheldGroupId();
  const uid_t uid = UnheldUserId();
  int set = SetAccessList(shared, QString("u::rwx,g::r-x,g:%1:rwx,m::rwx,o::r-x").arg(gid));
  if (set == ENOTSUP || set == EOPNOTSUPP)
    GTEST_SKIP() << "the file system of the temporary folder keeps no access lists";
  ASSERT_EQ(set, 0);
  FolderCheck c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::ListMayWrite);
  const QString id = QString::number(gid);
  EXPECT_TRUE(PrivateFolderMessage(c).contains("may be written by the group id " + id +
                                               ", which no group holds yet, through its access "
                                               "list (g:" +
                                               id + ").\r\nRun setfacl -x g:" + id + " " + shared))
      << PrivateFolderMessage(c).toStdString();
  set = SetAccessList(shared, QString("u::rwx,u:%1:rwx,g::r-x,m::rwx,o::r-x").arg(uid));
  ASSERT_EQ(set, 0);
  c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::ListMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      "may be written by the user id " + QString::number(uid) +
      ", which no account holds yet, through its access list (u:" + QString::number(uid) + ")"))
      << PrivateFolderMessage(c).toStdString();
  ASSERT_EQ(SetAccessList(shared, "u::rwx,g::r-x,o::r-x"), 0);
  if (me_ != 0) return;
  // The folder's own group, which only root can give it.
  ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 0, gid), 0);
  ASSERT_TRUE(SetMode(shared, 0775));
  c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::GroupMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains("may be written by its group id " + id +
                                               ", which no group holds yet (its permissions are "
                                               "0775).\r\nRun chmod g-w " +
                                               shared))
      << PrivateFolderMessage(c).toStdString();
}

}  // namespace
