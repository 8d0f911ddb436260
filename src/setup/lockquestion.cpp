/*
 * Words the session's refusal of a league lock for the set-up windows. When the lock file names a
 * holder that runs elsewhere, it asks whether to open the league anyway. RefusalText composes the
 * text shared by the question and the plain notice. Both read the refusal LeagueSession keeps, so
 * they belong after an attempt the session refused.
 */
#include "setup/lockquestion.h"

#include "store/ui/services.h"

namespace {

const QString kNewline = QStringLiteral("\r\n");

QString RefusalText(const QString& leagueName)
{
    const LeagueSession& session = LeagueSession::Get();
    const LockHolder& holder = session.RefusedLockHolder();
    // A holder that is neither a lock file nor missing gets the not-a-file text. Otherwise any
    // text about a failed takeover comes first, on its own line, before who holds the league.
    if (holder.kind != LockHolder::Kind::File && holder.kind != LockHolder::Kind::Missing)
        return LockNotAFileText(leagueName, holder, session.RefusedLockPath(), kNewline);
    const QString failed = LockTakeoverFailedText(session.FailedLockTakeover());
    return (failed.isEmpty() ? QString() : failed + kNewline) +
           LeagueHeldElsewhereText(leagueName, holder, session.RefusedLockPath(), kNewline);
}

} // namespace

bool AskToTakeOverLock(const QString& leagueName)
{
    const LockHolder& holder = LeagueSession::Get().RefusedLockHolder();
    // A program running on this machine really has the league open: two
    // writers would undo each other's days.
    if (holder.kind != LockHolder::Kind::File || holder.RunsHere()) {
        TellLockRefusal(leagueName);
        return false;
    }
    const QString question =
        RefusalText(leagueName) + kNewline + kNewline + LockTakeoverCondition(holder) +
        (holder.named ? QStringLiteral(", vous pouvez ouvrir le championnat quand même. S'il l'a encore ouvert, vos "
                                       "saisies et les siennes s'écraseraient.")
                      : QStringLiteral(", vous pouvez l'ouvrir quand même. Si un programme l'a ouvert, vos saisies "
                                       "et les siennes s'écraseraient.")) +
        kNewline + QStringLiteral("Ouvrir quand même ce championnat ?");
    // Only "Yes" gives true; "No" gives false.
    return Services::Get().Message(question, QStringLiteral("Attention !"), Services::Buttons::YesNo) ==
           Services::Answer::Yes;
}

void TellLockRefusal(const QString& leagueName)
{
    Services::Get().Message(RefusalText(leagueName), QStringLiteral("Attention !"));
}
