#pragma once
#include <QByteArray>
#include <QString>

// Random-access files of fixed-length records without header: record n
// (from 1) lies at offset (n - 1) x length. Every call opens the file, moves
// one record and closes it again; nothing stays open between calls.
namespace RecordFile {

// Opens the file for writing, creating it when missing, and applies the
// empty-file rule: an empty file first receives one blank at offset 0.
// Returns false when the file cannot be created or written.
bool Prepare(const QString& path);

// Reads record n. Bytes beyond the end of the file, and every byte of a
// missing file, read as zeros. With createIfMissing, a missing file is
// created empty, as opening it for random access does.
QByteArray Read(const QString& path, int recordLength, int n, bool createIfMissing);

// The whole file in one read, empty for a missing file; nothing is created.
QByteArray ReadAll(const QString& path);

// Writes record n after applying the empty-file rule. A gap between the end
// of the file and the record is filled with zeros. Returns true only when
// every byte was written and flushed.
bool Write(const QString& path, int recordLength, int n, const QByteArray& record);

// Length in bytes, 0 for a missing file.
qint64 Length(const QString& path);

} // namespace RecordFile
