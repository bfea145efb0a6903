// Who may write in a folder besides the administrator and one user: its
// group's accounts, anybody, and the entries of its access list. A folder
// above the work folder that lets anyone else write could have the work
// folder swapped under the program.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

namespace platform {

// Someone besides root and the user who may write in a folder, and how.
struct OtherWriter {
  enum class Kind {
    Nobody,      // only root and the user
    Unreadable,  // the access list or an account walk cannot be read: unsafe all the same
    Everybody,   // anybody, without the sticky bit
    Group,       // an account of the folder's own group
    ListedUser,  // a user entry of its access list
    ListedGroup  // an account of a group entry of its access list
  };
  Kind kind = Kind::Nobody;
  QString group;   // the group that lets them write, by name (by number without one)
  QString member;  // an account of it other than root and the user
  QString entry;   // the access-list entry, as setfacl names it ("u:nobody", "g:staff")
  int error = 0;   // the system's error for Unreadable; 0 when an account walk fell short
  // The id is no account's or group's yet: whoever is given it later may write.
  bool unheld = false;
  bool nobody() const { return kind == Kind::Nobody; }
};

// Everyone besides root and `user` who may write in the folder at `path`,
// whose lstat() is `st`: anybody first, then each entry of its access list
// that lets someone else write (the group's own entry without a list);
// empty when nobody may. Its owner is taken to be root or `user`, and the
// sticky bit to be checked by the caller.
std::vector<OtherWriter> FindOtherWriters(const QByteArray& path, const struct stat& st,
                                          uid_t user);

// The account and group databases as the rule above reads them: the
// system's, or a test's set-up the machine cannot make.
class AccountDatabase {
 public:
  struct Account {
    QByteArray name;
    uid_t uid = 0;
    gid_t group = 0;  // the primary group
  };
  struct Group {
    QByteArray name;
    gid_t gid = 0;
    QList<QByteArray> members;  // the names it lists
  };
  enum class Found { Yes, No, Failed };

  virtual ~AccountDatabase() = default;
  virtual Found AccountOf(uid_t uid, Account& account) const = 0;
  virtual Found AccountNamed(const QByteArray& name, Account& account) const = 0;
  // The first group entry that carries the id, as a lookup by id gives it.
  virtual Found GroupOf(gid_t gid, Group& group) const = 0;
  // Every entry, from one walk of the database; false when the walk fails.
  virtual bool AllAccounts(std::vector<Account>& accounts) const = 0;
  virtual bool AllGroups(std::vector<Group>& groups) const = 0;
};
// nullptr gives the system's databases back.
void SetAccountDatabase(const AccountDatabase* accounts);

// The system calls under the system's databases. A test replaces one to
// make a lookup or a walk fail as a directory service can, while the
// databases' own handling of it runs.
struct AccountCalls {
  int (*accountOf)(uid_t, passwd*, char*, size_t, passwd**) = ::getpwuid_r;
  int (*accountNamed)(const char*, passwd*, char*, size_t, passwd**) = ::getpwnam_r;
  int (*groupOf)(gid_t, group*, char*, size_t, group**) = ::getgrgid_r;
  void (*startAccounts)() = ::setpwent;
  int (*nextAccount)(passwd*, char*, size_t, passwd**) = ::getpwent_r;
  void (*endAccounts)() = ::endpwent;
  void (*startGroups)() = ::setgrent;
  int (*nextGroup)(group*, char*, size_t, group**) = ::getgrent_r;
  void (*endGroups)() = ::endgrent;
};
// AccountCalls{} gives the system's calls back.
void SetAccountCalls(const AccountCalls& calls);

}  // namespace platform
