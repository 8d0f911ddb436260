#include "reports/standingstext.h"

#include "store/ansi.h"
#include "store/texts.h"

namespace {

constexpr int kClubWidth = 15;

QStringList Values(const TeamTally& t)
{
    return {
        NumText(t.Points),       NumText(t.Played),      NumText(t.Won),          NumText(t.Drawn),
        NumText(t.Lost),         NumText(t.GoalsFor),    NumText(t.GoalsAgainst), NumText(t.GoalsFor - t.GoalsAgainst),
        NumText(t.HomeGoalsFor), NumText(t.AwayGoalsFor)};
}

const QStringList kHeadings = {
    QStringLiteral("Pts"), QStringLiteral("J"),  QStringLiteral("G"),    QStringLiteral("N"),  QStringLiteral("P"),
    QStringLiteral("BP"),  QStringLiteral("BC"), QStringLiteral("Diff"), QStringLiteral("BD"), QStringLiteral("BE")};
const int kWidths[10] = {4, 4, 4, 4, 4, 5, 5, 6, 5, 5};

QString Line(const QString& rank, const QString& club, const QStringList& values)
{
    QString line = rank.rightJustified(3) + QStringLiteral("  ") + FitText(club, kClubWidth);
    for (int i = 0; i < values.size(); ++i)
        line += values.at(i).rightJustified(kWidths[i]);
    return line;
}

} // namespace

QString StandingsTable(const Season& report)
{
    const std::vector<int>& order = report.order;
    const int n = int(order.size());
    const QString header = Line(QString(), QStringLiteral("CLUB"), kHeadings);
    QString out = PrintableText(report.title) + QLatin1Char('\n') + PrintableText(report.division) +
                  QStringLiteral("\n\n") + header + QLatin1Char('\n');
    for (int r = 1; r <= n; ++r) {
        if (r == n - report.relegated + 1) {
            const QString mark = QStringLiteral(" relégation ");
            out += QString(5, QLatin1Char('-')) + mark +
                   QString(qMax(0, int(header.size()) - 5 - int(mark.size())), QLatin1Char('-')) + QLatin1Char('\n');
        }
        const int j = order[r - 1];
        out += Line(QString::number(r), PrintableText(report.clubs.at(j).trimmed()), Values(report.tally[j])) +
               QLatin1Char('\n');
    }
    return out;
}

QString StandingsCsv(const Season& report)
{
    const std::vector<int>& order = report.order;
    const int n = int(order.size());
    QString out = QStringLiteral("rang,CLUB,") + kHeadings.join(QLatin1Char(',')) + QStringLiteral(",relégué\n");
    for (int r = 1; r <= n; ++r) {
        const int j = order[r - 1];
        QStringList fields = {QString::number(r), CsvField(report.clubs.at(j).trimmed())};
        fields += Values(report.tally[j]);
        fields << (r > n - report.relegated ? QStringLiteral("oui") : QStringLiteral("non"));
        out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

QString ResultsText(const std::vector<TeamMatch>& matches)
{
    QString out;
    for (const TeamMatch& m : matches)
        out += PrintableText(ResultLineText(m, ResultLayout::Compact)) + QLatin1Char('\n');
    return out;
}

QString ResultsCsv(const std::vector<TeamMatch>& matches)
{
    QString out = QStringLiteral("journee,date,domicile,score_domicile,exterieur,score_exterieur,resultat\n");
    for (const TeamMatch& m : matches) {
        const QStringList fields = {QString::number(m.day),
                                    CsvField(m.date.trimmed()),
                                    CsvField(m.homeClub.trimmed()),
                                    CsvField(m.homeScore.trimmed()),
                                    CsvField(m.awayClub.trimmed()),
                                    CsvField(m.awayScore.trimmed()),
                                    m.result};
        out += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return out;
}

namespace {

const QStringList kStatHeadings = {
    QStringLiteral("BM"),  QStringLiteral("BMD"), QStringLiteral("BME"), QStringLiteral("BE"), QStringLiteral("BED"),
    QStringLiteral("BEE"), QStringLiteral("V"),   QStringLiteral("VD"),  QStringLiteral("VE"), QStringLiteral("N"),
    QStringLiteral("ND"),  QStringLiteral("NE"),  QStringLiteral("D"),   QStringLiteral("DD"), QStringLiteral("DE")};

QStringList StatValues(const TeamTally& t)
{
    const int v[15] = {t.GoalsFor,         t.HomeGoalsFor, t.AwayGoalsFor, t.GoalsAgainst, t.HomeGoalsAgainst,
                       t.AwayGoalsAgainst, t.Won,          t.HomeWon,      t.AwayWon,      t.Drawn,
                       t.HomeDrawn,        t.AwayDrawn,    t.Lost,         t.HomeLost,     t.AwayLost};
    QStringList values;
    for (int x : v)
        values << NumText(x);
    values << NumText(t.AttackRank) << NumText(t.DefenceRank);
    return values;
}

QString Row(const QString& club, const QStringList& values, int width)
{
    QString line = FitText(club, kClubWidth);
    for (const QString& v : values)
        line += v.rightJustified(width);
    return line;
}

} // namespace

QString StatisticsTable(const Season& season)
{
    const QStringList headings = kStatHeadings + QStringList{QStringLiteral("Attaque"), QStringLiteral("Defense")};
    QString out = Row(QStringLiteral("EQUIPE"), headings.mid(0, 15), 5) + QStringLiteral("  Attaque  Defense\n");
    for (int j : season.order) {
        const QStringList v = StatValues(season.tally[j]);
        out += Row(PrintableText(season.clubs.at(j).trimmed()), v.mid(0, 15), 5) + v.at(15).rightJustified(9) +
               v.at(16).rightJustified(9) + QLatin1Char('\n');
    }
    return out;
}

QString StatisticsCsv(const Season& season)
{
    QString out =
        QStringLiteral("EQUIPE,") + kStatHeadings.join(QLatin1Char(',')) + QStringLiteral(",Attaque,Defense\n");
    for (int j : season.order)
        out += CsvField(season.clubs.at(j).trimmed()) + QLatin1Char(',') +
               StatValues(season.tally[j]).join(QLatin1Char(',')) + QLatin1Char('\n');
    return out;
}

QString EvolutionTable(const Season& season)
{
    const Evolution e = EvolutionOf(season);
    const int days = int(e.unplayed.size());
    QStringList headings;
    for (int d = 1; d <= days; ++d)
        headings << QStringLiteral("J%1").arg(d);
    QString out = Row(QStringLiteral("EQUIPE"), headings, 5) + QLatin1Char('\n');
    for (int j = 0; j < season.TeamCount(); ++j) {
        QStringList values;
        for (int d = 0; d < days; ++d)
            values << (e.unplayed[d] ? QStringLiteral("-") : NumText(e.cumulative[j][d]));
        out += Row(PrintableText(season.clubs.at(j).trimmed()), values, 5) + QLatin1Char('\n');
    }
    return out;
}

QString EvolutionCsv(const Season& season)
{
    const Evolution e = EvolutionOf(season);
    const int days = int(e.unplayed.size());
    QString out = QStringLiteral("EQUIPE");
    for (int d = 1; d <= days; ++d)
        out += QStringLiteral(",J%1").arg(d);
    out += QLatin1Char('\n');
    for (int j = 0; j < season.TeamCount(); ++j) {
        out += CsvField(season.clubs.at(j).trimmed());
        for (int d = 0; d < days; ++d)
            out += QLatin1Char(',') + (e.unplayed[d] ? QString() : NumText(e.cumulative[j][d]));
        out += QLatin1Char('\n');
    }
    return out;
}

namespace {

QString Escaped(const QString& text)
{
    QString out;
    for (QChar c : PrintableText(text)) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

// The columns whose cells the window paints yellow: Pts, G, N, P, Diff.
constexpr bool kYellowColumn[10] = {true, false, true, true, true, false, false, true, false, false};

} // namespace

QString StandingsHtml(const Season& report, const PlayedDay& lastPlayed, const QString& ownTeam)
{
    const QString title = report.title.isEmpty() ? QStringLiteral("Classement") : report.title;
    QString out = QStringLiteral("<!DOCTYPE html>\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">\n"
                                 "<head>\n"
                                 "<meta charset=\"utf-8\"/>\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n");
    out += QStringLiteral("<title>") + Escaped(title) + QStringLiteral("</title>\n");
    out += QStringLiteral(
        "<style>\n"
        "body { font-family: Arial, 'Liberation Sans', sans-serif; margin: 1.5em; color: #000; background: #fff; }\n"
        "h1 { font-size: 1.4em; margin: 0; text-align: center; }\n"
        "h2 { font-size: 1.2em; margin: 0.2em 0 0.6em; text-align: center; }\n"
        "p.journee { text-align: center; margin: 0 0 1em; }\n"
        "table { border-collapse: collapse; margin: 0 auto; }\n"
        "th { background: #e0e0e0; padding: 0.2em 0.5em; border: 1px solid #808080; }\n"
        "td { padding: 0.15em 0.5em; border: 1px solid #c0c0c0; text-align: right; background: #fff; }\n"
        "td.club { text-align: left; white-space: pre; }\n"
        "td.jaune { background: #ffff00; }\n"
        "tr.premier td { color: #0000ff; font-weight: bold; }\n"
        "tr.relegue td { color: #ff0000; font-weight: bold; }\n"
        "tr.equipe td { background: #c0c0c0; color: #000; font-weight: bold; }\n"
        "tr.limite td { border-top: 3px solid #ff0000; }\n"
        "</style>\n"
        "</head>\n"
        "<body>\n");
    out += QStringLiteral("<h1>") + Escaped(title) + QStringLiteral("</h1>\n");
    if (!report.division.isEmpty())
        out += QStringLiteral("<h2>") + Escaped(report.division) + QStringLiteral("</h2>\n");
    if (lastPlayed.day > 0) {
        out += QStringLiteral("<p class=\"journee\">Dernière journée jouée : ") + QString::number(lastPlayed.day);
        if (!lastPlayed.date.trimmed().isEmpty())
            out += QStringLiteral(" (") + Escaped(lastPlayed.date.trimmed()) + QLatin1Char(')');
        out += QStringLiteral("</p>\n");
    } else {
        out += QStringLiteral("<p class=\"journee\">Aucune journée jouée</p>\n");
    }
    out += QStringLiteral("<table>\n<thead>\n<tr><th>N°</th><th>CLUB</th>");
    for (const QString& h : kHeadings)
        out += QStringLiteral("<th>") + h + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    const int n = int(report.order.size());
    const QString own = UpperAnsi(ownTeam.trimmed());
    for (int r = 1; r <= n; ++r) {
        const int j = report.order[r - 1];
        const QString club = report.clubs.at(j).trimmed();
        QStringList classes;
        if (r == 1)
            classes << QStringLiteral("premier");
        if (r > n - report.relegated)
            classes << QStringLiteral("relegue");
        if (r == n - report.relegated + 1)
            classes << QStringLiteral("limite");
        if (!own.isEmpty() && UpperAnsi(club) == own)
            classes << QStringLiteral("equipe");
        out += classes.isEmpty()
                   ? QStringLiteral("<tr>")
                   : QStringLiteral("<tr class=\"") + classes.join(QLatin1Char(' ')) + QStringLiteral("\">");
        out += QStringLiteral("<td>") + QString::number(r) + QStringLiteral("</td><td class=\"club\">") +
               Escaped(club) + QStringLiteral("</td>");
        const QStringList values = Values(report.tally[j]);
        for (int c = 0; c < values.size(); ++c)
            out += (kYellowColumn[c] ? QStringLiteral("<td class=\"jaune\">") : QStringLiteral("<td>")) + values.at(c) +
                   QStringLiteral("</td>");
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return out;
}
