/*
 * Builds an iCalendar text of the season's dated matches, either for every team or for one team
 * only. Each written day's pairings are gathered first; days that have a pairing but no readable
 * date are listed in `undated` instead of becoming events. One stamp is taken from the matches'
 * dates and shared by every event. Each line is then escaped by IcsText and folded by IcsLine.
 */
#include "sheet/icalendar.h"

#include "sheet/resultscsv.h"
#include "sheet/seasondates.h"
#include "store/texts.h"

#include <QCryptographicHash>

namespace {

// The most octets of a content line before it is folded.
constexpr int kFoldAt = 75;

QString Trimmed(const QString& stored)
{
    return ControlText(stored).trimmed();
}

// A team as the club lists name it; a blank name still names a team.
QString TeamText(const QStringList& clubs, int team)
{
    const QString name = team >= 0 && team < clubs.size() ? PrintableText(clubs.at(team).trimmed()) : QString();
    // Out-of-range indices are named the same way. A blank name for index 2 gives "Équipe 3".
    return name.isEmpty() ? QStringLiteral("Équipe %1").arg(team + 1) : name;
}

QString IcsDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

// One match of the calendar.
struct IcsMatch {
    int day = 0;
    QDate date;
    QString home;
    QString away;
    QString homeScore;
    QString awayScore;
    bool played = false;
};

QString Uid(const IcsLeague& league, const IcsMatch& match)
{
    // The names the user gave the league and its teams, not the folder nor
    // the order of the club lists: a league copied elsewhere, or a team
    // added, keeps its events.
    const QStringList parts = {league.fileName, league.title.trimmed(), QString::number(match.day), match.home,
                               match.away};
    const QByteArray hash =
        QCryptographicHash::hash(parts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1).toHex();
    // Keeps 32 of the 40 hex digits of the SHA-1. The same file name, title, day and team names
    // always give the same UID, so a calendar can recognise an event when it is exported again.
    return QString::fromLatin1(hash.left(32)) + QStringLiteral("@zorvane");
}

} // namespace

// Escapes each character on its own, so the backslashes added here are never escaped a second
// time. "a,b;c" becomes "a\,b\;c", and a newline becomes the two characters \n.
QString IcsText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case ';': out += QStringLiteral("\\;"); break;
        case ',': out += QStringLiteral("\\,"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        default: out += c;
        }
    }
    return out;
}

QByteArray IcsLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype at = 0;
    int room = kFoldAt;
    // A 200-byte line gives a 75-byte piece, then a 74-byte piece after CRLF and a blank, then the
    // last 51 bytes.
    while (bytes.size() - at > room) {
        // Back to the start of a character: a continuation byte is 10xxxxxx.
        qsizetype cut = at + room;
        // The byte at `cut` starts the next piece. While it is a continuation byte, the character
        // began earlier, so the cut moves back to keep the whole character together.
        while (cut > at && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(at, cut - at) + "\r\n ";
        at = cut;
        room = kFoldAt - 1; // the blank that starts a folded line counts
    }
    out += bytes.mid(at) + "\r\n";
    return out;
}

QString MatchSummary(const QString& home, const QString& away, const QString& homeScore, const QString& awayScore)
{
    // With either score missing, "A - B"; with both scores, "A 2 - 1 B".
    if (homeScore.isEmpty() || awayScore.isEmpty())
        return home + QStringLiteral(" - ") + away;
    return home + QLatin1Char(' ') + homeScore + QStringLiteral(" - ") + awayScore + QLatin1Char(' ') + away;
}

SeasonIcs FixturesIcs(const DaySeason& season, const QStringList& clubs, const IcsLeague& league,
                      std::optional<int> team)
{
    SeasonIcs ics;
    const int n = season.TeamCount();
    QList<IcsMatch> matches;
    for (int d = 1; d <= season.DayCount(); ++d) {
        if (!DayWasWritten(season, d))
            continue;
        const DayRecord record = season.Day(d);
        const std::optional<QDate> date = ReadDayDate(ControlText(record.Date));
        bool any = false;
        for (int m = 1; m <= n / 2; ++m) {
            const int home = record.Teams(2 * m - 1);
            const int away = record.Teams(2 * m);
            // A match outside the chosen team is skipped before `any` is set, so a day where that
            // team does not play is never counted as undated.
            if (home < 0 || away < 0 || (team && home != *team && away != *team))
                continue;
            any = true;
            // Matches of a day with no readable date make no events; the day number is recorded
            // once, after its loop.
            if (!date)
                continue;
            IcsMatch match;
            match.day = d;
            match.date = *date;
            match.home = TeamText(clubs, home);
            match.away = TeamText(clubs, away);
            match.homeScore = PrintableText(Trimmed(record.Scores(2 * m - 1)));
            match.awayScore = PrintableText(Trimmed(record.Scores(2 * m)));
            // Blank or whitespace-only scores count as not played, since both are trimmed before
            // this test.
            match.played = !match.homeScore.isEmpty() && !match.awayScore.isEmpty();
            matches << match;
        }
        if (any && !date)
            ics.undated << d;
    }

    // The stamp says how recent the file's news is, from the season itself:
    // it moves on when a later day is played, never from one run to the next.
    QDate stamp;
    // The latest date of a played match. If nothing has been played, the loop below takes the
    // earliest match date instead. With no matches the stamp stays invalid, but then no event
    // writes it.
    for (const IcsMatch& m : matches)
        if (m.played && (!stamp.isValid() || m.date > stamp))
            stamp = m.date;
    if (!stamp.isValid())
        for (const IcsMatch& m : matches)
            if (!stamp.isValid() || m.date < stamp)
                stamp = m.date;

    const QString title = PrintableText(league.title.trimmed());
    const QString division = PrintableText(league.division.trimmed());
    QString name = title.isEmpty() ? QStringLiteral("Championnat") : title;
    if (team)
        name += QStringLiteral(" - ") + TeamText(clubs, *team);

    QByteArray& out = ics.bytes;
    out += IcsLine(QStringLiteral("BEGIN:VCALENDAR"));
    out += IcsLine(QStringLiteral("VERSION:2.0"));
    out += IcsLine(QStringLiteral("PRODID:-//Zorvane//zorvane-cli//FR"));
    out += IcsLine(QStringLiteral("CALSCALE:GREGORIAN"));
    out += IcsLine(QStringLiteral("X-WR-CALNAME:") + IcsText(name));
    for (const IcsMatch& m : matches) {
        QStringList description;
        // The first description line is `name` when there is no division; `name` already carries
        // the team when one is chosen.
        description << (division.isEmpty() ? name : title + QStringLiteral(", ") + division);
        description << QStringLiteral("Journée %1").arg(m.day);
        if (m.played)
            description << QStringLiteral("Score : ") + m.homeScore + QStringLiteral(" - ") + m.awayScore;
        out += IcsLine(QStringLiteral("BEGIN:VEVENT"));
        out += IcsLine(QStringLiteral("UID:") + Uid(league, m));
        // The stamp date at midnight UTC, the same for every event in the file.
        out += IcsLine(QStringLiteral("DTSTAMP:") + IcsDate(stamp) + QStringLiteral("T000000Z"));
        out += IcsLine(QStringLiteral("DTSTART;VALUE=DATE:") + IcsDate(m.date));
        // The end date is exclusive, so each match is one all-day event on its date.
        out += IcsLine(QStringLiteral("DTEND;VALUE=DATE:") + IcsDate(m.date.addDays(1)));
        out += IcsLine(QStringLiteral("SUMMARY:") + IcsText(MatchSummary(m.home, m.away, m.homeScore, m.awayScore)));
        out += IcsLine(QStringLiteral("DESCRIPTION:") + IcsText(description.join(QLatin1Char('\n'))));
        out += IcsLine(QStringLiteral("TRANSP:TRANSPARENT"));
        out += IcsLine(QStringLiteral("END:VEVENT"));
    }
    out += IcsLine(QStringLiteral("END:VCALENDAR"));
    return ics;
}
