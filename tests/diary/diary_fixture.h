#pragma once
#include "diary/diarymatch.h"
#include "diary/diaryrecord.h"
#include "store/recordfile.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

// Diary matches as the match window writes them, for the report tests.
struct Slot {
    int slot;
    const char* goals = ""; // the goals box, "" for none
    bool played = true;
    bool yellow = false;
    bool red = false;
    bool injured = false;
};

inline DiaryRecord Match(const char* home, const char* away, const char* homeScore, const char* awayScore, int kind = 1,
                         int result = 0, std::initializer_list<Slot> players = {}, const char* ownGoals = "")
{
    MatchShown s;
    s.home = QString::fromUtf8(home);
    s.away = QString::fromUtf8(away);
    s.homeScore = QString::fromLatin1(homeScore);
    s.awayScore = QString::fromLatin1(awayScore);
    s.kind = kind;
    s.result = result;
    s.ownGoals = QString::fromLatin1(ownGoals);
    for (const Slot& p : players) {
        s.goals[size_t(p.slot)] = QString::fromLatin1(p.goals);
        s.played[size_t(p.slot)] = p.played;
        s.yellow[size_t(p.slot)] = p.yellow;
        s.red[size_t(p.slot)] = p.red;
        s.injured[size_t(p.slot)] = p.injured;
    }
    return RecordFromShown(s, DiaryRecord());
}

// A match erased with "Le matche ": every field emptied, both names blank.
inline DiaryRecord ErasedMatch()
{
    DiaryRecord buffer;
    buffer.HomeTeam = buffer.AwayTeam = QString(12, QLatin1Char(' '));
    return RecordFromShown(MatchShown{}, buffer);
}

// The diary's first records padded with never-written ones, as the walks
// see them.
inline std::vector<DiaryRecord> Head(std::vector<DiaryRecord> records)
{
    records.resize(100, DecodeDiary(QByteArray()));
    return records;
}

// Writes the matches as records 1.. of `path`, the roster in every record.
inline void WriteDiary(const QString& path, const std::vector<DiaryRecord>& matches,
                       const std::array<QString, kRosterSize>& roster)
{
    for (size_t n = 0; n < matches.size(); ++n)
        ASSERT_TRUE(RecordFile::Write(path, kDiaryRecordSize, int(n) + 1, EncodeDiary(WithRoster(matches[n], roster))));
}

inline std::array<QString, kRosterSize> RosterOf(std::initializer_list<const char*> names)
{
    std::array<QString, kRosterSize> roster;
    size_t i = 0;
    for (const char* n : names)
        roster[i++] = QString::fromUtf8(n);
    return roster;
}
