// The check the program makes of its files when it starts, on the program
// folder the build laid out: the whole of it lies between the program's
// start and its splash window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app/ProgramFiles.h"
#include "platform/InstallCheck.h"
#include "platform/LanguageTable.h"
#include "platform/Messages.h"
#include "platform/Program.h"
#include "shell/VigasMain.h"

namespace {

struct Bench {
  Bench() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_install";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QApplication>(argc, argv);
    platform::SetSandboxed(true);
  }
  std::unique_ptr<QApplication> app;
  platform::RecordingMessageSink messages;
};

// The program's own start check, as its entry makes it. Setting the folder
// again forgets what the language files held, as a new start would.
void BM_StartCheck(benchmark::State& state) {
  static Bench b;
  const QStringList files = app::DataFilesBesideProgram();
  const QStringList shipped = app::ShippedFiles();
  for (auto _ : state) {
    platform::SetResourceFolder(QStringLiteral(TORV_PROGRAM_DIR));
    benchmark::DoNotOptimize(platform::CheckInstall(
        platform::kProgramName, Vigas::kLanguagePrefixes, files, QString(), shipped));
  }
  if (!b.messages.messages.empty()) state.SkipWithError("the built program folder is damaged");
}
BENCHMARK(BM_StartCheck)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
