/*
 * Builds a benchmark diary by filling `matches` records from fixed name tables and the match
 * number n, encoding each one and writing the whole buffer to the file in one call. Each record
 * starts as whatever DecodeDiary makes of an all-space record, so fields left unset keep that.
 * Every varied field comes from modular arithmetic on n and the player index, so a given count
 * always writes the same bytes.
 */
#pragma once
// A team diary of any length for the benchmarks: a full roster in every
// record, one match after another of every kind, with goals, appearances,
// cards and injuries spread over the players.
#include "diary/diaryrecord.h"

#include <QFile>
#include <QString>

// Writes `matches` records to `path` in one go; false when it could not.
inline bool WriteFullDiary(const QString& path, int matches)
{
    // The roster loop reads one name per slot, so this table must hold kRosterSize names.
    static const char* const kPlayers[kRosterSize] = {
        "Moi",     "Paul",   "Jacques", "Pierre",  "André",   "Luc",    "Marc",  "Jean", "Hervé", "Yves",
        "Bernard", "Claude", "Denis",   "Étienne", "Fabrice", "Gilles", "Henri", "Ivan", "Joël",  "Karim"};
    static const char* const kOpponents[] = {"Lyon", "Nice", "Metz", "Brest", "Angers", "Rodez", "Sète"};
    QByteArray bytes;
    // The final size is known exactly, so appending never reallocates.
    bytes.reserve(qsizetype(matches) * kDiaryRecordSize);
    for (int n = 1; n <= matches; ++n) {
        DiaryRecord r = DecodeDiary(QByteArray(kDiaryRecordSize, ' '));
        const bool home = n % 2 == 1;
        const QString own = QStringLiteral("Club a d'été");
        const QString other = QString::fromUtf8(kOpponents[n % 7]);
        r.HomeTeam = home ? own : other;
        r.AwayTeam = home ? other : own;
        r.HomeScore = QString::number(n % 4);
        r.AwayScore = QString::number((n / 3) % 3);
        // Day never exceeds 28, so every month is valid; for n = 45 this gives "18/10/2021".
        r.DateOfMatch = QStringLiteral("%1/%2/20%3")
                            .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                            .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                            .arg(20 + n / 40 % 80, 2, 10, QLatin1Char('0'));
        r.MatchKind = qint16(n % 3);
        r.MatchResult = qint16(n % 3);
        r.Atmosphere = qint16(n % 4);
        r.Pitch = qint16(n % 6);
        r.Weather = qint16(n % 6);
        r.Comments = QStringLiteral("Match %1 : bon jeu collectif").arg(n);
        for (int i = 0; i < kRosterSize; ++i) {
            r.PlayerName[i] = QString::fromUtf8(kPlayers[i]);
            // Fourteen of any twenty consecutive values pass, so with twenty names 14 players play
            // each match.
            const bool played = (i + n) % 20 < 14;
            r.PlayerPlayed[i] = played ? 1 : 0;
            r.PlayerGoals[i] = played && (i * 7 + n) % 9 == 0 ? QString::number(1 + (n + i) % 3) : QString();
            r.YellowCard[i] = played && (i + 3 * n) % 17 == 0 ? 1 : 0;
            r.RedCard[i] = played && (i + 5 * n) % 61 == 0 ? 1 : 0;
            r.Injured[i] = (i + 11 * n) % 43 == 0 ? 1 : 0;
        }
        r.OwnGoals = n % 10 == 0 ? QStringLiteral("1") : QString();
        bytes += EncodeDiary(r);
    }
    QFile file(path);
    // A short write counts as failure, not just a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
