// The user's private work folder: each user has a folder of their own, and a
// folder that is a link, another user's or open to others is refused, as is
// one that anybody but root and the user could swap.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/FolderTestSupport.h"
#include "platform/TempFolder.h"

using namespace platform;
using namespace folder_test;

namespace {

// The test's own temporary folder is itself 0700 and the user's: a runtime
// folder.
using PrivateFolderTest = FolderTest;

TEST_F(PrivateFolderTest, EachUserHasAFolderOfTheirOwnThatNobodyElseCanMakeFirst) {
  // The runtime folder serves only the user it belongs to, and only while
  // it is private; otherwise the user's own cache folder does.
  const QString runtime = temp_.path();
  const QString cache = Path("home/.cache");
  EXPECT_EQ(PrivateFolderFor(me_, runtime + "/", cache), runtime + "/torv");
  EXPECT_EQ(PrivateFolderFor(me_, "", cache + "/"), cache + "/torv");
  EXPECT_EQ(PrivateFolderFor(other_, runtime, "/home/other/.cache"), "/home/other/.cache/torv");
  ASSERT_TRUE(SetMode(runtime, 0755));
  EXPECT_EQ(PrivateFolderFor(me_, runtime, cache), cache + "/torv");
  ASSERT_TRUE(SetMode(runtime, 0700));
  ASSERT_TRUE(QFile::link(runtime, Path("runtime-link")));
  EXPECT_EQ(PrivateFolderFor(me_, Path("runtime-link"), cache), cache + "/torv");
  EXPECT_EQ(PrivateFolderFor(me_, "run/user", cache), cache + "/torv");

  // The program's own choice follows the environment.
  {
    qt_test::EnvironmentValue xdg("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    EXPECT_EQ(DefaultCarpetaTemp(), runtime + "/torv");
    SetCarpetaTemp(QString());
    EXPECT_EQ(CarpetaTemp(), runtime + "/torv");
    // Made on first use: private, and refused to anybody else.
    const FolderCheck made = PrepareCarpetaTemp();
    EXPECT_TRUE(made.ok()) << PrivateFolderMessage(made).toStdString();
    EXPECT_EQ(ModeOf(runtime + "/torv"), 0700u);
    EXPECT_EQ(CheckPrivateFolder(runtime + "/torv", other_).fault, FolderFault::ForeignOwner);
  }
  {
    // No runtime folder, and a home without a cache folder yet: both made
    // private, and the shared temporary folder is left alone.
    qt_test::EnvironmentValue xdg("XDG_RUNTIME_DIR", QByteArray());
    qt_test::EnvironmentValue home("HOME", Path("home").toLocal8Bit());
    qt_test::EnvironmentValue relative("XDG_CACHE_HOME", "relative/cache");
    ASSERT_TRUE(QDir().mkdir(Path("home")));
    EXPECT_EQ(DefaultCarpetaTemp(), cache + "/torv");
    const FolderCheck made = PrepareCarpetaTemp();
    EXPECT_TRUE(made.ok()) << PrivateFolderMessage(made).toStdString();
    EXPECT_EQ(ModeOf(cache), 0700u);
    EXPECT_EQ(ModeOf(cache + "/torv"), 0700u);
    qt_test::EnvironmentValue absolute("XDG_CACHE_HOME", Path("xdg-cache/").toLocal8Bit());
    EXPECT_EQ(DefaultCarpetaTemp(), Path("xdg-cache/torv"));
  }
  SetCarpetaTemp(Path("mine/"));
  EXPECT_EQ(CarpetaTemp(), Path("mine"));
  SetCarpetaTemp(QString());
}

TEST_F(PrivateFolderTest, OnlyARealFolderOfTheUsersOpenToNobodyElseIsAccepted) {
  const QString folder = Path("work");
  const FolderCheck made = MakePrivateFolder(folder);
  EXPECT_TRUE(made.ok());
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(PrivateFolderMessage(made), "");
  EXPECT_TRUE(MakePrivateFolder(folder).ok());  // there already: still fine

  // A link to a perfectly good folder is still a link.
  ASSERT_TRUE(QFile::link(folder, Path("link")));
  EXPECT_EQ(CheckPrivateFolder(Path("link")).fault, FolderFault::SymbolicLink);
  EXPECT_EQ(MakePrivateFolder(Path("link")).fault, FolderFault::SymbolicLink);
  ASSERT_TRUE(QFile::link(Path("nowhere"), Path("dangling")));
  EXPECT_EQ(MakePrivateFolder(Path("dangling")).fault, FolderFault::SymbolicLink);
  EXPECT_FALSE(QFileInfo::exists(Path("nowhere")));

  ASSERT_TRUE(qt_test::WriteBytes(Path("file"), "x"));
  EXPECT_EQ(MakePrivateFolder(Path("file")).fault, FolderFault::NotAFolder);

  // Opened to others: refused, and left as found.
  for (mode_t mode : {0777, 0755, 0770, 0701, 01700, 0500}) {
    ASSERT_TRUE(SetMode(folder, mode));
    const FolderCheck c = MakePrivateFolder(folder);
    EXPECT_EQ(c.fault, FolderFault::OpenToOthers) << std::oct << mode;
    EXPECT_EQ(c.reason, QString("0%1").arg(mode, 3, 8, QChar('0')));
    EXPECT_EQ(ModeOf(folder), mode);
  }
  ASSERT_TRUE(SetMode(folder, 0777));
  EXPECT_EQ(PrivateFolderMessage(CheckPrivateFolder(folder)),
            "Nothing was written: the private work folder cannot be used:\r\n" + folder +
                "\r\nOther users may use it: its permissions are 0777; they must be 0700 "
                "(rwx------).\r\nMake it private (chmod 700 " +
                folder + "), or remove it and let the next report make it again.");
  ASSERT_TRUE(SetMode(folder, 0700));

  // Another user's folder, faked by the owner asked for (who may not write
  // in the folder that holds it), and a real one where the administrator can
  // give it away.
  const FolderCheck foreign = CheckPrivateFolder(folder, other_);
  EXPECT_EQ(foreign.fault, FolderFault::ForeignOwner);
  EXPECT_TRUE(PrivateFolderMessage(foreign).contains(
      folder +
      "\r\nIt belongs to another user.\r\nOnly its owner or the administrator may remove "
      "it from " +
      temp_.path() + "."));
  if (me_ == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 4242, 4242), 0);
    const FolderCheck c = MakePrivateFolder(folder);
    EXPECT_EQ(c.fault, FolderFault::ForeignOwner);
    EXPECT_TRUE(
        PrivateFolderMessage(c).contains("\r\nIt belongs to another user.\r\nRemove or "
                                         "rename it"));
  }

  const FolderCheck missing = MakePrivateFolder(Path("no/such"));
  EXPECT_EQ(missing.fault, FolderFault::Missing);
  EXPECT_TRUE(PrivateFolderMessage(missing).contains(
      "\r\nIt does not exist and cannot be made: No such file or directory\r\nCheck that the "
      "folder above it exists"));
  EXPECT_EQ(MakePrivateFolder("").fault, FolderFault::Missing);
  // A folder above that cannot be made gives its own cause.
  SetCarpetaTemp(Path("file/cache/torv"));
  EXPECT_TRUE(PrivateFolderMessage(PrepareCarpetaTemp())
                  .contains("cannot be made: " + Path("file") + ": Not a directory\r\n"));
  if (me_ != 0) {
    ASSERT_TRUE(SetMode(folder, 0500));
    SetCarpetaTemp(folder + "/cache/torv");
    EXPECT_TRUE(PrivateFolderMessage(PrepareCarpetaTemp()).contains(": Permission denied\r\n"));
    ASSERT_TRUE(SetMode(folder, 0700));
  }
  SetCarpetaTemp(QString());
  EXPECT_EQ(PrivateFolderMessage(CheckPrivateFolder(Path("link"))),
            "Nothing was written: the private work folder cannot be used:\r\n" + Path("link") +
                "\r\nIt is a symbolic link, not a folder of its own.\r\nRemove or rename it "
                "(someone else may have put it there); the next report makes the folder again, "
                "private to you.");
}

// A folder above that others may change would let them swap the work
// folder after it was checked: a co-user's open folder, or one of theirs.
TEST_F(PrivateFolderTest, EveryFolderAboveMustBeTheUsersOrTheAdministratorsAndSafe) {
  const QString shared = Path("shared");
  ASSERT_TRUE(QDir().mkpath(shared + "/cache"));
  ASSERT_TRUE(MakePrivateFolder(shared + "/cache/torv").ok());
  for (mode_t mode : {0777, 0757}) {
    ASSERT_TRUE(SetMode(shared, mode));
    const FolderCheck c = MakePrivateFolder(shared + "/cache/torv");
    EXPECT_EQ(c.fault, FolderFault::UnsafeParent) << std::oct << mode;
    EXPECT_EQ(c.parent, shared);
  }
  EXPECT_EQ(MakePrivateFolder(shared + "/cache/new").fault, FolderFault::UnsafeParent);
  EXPECT_FALSE(QFileInfo::exists(shared + "/cache/new"));  // nothing made there
  ASSERT_TRUE(SetMode(shared, 01777));  // sticky, as /tmp: nobody may rename what is not theirs
  EXPECT_TRUE(CheckPrivateFolder(shared + "/cache/torv").ok());
  // Reached through a link: where it leads is checked as well.
  ASSERT_TRUE(SetMode(shared, 0777));
  ASSERT_TRUE(QFile::link(shared + "/cache", Path("cache-link")));
  EXPECT_EQ(CheckPrivateFolder(Path("cache-link/torv")).parent, shared);
  ASSERT_TRUE(SetMode(shared, 0777));
  qt_test::EnvironmentValue home("HOME", Path("home").toLocal8Bit());
  const QString message =
      PrivateFolderMessage(CheckPrivateFolder(shared + "/cache/torv"), FolderUse::UpdateCheck);
  EXPECT_EQ(message, "Nothing was written: the private work folder cannot be used:\r\n" + shared +
                         "/cache/torv\r\nOther users could swap it for another folder: " + shared +
                         " above it may be written by others without the sticky bit (its "
                         "permissions are 0777).\r\nRun chmod o-w " +
                         shared +
                         ", then check for updates again; or close TORV and start it again with "
                         "XDG_CACHE_HOME set to a folder of your own that only you may change "
                         "(for example: mkdir -p -m 700 " +
                         Path("home/.cache") + " && XDG_CACHE_HOME=" + Path("home/.cache") + " " +
                         QCoreApplication::applicationFilePath() + ").");
  ASSERT_TRUE(SetMode(shared, 0755));
  if (me_ == 0) {
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 4242, 4242), 0);
    const FolderCheck c = CheckPrivateFolder(shared + "/cache/torv");
    EXPECT_EQ(c.parentFault, ParentFault::ForeignOwner);
    EXPECT_TRUE(PrivateFolderMessage(c).contains(shared + " above it belongs to another user."));
  }
  // What makes the folder again is the command that met it.
  ASSERT_TRUE(SetMode(shared + "/cache/torv", 0755));
  EXPECT_TRUE(
      PrivateFolderMessage(CheckPrivateFolder(shared + "/cache/torv"), FolderUse::UpdateCheck)
          .endsWith("or remove it and let the next update check make it again."));
}

// An account of this machine other than root and the user whose primary
// group bears its name and lists nobody: a user with a group of their own.
bool AccountWithOwnGroup(uid_t me, passwd& found, QString& groupName) {
  ::setpwent();
  bool any = false;
  while (const passwd* p = ::getpwent()) {
    const group* g = ::getgrgid(p->pw_gid);
    if (p->pw_uid == 0 || p->pw_uid == me || p->pw_gid == 0 || p->pw_gid == ::getegid() ||
        g == nullptr || g->gr_mem[0] != nullptr || std::strcmp(g->gr_name, p->pw_name) != 0)
      continue;
    found = *p;
    groupName = QString::fromLocal8Bit(g->gr_name);
    any = true;
    break;
  }
  ::endpwent();
  return any;
}

// Only root and the user may write in a folder above, whether through its
// mode, its group or an entry of its access list; with a list the group bits
// are its mask. The system's own account lookups decide.
TEST_F(PrivateFolderTest, NobodyButRootAndTheUserMayWriteInAFolderAbove) {
  const QString shared = Path("shared"), work = MakeWorkInShared();
  const passwd* me = ::getpwuid(me_);
  const group* mine = ::getgrgid(GroupOf(shared));
  if (me == nullptr || mine == nullptr || (me_ != 0 && std::strcmp(me->pw_name, mine->gr_name)))
    GTEST_SKIP() << "the user has no group of their own on this machine";
  // The user's own group (umask 002) lets nobody else write.
  ASSERT_TRUE(SetMode(shared, 0775));
  EXPECT_TRUE(CheckPrivateFolder(work).ok())
      << PrivateFolderMessage(CheckPrivateFolder(work)).toStdString();

  passwd other;
  QString otherGroup;
  if (!AccountWithOwnGroup(me_, other, otherGroup))
    GTEST_SKIP() << "this machine has no account with a group of its own but root and the user";
  const QString otherName = QString::fromLocal8Bit(other.pw_name);
  // What `setfacl -m u:<other>:rwx` gives a folder of the user's, no root
  // needed: drwxrwxr-x+.
  ASSERT_TRUE(SetMode(shared, 0755));
  const QString rest = "g::r-x,o::r-x,";
  int set = SetAccessList(shared, rest + QString("u::rwx,u:%1:rwx,m::rwx").arg(other.pw_uid));
  if (set == ENOTSUP || set == EOPNOTSUPP)
    GTEST_SKIP() << "the file system of the temporary folder keeps no access lists";
  ASSERT_EQ(set, 0) << std::strerror(set);
  ASSERT_EQ(ModeOf(shared), 0775u);
  FolderCheck c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::ListMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      shared + " above it may be written by the user " + otherName +
      " through its access list (u:" + otherName + ").\r\nRun setfacl -x u:" + otherName + " " +
      shared +
      ", then make the report again; or close TORV and start it again with XDG_CACHE_HOME set "
      "to a folder of your own that only you may change"))
      << PrivateFolderMessage(c).toStdString();
  // Outside the mask, or for root or the user, an entry lets nobody else in.
  ASSERT_EQ(SetAccessList(shared, rest + QString("u::rwx,u:%1:rwx,m::r-x").arg(other.pw_uid)), 0);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
  ASSERT_EQ(SetAccessList(shared, rest + QString("u::rwx,u:%1:rwx,u:0:rwx,m::rwx").arg(me_)), 0);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
  // The user's own group, and another's through the list.
  set = SetAccessList(shared, QString("u::rwx,g::rwx,g:%1:rwx,m::rwx,o::r-x").arg(other.pw_gid));
  ASSERT_EQ(set, 0);
  c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::ListMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      "may be written by the group " + otherGroup + ", which holds " + otherName +
      ", through its access list (g:" + otherGroup + ").\r\nRun setfacl -x g:" + otherGroup))
      << PrivateFolderMessage(c).toStdString();
  ASSERT_EQ(SetAccessList(shared, "u::rwx,g::rwx,o::r-x"), 0);

  if (me_ != 0) return;
  // Set-ups only root can make. Root's folder whose group is another user's
  // own lets that user write: not safe for root's work folder, safe for
  // that user's.
  const QByteArray sharedName = QFile::encodeName(shared);
  const auto owners = [&](uid_t uid, gid_t gid) {
    return ::chown(sharedName.constData(), uid, gid) == 0 && SetMode(shared, 0775);
  };
  ASSERT_TRUE(owners(0, other.pw_gid));
  c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::GroupMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      shared + " above it may be written by its group " + otherGroup + ", which holds " +
      otherName + " (its permissions are 0775).\r\nRun chmod g-w " + shared))
      << PrivateFolderMessage(c).toStdString();
  // With a list, what the group may do is its own entry, not the mask.
  ASSERT_EQ(SetAccessList(shared, "u::rwx,u:0:rwx,g::r-x,m::rwx,o::r-x"), 0);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
  ASSERT_EQ(SetAccessList(shared, "u::rwx,g::rwx,o::r-x"), 0);
  ASSERT_EQ(::chown(QFile::encodeName(work).constData(), other.pw_uid, other.pw_gid), 0);
  EXPECT_TRUE(CheckPrivateFolder(work, other.pw_uid).ok());
  // The other user's folder whose group is root's.
  ASSERT_TRUE(owners(other.pw_uid, 0));
  EXPECT_TRUE(CheckPrivateFolder(work, other.pw_uid).ok());
  // A group that lists another account; for a user who does not own the
  // folder the advice is the administrator's to follow.
  ASSERT_TRUE(owners(0, 0));
  ASSERT_EQ(
      SetAccessList(shared, QString("u::rwx,g::r-x,g:%1:rwx,m::rwx,o::r-x").arg(other.pw_gid)), 0);
  ASSERT_EQ(::chown(QFile::encodeName(work).constData(), 4242, 4242), 0);
  c = CheckPrivateFolder(work, 4242);
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      "\r\nAsk the administrator to run setfacl -x g:" + otherGroup + " " + shared))
      << PrivateFolderMessage(c).toStdString();
}

// A second group of the same id (groupadd -o) lets its members write as
// much as the first; databases that cannot be read in full count as
// letting anybody write.
TEST_F(PrivateFolderTest, EveryGroupOfTheIdAndEveryAccountOfItCount) {
  const QString shared = Path("shared"), work = MakeWorkInShared();
  ASSERT_TRUE(SetMode(shared, 0775));
  const gid_t mine = GroupOf(shared);
  Databases alone;
  alone.accounts = {{"me", me_, mine}, {"root", 0, 0}, {"ann", other_, 5000}};
  alone.groups = {{"mine", mine, {"me", "gone"}}, {"ann", 5000, {}}};
  Databases db = alone;
  SetAccountDatabase(&db);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
  db.groups.push_back({"dup", mine, {"ann"}});
  FolderCheck c = CheckPrivateFolder(work);
  EXPECT_EQ(c.parentFault, ParentFault::GroupMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(c).contains("its group mine, which holds ann (its"));

  const std::vector<std::function<void(Databases&)>> unknown = {
      [](Databases& d) { d.lookupFails = true; }, [](Databases& d) { d.accountWalkFails = true; },
      [](Databases& d) { d.groupWalkFails = true; },
      [](Databases& d) { d.walkedGroups = 0; },     // never met the group the lookup found
      [](Databases& d) { d.walkedAccounts = 0; }};  // nor the user
  for (size_t i = 0; i < unknown.size(); ++i) {
    db = alone;
    unknown[i](db);
    c = CheckPrivateFolder(work);
    EXPECT_EQ(c.parentFault, ParentFault::WritersUnknown) << i;
  }
  EXPECT_TRUE(PrivateFolderMessage(c).contains(
      "may be written by the group mine, whose accounts cannot all be read.\r\nRun chmod g-w "));
  db = alone;
  db.accounts.push_back({"bob", other_ + 1, mine});
  EXPECT_EQ(CheckPrivateFolder(work).writers.front().member, "bob");
}

// The same on this machine, where a later group of an id lists an account.
TEST_F(PrivateFolderTest, ASecondGroupOfTheIdOnThisMachineCounts) {
  const QString shared = Path("shared"), work = MakeWorkInShared();
  std::vector<gid_t> seen;
  ::setgrent();
  const group* later = nullptr;
  while ((later = ::getgrent()) != nullptr) {
    const bool again = std::find(seen.begin(), seen.end(), later->gr_gid) != seen.end();
    if (again && later->gr_mem[0] != nullptr && ::getpwnam(later->gr_mem[0]) != nullptr) break;
    seen.push_back(later->gr_gid);
  }
  const gid_t duplicate = later != nullptr ? later->gr_gid : 0;
  ::endgrent();
  if (later == nullptr || me_ != 0)
    GTEST_SKIP() << "no second group of an id lists an account here (groupadd -o), or not root";
  // The user whose own group it is, where there is one.
  uid_t user = 4242;
  for (::setpwent(); const passwd* p = ::getpwent();)
    if (p->pw_gid == duplicate && p->pw_uid != 0) user = p->pw_uid;
  ::endpwent();
  ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 0, duplicate), 0);
  ASSERT_TRUE(SetMode(shared, 0775));
  ASSERT_EQ(::chown(QFile::encodeName(work).constData(), user, user), 0);
  EXPECT_EQ(CheckPrivateFolder(work, user).parentFault, ParentFault::GroupMayWrite);
}

TEST_F(PrivateFolderTest, WithoutItsTextsTheRuleRefusesTheSameFolders) {
  QTemporaryDir bare;
  SetResourceFolder(bare.path());
  const QString shared = Path("shared"), work = MakeWorkInShared();
  ASSERT_TRUE(SetMode(shared, 0777));
  EXPECT_EQ(CheckPrivateFolder(work).parentFault, ParentFault::OthersMayWrite);
  EXPECT_TRUE(PrivateFolderMessage(CheckPrivateFolder(work)).contains(work));
  EXPECT_EQ(PlatformText("WriterOthers"), "");
  ASSERT_TRUE(SetMode(shared, 0757));
  EXPECT_EQ(MakePrivateFolder(shared + "/new").parentFault, ParentFault::OthersMayWrite);
  SetResourceFolder(qt_test::SourceRoot());
  EXPECT_NE(PlatformText("WriterOthers"), "");
}

}  // namespace
