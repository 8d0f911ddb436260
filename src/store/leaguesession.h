#pragma once
#include "store/leaguelock.h"

#include <QObject>
#include <QString>

// The one place that opens and closes the league the program works on. The
// selection window, the new-league flow and the sheet's "C&hampionnat" call
// it; windows that show something of the open league (the sheet's club
// lists, the team-name boxes) follow its two signals, so that no window has
// to reach into another to keep them in step.
class LeagueSession : public QObject {
    Q_OBJECT
public:
    static LeagueSession& Get();

    // HeldElsewhere: another program holds the league's lock; LockNotAFile:
    // a folder, a link... stands where the lock goes. Both say what in
    // RefusedLockHolder() and RefusedLockPath().
    enum class OpenResult { Opened, NotALeague, HeldElsewhere, LockNotAFile };

    // Opens the league file `fileName` of the current folder: reads it into
    // the league state, builds the club list and brings day 1 up. A file that
    // is not a league the program can open (empty, damaged, something else)
    // is refused and nothing changes; so is a league another program holds
    // (LeagueLock) or whose lock cannot be a lock. The open league's lock is
    // held until it closes or another league opens.
    //
    // `takeOver`: the holder of the lock the user agreed to take over
    // (RefusedLockHolder() after HeldElsewhere), see LeagueLock::Take.
    OpenResult Open(const QString& fileName, const LockHolder* takeOver = nullptr);

    // Opens the league that the creation windows have just written: the
    // state already holds it. Refused, and nothing opened, when another
    // program holds that league.
    OpenResult OpenCreated(const LockHolder* takeOver = nullptr);

    enum class CreationResult { Begun, HeldElsewhere, LockNotAFile, DayFileNotWritten };

    // Starts creating the league `fileName`: its lock is taken, whatever was
    // open is closed, the names of slots 1..TeamCount are emptied and the
    // match-day file is created (one blank byte). A league another program
    // holds (being created there, say) is refused and nothing changes, as
    // for Open; DayFileNotWritten when the match-day file could not be
    // written.
    CreationResult BeginCreation(const QString& fileName, const LockHolder* takeOver = nullptr);

    // Back to the league selection: nothing is open, the 18 team names and
    // the club lists are emptied, the lock is released.
    void Close();

    // The league file whose lock this program holds, empty when none.
    QString LockedLeague() const { return lock_.HeldLeague(); }
    // After a refusal of the lock: what stands where it goes, and where.
    const LockHolder& RefusedLockHolder() const { return lock_.Holder(); }
    QString RefusedLockPath() const { return lock_.RefusedLockPath(); }
    // After a refusal of a takeover the user agreed to: why it failed.
    LeagueLock::Takeover FailedLockTakeover() const { return lock_.FailedTakeover(); }

signals:
    // A league is open: League().Clubs holds its club list.
    void Opened();
    // Nothing is open any more, or the team names were emptied.
    void Closed();

private:
    LeagueLock lock_;
};
