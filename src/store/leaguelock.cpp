#include "store/leaguelock.h"

#include "store/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a lock file can hold: the first lines are the holder's process
// number, program and machine; the next ones say which machine for sure.
constexpr qint64 kMaxLockBytes = 4096;

// The real path of `path` as the system resolves it: each ".." after the
// link it follows, never cut off the typed text before (a ".." after a
// linked folder leads out of the folder the link points to). A file not
// made yet is named in its folder's real path; a link to it is followed
// from the link's real folder. Empty when its folder does not exist.
QString RealPathOf(const QString& path)
{
    QByteArray name = QFile::encodeName(path);
    if (!name.startsWith('/'))
        name = QFile::encodeName(QDir::currentPath()) + '/' + name;
    // A loop of links ends somewhere: the kernel gives up after 40 too.
    for (int hops = 0; hops < 40; ++hops) {
        if (char* real = ::realpath(name.constData(), nullptr)) {
            const QString found = QFile::decodeName(real);
            ::free(real);
            return found;
        }
        const qsizetype slash = name.lastIndexOf('/');
        const QByteArray last = name.mid(slash + 1);
        if (last.isEmpty() || last == "." || last == "..")
            return {};
        char* folder = ::realpath(slash > 0 ? name.left(slash).constData() : "/", nullptr);
        if (!folder)
            return {};
        QByteArray inFolder(folder);
        ::free(folder);
        if (!inFolder.endsWith('/'))
            inFolder += '/';
        inFolder += last;
        // A link to a file not made yet: its target, from the link's folder.
        char target[PATH_MAX];
        const ssize_t length = ::readlink(inFolder.constData(), target, sizeof target);
        if (length <= 0 || size_t(length) >= sizeof target)
            return QFile::decodeName(inFolder);
        const QByteArray to(target, qsizetype(length));
        name = to.startsWith('/') ? to : inFolder.left(inFolder.lastIndexOf('/') + 1) + to;
    }
    return {};
}

// What stands at `lockPath` now, without following a link there.
LockHolder ReadHolder(const QString& lockPath)
{
    LockHolder holder;
    const QByteArray path = QFile::encodeName(lockPath);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return holder;
    holder.device = quint64(st.st_dev);
    holder.inode = quint64(st.st_ino);
    holder.size = qint64(st.st_size);
    holder.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    holder.since = QDateTime::fromMSecsSinceEpoch(holder.modifiedNs / 1000000);
    if (S_ISDIR(st.st_mode))
        holder.kind = LockHolder::Kind::Folder;
    else if (S_ISLNK(st.st_mode))
        holder.kind = LockHolder::Kind::Link;
    else if (!S_ISREG(st.st_mode))
        holder.kind = LockHolder::Kind::Special;
    else
        holder.kind = LockHolder::Kind::File;
    if (holder.kind != LockHolder::Kind::File)
        return holder;

    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return holder; // unreadable: names no one
    QByteArray bytes(kMaxLockBytes, Qt::Uninitialized);
    const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    bytes.resize(got > 0 ? qsizetype(got) : 0);
    const QList<QByteArray> lines = bytes.split('\n');
    bool number = false;
    holder.pid = lines.value(0).toLongLong(&number);
    // A process number alone (the rest cut) is not a name either.
    holder.named = number && holder.pid > 0 && lines.size() > 3;
    if (!holder.named)
        return holder;
    holder.program = QString::fromUtf8(lines.value(1));
    holder.host = QString::fromUtf8(lines.value(2));
    // The same test as the lock files' own: the machine's identity when both
    // sides have one, its name otherwise.
    const QByteArray hostId = lines.value(3);
    const QByteArray ourId = QSysInfo::machineUniqueId();
    holder.local = !hostId.isEmpty() && !ourId.isEmpty()
                       ? hostId == ourId
                       : holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
    return holder;
}

bool SameLock(const LockHolder& a, const LockHolder& b)
{
    return a.kind == LockHolder::Kind::File && b.kind == LockHolder::Kind::File && a.device == b.device &&
           a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
}

// Removes the lock file `seen` at `lockPath`, unless a running program of
// this machine (or of another, through a network file system that shares
// locks) still holds it: the lock files' holders keep an exclusive file
// lock on them for as long as they run, also between creating the file and
// writing into it.
bool RemoveLock(const QString& lockPath, const LockHolder& seen)
{
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        const bool same =
            ::fstat(fd, &st) == 0 && quint64(st.st_dev) == seen.device && quint64(st.st_ino) == seen.inode;
        if (!same || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
    } else if (errno != EACCES) {
        return false; // gone, or no longer a file
    }
    // A lock this program may not even read cannot be checked for a holder
    // that is running: being older than the grace time is all it has.
    const bool removed = ::unlink(path.constData()) == 0;
    if (fd >= 0)
        ::close(fd);
    return removed;
}

QString SinceText(const QDateTime& when)
{
    return QLocale(QLocale::French, QLocale::France)
        .toString(when.toLocalTime(), QStringLiteral("dddd d MMMM yyyy 'à' HH:mm:ss"));
}

} // namespace

LeagueLock::LeagueLock() = default;

LeagueLock::~LeagueLock() = default;

QString LeagueLock::LockPathOf(const QString& leaguePath)
{
    QString real = RealPathOf(leaguePath);
    // A folder that does not exist: no lock can be made there, whatever its
    // name.
    if (real.isEmpty())
        real = QFileInfo(leaguePath).absoluteFilePath();
    const QFileInfo league(real);
    return league.absoluteDir().filePath(QLatin1Char('.') + league.fileName() + QStringLiteral(".lock"));
}

LeagueLock::Result LeagueLock::Take(const QString& leaguePath, const LockHolder* takeOver)
{
    const QString absolute = QFileInfo(leaguePath).absoluteFilePath();
    // From the path as typed: its absolute form has lost the ".." that the
    // system takes after a linked folder.
    const QString lockPath = LockPathOf(leaguePath);
    if (lock_ && lockPath_ == lockPath) {
        league_ = absolute;
        return Result::Taken;
    }
    holder_ = {};
    refusedPath_ = lockPath;
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A league stays open for hours: only a holder that is gone makes a lock
    // stale, never its age.
    lock->setStaleLockTime(0);
    const Result result = TakeInto(*lock, lockPath, takeOver);
    if (result == Result::Taken) {
        lock_ = std::move(lock);
        league_ = absolute;
        lockPath_ = lockPath;
        refusedPath_.clear();
    }
    return result;
}

LeagueLock::Result LeagueLock::TakeInto(QLockFile& lock, const QString& lockPath, const LockHolder* takeOver)
{
    // A folder or a link where the lock goes would be taken for a holder
    // for ever (the lock cannot be created over it), and no takeover may
    // remove what the user put there.
    holder_ = ReadHolder(lockPath);
    if (holder_.kind != LockHolder::Kind::Missing && holder_.kind != LockHolder::Kind::File)
        return Result::NotAFile;
    // Takes a lock that is free or whose holder ran here and is gone.
    if (lock.tryLock(0))
        return Result::Taken;
    if (lock.error() != QLockFile::LockFailedError)
        return Result::NotPossible;
    holder_ = ReadHolder(lockPath);
    if (holder_.kind != LockHolder::Kind::File)
        return holder_.kind == LockHolder::Kind::Missing ? (lock.tryLock(0) ? Result::Taken : Result::HeldElsewhere)
                                                         : Result::NotAFile;

    const qint64 age = holder_.since.msecsTo(QDateTime::currentDateTimeUtc());
    // A lock dated in the future (a clock set wrong) is young: it is not
    // taken without asking.
    const bool abandoned = !holder_.named && age >= kUnnamedLockGraceMs;
    const bool agreed = takeOver && !takeOver->RunsHere() && !holder_.RunsHere() && SameLock(*takeOver, holder_);
    if (!abandoned && !agreed)
        return Result::HeldElsewhere;

    // Two programs taking the same lock over at once: the one that removes
    // it holds the removal lock (the name the lock files use for their own
    // takeovers) until its own lock is made, and the other then finds that
    // new lock and no longer the one it judged.
    QLockFile removal(lockPath + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0)) {
        holder_ = ReadHolder(lockPath);
        return Result::HeldElsewhere;
    }
    const LockHolder now = ReadHolder(lockPath);
    if (SameLock(now, holder_) && RemoveLock(lockPath, now) && lock.tryLock(0))
        return Result::Taken;
    holder_ = ReadHolder(lockPath);
    return holder_.kind == LockHolder::Kind::File || holder_.kind == LockHolder::Kind::Missing ? Result::HeldElsewhere
                                                                                               : Result::NotAFile;
}

void LeagueLock::Release()
{
    lock_.reset(); // unlocks and removes the file
    league_.clear();
    lockPath_.clear();
}

QString LeagueHeldElsewhereText(const QString& leagueName, const LockHolder& holder, const QString& lockPath,
                                const QString& newline)
{
    QString text = QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ") + leagueName;
    if (holder.kind != LockHolder::Kind::File)
        return text;
    const QString since = SinceText(holder.since);
    text += newline;
    if (holder.named) {
        const QString program = PrintableText(holder.program).trimmed();
        text += QStringLiteral("Il est tenu par ") + (program.isEmpty() ? QStringLiteral("un programme") : program) +
                QStringLiteral(" (processus %1) ").arg(holder.pid);
        if (holder.local)
            text += QStringLiteral("sur cette machine");
        else if (holder.host.trimmed().isEmpty())
            text += QStringLiteral("sur une autre machine");
        else
            text += QStringLiteral("sur la machine ") + PrintableText(holder.host);
        text += QStringLiteral(" depuis le ") + since + QLatin1Char('.');
    } else {
        text += QStringLiteral("Son verrou ") + PrintableText(lockPath) +
                QStringLiteral(" ne dit pas qui le tient (il est vide ou illisible) ; il date du ") + since +
                QStringLiteral(". Un programme est peut-être en train de l'ouvrir : réessayez dans quelques "
                               "secondes.");
    }
    return text;
}

QString LockNotAFileText(const QString& leagueName, const LockHolder& holder, const QString& lockPath,
                         const QString& newline)
{
    QString what;
    switch (holder.kind) {
    case LockHolder::Kind::Folder: what = QStringLiteral("un dossier"); break;
    case LockHolder::Kind::Link: what = QStringLiteral("un lien symbolique"); break;
    default: what = QStringLiteral("un fichier spécial (ni fichier ordinaire ni dossier)"); break;
    }
    return QStringLiteral("Le championnat ") + leagueName + QStringLiteral(" ne peut pas être verrouillé :") + newline +
           PrintableText(lockPath) + QStringLiteral(" est ") + what +
           QStringLiteral(", là où Zorvane place le fichier de verrou de ce championnat.") + newline +
           QStringLiteral("Déplacez-le ou renommez-le, puis réessayez.");
}
