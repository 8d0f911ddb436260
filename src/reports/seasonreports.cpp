/*
 * Builds the season's reports as Report models (columns plus rows of text cells carrying marks)
 * and renders one as a standalone HTML page. Each report function takes its columns from a
 * matching column list, then fills one row per team or match with cells in exactly that column
 * order, so a column's index is also its cell's index. Row marks and column htmlClass values are
 * what the page's style rules select on. HtmlPage writes the title lines and note, then
 * HtmlReportStyle's common rules followed by the report's own rules, then HtmlTable's output.
 */
#include "reports/seasonreports.h"

#include "store/ansi.h"
#include "store/texts.h"

#include <iterator>

namespace {

constexpr int kClubWidth = 15;

// Builds a counter column whose key equals its heading, so callers find it by the heading text;
// align, gap and outputs keep Column's defaults. Both texts are read as UTF-8, which headings such
// as "N°" need.
Column Number(const char* heading, int width, bool highlighted = false, const char* explanation = "")
{
    Column c;
    c.key = c.heading = QString::fromUtf8(heading);
    c.width = width;
    c.highlighted = highlighted;
    c.explanation = QString::fromUtf8(explanation);
    return c;
}

// A left-aligned club column of kClubWidth characters; its "club" class selects the td.club rule
// of HtmlReportStyle, which keeps the name's blanks with white-space: pre.
Column Club(const char* heading, int gap)
{
    Column c;
    c.key = c.heading = QString::fromUtf8(heading);
    c.width = kClubWidth;
    c.align = Align::Left;
    c.gap = gap;
    c.htmlClass = QStringLiteral("club");
    return c;
}

} // namespace

QList<Column> StandingsColumns()
{
    Column rank = Number("N°", 3);
    // The key becomes "rang" while the heading stays "N°", and headed is cleared so the text table
    // shows no heading over it.
    rank.key = QStringLiteral("rang");
    rank.headed = false;
    rank.outputs = Outputs(Output::Table) | Output::Csv | Output::Html; // the window's ranks are fixed captions
    Column relegated = Number("relégué", 0);
    // Only the CSV carries the oui/non relegation flag.
    relegated.outputs = Output::Csv;
    return {rank,
            Club("CLUB", 2),
            Number("Pts", 4, true),
            Number("J", 4),
            Number("G", 4, true),
            Number("N", 4, true),
            Number("P", 4, true),
            Number("BP", 5),
            Number("BC", 5),
            Number("Diff", 6, true),
            Number("BD", 5),
            Number("BE", 5),
            relegated};
}

Report StandingsReport(const Season& season, const QString& ownTeam)
{
    Report report;
    report.title = {season.title, season.division};
    report.columns = StandingsColumns();
    // Rank r runs from 1 to n, and season.order[r - 1] gives the index j of the team in that
    // place; tally and clubs are both indexed by j.
    const int n = int(season.order.size());
    // Both sides are trimmed and put through UpperAnsi before comparing; an empty ownTeam disables
    // the "equipe" mark entirely.
    const QString own = UpperAnsi(ownTeam.trimmed());
    for (int r = 1; r <= n; ++r) {
        const int j = season.order[size_t(r - 1)];
        const TeamTally& t = season.tally[size_t(j)];
        const QString& club = season.clubs.at(j);
        Row row;
        // The last season.relegated places are relegated: with n = 20 and 3 relegated, r > 17
        // holds for places 18 to 20.
        const bool relegated = r > n - season.relegated;
        row.cells = {QString::number(r),
                     club,
                     NumText(t.Points),
                     NumText(t.Played),
                     NumText(t.Won),
                     NumText(t.Drawn),
                     NumText(t.Lost),
                     NumText(t.GoalsFor),
                     NumText(t.GoalsAgainst),
                     NumText(t.GoalsFor - t.GoalsAgainst),
                     NumText(t.HomeGoalsFor),
                     NumText(t.AwayGoalsFor),
                     relegated ? QStringLiteral("oui") : QStringLiteral("non")};
        if (r == 1)
            row.marks << QStringLiteral("premier");
        if (relegated)
            row.marks << QStringLiteral("relegue");
        // The zone's first row carries the rule above it: place 18 with n = 20 and 3 relegated.
        // With none relegated r would have to be 21, so no row gets it.
        if (r == n - season.relegated + 1) {
            row.marks << QStringLiteral("limite");
            row.ruleAbove = QStringLiteral("relégation");
        }
        if (!own.isEmpty() && UpperAnsi(club.trimmed()) == own)
            row.marks << QStringLiteral("equipe");
        report.rows.append(row);
    }
    return report;
}

QString PlayedDayNote(const PlayedDay& lastPlayed)
{
    // Zero or a negative day means nothing is played yet, and the date is then ignored.
    if (lastPlayed.day <= 0)
        return QStringLiteral("Aucune journée jouée");
    QString note = QStringLiteral("Dernière journée jouée : ") + QString::number(lastPlayed.day);
    // A blank date adds nothing, so day 12 gives "Dernière journée jouée : 12"; otherwise the
    // trimmed date follows in brackets.
    if (!lastPlayed.date.trimmed().isEmpty())
        note += QStringLiteral(" (") + lastPlayed.date.trimmed() + QLatin1Char(')');
    return note;
}

QList<Column> StatisticsColumns()
{
    Column attack = Number("Attaque", 9);
    Column defence = Number("Defense", 9);
    // Limiting both ranks to the text table and CSV keeps them out of the window's columns, which
    // Stat::CounterColumns expects to number fifteen once EQUIPE is dropped.
    attack.outputs = defence.outputs = Outputs(Output::Table) | Output::Csv;
    return {Club("EQUIPE", 0),
            Number("BM", 5, false, "Buts marqués"),
            Number("BMD", 5, false, "Buts marqués à domicile"),
            Number("BME", 5, false, "Buts marqués à l'extérieur"),
            Number("BE", 5, false, "Buts encaissés"),
            Number("BED", 5, false, "Buts encaissés à domicile"),
            Number("BEE", 5, false, "Buts encaissés à l'extérieur"),
            Number("V", 5, false, "Nombre de victoires"),
            Number("VD", 5, false, "Nombre de victoires à domicile"),
            Number("VE", 5, false, "Nombre de victoires à l'extérieur"),
            Number("N", 5, false, "Nombre de matches nuls"),
            Number("ND", 5, false, "Nombre de matches nuls à domicile"),
            Number("NE", 5, false, "Nombre de matches nuls à l'extérieur"),
            Number("D", 5, false, "Nombre de défaites "),
            Number("DD", 5, false, "Nombre de défaites à domicile"),
            Number("DE", 5, false, "Nombre de défaites à l'extérieur"),
            attack,
            defence};
}

namespace {

// The statistics window's background of each group of three counters.
void ColourStatisticsGroups(Report& report)
{
    // Counter columns 1 to 15 fall in groups of three: column c takes groups[(c - 1) / 3], so 1 to
    // 3 are "marques", 4 is "encaisses" and 15 is "defaites". Column 0 and the two rank columns
    // keep their classes.
    const char* groups[] = {"marques", "encaisses", "victoires", "nuls", "defaites"};
    for (int c = 1; c <= 15; ++c)
        report.columns[c].htmlClass = QString::fromLatin1(groups[(c - 1) / 3]);
    report.style = QStringLiteral("td.marques { background: #ffffc0; }\n"
                                  "td.encaisses { background: #c0ffc0; }\n"
                                  "td.victoires { background: #c0ffff; }\n"
                                  "td.nuls { background: #ffc0ff; }\n"
                                  "td.defaites { background: #ffc0c0; }\n");
}

} // namespace

Report StatisticsReport(const Season& season)
{
    Report report;
    report.columns = StatisticsColumns();
    ColourStatisticsGroups(report);
    // Rows follow standings order, as in the standings report.
    for (int j : season.order) {
        const TeamTally& t = season.tally[size_t(j)];
        Row row;
        row.cells << season.clubs.at(j);
        // These seventeen values must stay in the order of StatisticsColumns after EQUIPE, from BM
        // to the defence rank.
        for (int v : {t.GoalsFor, t.HomeGoalsFor, t.AwayGoalsFor, t.GoalsAgainst, t.HomeGoalsAgainst,
                      t.AwayGoalsAgainst, t.Won, t.HomeWon, t.AwayWon, t.Drawn, t.HomeDrawn, t.AwayDrawn, t.Lost,
                      t.HomeLost, t.AwayLost, t.AttackRank, t.DefenceRank})
            row.cells << NumText(v);
        report.rows.append(row);
    }
    return report;
}

Report EvolutionReport(const Season& season)
{
    // The number of match days is taken from e.unplayed, which has one flag per day.
    const Evolution e = EvolutionOf(season);
    const int days = int(e.unplayed.size());
    Report report;
    report.absent = QStringLiteral("-");
    report.columns << Club("EQUIPE", 0);
    for (int d = 1; d <= days; ++d)
        report.columns << Number(QStringLiteral("J%1").arg(d).toUtf8().constData(), 5);
    // Unlike the other season reports, rows here run in team order 0 to TeamCount() - 1, and
    // e.cumulative is indexed by team first, then by day.
    for (int j = 0; j < season.TeamCount(); ++j) {
        Row row;
        row.cells << season.clubs.at(j);
        for (int d = 0; d < days; ++d)
            row.cells << (e.unplayed[size_t(d)] ? QString() : NumText(e.cumulative[size_t(j)][size_t(d)]));
        report.rows.append(row);
    }
    return report;
}

Report TeamResultsReport(const std::vector<TeamMatch>& matches, const QStringList& title)
{
    struct Field {
        const char* key;
        const char* heading;
    };
    // The compact line of the window: each column cut or padded to its width.
    const Field fields[] = {{"journee", "Journée"},      {"date", "Date"},           {"domicile", "Domicile"},
                            {"score_domicile", "Score"}, {"exterieur", "Extérieur"}, {"score_exterieur", "Score"},
                            {"resultat", "Résultat"}};
    Report report;
    report.title = title;
    report.heading = TableHeading::None;
    // Column k takes its key and heading from fields[k] and its width from kResultWidths[k], so
    // both lists share the same field order.
    for (size_t k = 0; k < std::size(fields); ++k) {
        Column c;
        c.key = QString::fromLatin1(fields[k].key);
        c.heading = QString::fromUtf8(fields[k].heading);
        c.width = kResultWidths[k];
        c.align = Align::Left;
        c.headed = false;
        c.blanksKept = true;
        c.outputs = Outputs(Output::Table) | Output::Csv | Output::Html;
        report.columns << c;
    }
    // These indices follow fields: 2 and 4 are the home and away clubs, and 6 is the result
    // letter, coloured by the tr.victoire, tr.nul and tr.defaite rules through the row's mark.
    report.columns[2].htmlClass = report.columns[4].htmlClass = QStringLiteral("club");
    report.columns[6].htmlClass = QStringLiteral("resultat");
    report.style = QStringLiteral("td.resultat { text-align: center; font-weight: bold; }\n"
                                  "tr.victoire td.resultat { color: #008000; }\n"
                                  "tr.nul td.resultat { color: #0000ff; }\n"
                                  "tr.defaite td.resultat { color: #ff0000; }\n");
    for (const TeamMatch& m : matches) {
        Row row;
        row.cells = {QString::number(m.day), m.date, m.homeClub, m.homeScore, m.awayClub, m.awayScore, m.result};
        // Only the letters G, N and P give a result mark; any other result text leaves the row
        // without one.
        if (m.result == QLatin1String("G"))
            row.marks << QStringLiteral("victoire");
        else if (m.result == QLatin1String("N"))
            row.marks << QStringLiteral("nul");
        else if (m.result == QLatin1String("P"))
            row.marks << QStringLiteral("defaite");
        if (m.home)
            row.marks << QStringLiteral("domicile");
        report.rows.append(row);
    }
    return report;
}

QString ResultsText(const std::vector<TeamMatch>& matches)
{
    return TextTable(TeamResultsReport(matches));
}

QString ResultsCsv(const std::vector<TeamMatch>& matches)
{
    return CsvTable(TeamResultsReport(matches));
}

QString HtmlReportStyle(const Report& report)
{
    // The common rules come first and report.style after them, so a report rule overrides a common
    // rule of equal specificity by coming later in the cascade.
    return QStringLiteral(
               "body { font-family: Arial, 'Liberation Sans', sans-serif; margin: 1.5em; color: #000; background: "
               "#fff; }\n"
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
               "tr.limite td { border-top: 3px solid #ff0000; }\n") +
           report.style;
}

QString HtmlPage(const Report& report, const QString& name, const QString& note)
{
    // value(0) yields an empty string for an empty title list, and name then serves as both the
    // page title and the h1.
    const QString first = report.title.value(0);
    const QString title = first.isEmpty() ? name : first;
    QString out = QStringLiteral("<!DOCTYPE html>\n"
                                 "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"fr\" xml:lang=\"fr\">\n"
                                 "<head>\n"
                                 "<meta charset=\"utf-8\"/>\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n");
    out += QStringLiteral("<title>") + HtmlEscaped(title) + QStringLiteral("</title>\n");
    out += QStringLiteral("<style>\n") + HtmlReportStyle(report);
    out += QStringLiteral("</style>\n</head>\n<body>\n");
    out += QStringLiteral("<h1>") + HtmlEscaped(title) + QStringLiteral("</h1>\n");
    // Title lines from the second on become h2 headings, and empty ones are skipped, such as a
    // blank division.
    for (qsizetype i = 1; i < report.title.size(); ++i)
        if (!report.title.at(i).isEmpty())
            out += QStringLiteral("<h2>") + HtmlEscaped(report.title.at(i)) + QStringLiteral("</h2>\n");
    // The note paragraph uses the journee class that HtmlReportStyle centres.
    if (!note.isEmpty())
        out += QStringLiteral("<p class=\"journee\">") + HtmlEscaped(note) + QStringLiteral("</p>\n");
    out += HtmlTable(report);
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}
