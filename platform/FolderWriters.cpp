#include "platform/FolderWriters.h"

#include <acl/libacl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/acl.h>

#include <cerrno>
#include <mutex>

namespace platform {

namespace {

using Found = AccountDatabase::Found;

// Room for one entry of the account or group database; more is asked for
// when an entry does not fit.
constexpr size_t kEntryRoom = 16384;
constexpr size_t kMostEntryRoom = size_t{1} << 24;

AccountDatabase::Account AccountFrom(const passwd& e) {
  return {QByteArray(e.pw_name), e.pw_uid, e.pw_gid};
}

AccountDatabase::Group GroupFrom(const group& e) {
  AccountDatabase::Group g{QByteArray(e.gr_name), e.gr_gid, {}};
  for (char** member = e.gr_mem; member != nullptr && *member != nullptr; ++member)
    g.members << QByteArray(*member);
  return g;
}

// Runs a reentrant lookup with more room while its entry does not fit, and
// converts the entry found while its strings still live.
template <typename Entry, typename Result, typename Lookup, typename Convert>
Found LookUp(Lookup lookup, Convert convert, Result& result) {
  for (std::vector<char> room(kEntryRoom); room.size() <= kMostEntryRoom;
       room.resize(room.size() * 2)) {
    Entry entry;
    Entry* found = nullptr;
    const int error = lookup(&entry, room.data(), room.size(), &found);
    if (error == ERANGE) continue;
    // Some sources say "no such entry" with one of these instead of 0.
    if (found == nullptr && (error == 0 || error == ENOENT || error == ESRCH)) return Found::No;
    if (error != 0 || found == nullptr) return Found::Failed;
    result = convert(entry);
    return Found::Yes;
  }
  return Found::Failed;
}

// Walks a whole database with its reentrant next-entry call; false when the
// walk fails before its end.
template <typename Entry, typename Result, typename Next, typename Convert>
bool Walk(void (*start)(), void (*end)(), Next next, Convert convert, std::vector<Result>& all) {
  // The walk's position is shared by the whole process.
  static std::mutex walking;
  const std::lock_guard<std::mutex> lock(walking);
  all.clear();
  std::vector<char> room(kEntryRoom);
  start();
  bool complete = false;
  for (;;) {
    Entry entry;
    Entry* found = nullptr;
    const int error = next(&entry, room.data(), room.size(), &found);
    if (error == ERANGE && room.size() < kMostEntryRoom) {
      room.resize(room.size() * 2);  // the same entry comes again
      continue;
    }
    if (error == ENOENT || (error == 0 && found == nullptr)) {
      complete = true;
      break;
    }
    if (error != 0) break;
    all.push_back(convert(entry));
  }
  end();
  return complete;
}

AccountCalls& Calls() {
  static AccountCalls calls;
  return calls;
}

class SystemAccountDatabase : public AccountDatabase {
 public:
  Found AccountOf(uid_t uid, Account& account) const override {
    return LookUp<passwd>(
        [uid](passwd* e, char* room, size_t size, passwd** found) {
          return Calls().accountOf(uid, e, room, size, found);
        },
        AccountFrom, account);
  }
  Found AccountNamed(const QByteArray& name, Account& account) const override {
    return LookUp<passwd>(
        [&name](passwd* e, char* room, size_t size, passwd** found) {
          return Calls().accountNamed(name.constData(), e, room, size, found);
        },
        AccountFrom, account);
  }
  Found GroupOf(gid_t gid, Group& g) const override {
    return LookUp<group>(
        [gid](group* e, char* room, size_t size, group** found) {
          return Calls().groupOf(gid, e, room, size, found);
        },
        GroupFrom, g);
  }
  bool AllAccounts(std::vector<Account>& accounts) const override {
    const AccountCalls& c = Calls();
    return Walk<passwd>(c.startAccounts, c.endAccounts, c.nextAccount, AccountFrom, accounts);
  }
  bool AllGroups(std::vector<Group>& groups) const override {
    const AccountCalls& c = Calls();
    return Walk<group>(c.startGroups, c.endGroups, c.nextGroup, GroupFrom, groups);
  }
};

const AccountDatabase*& ChosenAccounts() {
  static const AccountDatabase* accounts = nullptr;
  return accounts;
}

const AccountDatabase& Accounts() {
  static const SystemAccountDatabase system;
  return ChosenAccounts() != nullptr ? *ChosenAccounts() : system;
}

bool Permitted(uid_t uid, uid_t user) {
  return uid == 0 || uid == user;
}

QString NameOfGroup(const AccountDatabase& db, gid_t gid) {
  AccountDatabase::Group g;
  return db.GroupOf(gid, g) == Found::Yes ? QString::fromLocal8Bit(g.name) : QString::number(gid);
}

enum class Members { OnlyPermitted, Other, Unknown, Unheld };

// Whether anybody but root and `user` is in the group: the members every
// entry of that id lists (a second entry may carry the same id) and the
// accounts whose primary group it is. `other` gets one who is. An id that
// no group carries and no account has for its own is Unheld: a group or an
// account made later may get it.
Members GroupMembers(const AccountDatabase& db, gid_t gid, uid_t user, QString& other) {
  AccountDatabase::Group direct;
  const Found lookedUp = db.GroupOf(gid, direct);
  std::vector<AccountDatabase::Group> groups;
  if (lookedUp == Found::Failed || !db.AllGroups(groups)) return Members::Unknown;
  // A walk that leaves out what a lookup finds (a directory service that
  // lists only some entries) cannot tell whether there are more.
  bool directMet = lookedUp == Found::No;
  bool held = lookedUp == Found::Yes;
  QList<QByteArray> listed;
  for (const AccountDatabase::Group& g : groups) {
    if (g.gid != gid) continue;
    listed += g.members;
    held = true;
    directMet = directMet || g.name == direct.name;
  }
  if (!directMet) return Members::Unknown;
  for (const QByteArray& name : listed) {
    AccountDatabase::Account a;
    const Found found = db.AccountNamed(name, a);
    if (found == Found::Failed) return Members::Unknown;
    // A name left behind by an account removed since lets nobody write.
    if (found == Found::Yes && !Permitted(a.uid, user)) {
      other = QString::fromLocal8Bit(name);
      return Members::Other;
    }
  }
  std::vector<AccountDatabase::Account> accounts;
  if (!db.AllAccounts(accounts)) return Members::Unknown;
  for (const AccountDatabase::Account& a : accounts) {
    held = held || a.group == gid;
    if (a.group == gid && !Permitted(a.uid, user)) {
      other = QString::fromLocal8Bit(a.name);
      return Members::Other;
    }
  }
  // The same doubt for the accounts: root and the user must be met.
  for (const uid_t uid : {uid_t{0}, user}) {
    AccountDatabase::Account a;
    const Found found = db.AccountOf(uid, a);
    if (found == Found::Failed) return Members::Unknown;
    bool met = found == Found::No;
    for (const AccountDatabase::Account& walked : accounts) met = met || walked.uid == uid;
    if (!met) return Members::Unknown;
  }
  return held ? Members::OnlyPermitted : Members::Unheld;
}

struct ListEntry {
  acl_tag_t tag = ACL_UNDEFINED_TAG;
  id_t id = ACL_UNDEFINED_ID;  // named users and groups
  bool write = false;
};

// The entries of the folder's access list; false with errno set when it
// cannot be read (ENOTSUP where the file system keeps none).
bool ReadAccessList(const QByteArray& path, std::vector<ListEntry>& entries) {
  acl_t acl = ::acl_get_file(path.constData(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return false;
  acl_entry_t e;
  int more = ::acl_get_entry(acl, ACL_FIRST_ENTRY, &e);
  for (; more == 1; more = ::acl_get_entry(acl, ACL_NEXT_ENTRY, &e)) {
    ListEntry entry;
    acl_permset_t permissions;
    if (::acl_get_tag_type(e, &entry.tag) != 0 || ::acl_get_permset(e, &permissions) != 0) {
      more = -1;
      break;
    }
    const int write = ::acl_get_perm(permissions, ACL_WRITE);
    if (write < 0) {
      more = -1;
      break;
    }
    entry.write = write == 1;
    if (entry.tag == ACL_USER || entry.tag == ACL_GROUP) {
      void* qualifier = ::acl_get_qualifier(e);
      if (qualifier == nullptr) {
        more = -1;
        break;
      }
      entry.id =
          entry.tag == ACL_USER ? *static_cast<uid_t*>(qualifier) : *static_cast<gid_t*>(qualifier);
      ::acl_free(qualifier);
    }
    entries.push_back(entry);
  }
  const int error = errno;
  ::acl_free(acl);
  errno = error;
  return more == 0;
}

}  // namespace

void SetAccountDatabase(const AccountDatabase* accounts) {
  ChosenAccounts() = accounts;
}

std::vector<OtherWriter> FindOtherWriters(const QByteArray& path, const struct stat& st,
                                          uid_t user) {
  std::vector<OtherWriter> writers;
  if ((st.st_mode & S_IWOTH) != 0) {
    writers.emplace_back();
    writers.back().kind = OtherWriter::Kind::Everybody;
  }
  // With an access list the group bits are its mask: without their write
  // bit no entry of it may write either.
  if ((st.st_mode & S_IWGRP) == 0) return writers;
  std::vector<ListEntry> list;
  if (!ReadAccessList(path, list)) {
    if (errno != ENOTSUP && errno != EOPNOTSUPP) {
      OtherWriter w;
      w.kind = OtherWriter::Kind::Unreadable;
      w.error = errno;
      writers.push_back(w);
      return writers;
    }
    list = {{ACL_GROUP_OBJ, ACL_UNDEFINED_ID, true}};  // the bits say it all
  }
  bool maskWrites = true;
  for (const ListEntry& e : list)
    if (e.tag == ACL_MASK) maskWrites = e.write;
  if (!maskWrites) return writers;

  const AccountDatabase& db = Accounts();
  for (const ListEntry& e : list) {
    if (!e.write) continue;
    OtherWriter w;
    if (e.tag == ACL_USER) {
      if (Permitted(e.id, user)) continue;
      AccountDatabase::Account a;
      const Found found = db.AccountOf(e.id, a);
      w.kind = OtherWriter::Kind::ListedUser;
      w.member = found == Found::Yes ? QString::fromLocal8Bit(a.name) : QString::number(e.id);
      w.unheld = found == Found::No;
      w.entry = QStringLiteral("u:") + w.member;
      writers.push_back(w);
      continue;
    }
    if (e.tag != ACL_GROUP_OBJ && e.tag != ACL_GROUP) continue;
    const gid_t gid = e.tag == ACL_GROUP ? e.id : st.st_gid;
    w.group = NameOfGroup(db, gid);
    switch (GroupMembers(db, gid, user, w.member)) {
      case Members::OnlyPermitted:
        continue;
      case Members::Unknown:
        w.kind = OtherWriter::Kind::Unreadable;
        break;
      case Members::Unheld:
        w.unheld = true;
        [[fallthrough]];
      case Members::Other:
        w.kind = e.tag == ACL_GROUP ? OtherWriter::Kind::ListedGroup : OtherWriter::Kind::Group;
        break;
    }
    if (e.tag == ACL_GROUP) w.entry = QStringLiteral("g:") + w.group;
    writers.push_back(w);
  }
  return writers;
}

void SetAccountCalls(const AccountCalls& calls) {
  Calls() = calls;
}

}  // namespace platform
