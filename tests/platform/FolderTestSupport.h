// Shared by the work-folder tests: permissions and access lists set as a
// user would, ids nobody holds, and account databases a machine may lack.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/FolderWriters.h"
#include "platform/LanguageTable.h"
#include "platform/TempFolder.h"
#include "support/QtTestSupport.h"

namespace folder_test {

inline mode_t ModeOf(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

inline bool SetMode(const QString& path, mode_t mode) {
  return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

inline gid_t GroupOf(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_gid : 0;
}

// Gives the folder an access list, as setfacl does; the error, if any.
inline int SetAccessList(const QString& path, const QString& text) {
  acl_t acl = ::acl_from_text(text.toLatin1().constData());
  if (acl == nullptr) return errno;
  const int result = ::acl_set_file(QFile::encodeName(path).constData(), ACL_TYPE_ACCESS, acl);
  const int error = result == 0 ? 0 : errno;
  ::acl_free(acl);
  return error;
}

// A user id that no account of this machine holds, and a group id that no
// group holds and no account has for its own.
inline uid_t UnheldUserId() {
  uid_t uid = 54321;
  while (::getpwuid(uid) != nullptr) ++uid;
  return uid;
}

inline gid_t UnheldGroupId() {
  for (gid_t gid = 54321;; ++gid) {
    if (::getgrgid(gid) != nullptr) continue;
    bool primary = false;
    ::setpwent();
    while (const passwd* p = ::getpwent()) primary = primary || p->pw_gid == gid;
    ::endpwent();
    if (!primary) return gid;
  }
}

// What every group entry of an id lists, and every account of that primary
// group: the databases of a machine with set-ups this one may lack.
struct Databases : platform::AccountDatabase {
  std::vector<Account> accounts;
  std::vector<Group> groups;
  bool lookupFails = false, accountWalkFails = false, groupWalkFails = false;
  size_t walkedAccounts = SIZE_MAX, walkedGroups = SIZE_MAX;  // a walk that stops short
  template <typename T, typename Match>
  Found First(const std::vector<T>& all, Match match, T& found) const {
    if (lookupFails) return Found::Failed;
    for (const T& e : all) {
      if (!match(e)) continue;
      found = e;
      return Found::Yes;
    }
    return Found::No;
  }
  Found AccountOf(uid_t uid, Account& a) const override {
    return First(
        accounts, [uid](const Account& e) { return e.uid == uid; }, a);
  }
  Found AccountNamed(const QByteArray& name, Account& a) const override {
    return First(
        accounts, [&](const Account& e) { return e.name == name; }, a);
  }
  Found GroupOf(gid_t gid, Group& g) const override {
    return First(
        groups, [gid](const Group& e) { return e.gid == gid; }, g);
  }
  bool AllAccounts(std::vector<Account>& all) const override {
    all.assign(accounts.begin(), accounts.begin() + std::min(walkedAccounts, accounts.size()));
    return !accountWalkFails;
  }
  bool AllGroups(std::vector<Group>& all) const override {
    all.assign(groups.begin(), groups.begin() + std::min(walkedGroups, groups.size()));
    return !groupWalkFails;
  }
};

// A private temporary folder of the test's own (0700, the user's, like a
// runtime folder), the texts from the source tree and the system's databases.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    platform::SetResourceFolder(qt_test::SourceRoot());
    platform::SetAccountDatabase(nullptr);
  }
  void TearDown() override {
    platform::SetAccountDatabase(nullptr);
    platform::SetResourceFolder(QString());
  }
  QString Path(const QString& name) const { return temp_.filePath(name); }
  // Makes the private work folder "shared/torv" and returns its path; each
  // test then opens "shared" up as it needs.
  QString MakeWorkInShared() {
    const QString work = Path("shared") + "/torv";
    EXPECT_TRUE(QDir().mkdir(Path("shared")));
    EXPECT_TRUE(platform::MakePrivateFolder(work).ok());
    return work;
  }

  const uid_t me_ = ::geteuid();
  const uid_t other_ = ::geteuid() + 1;
  QTemporaryDir temp_;
};

}  // namespace folder_test
