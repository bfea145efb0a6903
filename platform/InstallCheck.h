// The files the programs read from beside themselves (language files,
// formula files, formula and beam pictures, the manual), checked once at
// start against the list the build wrote of them with their sizes and
// SHA-256: a missing or damaged one would leave blank captions, an empty
// formula panel, a wrong formula in a report, half a picture, or a window
// frozen on a huge file, and no word of why. The program tells so once and
// goes on without them: every reader asks the check's verdict first, and a
// file found damaged is never read, exactly as if it were missing.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/RegularFile.h"

namespace platform {

// The list the build writes beside the program: a line per shipped file
// with its size in bytes, its SHA-256 in hex and its path below the
// program's folder ("553752 e3b6...2d Manual_TORV.pdf"), and last a closing
// line with the count of those lines and the SHA-256 of everything above it
// ("end 379 9f1c...07").
inline const QString kShippedFileList = QStringLiteral("shipped_files.txt");

// What is wrong with the language files of the prefixes (missing, damaged,
// or lacking texts the windows look up) and with the other files (paths
// relative to the resource folder), one sentence each: a missing folder once
// for all its files, at most a few other files named and the count of the
// rest; first of all a list that is missing or damaged. Empty when all are
// usable. Every file found unusable is remembered for the readers below.
//
// The list is used only whole: sealed by its closing line, no path twice,
// and naming every file of `shipped` (all the build puts beside the
// program). A file the list names is then compared with it, its size first:
// only a file of the listed size is read, and only that far. Without a
// whole list no file is vouched for: each is taken when it is a regular
// file, not empty, of a plausible size for its kind, and a picture starts
// as one.
QStringList InstallProblems(const QStringList& languagePrefixes, const QStringList& dataFiles,
                            const QStringList& shipped = {});

// The same problems, told in one message that ends with what the program
// does without those files (`without`); nothing is shown when there are
// none. A list missing or damaged, and nothing else, is told as files that
// could not be checked. The program goes on either way.
QStringList CheckInstall(const QString& programName, const QStringList& languagePrefixes,
                         const QStringList& dataFiles, const QString& without,
                         const QStringList& shipped = {});

// The path of a file beside the program (path relative to the resource
// folder).
QString ShippedFilePath(const QString& relativePath);

// Whether the start check found the file missing or damaged: then nothing
// reads it.
bool ShippedFileRefused(const QString& relativePath);

// Reads a file beside the program whole. Refused as Missing when the start
// check found it missing or damaged; refused too when it is not now a
// regular file of the size and SHA-256 the list gave (without a list, of at
// most a size plausible for its kind). Files no check looked at are read.
FileRefusal ReadShippedFile(const QString& relativePath, QByteArray& bytes,
                            FileStamp* stamp = nullptr);

// Whether the file may be handed to another program (the manual to the
// desktop's viewer) as it is now: the start check did not refuse it, and it
// is a regular file, not empty, of the size and SHA-256 the list gave.
bool ShippedFileReady(const QString& relativePath);

// Reads the text of the list into (path, size, SHA-256 in lower-case hex)
// entries; lines starting with "#" are comments. False, with the first
// damage in words when `damage` is given ("it names htf/f100.htf twice"),
// when a line is not of that form (a path holds no control character), a
// path comes twice, the closing line is missing or does not match the
// lines above it, or anything follows it; the entries that read come out
// all the same.
struct ShippedFileEntry {
  QString path;
  qint64 size = 0;
  QByteArray sha256;
};
bool ParseShippedFileList(const QByteArray& text, std::vector<ShippedFileEntry>& entries,
                          QString* damage = nullptr);

// The closing line (without its line end) the build writes after `lines`,
// the text of the list above it holding `entries` entries.
QByteArray ClosingLine(const QByteArray& lines, qsizetype entries);

}  // namespace platform
