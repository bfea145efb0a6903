// Who may write in a folder above the work folder is known only from whole
// walks of the account and group databases. A walk or a lookup that breaks
// off, as a directory service can, leaves the writers unknown: the system's
// calls are cut short under the databases, so that their own handling runs.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

#include <QDir>
#include <cerrno>
#include <functional>
#include <string>

#include "platform/FolderTestSupport.h"
#include "platform/TempFolder.h"

using namespace platform;
using namespace folder_test;

namespace {

// How the system's calls are cut: entries given before a walk breaks off
// (or its real end), and the error it breaks off or ends with.
int entriesLeft = 0;
int breakError = 0;

int GroupsBreakingOff(group* entry, char* room, size_t size, group** found) {
  if (entriesLeft-- > 0)
    if (const int error = ::getgrent_r(entry, room, size, found); error != ENOENT) return error;
  *found = nullptr;
  return breakError;
}

int AccountsBreakingOff(passwd* entry, char* room, size_t size, passwd** found) {
  if (entriesLeft-- > 0)
    if (const int error = ::getpwent_r(entry, room, size, found); error != ENOENT) return error;
  *found = nullptr;
  return breakError;
}

// Room is never enough, as for an entry larger than any room given.
int GroupsTooLarge(group*, char*, size_t, group** found) {
  *found = nullptr;
  return ERANGE;
}

// Asks for more room than the first given, then goes on as the system does.
int GroupsNeedingRoom(group* entry, char* room, size_t size, group** found) {
  *found = nullptr;
  return size < 65536 ? ERANGE : ::getgrent_r(entry, room, size, found);
}

int GroupLookupFails(gid_t, group*, char*, size_t, group** found) {
  *found = nullptr;
  return EIO;
}

int AccountLookupFails(uid_t, passwd*, char*, size_t, passwd** found) {
  *found = nullptr;
  return EIO;
}

// "No such group" said with an error number, as some sources do.
int NoSuchGroup(gid_t, group*, char*, size_t, group** found) {
  *found = nullptr;
  return ESRCH;
}

class AccountWalkTest : public FolderTest {
 protected:
  void TearDown() override {
    SetAccountCalls(AccountCalls{});
    FolderTest::TearDown();
  }
};

TEST_F(AccountWalkTest, AWalkOrLookupThatBreaksOffLeavesTheWritersUnknown) {
  // The user's own group may write in the folder above; on this machine it
  // holds nobody else, which only whole walks can tell.
  const QString shared = Path("shared"), work = MakeWorkInShared();
  ASSERT_TRUE(SetMode(shared, 0775));
  const FolderCheck whole = CheckPrivateFolder(work);
  if (!whole.ok())
    GTEST_SKIP() << "the user's group holds another account on this machine: "
                 << PrivateFolderMessage(whole).toStdString();

  struct Cut {
    const char* what;
    std::function<void(AccountCalls&)> cut;
  };
  // Broken off after the first entry, where root's usually comes: the
  // lookups find what the walk gave, so only its error tells it was cut.
  const std::vector<Cut> cuts = {
      {"group walk broken off after one entry",
       [](AccountCalls& c) {
         c.nextGroup = GroupsBreakingOff;
         entriesLeft = 1;
       }},
      {"account walk broken off after one entry",
       [](AccountCalls& c) {
         c.nextAccount = AccountsBreakingOff;
         entriesLeft = 1;
       }},
      {"a group too large for any room", [](AccountCalls& c) { c.nextGroup = GroupsTooLarge; }},
      {"group lookup failing", [](AccountCalls& c) { c.groupOf = GroupLookupFails; }},
      {"account lookup failing", [](AccountCalls& c) { c.accountOf = AccountLookupFails; }},
  };
  for (const int error : {EIO, EAGAIN, ENOMEM}) {
    for (const Cut& cut : cuts) {
      AccountCalls calls;
      entriesLeft = 0;
      breakError = error;
      cut.cut(calls);
      SetAccountCalls(calls);
      const FolderCheck c = CheckPrivateFolder(work);
      EXPECT_EQ(c.parentFault, ParentFault::WritersUnknown) << cut.what << ", " << error;
      EXPECT_TRUE(
          PrivateFolderMessage(c).contains(", whose accounts cannot all be read.\r\nRun "
                                           "chmod g-w " +
                                           shared))
          << cut.what;
    }
  }

  // The end of a walk said either way, more room asked for, and "no such
  // entry" said with an error number are no breaks.
  for (const int end : {ENOENT, 0}) {
    AccountCalls calls;
    calls.nextGroup = GroupsBreakingOff;
    calls.nextAccount = AccountsBreakingOff;
    entriesLeft = 1 << 30;
    breakError = end;
    SetAccountCalls(calls);
    EXPECT_TRUE(CheckPrivateFolder(work).ok()) << end;
  }
  AccountCalls calls;
  calls.nextGroup = GroupsNeedingRoom;
  SetAccountCalls(calls);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
  calls = AccountCalls{};
  calls.groupOf = NoSuchGroup;
  SetAccountCalls(calls);
  EXPECT_TRUE(CheckPrivateFolder(work).ok());
}

}  // namespace
