#include "sheet/resultscsv.h"

#include "sheet/dayrules.h"
#include "store/ansi.h"
#include "store/matchdays.h"
#include "store/teamname.h"
#include "store/texts.h"

#include <QSet>
#include <QStringDecoder>

#include <optional>

namespace {

// What the boxes show of a stored text, without the padding on its right.
QString Shown(const QString& stored)
{
    QString text = ControlText(stored);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString ClubName(const QStringList& clubs, int team)
{
    return team >= 0 && team < clubs.size() ? clubs.at(team).trimmed() : QString();
}

// One line split into its fields (RFC 4180 quoting); nothing when its quotes
// are not closed or a quoted field is followed by something else.
std::optional<QStringList> SplitLine(const QString& line, QChar separator)
{
    QStringList fields;
    QString field;
    qsizetype i = 0;
    for (;;) {
        field.clear();
        if (i < line.size() && line.at(i) == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= line.size())
                    return std::nullopt;
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line.at(i++);
            }
            if (i < line.size() && line.at(i) != separator)
                return std::nullopt;
        } else {
            while (i < line.size() && line.at(i) != separator)
                field += line.at(i++);
        }
        fields << field;
        if (i >= line.size())
            return fields;
        ++i; // the separator
    }
}

// A field without the blanks on its right: what the export leaves of a
// stored date or score, whose blanks on the left are part of it.
QString WithoutTrailingBlanks(QString field)
{
    while (!field.isEmpty() && field.back().isSpace())
        field.chop(1);
    return field;
}

// A day being read from the file: the lines seen so far.
struct DayInImport {
    DayRecord record;
    QString date;
    int dateLine = 0;
    int matches = 0;
    QSet<int> teams;
};

} // namespace

QStringList ResultsCsvColumns()
{
    return {QStringLiteral("journee"),   QStringLiteral("date"),           QStringLiteral("domicile"),
            QStringLiteral("exterieur"), QStringLiteral("score_domicile"), QStringLiteral("score_exterieur")};
}

bool DayWasWritten(const DaySeason& season, int day)
{
    // Not the date: the match-day file of a new league is one blank byte,
    // the first character of day 1's date, and no day at all.
    const DayRecordBytes raw = season.Raw(day);
    for (int k = 1; k <= season.TeamCount(); ++k)
        if (!raw.NeverWritten(k))
            return true;
    return false;
}

QString ResultsCsv(const DaySeason& season, const QStringList& clubs)
{
    QString csv = ResultsCsvColumns().join(QLatin1Char(',')) + QLatin1Char('\n');
    const int n = season.TeamCount();
    for (int d = 1; d <= season.DayCount(); ++d) {
        if (!DayWasWritten(season, d))
            continue;
        const DayRecord record = season.Day(d);
        for (int m = 1; m <= n / 2; ++m) {
            const QStringList fields = {QString::number(d),
                                        Shown(record.Date),
                                        ClubName(clubs, record.Teams(2 * m - 1)),
                                        ClubName(clubs, record.Teams(2 * m)),
                                        Shown(record.Scores(2 * m - 1)),
                                        Shown(record.Scores(2 * m))};
            QStringList quoted;
            for (const QString& f : fields)
                quoted << CsvField(f);
            csv += quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    }
    return csv;
}

QList<ListedDay> ListedDays(const DaySeason& season, const QStringList& clubs)
{
    QList<ListedDay> days;
    const int n = season.TeamCount();
    for (int d = 1; d <= season.DayCount(); ++d) {
        if (!DayWasWritten(season, d))
            continue;
        const DayRecord record = season.Day(d);
        ListedDay listed;
        listed.day = d;
        listed.date = Shown(record.Date).trimmed();
        for (int m = 1; m <= n / 2; ++m) {
            const ListedMatch match = {ClubName(clubs, record.Teams(2 * m - 1)), ClubName(clubs, record.Teams(2 * m)),
                                       Shown(record.Scores(2 * m - 1)).trimmed(),
                                       Shown(record.Scores(2 * m)).trimmed()};
            if (!match.home.isEmpty() || !match.away.isEmpty() || !match.homeScore.isEmpty() ||
                !match.awayScore.isEmpty())
                listed.matches << match;
        }
        days << listed;
    }
    return days;
}

QString ResultsCsvText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromAnsi(bytes) : text;
}

ImportPlan PlanImport(const QString& csv, const DaySeason& season, const QStringList& clubs)
{
    ImportPlan plan;
    const int n = season.TeamCount();
    const int last = season.DayCount();
    auto fault = [&plan](int line, const QString& text) { plan.faults << ImportFault{line, text}; };

    QString text = csv;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::map<int, DayInImport> days;
    std::optional<QChar> separator;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i + 1);
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // The first line tells the separator: a spreadsheet set up for French
        // writes semicolons.
        if (!separator)
            separator = line.contains(QLatin1Char(',')) || !line.contains(QLatin1Char(';')) ? QLatin1Char(',')
                                                                                            : QLatin1Char(';');
        const std::optional<QStringList> split = SplitLine(line, *separator);
        if (!split) {
            fault(lineNo, QStringLiteral("guillemets mal fermés"));
            continue;
        }
        QStringList fields = *split;
        // The day and the team names are read as typed, blanks around them
        // or not; a date or a score keeps its leading blanks, as the sheet
        // holds and the export shows them (" 2" counts as no goal).
        for (qsizetype k = 0; k < fields.size(); ++k)
            fields[k] = k == 0 || k == 2 || k == 3 ? fields.at(k).trimmed() : WithoutTrailingBlanks(fields.at(k));
        if (fields.size() != ResultsCsvColumns().size()) {
            fault(lineNo, QStringLiteral("%1 colonnes au lieu de 6 (journee,date,domicile,exterieur,score_domicile,"
                                         "score_exterieur)")
                              .arg(fields.size()));
            continue;
        }
        if (fields.at(0).compare(ResultsCsvColumns().at(0), Qt::CaseInsensitive) == 0) {
            // A heading line; one whose columns are not these, in this order,
            // would have every line read in the wrong columns.
            bool heading = true;
            for (qsizetype k = 0; k < fields.size(); ++k)
                heading =
                    heading && fields.at(k).trimmed().compare(ResultsCsvColumns().at(k), Qt::CaseInsensitive) == 0;
            if (!heading)
                fault(lineNo, QStringLiteral("colonnes inattendues : ") + PrintableText(line) +
                                  QStringLiteral(" (il faut journee,date,domicile,exterieur,score_domicile,"
                                                 "score_exterieur, dans cet ordre)"));
            continue;
        }
        bool number = false;
        const int day = fields.at(0).toInt(&number);
        if (!number) {
            fault(lineNo, QStringLiteral("numéro de journée illisible : ") + PrintableText(fields.at(0)));
            continue;
        }
        if (day < 1 || day > last) {
            fault(lineNo, QStringLiteral("la journée %1 n'existe pas (journées 1 à %2)").arg(day).arg(last));
            continue;
        }
        auto [it, isNew] = days.try_emplace(day);
        DayInImport& in = it->second;
        if (isNew) {
            // A day named is written whole: its matches come from the file,
            // the rest of its record stays as stored.
            in.record = season.Day(day);
            in.date = fields.at(1);
            in.dateLine = lineNo;
            for (int k = 1; k <= n; ++k) {
                in.record.Teams(k) = -1;
                in.record.Scores(k) = FitText(QString(), kScoreFieldWidth);
            }
        }
        bool good = true;
        if (fields.at(1).size() > kDateFieldWidth) {
            fault(lineNo, QStringLiteral("date trop longue (10 caractères au plus) : ") + PrintableText(fields.at(1)));
            good = false;
        } else if (fields.at(1) != in.date) {
            fault(lineNo, QStringLiteral("la journée %1 a déjà la date « %2 » (ligne %3)")
                              .arg(day)
                              .arg(PrintableText(in.date))
                              .arg(in.dateLine));
            good = false;
        }
        int teams[2] = {-1, -1};
        for (int side = 0; side < 2; ++side) {
            const QString& name = fields.at(2 + side);
            if (name.isEmpty())
                continue;
            const std::optional<QString> club = TeamNamed(clubs, name);
            if (!club) {
                fault(lineNo, QStringLiteral("équipe inconnue : ") + PrintableText(name));
                good = false;
                continue;
            }
            const int team = int(clubs.indexOf(*club));
            if (in.teams.contains(team) || (side == 1 && team == teams[0])) {
                fault(lineNo, QStringLiteral("l'équipe %1 joue deux fois la journée %2")
                                  .arg(PrintableText(*club).trimmed())
                                  .arg(day));
                good = false;
                continue;
            }
            teams[side] = team;
        }
        for (int side = 0; side < 2; ++side) {
            if (!IsScoreTheSheetTakes(fields.at(4 + side))) {
                fault(lineNo, QStringLiteral("score refusé : ") + PrintableText(fields.at(4 + side)) +
                                  QStringLiteral(" (deux caractères au plus, des chiffres ou les lettres F et T)"));
                good = false;
            }
        }
        if (in.matches >= n / 2) {
            fault(lineNo, QStringLiteral("la journée %1 a déjà ses %2 matches").arg(day).arg(n / 2));
            good = false;
        }
        if (!good)
            continue;
        const int m = ++in.matches;
        in.record.Date = FitText(in.date, kDateFieldWidth);
        for (int side = 0; side < 2; ++side) {
            in.record.Teams(2 * m - 1 + side) = qint16(teams[side]);
            in.record.Scores(2 * m - 1 + side) = FitText(fields.at(4 + side), kScoreFieldWidth);
            if (teams[side] >= 0)
                in.teams.insert(teams[side]);
        }
    }
    if (!plan.faults.isEmpty())
        return plan;
    for (auto& [day, in] : days) {
        in.record.Date = FitText(in.date, kDateFieldWidth);
        plan.records[day] = in.record;
    }
    return plan;
}

QString FaultText(const ImportFault& fault)
{
    return QStringLiteral("Ligne %1 : ").arg(fault.line) + fault.text;
}
