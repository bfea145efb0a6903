// Opening a file or an address with the desktop's opener: what it is given,
// and which of its ends count as a failure, told once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <vector>

#include "platform/ShellOpen.h"
#include "support/StubOpener.h"

namespace {

using qt_test::StubOpener;

class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stub_.Valid()); }
  void TearDown() override { EndAll(); }

  // Opens the target, counting its failures in `failures_`.
  void Open(const QString& target) {
    platform::ShellOpen(target, [this] { ++failures_; });
  }
  // Lets every opener started end; true when none is left behind: no
  // process object, no zombie.
  bool EndAll() {
    std::vector<qint64> pids;
    for (QProcess* opener : platform::WatchedOpeners())
      if (opener->processId() > 0) pids.push_back(opener->processId());
    StubOpener::WaitForAll();
    qt_test::ProcessEvents();
    for (qint64 pid : pids)
      if (waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != -1 || errno != ECHILD) return false;
    return platform::WatchedOpeners().isEmpty();
  }

  StubOpener stub_;
  int failures_ = 0;
};

TEST_F(ShellOpenTest, NothingToOpenOrNoUsableOpenerFailsAtOnce) {
  ASSERT_TRUE(stub_.Write("exit 0"));
  const QString missing = stub_.Folder() + "/no-such-folder/Manual_TORV.pdf";
  for (const QString& target : {QString(), QString("  "), missing, "file://" + missing}) {
    Open(target);
    EXPECT_EQ(failures_, 1) << target.toStdString();
    failures_ = 0;
  }
  // An opener on the PATH that is not executable is none.
  stub_.Remove();
  ASSERT_TRUE(qt_test::WriteBytes(stub_.Path(), "#!/bin/sh\nexit 0\n"));
  Open("https://torv.test/");
  EXPECT_EQ(failures_, 1);
  // A sandboxed run starts no opener at all.
  ASSERT_TRUE(stub_.Write("exit 0"));
  platform::SetSandboxed(true);
  Open("https://torv.test/");
  platform::SetSandboxed(false);
  EXPECT_EQ(failures_, 2);
  EXPECT_TRUE(platform::WatchedOpeners().isEmpty());
}

TEST_F(ShellOpenTest, TheOpenerGetsOneAbsolutePathOrOneEncodedAddress) {
  ASSERT_TRUE(stub_.Write("exit 0"));
  // A file whose name looks like an option is handed over as a path.
  const QString odd = stub_.Folder() + "/-n manual.pdf";
  ASSERT_TRUE(qt_test::WriteBytes(odd, "%PDF-"));
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(stub_.Folder()));
  Open("-n manual.pdf");
  QDir::setCurrent(before);
  Open(QUrl::fromLocalFile(odd).toString(QUrl::FullyEncoded));
  Open("https://torv.test/a%20b/index.html?q=1;2");
  Open("mailto:info@torv.test");

  const QList<QProcess*> openers = platform::WatchedOpeners();
  ASSERT_EQ(openers.size(), 4);
  const QStringList expected[] = {
      {odd}, {odd}, {"https://torv.test/a%20b/index.html?q=1;2"}, {"mailto:info@torv.test"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(openers[i]->program(), stub_.Path());
    EXPECT_EQ(openers[i]->arguments(), expected[i]) << i;
  }
  EXPECT_TRUE(EndAll());
  EXPECT_EQ(failures_, 0);
}

TEST_F(ShellOpenTest, AnOpenerThatCannotStartOrIsKilledFails) {
  const std::pair<QByteArray, QByteArray> stubs[] = {
      {"exit 0", "#!/no/such/interpreter"},
      {"kill -KILL $$", "#!/bin/sh"},
  };
  for (const auto& [body, interpreter] : stubs) {
    ASSERT_TRUE(stub_.Write(body, interpreter));
    Open(stub_.Folder() + "/xdg-open");  // any file will do
    // Nothing is known before the opener has ended.
    EXPECT_EQ(failures_, 0) << body.toStdString();
    ASSERT_EQ(platform::WatchedOpeners().size(), 1);
    StubOpener::WaitForEnd(platform::WatchedOpeners()[0]);
    EXPECT_EQ(failures_, 1) << body.toStdString();
    failures_ = 0;
    EXPECT_TRUE(EndAll());
  }
}

TEST_F(ShellOpenTest, OneFailureIsToldWhileItsMessageIsUpNotStackedOnIt) {
  ASSERT_TRUE(stub_.Write("exit 1"));
  const QString target = stub_.Path();
  // The first failure's message stays up until the second opener has
  // ended too, as a message box would while the user reads it.
  std::function<void()> tell = [&] {
    ++failures_;
    StubOpener::WaitForAll();
  };
  platform::ShellOpen(target, tell);
  platform::ShellOpen(target, tell);
  ASSERT_EQ(platform::WatchedOpeners().size(), 2);
  EXPECT_TRUE(EndAll());
  EXPECT_EQ(failures_, 1);

  // Once it is closed, the next failure is told again.
  platform::ShellOpen(target, tell);
  EXPECT_TRUE(EndAll());
  EXPECT_EQ(failures_, 2);
}

}  // namespace
