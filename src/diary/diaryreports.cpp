/*
 * Builds the diary reports as Report models: a column list, then one Row per output line, in the
 * order of the input list. Each Column says which outputs show it, whether blanks are kept and
 * whether an empty cell is omitted; the Report writer does the layout. MatchesReport takes its
 * columns and cells from the listing's layout, PlayersReport and RankedReport from the roster
 * counts, and BalanceReport inserts half and group headings as lines above a row, so each row
 * carries its own context. RosterTotals prepares the rows PlayersReport shows.
 */
#include "diary/diaryreports.h"

#include "store/texts.h"

namespace {

Column Text(const char* key, const char* heading, int width)
{
    Column c;
    c.key = QString::fromLatin1(key);
    c.heading = QString::fromUtf8(heading);
    c.width = width;
    // Text columns are left-aligned; Number leaves the alignment at Column's own default.
    c.align = Align::Left;
    return c;
}

Column Number(const char* key, const char* heading, int width)
{
    Column c;
    c.key = QString::fromLatin1(key);
    c.heading = QString::fromUtf8(heading);
    c.width = width;
    return c;
}

// A caption over several lines on the window, on one line here.
QString OneLine(const QString& caption)
{
    // "Buts\n  marqués" gives "Buts marqués": each line is trimmed, then the lines are joined with
    // one blank.
    QStringList lines = caption.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    return lines.join(QLatin1Char(' '));
}

constexpr int kNameColumn = 14;

} // namespace

Report MatchesReport(const MatchListing& listing, const std::vector<DiaryRecord>& head)
{
    Report report;
    report.heading = TableHeading::None;
    report.columns = MatchColumns(listing.layout);
    // Each listed number n becomes one row, built by MatchCells from RecordAt(head, n) under the
    // listing's layout.
    for (int n : listing.numbers)
        report.rows.append(Row{MatchCells(RecordAt(head, n), n, listing.layout), {}, {}});
    return report;
}

QList<PlayerTotals> RosterTotals(const std::vector<DiaryRecord>& head, const Roster& names)
{
    // Each CountPlayers call walks the whole head for one list kind; every count array is indexed
    // by roster slot.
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

Report PlayersReport(const QList<PlayerTotals>& rows)
{
    Report report;
    report.heading = TableHeading::WithRows;
    report.columns = {
        Text("joueur", "Joueur", kNameColumn), Number("joues", "Joués", 7),   Number("buts", "Buts", 7),
        Number("jaunes", "Jaunes", 7),         Number("rouges", "Rouges", 7), Number("blesses", "Blessés", 8)};
    for (const PlayerTotals& p : rows)
        report.rows.append(Row{{p.name, QString::number(p.played), QString::number(p.goals), QString::number(p.yellow),
                                QString::number(p.red), QString::number(p.injured)},
                               {},
                               {}});
    return report;
}

Report RankedReport(const QList<RankedPlayer>& rows)
{
    Report report;
    report.heading = TableHeading::None;
    // Width 0 with blanks kept, so the count keeps the leading blank SignedText gives it.
    Column count = Number("nombre", "Nombre", 0);
    count.blanksKept = true;
    report.columns = {Text("joueur", "Joueur", kNameColumn), count};
    for (const RankedPlayer& p : rows)
        report.rows.append(Row{{p.name, SignedText(p.count)}, {}, {}});
    return report;
}

Report BalanceReport(const QString& title, const QString& player, const QString& team, const QList<BalanceRow>& rows)
{
    constexpr int kCaptionColumn = 38;
    Report report;
    report.title = {title};
    report.heading = TableHeading::None;
    Column half = Text("moitie", "Moitié", 0);
    // CSV gets half, key, value and percent; the text table gets caption, value and percent; HTML
    // gets half, caption, value and percent.
    half.outputs = Outputs(Output::Csv) | Output::Html;
    Column key = Text("rubrique", "Rubrique", 0);
    key.outputs = Output::Csv;
    Column caption = Text("libelle", "Rubrique", kCaptionColumn);
    caption.outputs = Outputs(Output::Table) | Output::Html;
    caption.blanksKept = true;
    Column value = Number("valeur", "Valeur", 10);
    value.blanksKept = true;
    Column percent = Number("pourcentage", "%", 10);
    percent.blanksKept = true;
    percent.emptyOmitted = true;
    percent.suffix = QStringLiteral(" %");
    report.columns = {half, key, caption, value, percent};

    bool started = false;
    bool teamHalf = false;
    QString group;
    for (const BalanceRow& row : rows) {
        Row line;
        // A new half starts on the first row or whenever row.team flips; clearing the group makes
        // the first grouped row of the new half print its group heading again.
        if (!started || row.team != teamHalf) {
            // A blank line between the halves; the title's comes before the
            // first.
            if (started)
                line.linesAbove << QString();
            started = true;
            teamHalf = row.team;
            group.clear();
            line.linesAbove << (teamHalf ? QStringLiteral("Equipe : ") + team : QStringLiteral("Joueur : ") + player);
        }
        // A grouped row is indented twice under a heading line once per group: group "Buts" with
        // caption "Pour" gives "  Buts" above and "    Pour" in the cell; an ungrouped row gives "
        // Pour".
        QString text = QStringLiteral("  ") + OneLine(row.caption);
        if (!row.group.isEmpty()) {
            if (row.group != group)
                line.linesAbove << QStringLiteral("  ") + OneLine(row.group);
            text = QStringLiteral("  ") + text;
        }
        // An ungrouped row resets the group, so a later row of the same group repeats its heading.
        group = row.group;
        line.cells = {row.team ? QStringLiteral("equipe") : QStringLiteral("joueur"), row.key, text, row.value,
                      row.percentLabel >= 0 ? row.percent : QString()};
        report.rows.append(line);
    }
    return report;
}
