#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// Random-access files of fixed-length records without header: record n
// (from 1) lies at offset (n - 1) x length. Every call opens the file, moves
// what it needs and closes it again; nothing stays open between calls.
//
// Only regular files are ever opened: a folder, a FIFO or a device in a
// league file's place is refused, never read or written. Reads take only the
// bytes asked for. Saves never tear: the whole new content goes to a
// temporary file of the same folder, is flushed and synced, then renamed
// over the old file, so a failed or interrupted save leaves the old bytes.
namespace RecordFile {

// What is at a path, as far as these files go.
enum class Kind { Missing, Regular, NotRegular };
Kind KindOf(const QString& path);

// True when the file can be read: missing (it reads as zeros) or a regular
// file the program may read.
bool Readable(const QString& path);

// Applies the empty-file rule to a file about to be written: a missing or
// empty file becomes one blank byte. Returns false when it could not be saved.
bool Prepare(const QString& path);

// Reads record n. Bytes beyond the end of the file, and every byte of a
// missing or unreadable file, read as zeros. With createIfMissing, a missing
// file is created empty, as opening it for random access does.
QByteArray Read(const QString& path, int recordLength, int n, bool createIfMissing);

// The first `maxBytes` bytes of the file (fewer when it is shorter); empty
// for a missing or unreadable file. Nothing is created. With `readable`, it
// tells whether the file could be read (a missing one can: it is empty).
QByteArray ReadPrefix(const QString& path, qint64 maxBytes, bool* readable = nullptr);
// The same bytes into `into`, whatever it held, in the room it already has:
// a caller that reads a file of megabytes again and again hands back the
// same array each time instead of taking fresh room for every read. A file
// that grows while it is read is read up to its end, at most `maxBytes`.
void ReadPrefixInto(const QString& path, qint64 maxBytes, QByteArray& into, bool* readable = nullptr);

// Saves record n after applying the empty-file rule; a gap between the end
// of the file and the record is filled with zeros. A record that the file
// already holds byte for byte is not written again, whatever the size of
// the file. Returns true only when the new content is safely on disk (every
// write, the sync and the size checked); on false the old file is as it was.
bool Write(const QString& path, int recordLength, int n, const QByteArray& record);

// Removes what saves of `path` killed before their rename left beside it:
// regular files named like it followed by ".zorvane-tmp-" and six letters or
// digits, the name every save gives its temporary file. Nothing else is
// touched (a user's "ETE.zrv.backup" stays). Returns how many were removed.
int RemoveSaveLeftovers(const QString& path);

// Replaces the whole file `path` with `content` the way every save does:
// whole or not at all. False (the old file as it was) on any failure.
bool ReplaceWhole(const QString& path, const QByteArray& content);

// Length in bytes, 0 for a missing file.
qint64 Length(const QString& path);

// The largest file a save rewrites. The program's files are at most a few
// tens of kilobytes; a larger one is not the program's and is left alone.
constexpr qint64 kMaxRewrite = 4 * 1024 * 1024;

// Fault injection for tests: the hook is asked before each step of a save
// and makes that step fail when it returns false, as a full disk, a refused
// rename or a killed process would.
enum class SaveStep { Open, Write, Commit };
using FaultHook = std::function<bool(SaveStep step, const QString& path)>;
void SetFaultHook(FaultHook hook);

} // namespace RecordFile
