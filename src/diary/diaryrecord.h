#pragma once
#include "store/readresult.h"

#include <QByteArray>
#include <QString>

#include <array>

// One match of the team diary NAME.zrd: a 592-byte record, one per match,
// numbered from 1 in the order the matches were entered. Record 1 also
// carries the roster of the user's team in its player names.

constexpr int kDiaryRecordSize = 592;
constexpr int kRosterSize = 20;
constexpr int kDiaryTeamWidth = 12; // a team name
constexpr int kDiaryScoreWidth = 2; // a score, a player's goals, the own goals
constexpr int kDiaryDateWidth = 10;
constexpr int kDiaryCommentWidth = 100;
constexpr int kDiaryPlayerWidth = 12; // a roster name (the roster box takes 13)

struct DiaryRecord {
    qint16 MatchKind = 0;                   // 0 "Amical", 1 "Championnat", 2 "Coupe", -1 none
    qint16 MatchResult = 0;                 // 0 "G", 1 "N", 2 "P", -1 none
    QString HomeTeam;                       // texts as stored, padding included; zero bytes of
    QString AwayTeam;                       // a never-written record come back as code 0
    QByteArray Spare = QByteArray(2, '\0'); // never interpreted, kept as read
    QString HomeScore;
    QString AwayScore;
    QString DateOfMatch;
    qint16 Atmosphere = 0; // 0..3, -1 none
    qint16 Pitch = 0;      // 0 "Herbe" .. 5 "Terre", -1 none
    qint16 Weather = 0;    // 0 "Soleil" .. 5 "Nuit", -1 none
    QString Comments;
    std::array<QString, kRosterSize> PlayerName;
    std::array<QString, kRosterSize> PlayerGoals;
    std::array<qint16, kRosterSize> PlayerPlayed{};
    std::array<qint16, kRosterSize> YellowCard{};
    std::array<qint16, kRosterSize> RedCard{};
    std::array<qint16, kRosterSize> Injured{};
    QString OwnGoals;
    bool operator==(const DiaryRecord&) const = default;
};

// Encoding pads texts with blanks or cuts them to their field; decoding
// reads missing bytes (a short or never-written record) as zeros. Every byte
// decodes to one character and back, so a record read and written again
// keeps its bytes.
QByteArray EncodeDiary(const DiaryRecord& record);
DiaryRecord DecodeDiary(const QByteArray& bytes);

// A team name never written: its 6th byte is zero (a written name always
// has blanks there at least). A record is empty when both its names are.
bool IsNeverWrittenDiaryTeam(const QString& storedName);
bool IsEmptyDiaryRecord(const DiaryRecord& record);

// A team name as the diary stores it: the typed text without blanks at
// either end, its first character in capitals and the rest in small letters
// ("  paris SG" gives "Paris sg"); empty when nothing but blanks was typed.
QString CapitalisedTeam(const QString& typed);

// Record n (from 1) of a diary file; 592 zero bytes for a record never
// written or beyond the end. Not readable when the file is there but cannot
// be read (a folder, a FIFO, no permission). A missing file is left missing,
// or created empty as the match window's first read does.
enum class MissingDiary { Left, Created };
ReadResult<DiaryRecord> ReadDiaryRecord(const QString& path, int n, MissingDiary missing = MissingDiary::Left);

// Saves record n, atomically, after the empty-file rule (an empty file first
// gets one blank byte). False when the save failed; the old file is then as
// it was.
bool WriteDiaryRecord(const QString& path, int n, const DiaryRecord& record);
