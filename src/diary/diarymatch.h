#pragma once
#include "diary/diaryrecord.h"

#include <QString>
#include <QStringList>

#include <array>

// What the diary's match window shows of one match, control by control, and
// how a record goes into it and comes out of it. The window only moves these
// values between its controls and this struct, so every rule of a read and a
// write is here, testable without a window.

// Entries of the window's lists, in their order (the index is what the
// record stores).
namespace DiaryLists {
inline const QStringList Kinds{QStringLiteral("Amical"), QStringLiteral("Championnat"), QStringLiteral("Coupe")};
inline const QStringList Results{QStringLiteral("G"), QStringLiteral("N"), QStringLiteral("P")};
inline const QStringList Atmospheres{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3")};
inline const QStringList Pitches{QStringLiteral("Herbe"), QStringLiteral("Stabilisé"), QStringLiteral("Synthétique"),
                                 QStringLiteral("Sable"), QStringLiteral("Cendre"),    QStringLiteral("Terre")};
inline const QStringList Weathers{QStringLiteral("Soleil"), QStringLiteral("Pluie"),      QStringLiteral("Gel"),
                                  QStringLiteral("Neige"),  QStringLiteral("Brouillard"), QStringLiteral("Nuit")};
} // namespace DiaryLists

// Longest texts the window's boxes take.
constexpr int kTeamBoxLength = 12;
constexpr int kScoreBoxLength = 2;
constexpr int kDateBoxLength = 10;
constexpr int kCommentBoxLength = 99;
constexpr int kOwnGoalsBoxLength = 1;
constexpr int kGoalsBoxLength = 1;
constexpr int kRosterBoxLength = 13;

struct MatchShown {
    int kind = -1; // selected entry of each list, -1 for none
    int result = -1;
    QString home, away;
    QString homeScore, awayScore;
    QString date;
    int atmosphere = -1;
    int pitch = -1;
    int weather = -1;
    QString comments;
    QString ownGoals;
    std::array<QString, kRosterSize> names; // the player labels' captions
    std::array<QString, kRosterSize> goals;
    std::array<bool, kRosterSize> played{};
    std::array<bool, kRosterSize> yellow{};
    std::array<bool, kRosterSize> red{};
    std::array<bool, kRosterSize> injured{};
    bool operator==(const MatchShown&) const = default;
};

// The match as the window empties it between two matches: nothing selected,
// every box empty, every tick cleared; the player names stay.
MatchShown ClearedMatch(const MatchShown& shown);

// Record n as written from what the window shows. Team names are capitalised;
// a team box holding nothing but blanks keeps the name `buffer` holds, and
// the spare bytes come from `buffer` (the record last read).
DiaryRecord RecordFromShown(const MatchShown& shown, const DiaryRecord& buffer);

// What the window shows once record n is read into it, from what it showed
// before. An empty record changes nothing but, for record 1, the roster when
// the record holds one; record 1 always brings the roster it holds. A stored
// list index outside its list selects nothing.
MatchShown ShownAfterRead(const MatchShown& before, const DiaryRecord& record, int n);

// Whether the next-match command is in reach once a record is read, from
// `before`: out of reach on an empty record, in reach on a record with both
// names, as it was when only one is there.
bool NextInReachAfterRead(const DiaryRecord& record, bool before);

// A stored roster name as a player label shows it: cut to 12, in capitals,
// without blanks at either end (zero bytes end it).
QString RosterCaption(const QString& stored);
// A roster box's text as a player label shows it (13 characters kept).
QString RosterName(const QString& typed);
// True when any name field of the record holds a name.
bool HoldsRoster(const DiaryRecord& record);
// The record with its 20 names replaced by `names`, every other byte kept.
DiaryRecord WithRoster(DiaryRecord record, const std::array<QString, kRosterSize>& names);

// A player's goals as every report counts them: the value of the one
// digit his goals box shows and writes back (the field's first character),
// 0 for a blank. A second digit a file may hold is never read, so a match
// counts the same before and after the window saves it again.
int PlayerGoalsValue(const QString& stored);

// Both team names stored blank: a match erased with "Le matche ".
bool IsErasedMatch(const DiaryRecord& record);

// The diary file of the open league (NAME.zrd beside NAME.zrv).
QString CurrentDiaryPath();
