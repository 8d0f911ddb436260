// Fuzz target: the bytes of a league file NAME.zrv, through everything that
// reads one: the record codec, the validity check, the club list and the
// standings of an empty season in both output formats.
#include "reports/season.h"
#include "reports/seasonreports.h"
#include "store/global.h"
#include "store/records.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const LeagueRecord league = DecodeLeague(bytes);
    // Every byte decodes to one character and back: a record read and written
    // again keeps its bytes.
    if (size >= size_t(kLeagueRecordSize) && EncodeLeague(league) != bytes.left(kLeagueRecordSize))
        std::abort();
    if (!IsValidLeague(league))
        return 0;
    const QStringList clubs = ClubListOf(league);
    if (clubs.size() != league.TeamCount)
        std::abort();
    const Season season = SeasonOf(league, clubs, DecodeSeason(QByteArray(), league.TeamCount));
    if (TextTable(StandingsReport(season)).isEmpty() || CsvTable(StandingsReport(season)).isEmpty())
        std::abort();
    return 0;
}
