#include "store/leaguelock.h"

#include "store/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace {

// What a lock file can hold: the first lines are the holder's process
// number, program and machine; the next ones say which machine for sure.
constexpr qint64 kMaxLockBytes = 4096;

// How long a lock's holder may take between closing its lock and removing
// it, when it gives the lock back.
constexpr int kReleaseMomentMs = 200;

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

// A lock of another account (made with a umask of 077) cannot be read, so
// its holder cannot be asked for a file lock the usual way; the system's
// list of file locks still shows whether a program of this machine holds
// one on it. Holders on other machines of a shared folder do not show in
// it: a lock that cannot be read there cannot be checked from here.
bool OnSharedFileSystem(const QByteArray& path)
{
    struct statfs fs {};
    if (::statfs(path.constData(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs...)
    case 0x01021997UL: // 9P
    case 0x00C36400UL: // Ceph
    case 0x5346414FUL: // AFS
        return true;
    default: return false;
    }
}

struct SystemLocker {
    LockHolder::FileLock state = LockHolder::FileLock::Unknown;
    qint64 pid = 0;
};

// Whether the system lists a file lock (flock or POSIX, from any process of
// this machine) on the file `st` describes.
SystemLocker SystemLockerOf(const struct stat& st)
{
    const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray list;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(fd);
            return {};
        }
        if (got == 0)
            break;
        list.append(buffer, qsizetype(got));
    }
    ::close(fd);
    SystemLocker locker{LockHolder::FileLock::Free, 0};
    for (const QByteArray& line : list.split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953032 0 EOF"; a program
        // waiting for a lock has "->" before the kind and holds nothing.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) == "->")
            continue;
        const QList<QByteArray> file = fields.at(5).split(':');
        if (file.size() != 3)
            continue;
        bool ok[3] = {};
        const unsigned long devMajor = file.at(0).toULong(&ok[0], 16);
        const unsigned long devMinor = file.at(1).toULong(&ok[1], 16);
        const qulonglong inode = file.at(2).toULongLong(&ok[2]);
        if (!ok[0] || !ok[1] || !ok[2] || inode != qulonglong(st.st_ino))
            continue;
        if (devMajor != major(st.st_dev) || devMinor != minor(st.st_dev)) {
            // Some file systems (btrfs subvolumes) give the file another
            // device than the list does: the same number is then a doubt.
            locker.state = LockHolder::FileLock::Unknown;
            continue;
        }
        locker.state = LockHolder::FileLock::Held;
        locker.pid = qMax<qint64>(fields.at(4).toLongLong(), 0);
        return locker;
    }
    return locker;
}

// Whether a program holds a file lock on the file `fd` is open on: a lock
// of our own is tried, and given back at once. The lock files' holders take
// both kinds (flock, and POSIX for network file systems).
LockHolder::FileLock FileLockOn(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? LockHolder::FileLock::Held : LockHolder::FileLock::Unknown;
    struct flock posix {};
    posix.l_type = F_WRLCK;
    posix.l_whence = SEEK_SET;
    const bool asked = ::fcntl(fd, F_GETLK, &posix) == 0;
    ::flock(fd, LOCK_UN);
    if (!asked)
        return LockHolder::FileLock::Unknown;
    return posix.l_type == F_UNLCK ? LockHolder::FileLock::Free : LockHolder::FileLock::Held;
}

// The name of process `pid` as the system lists it (readable for every
// process, whoever runs it).
QString ProcessName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (pid <= 0 || !comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(comm.read(64)).trimmed();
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
    if (fd < 0) {
        // Unreadable: it names no one, but a holder of this machine still
        // shows by its file lock.
        holder.readable = false;
        if (errno == EACCES && !OnSharedFileSystem(path)) {
            const SystemLocker locker = SystemLockerOf(st);
            holder.fileLock = locker.state;
            holder.pid = locker.pid;
            if (locker.state == LockHolder::FileLock::Held)
                holder.program = ProcessName(locker.pid);
        }
        return holder;
    }
    QByteArray bytes(kMaxLockBytes, Qt::Uninitialized);
    const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
    ::close(fd);
    bytes.resize(got > 0 ? qsizetype(got) : 0);
    const QList<QByteArray> lines = bytes.split('\n');
    bool number = false;
    holder.pid = lines.value(0).toLongLong(&number);
    // A process number alone (the rest cut) is not a name either.
    holder.named = number && holder.pid > 0 && lines.size() > 3;
    if (!holder.named) {
        holder.pid = 0;
        return holder;
    }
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

// Whether a program holds a file lock on the lock file `seen` at
// `lockPath`: every holder keeps one for as long as it runs.
LockHolder::FileLock FileLockOn(const QString& lockPath, const LockHolder& seen)
{
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return LockHolder::FileLock::Unknown;
    struct stat st {};
    const bool same = ::fstat(fd, &st) == 0 && quint64(st.st_dev) == seen.device && quint64(st.st_ino) == seen.inode;
    const LockHolder::FileLock state = same ? FileLockOn(fd) : LockHolder::FileLock::Unknown;
    ::close(fd);
    return state;
}

// Whether the lock `seen` at `lockPath`, naming a running program of this
// machine, was left behind: no one holds a file lock on it. A holder that
// gives its lock back closes it (its file lock goes) just before removing
// it: the lock must still be there, still without a file lock, a moment
// later, or that holder would remove the lock taken in its place.
bool LeftBehind(const QString& lockPath, const LockHolder& seen)
{
    if (FileLockOn(lockPath, seen) != LockHolder::FileLock::Free)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kReleaseMomentMs));
    return SameLock(ReadHolder(lockPath), seen) && FileLockOn(lockPath, seen) == LockHolder::FileLock::Free;
}

// Whether `path` still names the file `st` describes.
bool StillNames(const QByteArray& path, const struct stat& st)
{
    struct stat now {};
    return ::lstat(path.constData(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Removes the lock file `seen` at `lockPath`, unless a running program of
// this machine (or of another, through a network file system that shares
// locks) still holds it: the lock files' holders keep an exclusive file
// lock on them for as long as they run, also between creating the file and
// writing into it. A lock this program may not read is removed only when
// the system shows no file lock on it, or when the user agreed to take it
// over (`agreed`) and nothing shows whether anyone holds it.
LeagueLock::Takeover RemoveLock(const QString& lockPath, const LockHolder& seen, bool agreed)
{
    const QByteArray path = QFile::encodeName(lockPath);
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0) {
        if (::fstat(fd, &st) != 0 || quint64(st.st_dev) != seen.device || quint64(st.st_ino) != seen.inode) {
            ::close(fd);
            return LeagueLock::Takeover::Changed;
        }
        // Our own file lock stays until the file is gone: a holder that
        // comes back meanwhile cannot take it.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return LeagueLock::Takeover::StillHeld;
        }
    } else if (errno != EACCES) {
        return LeagueLock::Takeover::Changed; // gone, or no longer a file
    } else if (seen.fileLock == LockHolder::FileLock::Held ||
               (seen.fileLock == LockHolder::FileLock::Unknown && !agreed)) {
        return LeagueLock::Takeover::StillHeld;
    } else if (::lstat(path.constData(), &st) != 0 || quint64(st.st_dev) != seen.device ||
               quint64(st.st_ino) != seen.inode) {
        return LeagueLock::Takeover::Changed;
    }
    // The lock files' holders close their file before they remove it: the
    // file lock taken above may be that of a file its holder has just
    // removed, and the name may already be another program's new lock.
    LeagueLock::Takeover result = LeagueLock::Takeover::Changed;
    if (StillNames(path, st))
        result = ::unlink(path.constData()) == 0 ? LeagueLock::Takeover::Done : LeagueLock::Takeover::NotRemoved;
    if (fd >= 0)
        ::close(fd);
    return result;
}

QString SinceText(const QDateTime& when)
{
    return QLocale(QLocale::French, QLocale::France)
        .toString(when.toLocalTime(), QStringLiteral("dddd d MMMM yyyy 'à' HH:mm:ss"));
}

// A program as the refusal names it.
QString ProgramText(const QString& program)
{
    const QString name = PrintableText(program).trimmed();
    if (name.isEmpty())
        return QStringLiteral("un programme");
    return name == QLatin1String("zorvane") ? QStringLiteral("Zorvane") : name;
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
    takeover_ = Takeover::None;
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
    if (takeOver && !SameLock(*takeOver, holder_))
        takeover_ = Takeover::Changed;
    if (holder_.kind != LockHolder::Kind::File)
        return holder_.kind == LockHolder::Kind::Missing ? (lock.tryLock(0) ? Result::Taken : Result::HeldElsewhere)
                                                         : Result::NotAFile;

    // A lock naming a process of this machine that runs under the name it
    // wrote is kept by the lock files themselves. The number may have been
    // given again to a program of the same name (another instance, in
    // another container where every program has the first numbers): the
    // real holder keeps its file lock, a lock without one was left behind.
    const bool gone = holder_.named && holder_.local && LeftBehind(lockPath, holder_);
    const qint64 age = holder_.since.msecsTo(QDateTime::currentDateTimeUtc());
    // A lock naming no one is taken over once old when nothing shows a
    // holder: an unreadable one only when the system's list of file locks
    // says no program of this machine holds it. A lock dated in the future
    // (a clock set wrong) is young: it is not taken without asking.
    const bool checkable = holder_.readable || holder_.fileLock == LockHolder::FileLock::Free;
    const bool abandoned = !holder_.named && checkable && age >= kUnnamedLockGraceMs;
    const bool agreed = takeOver && !takeOver->RunsHere() && !holder_.RunsHere() && SameLock(*takeOver, holder_);
    if (takeOver && takeover_ == Takeover::None && holder_.RunsHere())
        takeover_ = Takeover::StillHeld;
    if (!gone && !abandoned && !agreed)
        return Result::HeldElsewhere;

    // Two programs taking the same lock over at once: the one that removes
    // it holds the removal lock (the name the lock files use for their own
    // takeovers) until its own lock is made, and the other then finds that
    // new lock and no longer the one it judged.
    QLockFile removal(lockPath + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0)) {
        // No file can be made in the folder (read-only, or a read-only
        // medium): nothing can be written there either, so the league is
        // opened as in a read-only folder without a lock.
        if (removal.error() != QLockFile::LockFailedError)
            return Result::NotPossible;
        holder_ = ReadHolder(lockPath);
        if (takeOver)
            takeover_ = Takeover::Busy;
        return Result::HeldElsewhere;
    }
    const LockHolder now = ReadHolder(lockPath);
    Takeover removed = SameLock(now, holder_) ? RemoveLock(lockPath, now, agreed) : Takeover::Changed;
    if (removed == Takeover::Done) {
        if (lock.tryLock(0))
            return Result::Taken;
        removed = Takeover::Changed;
    }
    if (takeOver)
        takeover_ = removed;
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
    if (holder.kind != LockHolder::Kind::File)
        return QStringLiteral("Ce championnat est déjà ouvert par un autre programme : ") + leagueName;
    const QString since = SinceText(holder.since);
    const QString lock = PrintableText(lockPath);
    if (holder.named) {
        const QString program = ProgramText(holder.program);
        QString where;
        if (holder.local)
            where = QStringLiteral("sur cette machine");
        else if (holder.host.trimmed().isEmpty())
            where = QStringLiteral("sur une autre machine");
        else
            where = QStringLiteral("sur la machine ") + PrintableText(holder.host);
        const QString first =
            holder.local && holder.program.trimmed() == QLatin1String("zorvane")
                ? QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ")
                : QStringLiteral("Ce championnat est déjà ouvert par ") + program + QLatin1Char(' ') + where +
                      QStringLiteral(" : ");
        // As the lock file names it.
        const QString named = PrintableText(holder.program).trimmed();
        return first + leagueName + newline + QStringLiteral("Il est tenu par ") +
               (named.isEmpty() ? QStringLiteral("un programme") : named) +
               QStringLiteral(" (processus %1) ").arg(holder.pid) + where + QStringLiteral(" depuis le ") + since +
               QLatin1Char('.');
    }
    if (holder.fileLock == LockHolder::FileLock::Held && !holder.readable) {
        const QString program = ProgramText(holder.program);
        const QString who = holder.pid > 0 ? program + QStringLiteral(" (processus %1)").arg(holder.pid) : program;
        return QStringLiteral("Ce championnat est déjà ouvert par ") + program +
               QStringLiteral(" sur cette machine : ") + leagueName + newline + QStringLiteral("Son verrou ") + lock +
               QStringLiteral(" ne peut pas être lu par ce compte ; ") + who + QStringLiteral(" le tient depuis le ") +
               since + QLatin1Char('.');
    }
    // A lock naming no one is taken over once old; a young one may be a
    // program's between creating and writing it, a future one was dated by
    // a clock set wrong.
    const qint64 age = holder.since.msecsTo(QDateTime::currentDateTimeUtc());
    QString wait;
    if (age < 0)
        wait = QStringLiteral(" Il est daté dans le futur (une horloge est déréglée) : il n'est repris que si vous "
                              "le demandez.");
    else if (age < LeagueLock::kUnnamedLockGraceMs)
        wait = QStringLiteral(" Un programme est peut-être en train de l'ouvrir : réessayez dans quelques secondes.");
    if (!holder.readable) {
        if (holder.fileLock == LockHolder::FileLock::Free)
            return QStringLiteral("Ce championnat a un verrou illisible : ") + leagueName + newline +
                   QStringLiteral("Son verrou ") + lock +
                   QStringLiteral(" ne peut pas être lu par ce compte, et aucun programme de cette machine ne le "
                                  "tient ; il date du ") +
                   since + QLatin1Char('.') + wait;
        return QStringLiteral("Ce championnat a un verrou illisible : ") + leagueName + newline +
               QStringLiteral("Son verrou ") + lock +
               QStringLiteral(" ne peut pas être lu par ce compte, et rien ne montre d'ici si un programme le tient "
                              "encore ; il date du ") +
               since + QLatin1Char('.');
    }
    if (holder.size == 0)
        return QStringLiteral("Ce championnat a un verrou vide, laissé par un programme arrêté ou en train de "
                              "l'ouvrir : ") +
               leagueName + newline + QStringLiteral("Son verrou ") + lock +
               QStringLiteral(" est vide : il ne dit pas qui le tient ; il date du ") + since + QLatin1Char('.') + wait;
    return QStringLiteral("Ce championnat a un verrou qui ne dit pas qui le tient : ") + leagueName + newline +
           QStringLiteral("Son verrou ") + lock +
           QStringLiteral(" ne dit pas qui le tient (ce n'est pas ce qu'écrit un programme qui le prend) ; il date "
                          "du ") +
           since + QLatin1Char('.') + wait;
}

QString LockTakeoverFailedText(LeagueLock::Takeover failure)
{
    const QString failed = QStringLiteral("La reprise du verrou a échoué : ");
    switch (failure) {
    case LeagueLock::Takeover::Changed:
        return failed + QStringLiteral("il a changé depuis qu'il a été lu (un autre programme l'a pris ou rendu "
                                       "entre-temps).");
    case LeagueLock::Takeover::StillHeld: return failed + QStringLiteral("un programme le tient encore.");
    case LeagueLock::Takeover::Busy: return failed + QStringLiteral("un autre programme est en train de le reprendre.");
    case LeagueLock::Takeover::NotRemoved:
        return failed + QStringLiteral("il n'a pas pu être supprimé de son dossier.");
    case LeagueLock::Takeover::None:
    case LeagueLock::Takeover::Done: break;
    }
    return {};
}

QString LockTakeoverCondition(const LockHolder& holder)
{
    return holder.named ? QStringLiteral("Si ce programme ne tourne plus (machine éteinte, programme arrêté "
                                         "brutalement)")
                        : QStringLiteral("Si aucun programme n'a ce championnat ouvert (le verrou a été laissé par un "
                                         "programme arrêté brutalement ou une machine éteinte)");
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
