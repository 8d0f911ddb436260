// Fuzz target: the bytes of a diary file NAME.zrd, record by record: the
// codec keeps every byte, and the empty-record rule reads the two bytes it
// names. Then the reports' walks over the same records: list lines keep their
// width, counts stay within the roster and the walk's bounds.
#include "diary/balance.h"
#include "diary/diaryrecord.h"
#include "diary/diaryreports.h"
#include "diary/diarywalk.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes are read as one diary file, in steps of kDiaryRecordSize, so the last chunk
// may be shorter than a record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    for (qsizetype at = 0; at < file.size(); at += kDiaryRecordSize) {
        const QByteArray bytes = file.mid(at, kDiaryRecordSize);
        const DiaryRecord record = DecodeDiary(bytes);
        // A short last chunk is padded with zero bytes. For a 3-byte chunk, kDiaryRecordSize - 3
        // zeros follow, and the decoded record must encode back to exactly that padded form.
        const QByteArray full = bytes + QByteArray(kDiaryRecordSize - bytes.size(), '\0');
        if (EncodeDiary(record) != full)
            std::abort();
        // The record counts as empty exactly when the bytes at offsets 9 and 21 of the padded
        // record are both zero, whatever the other bytes hold.
        if (IsEmptyDiaryRecord(record) != (full.at(4 + 5) == 0 && full.at(16 + 5) == 0))
            std::abort();
        // Capitalising a home team name may add at most one character beyond its trimmed length.
        if (CapitalisedTeam(record.HomeTeam).size() > record.HomeTeam.trimmed().size() + 1)
            std::abort();
    }

    // The same records, short last chunk included, are decoded again into one list for the report
    // walks.
    std::vector<DiaryRecord> head;
    for (qsizetype at = 0; at < file.size(); at += kDiaryRecordSize)
        head.push_back(DecodeDiary(file.mid(at, kDiaryRecordSize)));
    const int records = int(head.size());
    for (MatchLineLayout layout : {MatchLineLayout::ScoresBesideTeams, MatchLineLayout::ScoresAfterTeams}) {
        const MatchListing listing = ListMatches(head, layout);
        for (const QString& line : listing.lines)
            if (line.size() != 57)
                std::abort();
        // The walk's end must lie between the first match and one past the last record.
        if (listing.end.matchNo < 1 || listing.end.matchNo > records + 1)
            std::abort();
        // Only exercised: the CSV table's content is not checked.
        CsvTable(MatchesReport(listing, head));
    }
    const Roster roster = StoredRoster(head);
    for (PlayerListKind kind : {PlayerListKind::Appearances, PlayerListKind::Goals, PlayerListKind::YellowCards,
                                PlayerListKind::RedCards, PlayerListKind::Injuries}) {
        const PlayerCounts counts = CountPlayers(head, roster, kind);
        // Every count, for every list kind, must lie between zero and nine times the number of
        // records.
        for (int c : counts.count)
            if (c < 0 || c > 9 * records)
                std::abort();
        // The ranked list may hold at most kRosterSize entries, whatever the counts.
        if (RankedList(counts.count, roster).size() > kRosterSize)
            std::abort();
        // The first roster entry stands in as the player, and the result is not checked.
        PlayerMatches(head, roster, roster[0], kind);
    }
    RosterTotals(head, roster);
    for (BalanceVariant variant : {BalanceVariant::General, BalanceVariant::League, BalanceVariant::Cup,
                                   BalanceVariant::Friendly, BalanceVariant::Player}) {
        const BalanceCounts counts = CountBalance(head, variant, 3, QStringLiteral("MOI FC"));
        if (counts.matches < 0 || counts.matches > records)
            std::abort();
        // The rows must come to 35 for every variant, with the player flag set only for the player
        // variant.
        if (BalanceRows(counts, variant == BalanceVariant::Player, QLatin1Char(',')).size() != 35)
            std::abort();
    }
    return 0;
}
