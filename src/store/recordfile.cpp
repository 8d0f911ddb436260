#include "store/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecordFile {

namespace {

// What a save's temporary file carries after the name of the file it
// replaces, before six random letters or digits.
constexpr char kTemporaryMark[] = "zorvane-tmp-";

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

// Writes all of `bytes` to `fd`; false on any error, a short write included
// (a full disk, a file-size limit).
bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        left -= n;
    }
    return true;
}

// The permissions the new file takes: those of the file it replaces, or the
// usual ones of a new file.
mode_t ModeFor(const QByteArray& target)
{
    struct stat st;
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable: the folder's entry reaches the disk.
void SyncFolderOf(const QByteArray& target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Replaces the whole file with `content`, atomically: the bytes go to a new
// file of the same folder, every step is checked (write, sync, the size on
// disk, close), and only then is it renamed over the old file. On any error
// the new file is removed and the old one keeps its bytes, and errno still
// holds the system's cause (EFBIG, ENOSPC...) for a caller that names it. A league kept
// behind a symbolic link is saved where the link points, and the link stays.
bool Save(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.isSymLink() ? info.canonicalFilePath() : path);
    if (!StepAllowed(SaveStep::Open, path))
        return false;
    // Past a file-size limit the system ends the process unless the signal
    // is ignored; ignored, the write fails and the save reports it, the
    // user's typing still on screen.
    // A file the user made read-only is not replaced behind his back: the
    // rename needs only the folder's permission, so the file's own is
    // asked here.
    if (::access(target.constData(), F_OK) == 0 && ::access(target.constData(), W_OK) != 0)
        return false;
    static const bool sizeSignalIgnored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    Q_UNUSED(sizeSignalIgnored);
    // NAME.EXT.zorvane-tmp-XXXXXX: a name nobody gives a copy of his own,
    // so that the leftovers of a save killed before its rename are
    // recognised by this pattern when the league is next opened.
    QByteArray temporary = target + '.' + kTemporaryMark + "XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto discard = [&] {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        errno = error;
        return false;
    };
    ::fchmod(fd, ModeFor(target)); // best effort: some file systems keep their own
    if (!StepAllowed(SaveStep::Write, path) || !WriteAll(fd, content) || ::fsync(fd) != 0)
        return discard();
    struct stat written;
    if (::fstat(fd, &written) != 0 || written.st_size != content.size())
        return discard();
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0 || !StepAllowed(SaveStep::Commit, path) || ::rename(temporary.constData(), target.constData()) != 0)
        return discard();
    SyncFolderOf(target);
    return true;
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
    const qint64 size = file.size();
    content = file.readAll();
    // A short read would save a file cut short.
    return file.error() == QFileDevice::NoError && content.size() == size;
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
    QByteArray bytes;
    ReadPrefixInto(path, maxBytes, bytes, readable);
    return bytes;
}

void ReadPrefixInto(const QString& path, qint64 maxBytes, QByteArray& into, bool* readable)
{
    // What each read past the size the file announced asks for.
    constexpr qint64 kReadStep = 4096;
    into.resize(0); // keeps its room
    // One look at the path and one open, whatever is asked.
    QFile file(path);
    const Kind kind = KindOf(path);
    const bool ok = kind == Kind::Missing || (kind == Kind::Regular && file.open(QIODevice::ReadOnly));
    if (readable)
        *readable = ok;
    if (kind != Kind::Regular || !ok || maxBytes <= 0)
        return;
    const qint64 size = qMin(maxBytes, file.size());
    // Room for the file and for the look past its end that finds it ended.
    const qint64 needed = qMin(maxBytes, size + kReadStep);
    if (into.capacity() < needed)
        into.reserve(needed);
    // Up to the end of the file, even one that grows while it is read.
    qint64 got = 0;
    while (got < maxBytes) {
        const qint64 room = qMin(maxBytes - got, qMax<qint64>(size - got, kReadStep));
        into.resize(got + room);
        const qint64 n = file.read(into.data() + got, room);
        if (n <= 0)
            break;
        got += n;
    }
    into.resize(got);
}

bool Write(const QString& path, int recordLength, int n, const QByteArray& record)
{
    if (n < 1 || record.size() != recordLength)
        return false;
    const qint64 offset = qint64(n - 1) * recordLength;
    // The record is already there, byte for byte: nothing to save, whatever
    // the size of the file. Moving through days or matches without changing
    // them then costs no rewrite and no sync.
    if (KindOf(path) == Kind::Regular && ReadRange(path, offset, recordLength) == record)
        return true;
    QByteArray content;
    if (!CurrentContent(path, content))
        return false;
    if (content.isEmpty())
        content = QByteArray(1, ' '); // the empty-file rule
    if (offset + recordLength > kMaxRewrite)
        return false;
    if (content.size() < offset + recordLength)
        content.append(QByteArray(offset + recordLength - content.size(), '\0'));
    content.replace(offset, recordLength, record);
    return Save(path, content);
}

int RemoveSaveLeftovers(const QString& path)
{
    const QFileInfo info(path);
    const QString prefix = info.fileName() + QLatin1Char('.') + QLatin1String(kTemporaryMark);
    QDir folder = info.absoluteDir();
    int removed = 0;
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix) || name.size() != prefix.size() + 6)
            continue; // the name filter ignores case
        const QStringView tail = QStringView(name).sliced(prefix.size());
        const bool ours =
            std::all_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); });
        const QFileInfo leftover(folder.filePath(name));
        if (ours && leftover.isFile() && !leftover.isSymLink() && folder.remove(name))
            ++removed;
    }
    return removed;
}

bool ReplaceWhole(const QString& path, const QByteArray& content)
{
    return KindOf(path) != Kind::NotRegular && Save(path, content);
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
