#pragma once
#include <QString>

#include <memory>

class QLockFile;

// One league, one writer. Whoever writes a league (the program while the
// league is open, a command that writes its days) holds a lock file beside
// it: hidden, named after the league's real file (".ETE.zrv.lock" for
// ETE.zrv, beside the file a link leads to), so that no list of leagues
// shows it and two names of one file share one lock. A lock left by a program that ended without
// releasing it (killed, crashed) is recognised as stale and taken over.
class LeagueLock {
public:
    LeagueLock();
    ~LeagueLock();
    LeagueLock(const LeagueLock&) = delete;
    LeagueLock& operator=(const LeagueLock&) = delete;

    enum class Result {
        Taken,         // held by this object from now on
        HeldElsewhere, // another program holds the league
        NotPossible    // no lock can be made there (a read-only folder...)
    };
    // Takes the lock of the league file `leaguePath`. The lock held before
    // (if any) is released once the new one is taken, and kept when it
    // cannot be. Taking again the lock already held is Taken.
    Result Take(const QString& leaguePath);
    void Release();
    // The league file whose lock is held, empty when none.
    QString HeldLeague() const { return league_; }

    // The lock file of a league file, beside the file it really is (links
    // followed, a file not made yet beside its folder's real path).
    static QString LockPathOf(const QString& leaguePath);

private:
    std::unique_ptr<QLockFile> lock_;
    QString league_;
    QString lockPath_;
};

// The refusal shown when another program holds the league `leagueName`.
QString LeagueHeldElsewhereText(const QString& leagueName);
