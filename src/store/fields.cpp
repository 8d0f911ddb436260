#include "store/fields.h"

#include "store/ansi.h"
#include "store/texts.h"

#include <QtEndian>

namespace Field {

void PutText(QByteArray& record, int offset, int width, const QString& text)
{
    record.replace(offset, width, ToAnsi(FitText(text, width)).left(width));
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
