// The list of the files shipped beside the program, as a damaged disk might
// leave it: every entry it gives is one the build could have written, and
// written back with its closing line it reads the same, whole.
#include <cstdint>
#include <set>

#include "fuzz/FuzzSupport.h"
#include "platform/InstallCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ShippedFileEntry> entries;
  QString damage;
  const bool whole = platform::ParseShippedFileList(fuzz::Bytes(data, size), entries, &damage);
  FUZZ_CHECK(whole == damage.isEmpty());
  QByteArray again;
  std::set<QString> paths;
  for (const platform::ShippedFileEntry& e : entries) {
    FUZZ_CHECK(e.size >= 0);
    FUZZ_CHECK(e.sha256.size() == 64 && e.sha256 == e.sha256.toLower());
    FUZZ_CHECK(!e.path.isEmpty());
    FUZZ_CHECK(paths.insert(e.path).second);
    again += QByteArray::number(e.size) + ' ' + e.sha256 + ' ' + e.path.toUtf8() + '\n';
  }
  again += platform::ClosingLine(again, static_cast<qsizetype>(entries.size())) + '\n';
  std::vector<platform::ShippedFileEntry> reread;
  FUZZ_CHECK(platform::ParseShippedFileList(again, reread));
  FUZZ_CHECK(reread.size() == entries.size());
  for (size_t i = 0; i < reread.size(); ++i) {
    FUZZ_CHECK(reread[i].path == entries[i].path);
    FUZZ_CHECK(reread[i].size == entries[i].size);
    FUZZ_CHECK(reread[i].sha256 == entries[i].sha256);
  }
  // Cut anywhere before its closing line, it is no longer whole.
  if (size > 0) {
    std::vector<platform::ShippedFileEntry> cut;
    FUZZ_CHECK(!platform::ParseShippedFileList(again.left(data[0] % (again.size() - 1)), cut));
  }
  return 0;
}
