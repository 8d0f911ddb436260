#pragma once
#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// What a lock file beside a league says about the program that holds it.
struct LockHolder {
    enum class Kind {
        Missing, // no lock there (any more)
        File,    // a lock file, the only thing a lock can be
        Folder,  // a folder where the lock should be
        Link,    // a symbolic link where the lock should be
        Special  // a device, a pipe, a socket
    };
    Kind kind = Kind::Missing;
    // Whether the lock names its holder. An empty lock (its program stopped
    // between creating it and writing into it) or one that cannot be read
    // names no one.
    bool named = false;
    // Whether its contents could be read (a lock of another account, made
    // with a umask of 077, cannot be).
    bool readable = true;
    // Whether a program holds a file lock on it, as the system's list of
    // file locks shows it for a lock that cannot be read (Unknown for a
    // readable one, and when the list cannot be read or does not cover the
    // holders, as on a shared folder).
    enum class FileLock { Unknown, Held, Free };
    FileLock fileLock = FileLock::Unknown;
    // The holder's process: as the lock names it, or as the list of file
    // locks shows it (0: not known).
    qint64 pid = 0;
    QString program;
    QString host;
    // The holder runs on this machine, so the lock is only held while that
    // program is running (a lock of a program that is gone is taken over).
    bool local = false;
    // Since when the lock is there: the time it was written.
    QDateTime since;
    // Which file it was, so that a takeover the user agreed to does not take
    // a lock that another program has made since.
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;

    // A running program of this machine holds it: no takeover, forced or
    // not, may take it from that program.
    bool RunsHere() const { return (named && local) || fileLock == FileLock::Held; }
};

// One league, one writer. Whoever writes a league (the program while the
// league is open, a command that writes its days) holds a lock file beside
// it: hidden, named after the league's real file (".ETE.zrv.lock" for
// ETE.zrv, beside the file a link leads to), so that no list of leagues
// shows it and two names of one file share one lock.
//
// A lock is never held for ever by something that is gone:
// - a lock whose program ran on this machine and ended without releasing it
//   (killed, crashed) is taken over, and so is one whose process number now
//   belongs to another program of the same name: a real holder keeps a
//   file lock on its lock file for as long as it runs;
// - a lock that names no holder (empty, garbage) is taken over once it is
//   older than kUnnamedLockGrace, an unreadable one only when no program
//   of this machine holds a file lock on it (otherwise it is kept, or asked
//   about when that cannot be seen);
// - a lock that cannot be removed because no file can be made in its
//   folder (a read-only folder or medium) leaves the league to be read as
//   in any read-only folder (NotPossible);
// - a lock naming another machine (a shared folder, a USB stick) cannot be
//   checked from here: it is refused, and taken over only when the user
//   asks for it (Take with the holder shown to them).
class LeagueLock {
public:
    LeagueLock();
    ~LeagueLock();
    LeagueLock(const LeagueLock&) = delete;
    LeagueLock& operator=(const LeagueLock&) = delete;

    enum class Result {
        Taken,         // held by this object from now on
        HeldElsewhere, // another program holds the league: Holder() says which
        NotAFile,      // a folder, a link... stands where the lock goes: Holder()
        NotPossible    // no lock can be made there (a read-only folder...)
    };
    // Takes the lock of the league file `leaguePath`. The lock held before
    // (if any) is released once the new one is taken, and kept when it
    // cannot be. Taking again the lock already held is Taken.
    //
    // `takeOver`: the holder the user was shown (Holder() after
    // HeldElsewhere) and agreed to take the lock from. It is taken over if
    // it is still that very lock and its program is not running on this
    // machine; a lock changed since is refused with its new holder.
    Result Take(const QString& leaguePath, const LockHolder* takeOver = nullptr);
    // How a takeover the user agreed to (Take with `takeOver`) failed, after
    // HeldElsewhere; None when there was none or it did not fail.
    enum class Takeover {
        None,
        Done,      // (the lock was removed)
        Changed,   // the lock is no longer the one shown
        StillHeld, // a running program holds it
        Busy,      // another program is taking it over
        NotRemoved // the system refused to remove it
    };
    Takeover FailedTakeover() const { return takeover_; }
    void Release();
    // The league file whose lock is held, empty when none.
    QString HeldLeague() const { return league_; }
    // After HeldElsewhere or NotAFile: what stands where the lock goes.
    const LockHolder& Holder() const { return holder_; }
    // The lock file whose refusal Holder() describes.
    QString RefusedLockPath() const { return refusedPath_; }

    // The lock file of a league file, beside the file it really is (links
    // followed, each ".." after the link before it as the system does, a
    // file not made yet beside its folder's real path).
    static QString LockPathOf(const QString& leaguePath);

    // How old a lock naming no holder must be before it is taken over. A
    // program writes its lock a few microseconds after creating it; even
    // one paused by a busy machine or on a slow network share has done so
    // well within this time, while a user kept out by a program killed at
    // that moment waits no longer than it takes to try again. It also stays
    // above the 2-second clock of the FAT file systems of USB sticks.
    static constexpr int kUnnamedLockGraceMs = 10000;

private:
    Result TakeInto(QLockFile& lock, const QString& lockPath, const LockHolder* takeOver);

    std::unique_ptr<QLockFile> lock_;
    QString league_;
    QString lockPath_;
    LockHolder holder_;
    QString refusedPath_;
    Takeover takeover_ = Takeover::None;
};

// The refusal of a league that another program holds, `leagueName` as the
// user named it: who holds it (the program, its machine, or what the lock
// is when it names no one) and since when. Lines end with `newline`.
QString LeagueHeldElsewhereText(const QString& leagueName, const LockHolder& holder, const QString& lockPath,
                                const QString& newline = QStringLiteral("\n"));
// Why a takeover the user agreed to failed, one sentence; empty for None.
QString LockTakeoverFailedText(LeagueLock::Takeover failure);
// The condition under which the user may take the lock of `holder` over,
// to begin a sentence: "Si ce programme ne tourne plus (...)" when the lock
// names its program, a sentence about no program at all otherwise.
QString LockTakeoverCondition(const LockHolder& holder);
// The refusal of a league whose lock is a folder, a link or another thing
// that is no file, naming that path and what it is.
QString LockNotAFileText(const QString& leagueName, const LockHolder& holder, const QString& lockPath,
                         const QString& newline = QStringLiteral("\n"));
