#pragma once
#include "store/leaguesession.h"

#include <QString>

// What the set-up windows do when the lock of the league they open or
// create is refused (LeagueSession's HeldElsewhere and LockNotAFile): tell
// who holds it and since when, and, for a holder that cannot be checked
// from this machine (another machine's program, a lock naming no one), ask
// whether to open the league anyway.

// Shows the refusal held by the session. When the holder cannot be checked
// from here, the message asks whether to take the lock over: true when the
// user answers "Oui". Otherwise it only tells, and false.
bool AskToTakeOverLock(const QString& leagueName);

// Shows the refusal held by the session, without a question.
void TellLockRefusal(const QString& leagueName);

// Runs `attempt(takeOver)`, which opens or begins the league `leagueName`
// through the session with that takeover (none the first time), asking the
// user as above when the lock is held and trying once more with the holder
// they agreed to. Every refusal of the lock has been told when it returns;
// the session's last result.
template <typename Result, typename Attempt> Result WithLeagueLock(const QString& leagueName, Attempt attempt)
{
    Result result = attempt(nullptr);
    if (result == Result::HeldElsewhere) {
        if (!AskToTakeOverLock(leagueName))
            return result;
        const LockHolder agreed = LeagueSession::Get().RefusedLockHolder();
        result = attempt(&agreed);
    }
    if (result == Result::HeldElsewhere || result == Result::LockNotAFile)
        TellLockRefusal(leagueName);
    return result;
}
