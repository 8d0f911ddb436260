#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// Eighteen values addressed by slot number 1..18, as the league and the
// match-day records number them. Out-of-range slots throw.
template <class T> struct Slots18 {
    std::array<T, 18> v{}; // kMaxTeams slots
    T& operator()(int slot) { return v.at(slot - 1); }
    const T& operator()(int slot) const { return v.at(slot - 1); }
    bool operator==(const Slots18&) const = default;
};

constexpr int kMaxTeams = 18;
constexpr int kMinTeams = 10;
constexpr int kMaxRelegated = 4;
constexpr int kMaxDays = 2 * kMaxTeams - 2;
constexpr int kLeagueRecordSize = 445;

// Widths of the fixed text fields of the records, in bytes (one byte a
// character).
constexpr int kNameFieldWidth = 20; // a team name of the league file
constexpr int kTextFieldWidth = 25; // title, category, division
constexpr int kDateFieldWidth = 10; // the date of a match day
constexpr int kScoreFieldWidth = 2; // one score of a match day

// The single record of a league file NAME.zrv. Texts hold their fields as
// stored: a name is 20 characters, a text 25, padding included; zero bytes of
// a short file come back as characters of code 0.
struct LeagueRecord {
    Slots18<QString> Names;
    qint16 WinPoints = 0;
    qint16 DrawPoints = 0;
    qint16 LossPoints = 0;
    QString Title;
    QString Category;
    QString Division;
    qint16 TeamCount = 0;
    qint16 RelegatedCount = 0;
    bool operator==(const LeagueRecord&) const = default;
};

// Encoding pads texts with blanks or cuts them to their field; decoding
// reads missing bytes (a short buffer) as zeros.
QByteArray EncodeLeague(const LeagueRecord& record);
LeagueRecord DecodeLeague(const QByteArray& bytes);

// A league the program can open: 10, 12, 14, 16 or 18 teams, 1 to 4
// relegated teams, and 0 to kMaxPointsPerResult points for each result.
constexpr int kMaxPointsPerResult = 10;
bool IsValidLeague(const LeagueRecord& record);
