#include "store/fields.h"

#include "store/ansi.h"

#include <QtEndian>

namespace Field {

void PutText(QByteArray& record, int offset, int width, const QString& text)
{
    // Cut and padded as bytes, after the conversion: a character outside the
    // Basic Multilingual Plane is two UTF-16 units and one byte, so a text
    // fitted first would come out short and move every field after it.
    const QByteArray bytes = ToAnsi(text).left(width);
    record.replace(offset, bytes.size(), bytes);
    if (bytes.size() < width)
        record.replace(offset + bytes.size(), width - bytes.size(), QByteArray(width - bytes.size(), ' '));
}

QString GetText(const QByteArray& record, int offset, int width)
{
    return FromAnsi(record.mid(offset, width));
}

void Put16(QByteArray& record, int offset, qint16 value)
{
    qToLittleEndian<qint16>(value, record.data() + offset);
}

qint16 Get16(const QByteArray& record, int offset)
{
    return qFromLittleEndian<qint16>(record.constData() + offset);
}

QByteArray Sized(const QByteArray& bytes, int size)
{
    QByteArray record = bytes.left(size);
    if (record.size() < size)
        record.append(QByteArray(size - record.size(), '\0'));
    return record;
}

} // namespace Field
