// The list of the files shipped beside the program, as a damaged disk might
// leave it: every entry it gives is one the build could have written, and
// written back it reads the same.
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/InstallCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<platform::ShippedFileEntry> entries;
  platform::ParseShippedFileList(fuzz::Bytes(data, size), entries);
  QByteArray again;
  for (const platform::ShippedFileEntry& e : entries) {
    FUZZ_CHECK(e.size >= 0);
    FUZZ_CHECK(e.sha256.size() == 64 && e.sha256 == e.sha256.toLower());
    FUZZ_CHECK(!e.path.isEmpty());
    again += QByteArray::number(e.size) + ' ' + e.sha256 + ' ' + e.path.toUtf8() + '\n';
  }
  std::vector<platform::ShippedFileEntry> reread;
  FUZZ_CHECK(platform::ParseShippedFileList(again, reread));
  FUZZ_CHECK(reread.size() == entries.size());
  for (size_t i = 0; i < reread.size(); ++i) {
    FUZZ_CHECK(reread[i].path == entries[i].path);
    FUZZ_CHECK(reread[i].size == entries[i].size);
    FUZZ_CHECK(reread[i].sha256 == entries[i].sha256);
  }
  return 0;
}
