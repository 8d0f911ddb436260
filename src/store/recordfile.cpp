#include "store/recordfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace RecordFile {

namespace {

FaultHook& Hook()
{
    static FaultHook hook;
    return hook;
}

bool StepAllowed(SaveStep step, const QString& path)
{
    return !Hook() || Hook()(step, path);
}

// Reads up to `length` bytes at `offset` of a regular file; fewer when the
// file is shorter.
QByteArray ReadRange(const QString& path, qint64 offset, qint64 length)
{
    if (KindOf(path) != Kind::Regular || length <= 0)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || offset >= file.size() || !file.seek(offset))
        return {};
    return file.read(length);
}

// Replaces the whole file with `content`, atomically. A league kept behind a
// symbolic link is saved where the link points, and the link stays.
bool Save(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    QSaveFile file(info.isSymLink() ? info.canonicalFilePath() : path);
    // Never fall back to writing in place: that is what tears a file.
    file.setDirectWriteFallback(false);
    if (!StepAllowed(SaveStep::Open, path) || !file.open(QIODevice::WriteOnly))
        return false;
    if (!StepAllowed(SaveStep::Write, path) || file.write(content) != content.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    if (!StepAllowed(SaveStep::Commit, path)) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

// The current content of a file about to be rewritten; false when it is no
// file of ours to rewrite.
bool CurrentContent(const QString& path, QByteArray& content)
{
    switch (KindOf(path)) {
    case Kind::Missing: content.clear(); return true;
    case Kind::NotRegular: return false;
    case Kind::Regular: break;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxRewrite)
        return false;
    content = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

Kind KindOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return info.isSymLink() ? Kind::NotRegular : Kind::Missing; // a dangling link is not ours
    return info.isFile() ? Kind::Regular : Kind::NotRegular;
}

bool Readable(const QString& path)
{
    switch (KindOf(path)) {
    case Kind::Missing: return true;
    case Kind::NotRegular: return false;
    case Kind::Regular: break;
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

bool Prepare(const QString& path)
{
    QByteArray content;
    if (!CurrentContent(path, content))
        return false;
    if (!content.isEmpty())
        return true;
    return Save(path, QByteArray(1, ' '));
}

QByteArray Read(const QString& path, int recordLength, int n, bool createIfMissing)
{
    QByteArray record(recordLength, '\0');
    const Kind kind = KindOf(path);
    if (kind == Kind::Missing) {
        QFile file(path);
        if (createIfMissing && file.open(QIODevice::ReadWrite))
            file.close();
        return record;
    }
    if (n < 1 || kind != Kind::Regular)
        return record;
    const QByteArray got = ReadRange(path, qint64(n - 1) * recordLength, recordLength);
    record.replace(0, got.size(), got);
    return record;
}

QByteArray ReadPrefix(const QString& path, qint64 maxBytes, bool* readable)
{
    // One look at the path and one open, whatever is asked.
    QFile file(path);
    const Kind kind = KindOf(path);
    const bool ok = kind == Kind::Missing || (kind == Kind::Regular && file.open(QIODevice::ReadOnly));
    if (readable)
        *readable = ok;
    if (kind != Kind::Regular || !ok || maxBytes <= 0)
        return {};
    return file.read(maxBytes);
}

bool Write(const QString& path, int recordLength, int n, const QByteArray& record)
{
    if (n < 1 || record.size() != recordLength)
        return false;
    QByteArray content;
    if (!CurrentContent(path, content))
        return false;
    if (content.isEmpty())
        content = QByteArray(1, ' '); // the empty-file rule
    const qint64 offset = qint64(n - 1) * recordLength;
    if (offset + recordLength > kMaxRewrite)
        return false;
    // The record is already there, byte for byte: nothing to save. Moving
    // through days or matches without changing them then costs no rewrite
    // and no sync.
    if (content.size() >= offset + recordLength &&
        QByteArrayView(content).sliced(offset, recordLength) == QByteArrayView(record))
        return true;
    if (content.size() < offset + recordLength)
        content.append(QByteArray(offset + recordLength - content.size(), '\0'));
    content.replace(offset, recordLength, record);
    return Save(path, content);
}

qint64 Length(const QString& path)
{
    return KindOf(path) == Kind::Regular ? QFileInfo(path).size() : 0;
}

void SetFaultHook(FaultHook hook)
{
    Hook() = std::move(hook);
}

} // namespace RecordFile
