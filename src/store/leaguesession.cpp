#include "store/leaguesession.h"

#include "store/dayfile.h"
#include "store/global.h"
#include "store/recordfile.h"

#include <optional>

LeagueSession& LeagueSession::Get()
{
    static LeagueSession session;
    return session;
}

namespace {

// The lock's refusals as the session tells them; nullopt when the league may
// be opened.
std::optional<LeagueSession::OpenResult> LockRefusal(LeagueLock::Result lock)
{
    switch (lock) {
    case LeagueLock::Result::HeldElsewhere: return LeagueSession::OpenResult::HeldElsewhere;
    case LeagueLock::Result::NotAFile: return LeagueSession::OpenResult::LockNotAFile;
    case LeagueLock::Result::Taken:
    case LeagueLock::Result::NotPossible: break;
    }
    return std::nullopt;
}

} // namespace

LeagueSession::OpenResult LeagueSession::Open(const QString& fileName, const LockHolder* takeOver)
{
    // A file that is not a league would open a sheet without rows or overrun
    // the 18 slots: it is refused before anything is touched.
    LeagueRecord record;
    if (ReadLeagueFile(fileName, record) != LeagueFileCheck::Valid)
        return OpenResult::NotALeague;
    // A folder where no lock can be made (read-only, say) still lets the
    // league be read: nothing could be written there anyway.
    if (const auto refused = LockRefusal(lock_.Take(fileName, takeOver)))
        return *refused;
    // Saves killed before their rename leave their new content beside the
    // league; the files themselves are whole, so the leftovers go.
    for (const QString& file : {fileName, DayFileNameOf(fileName), DiaryFileNameOf(fileName)})
        RecordFile::RemoveSaveLeftovers(file);
    LeagueState& s = League();
    s.LeagueFileName = fileName;
    s.Record = BoxedNames(record);
    s.Clubs = ClubListOf(s.Record);
    s.CurrentDay = 1;
    s.IsOpen = true;
    emit Opened();
    return OpenResult::Opened;
}

LeagueSession::OpenResult LeagueSession::OpenCreated(const LockHolder* takeOver)
{
    LeagueState& s = League();
    if (const auto refused = LockRefusal(lock_.Take(s.LeagueFileName, takeOver)))
        return *refused;
    s.Clubs = ClubListOf(s.Record);
    s.CurrentDay = 1;
    s.IsOpen = true;
    emit Opened();
    return OpenResult::Opened;
}

LeagueSession::CreationResult LeagueSession::BeginCreation(const QString& fileName, const LockHolder* takeOver)
{
    // Between the name and the first save only the match-day file and the
    // lock show the league being made: another program's lock is all that
    // keeps a second program from making the same league.
    const LeagueLock::Result lock = lock_.Take(fileName, takeOver);
    if (lock == LeagueLock::Result::HeldElsewhere)
        return CreationResult::HeldElsewhere;
    if (lock == LeagueLock::Result::NotAFile)
        return CreationResult::LockNotAFile;
    // The league being made is this program's from now on.
    if (lock == LeagueLock::Result::NotPossible)
        lock_.Release();
    LeagueState& s = League();
    s.LeagueFileName = fileName;
    s.IsOpen = false;
    s.Clubs.clear();
    for (int k = 1; k <= qBound(0, int(s.Record.TeamCount), kMaxTeams); ++k)
        s.Record.Names(k).clear();
    emit Closed();
    // The match-day file exists from now on, even if the creation is
    // abandoned.
    s.DayFileName = DayFileNameOf(fileName);
    return DayFile::Prepare(s.DayFileName) ? CreationResult::Begun : CreationResult::DayFileNotWritten;
}

void LeagueSession::Close()
{
    lock_.Release();
    LeagueState& s = League();
    s.IsOpen = false;
    s.Clubs.clear();
    for (int k = 1; k <= kMaxTeams; ++k)
        s.Record.Names(k).clear();
    emit Closed();
}
