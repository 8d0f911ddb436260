#pragma once
#include "diary/diarymatch.h"
#include "diary/diaryrecord.h"
#include "store/report.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// The diary's reports all start from one read of its records: the match
// list, the five player lists, the matches of one player and the balance
// sheets. Plain functions over the records, shared by the windows and
// zorvane-cli.
//
// Every walk goes from match 1 to the first empty record, however many
// matches come before it. A match erased with "Le matche " (both team names
// blank) stays in the match list, with blank names, and counts for nothing
// elsewhere; the matches after it count.

// The records of a diary file, never-written ones inside it as zero records
// (a file the program can write is at most a few thousand of them). A missing
// file is an empty diary; nothing is created. Not readable when the file is
// there and cannot be read.
ReadResult<std::vector<DiaryRecord>> ReadDiaryHead(const QString& path);

// The same records, for the windows' reports, which ask for them at every
// command. The file is read at every call; what is kept between calls is
// only the decoding of each record, reused where the record's bytes are the
// ones decoded before, at the same place: a save, an erase or a roster
// change (ours or another program's), or another league's diary, decodes
// again exactly the records whose bytes differ. The records handed out
// never change; an unchanged diary hands out the same ones again.
using SharedDiaryHead = std::shared_ptr<const std::vector<DiaryRecord>>;
ReadResult<SharedDiaryHead> ReadDiaryHeadKept(const QString& path);

// What the reports make of records ReadDiaryHeadKept handed out, kept in N
// places (one per list or sheet) with the records and the other inputs (Key)
// they were made from, and handed out again while both are the same. The
// records are watched, not held: a head no longer there never equals a live
// one, even one at the same address. A null head is an empty diary.
template <class Key, class Value, size_t N> class KeptByHead {
public:
    // `make` makes the value from the records.
    template <class Make> Value Get(const SharedDiaryHead& head, size_t at, const Key& key, Make&& make)
    {
        static const std::vector<DiaryRecord> none;
        if (!head || at >= N)
            return make(head ? *head : none);
        Entry& e = entries_[at];
        if (e.head.lock() == head && e.key == key)
            return e.value;
        e = Entry{head, key, make(*head)};
        return e.value;
    }

private:
    struct Entry {
        std::weak_ptr<const std::vector<DiaryRecord>> head;
        Key key;
        Value value;
    };
    std::array<Entry, N> entries_;
};

// Record n (from 1) of what was read: a zero record beyond its end.
const DiaryRecord& RecordAt(const std::vector<DiaryRecord>& head, int n);

// Where a walk leaves the diary window: the match number it stopped at (the
// first empty record) and the last record it read (the same).
struct WalkEnd {
    int matchNo = 1;
    int lastRead = 1;
    bool operator==(const WalkEnd&) const = default;
};

using Roster = std::array<QString, kRosterSize>;

// The diary window once records 1 to `last` of `head` are read into it one
// after the other (ShownAfterRead, NextInReachAfterRead), from what it
// showed and whether its next-match command was in reach. Only record 1 and
// the last record holding a match change what it shows, so a walk of a
// long diary replays two records, not all of them.
struct WalkShown {
    MatchShown shown;
    bool next = false;
};
WalkShown ShownAfterWalk(const MatchShown& before, bool next, const std::vector<DiaryRecord>& head, int last);

// The roster names the diary window shows once a walk has read record 1
// (from `shown`, the names it showed before).
Roster RosterOfWalk(const Roster& shown, const std::vector<DiaryRecord>& head);
// The roster stored in record 1, as the window shows it.
Roster StoredRoster(const std::vector<DiaryRecord>& head);

// Match list -------------------------------------------------------------

enum class MatchLineLayout {
    ScoresBesideTeams, // the button "&Liste": each team followed by its score
    ScoresAfterTeams,  // "&Liste des matches" and the players' lists: both teams, then both scores
};

// The result as the window's list shows it: "G", "N", "P", or empty when
// none is recorded (or the stored index is outside the list).
QString ResultText(const DiaryRecord& record);

// The columns of the match list in the layout's order: numero, date,
// domicile, exterieur and their scores, resultat, each of a fixed width (57
// characters in all), their cells written with their blanks. The scores are
// not headed on the window.
QList<Column> MatchColumns(MatchLineLayout layout);
// The cells of match n under those columns: number (with its leading blank),
// date, teams in capitals, scores and result, as the record holds them (a
// zero byte as a blank).
QStringList MatchCells(const DiaryRecord& record, int n, MatchLineLayout layout);

// One line of the match list: the cells, each cut or padded to its column.
QString MatchLine(const DiaryRecord& record, int n, MatchLineLayout layout);

struct MatchListing {
    QStringList lines;
    QList<int> numbers; // the match number of each line
    WalkEnd end;
    MatchLineLayout layout = MatchLineLayout::ScoresAfterTeams; // of every line
};

// Every match up to the first empty record; erased matches are listed with
// blank names.
MatchListing ListMatches(const std::vector<DiaryRecord>& head, MatchLineLayout layout);
// The same for records ReadDiaryHeadKept handed out: as long as it hands out
// the same records (the diary unchanged), their lines are built once per
// layout and handed out again.
MatchListing ListMatchesKept(const SharedDiaryHead& head, MatchLineLayout layout);

// Player lists -------------------------------------------------------------

enum class PlayerListKind { Appearances, Goals, YellowCards, RedCards, Injuries };

struct PlayerCounts {
    std::array<int, kRosterSize> count{};
    WalkEnd end;
    bool operator==(const PlayerCounts&) const = default;
};

// Counts per roster slot over the matches up to the first empty record,
// erased ones passed over. A slot without a name counts nothing.
PlayerCounts CountPlayers(const std::vector<DiaryRecord>& head, const Roster& names, PlayerListKind kind);
// The same for records ReadDiaryHeadKept handed out: the counts of each kind
// are kept with the records and names they were made from, and handed out
// again while the diary is unchanged and the names are the same. A null head
// counts an empty diary.
PlayerCounts CountPlayersKept(const SharedDiaryHead& head, const Roster& names, PlayerListKind kind);

// The rank (1..20) of every slot: larger counts first, equal counts by name
// from Z to A (names compared on their Windows-1252 codes), one name held by
// two slots in the order of the slots. Slots without a name share the last
// rank of their count.
std::array<int, kRosterSize> RankPlayers(const std::array<int, kRosterSize>& count, const Roster& names);

struct RankedPlayer {
    QString name;
    int count = 0;
    int slot = 0;
};
// The rows a list window shows, in order: the named slots with a count.
QList<RankedPlayer> RankedList(const std::array<int, kRosterSize>& count, const Roster& names);

// The matches of roster slot `slot` that its list counts, in the layout of
// "&Liste des matches".
MatchListing PlayerMatches(const std::vector<DiaryRecord>& head, int slot, PlayerListKind kind);
// The same for every slot named `name`, each match once.
MatchListing PlayerMatches(const std::vector<DiaryRecord>& head, const Roster& names, const QString& name,
                           PlayerListKind kind);
