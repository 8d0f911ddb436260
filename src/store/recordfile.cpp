#include "store/recordfile.h"

#include <QFile>
#include <QFileInfo>

namespace RecordFile {

namespace {

bool WriteAll(QFile& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

bool ApplyEmptyFileRule(QFile& file)
{
    if (file.size() != 0)
        return true;
    return file.seek(0) && WriteAll(file, QByteArray(1, ' '));
}

bool Finish(QFile& file, bool ok)
{
    ok = file.flush() && ok;
    file.close();
    return ok && file.error() == QFileDevice::NoError;
}

} // namespace

bool Prepare(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    return Finish(file, ApplyEmptyFileRule(file));
}

QByteArray Read(const QString& path, int recordLength, int n, bool createIfMissing)
{
    QByteArray record(recordLength, '\0');
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        if (createIfMissing && file.open(QIODevice::ReadWrite))
            file.close();
        return record;
    }
    if (n < 1 || !file.open(QIODevice::ReadOnly))
        return record;
    const qint64 offset = qint64(n - 1) * recordLength;
    if (offset < file.size() && file.seek(offset)) {
        const QByteArray got = file.read(recordLength);
        record.replace(0, got.size(), got);
    }
    return record;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool Write(const QString& path, int recordLength, int n, const QByteArray& record)
{
    if (n < 1 || record.size() != recordLength)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    bool ok = ApplyEmptyFileRule(file);
    const qint64 offset = qint64(n - 1) * recordLength;
    const qint64 size = file.size();
    if (ok && offset > size)
        ok = file.seek(size) && WriteAll(file, QByteArray(offset - size, '\0'));
    ok = ok && file.seek(offset) && WriteAll(file, record);
    return Finish(file, ok);
}

qint64 Length(const QString& path)
{
    return QFileInfo(path).size();
}

} // namespace RecordFile
