#pragma once
#include <QByteArray>
#include <QString>

// The fields of the fixed records, shared by the league, match-day and diary
// codecs: Windows-1252 texts padded with blanks or cut to their width, and
// little-endian signed 16-bit numbers. The buffers hold the whole record.
namespace Field {

// Writes exactly `width` bytes at `offset`, whatever the text: its
// Windows-1252 bytes ('?' for a character the code page lacks), cut to the
// width or padded with blanks. The record never changes size.
void PutText(QByteArray& record, int offset, int width, const QString& text);
QString GetText(const QByteArray& record, int offset, int width);
void Put16(QByteArray& record, int offset, qint16 value);
qint16 Get16(const QByteArray& record, int offset);

// `bytes` as a record of `size` bytes: cut, or completed with zeros as a
// short file reads.
QByteArray Sized(const QByteArray& bytes, int size);

} // namespace Field
