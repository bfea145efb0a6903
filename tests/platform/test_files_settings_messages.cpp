/*
 * Tests the Windows-1252 text helpers, the settings store and the message helpers. Byte-level
 * checks decode every byte value, encode it back and round-trip a file, while unmappable
 * characters must become '?'. The settings tests point the store at a temporary or deliberately
 * filled small disk with RedirectSettings and reset it with an empty path at the end. The message
 * tests install recording sinks that answer message boxes from a queue, and check how quoted text
 * escapes invisible controls and shortens long input without splitting a character.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/TextFile.h"
#include "platform/WholeFile.h"
#include "support/FullDisk.h"

using namespace platform;

namespace {
// Byte i sits at index i, so the decoded text can be indexed by byte value.
QByteArray AllBytes() {
  QByteArray b;
  for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
  return b;
}
}  // namespace

// Exactly one character per byte is needed for the encoded text to come back byte for byte.
TEST(Windows1252, EveryByteDecodesAndEncodesBackExactly) {
  const QByteArray bytes = AllBytes();
  const QString text = DecodeWindows1252(bytes);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));  // euro
  EXPECT_EQ(text[0x96], QChar(0x2013));  // en dash
  EXPECT_EQ(text[0x9F], QChar(0x0178));
  EXPECT_EQ(text[0xA5], QChar(0x00A5));
  EXPECT_EQ(text[0x81], QChar(0x0081));  // unassigned: passes through
  // Starts false, so the check passes only if the encoder sets it.
  bool lossless = false;
  EXPECT_EQ(EncodeWindows1252(text, &lossless), bytes);
  EXPECT_TRUE(lossless);
}

TEST(Windows1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  // Starts true, so the check sees the encoder clear it; each unmappable character becomes a
  // single '?', four characters giving four bytes.
  bool lossless = true;
  EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("a\u03B1b\u2260"), &lossless), QByteArray("a?b?"));
  EXPECT_FALSE(lossless);
}

TEST(Windows1252, FilesRoundTripAndFailuresAreReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("f.htf");
  // The trailing CRLF and "x" let the raw bytes show that line ends are written unchanged.
  const QString text = DecodeWindows1252(AllBytes()) + "\r\nx";
  ASSERT_TRUE(WriteWindows1252File(path, text));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), AllBytes() + "\r\nx");  // no byte-order mark, no conversion of line ends
  f.close();
  QString back;
  ASSERT_TRUE(ReadWindows1252File(path, back));
  EXPECT_EQ(back, text);

  QString untouched = "keep";
  EXPECT_FALSE(ReadWindows1252File(dir.filePath("missing.lmo"), untouched));
  // Writing into folders that do not exist must fail rather than make them.
  EXPECT_FALSE(WriteWindows1252File(dir.filePath("no/such/folder/f.txt"), "x"));
}

TEST(SettingsStore, RedirectedStoreKeepsStringsPerApplicationSectionAndKey) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RedirectSettings(dir.path());
  // Nothing is saved yet, so the given default comes back.
  EXPECT_EQ(GetSetting("TORV", "NDIG", "SIGDIG", "4"), "4");
  SaveSetting("TORV", "NDIG", "SIGDIG", "7");
  SaveSetting("TORV", "DOT", "SEPARATOR", ",");
  SaveSetting("OTHER", "NDIG", "SIGDIG", "9");
  EXPECT_EQ(GetSetting("TORV", "NDIG", "SIGDIG", "4"), "7");
  EXPECT_EQ(GetSetting("TORV", "DOT", "SEPARATOR"), ",");
  EXPECT_EQ(GetSetting("OTHER", "NDIG", "SIGDIG"), "9");
  // A key never saved, asked without a default, gives an empty string.
  EXPECT_EQ(GetSetting("TORV", "PATH", "GRAF"), "");
  // Everything stays in the redirected folder.
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("TORV.ini")));
  RedirectSettings(QString());
}

TEST(SettingsStore, AWriteOnAFullDiskFailsAndSaysSo) {
  qt_test::FullDisk disk;
  if (!disk.mounted) GTEST_SKIP() << "mounting a small disk needs the administrator";
  RedirectSettings(disk.Path("config"));
  // This save succeeds before the fill, so the later failure comes from the full disk and not from
  // the folder.
  EXPECT_TRUE(SaveSetting("TORV", "DOT", "SEPARATOR", ",").ok);
  ASSERT_TRUE(disk.Fill());
  const SettingsWrite w = SaveSetting("TORV", "PATH", "GRAF", QString(8000, 'g'));
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.file, disk.Path("config/TORV.ini"));
  // The reason is compared through strerror, so it matches the system's own wording for ENOSPC.
  EXPECT_EQ(w.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
  EXPECT_TRUE(SettingsNotSavedMessage(w).endsWith(w.file + "\r\n" + w.reason + "."));
  RedirectSettings(QString());
}

// A store damaged beyond parsing: a save is judged by what reached the file.
TEST(SettingsStore, AJunkStoreIsRewrittenWithoutAFalseFailureAndAFullDiskStillFails) {
  qt_test::FullDisk disk;
  // Without a mounted disk the store goes straight into the disk's folder, so the junk-rewrite
  // checks still run and only the full-disk part is skipped.
  const QString folder = disk.mounted ? disk.Path("config") : disk.Path("");
  QDir().mkpath(folder);
  RedirectSettings(folder);
  QByteArray junk;
  // 4096 bytes from a fixed formula, each below 251: the same junk on every run, not a readable
  // store.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919 + 13) % 251);
  ASSERT_TRUE(WriteWholeFile(folder + "/TORV.ini", junk));
  EXPECT_TRUE(SaveSetting("TORV", "DOT", "SEPARATOR", ",").ok);
  EXPECT_EQ(GetSetting("TORV", "DOT", "SEPARATOR"), ",");
  // An identical second save must still report success.
  EXPECT_TRUE(SaveSetting("TORV", "DOT", "SEPARATOR", ",").ok);  // nothing new to write
  if (disk.mounted) {
    // The junk is written again so the failing save also starts from an unreadable store.
    ASSERT_TRUE(WriteWholeFile(folder + "/TORV.ini", junk));
    ASSERT_TRUE(disk.Fill());
    const SettingsWrite w = SaveSetting("TORV", "PATH", "GRAF", QString(8000, 'g'));
    EXPECT_FALSE(w.ok);
    EXPECT_EQ(w.reason, QString::fromLocal8Bit(std::strerror(ENOSPC)));
  }
  RedirectSettings(QString());
}

TEST(MessageBoxes, RecordingSinkKeepsMessagesAnswersAndRestoresThePreviousSink) {
  // While inner lives it takes every message; once it is destroyed, messages reach outer again.
  RecordingMessageSink outer;
  {
    RecordingMessageSink inner;
    // One queued answer: the second box, with the queue empty, gets Yes, and the Ok-only box gets
    // Ok.
    inner.answers = {MsgResult::No};
    EXPECT_EQ(MsgBox("Delete?", "TORV", MsgIcon::Question, MsgButtons::YesNo), MsgResult::No);
    EXPECT_EQ(MsgBox("Again?", "TORV", MsgIcon::Question, MsgButtons::YesNoCancel), MsgResult::Yes);
    EXPECT_EQ(MsgBox("Saved", "TORV", MsgIcon::Information), MsgResult::Ok);
    ASSERT_EQ(inner.messages.size(), 3u);
    EXPECT_EQ(inner.messages[0].prompt, "Delete?");
    EXPECT_EQ(inner.messages[0].title, "TORV");
    EXPECT_EQ(inner.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(inner.messages[2].buttons, MsgButtons::Ok);
  }
  // With no icon given, the box records Exclamation.
  MsgBox("Error", "TORV");
  ASSERT_EQ(outer.messages.size(), 1u);
  EXPECT_EQ(outer.messages[0].icon, MsgIcon::Exclamation);
}

TEST(MessageBoxes, QuotedTextShowsInvisibleControlsAndKeepsWholeCharacters) {
  // Invisible controls show as their codes: direction marks, a zero-width
  // space, a line break, a tag outside the 16-bit range, a lone surrogate.
  EXPECT_EQ(QuotedText(QString::fromUtf8("12\u202E3.5\u2066x\u200F"), 40),
            "12<U+202E>3.5<U+2066>x<U+200F>");
  EXPECT_EQ(QuotedText(QString::fromUtf8("1\u200B0\n\U000E0001") + QChar(0xD800)),
            "1<U+200B>0<U+000A><U+E0001><U+D800>");
  // A control counts as one character and is never cut in two.
  EXPECT_EQ(QuotedText(QString(39, '1') + QChar(0x202E) + "5", 40),
            QString(39, '1') + "<U+202E>...");
  // 39 letters, then a character outside the 16-bit range, then an accented one.
  const QString emoji = QString::fromUtf8("\U0001F600");
  // "e" plus a combining accent: two code units shown as one character.
  const QString accented = QString::fromUtf8("e\u0301");
  const QString typed = QString(39, 'a') + emoji + accented + "tail";
  // 39 letters plus the emoji fill the 40; the accented character is dropped whole and "..."
  // added.
  EXPECT_EQ(QuotedText(typed, 40), QString(39, 'a') + emoji + "...");
  // 38 letters plus two accented characters make exactly 40, so nothing is cut.
  EXPECT_EQ(QuotedText(QString(38, 'a') + accented + accented, 40),
            QString(38, 'a') + accented + accented);
  // The 40th character is the accented one; the "b" after it is cut.
  EXPECT_EQ(QuotedText(QString(39, 'a') + accented + "b", 40), QString(39, 'a') + accented + "...");
  // The first letter is capitalised and a full stop added; a sentence that already ends with one
  // keeps just one.
  EXPECT_EQ(AsSentence("no space left on device"), "No space left on device.");
  EXPECT_EQ(AsSentence("Too many redirects."), "Too many redirects.");
}
