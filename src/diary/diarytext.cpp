/*
 * Writes the diary reports straight to strings: plain text with fixed-width columns and CSV with a
 * header line, every line ending in '\n'. Text outputs pass names through PrintableText and fit
 * them with FitText; CSV outputs quote each field through CsvField. The balance text repeats the
 * half and group logic of BalanceReport, printing the headings as their own lines. Match CSV reads
 * each listed record from `head` by its number.
 */
#include "diary/diarytext.h"

#include "store/ansi.h"
#include "store/texts.h"

namespace {

// Each field is quoted by CsvField, joined with commas, and the line is ended with '\n'.
QString Csv(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString Trimmed(const QString& field)
{
    QString t = field;
    // Zero bytes become blanks before trimming, so a never-written field gives an empty cell and a
    // text followed by zeros loses them.
    t.replace(QChar(0), QLatin1Char(' '));
    return t.trimmed();
}

// A caption over several lines on the window, on one line here.
QString OneLine(const QString& caption)
{
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char(' '));
}

constexpr int kNameColumn = 14;

} // namespace

QString MatchesText(const MatchListing& listing)
{
    QString out;
    // The listing's lines as the window shows them, one per output line.
    for (const QString& line : listing.lines)
        out += PrintableText(line) + QLatin1Char('\n');
    return out;
}

QString MatchesCsv(const MatchListing& listing, const std::vector<DiaryRecord>& head)
{
    QString out = QStringLiteral("numero,date,domicile,score_domicile,exterieur,score_exterieur,resultat\n");
    for (int n : listing.numbers) {
        // Record n sits at index n - 1, so every listed number must lie between 1 and head.size().
        const DiaryRecord& r = head[size_t(n - 1)];
        out += Csv({QString::number(n), Trimmed(r.DateOfMatch), UpperAnsi(Trimmed(r.HomeTeam)), Trimmed(r.HomeScore),
                    UpperAnsi(Trimmed(r.AwayTeam)), Trimmed(r.AwayScore), ResultText(r)});
    }
    return out;
}

QList<PlayerTotals> RosterTotals(const std::vector<DiaryRecord>& head, const Roster& names)
{
    const auto played = CountPlayers(head, names, PlayerListKind::Appearances).count;
    const auto goals = CountPlayers(head, names, PlayerListKind::Goals).count;
    const auto yellow = CountPlayers(head, names, PlayerListKind::YellowCards).count;
    const auto red = CountPlayers(head, names, PlayerListKind::RedCards).count;
    const auto injured = CountPlayers(head, names, PlayerListKind::Injuries).count;
    QList<PlayerTotals> rows;
    for (int i = 0; i < kRosterSize; ++i)
        if (!names[i].trimmed().isEmpty())
            rows.append(PlayerTotals{names[i], played[i], goals[i], yellow[i], red[i], injured[i]});
    return rows;
}

QString PlayersText(const QList<PlayerTotals>& rows)
{
    // No named player gives an empty string, heading included.
    if (rows.isEmpty())
        return {};
    QString out =
        FitText(QStringLiteral("Joueur"), kNameColumn) + QStringLiteral("  Joués   Buts Jaunes Rouges Blessés\n");
    for (const PlayerTotals& p : rows)
        out += FitText(PrintableText(p.name), kNameColumn) + QString::number(p.played).rightJustified(7) +
               QString::number(p.goals).rightJustified(7) + QString::number(p.yellow).rightJustified(7) +
               QString::number(p.red).rightJustified(7) + QString::number(p.injured).rightJustified(8) +
               QLatin1Char('\n');
    return out;
}

QString PlayersCsv(const QList<PlayerTotals>& rows)
{
    QString out = QStringLiteral("joueur,joues,buts,jaunes,rouges,blesses\n");
    for (const PlayerTotals& p : rows)
        out += Csv({p.name, QString::number(p.played), QString::number(p.goals), QString::number(p.yellow),
                    QString::number(p.red), QString::number(p.injured)});
    return out;
}

QString RankedText(const QList<RankedPlayer>& rows)
{
    QString out;
    for (const RankedPlayer& p : rows)
        out += FitText(PrintableText(p.name), kNameColumn) + SignedText(p.count) + QLatin1Char('\n');
    return out;
}

QString RankedCsv(const QList<RankedPlayer>& rows)
{
    QString out = QStringLiteral("joueur,nombre\n");
    for (const RankedPlayer& p : rows)
        out += Csv({p.name, QString::number(p.count)});
    return out;
}

QString BalanceText(const QString& title, const QString& player, const QString& team, const QList<BalanceRow>& rows)
{
    constexpr int kCaptionColumn = 38;
    QString out = PrintableText(title) + QLatin1Char('\n');
    bool started = false;
    bool teamHalf = false;
    QString group;
    for (const BalanceRow& row : rows) {
        if (!started || row.team != teamHalf) {
            started = true;
            teamHalf = row.team;
            group.clear();
            // Every half heading is preceded by a blank line, the first one included, which
            // separates it from the title.
            out += QLatin1Char('\n') + (teamHalf ? QStringLiteral("Equipe : ") : QStringLiteral("Joueur : ")) +
                   PrintableText(teamHalf ? team : player) + QStringLiteral("\n");
        }
        QString caption = OneLine(row.caption);
        if (!row.group.isEmpty()) {
            if (row.group != group)
                out += QStringLiteral("  ") + OneLine(row.group) + QLatin1Char('\n');
            caption = QStringLiteral("  ") + caption;
        }
        group = row.group;
        // Caption fitted to 38 characters, value right-justified to 10; the percent (10 wide, then
        // " %") follows only when percentLabel is 0 or more.
        QString line = FitText(QStringLiteral("  ") + caption, kCaptionColumn) + row.value.rightJustified(10);
        if (row.percentLabel >= 0)
            line += row.percent.rightJustified(10) + QStringLiteral(" %");
        out += line + QLatin1Char('\n');
    }
    return out;
}

QString BalanceCsv(const QList<BalanceRow>& rows)
{
    QString out = QStringLiteral("moitie,rubrique,valeur,pourcentage\n");
    for (const BalanceRow& row : rows)
        out += Csv({row.team ? QStringLiteral("equipe") : QStringLiteral("joueur"), row.key, row.value.trimmed(),
                    row.percentLabel >= 0 ? row.percent : QString()});
    return out;
}
