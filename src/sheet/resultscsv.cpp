#include "sheet/resultscsv.h"

#include "sheet/dayrules.h"
#include "store/ansi.h"
#include "store/matchdays.h"
#include "store/teamname.h"
#include "store/texts.h"

#include <QSet>
#include <QStringDecoder>

#include <optional>
#include <utility>

namespace {

// How many faults an import tells; the lines with others are only counted.
constexpr qsizetype kFaultsShown = 20;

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

// The fields of the line of match m of a day, as the file gets them. A
// control character the file holds (an old file's escape or line break)
// is written "?", as the text tables write it: a line break must not cut a
// line, and no control character is typed back. The importer, finding the
// line as written here, keeps the bytes the day holds.
QStringList MatchFields(int day, const DayRecord& record, const QStringList& clubs, int m)
{
    return {QString::number(day),
            PrintableText(Shown(record.Date)),
            PrintableText(ClubName(clubs, record.Teams(2 * m - 1))),
            PrintableText(ClubName(clubs, record.Teams(2 * m))),
            PrintableText(Shown(record.Scores(2 * m - 1))),
            PrintableText(Shown(record.Scores(2 * m)))};
}

// A field without the blanks on its right: what the export leaves of a
// stored date or score, whose blanks on the left are part of it. Only
// blanks: a no-break space is a character of the date.
QString WithoutTrailingBlanks(QString field)
{
    while (field.endsWith(QLatin1Char(' ')))
        field.chop(1);
    return field;
}

// The fields as the importer compares them: the day and the team names as
// typed, blanks around them or not; a date or a score keeps its leading
// blanks, as the sheet holds and the export shows them (" 2" counts as no
// goal).
void Normalise(QStringList& fields)
{
    for (qsizetype k = 0; k < fields.size(); ++k)
        fields[k] = k == 0 || k == 2 || k == 3 ? fields.at(k).trimmed() : WithoutTrailingBlanks(fields.at(k));
}

// How many fields a line of the file holds: the export's columns.
qsizetype CsvColumnCount()
{
    static const qsizetype count = ResultsCsvColumns().size();
    return count;
}

// How many characters of a field a message quotes: a file of megabytes on
// one line must not give a message of megabytes.
constexpr qsizetype kQuotedLength = 80;

QString Quoted(QStringView text)
{
    if (text.size() <= kQuotedLength)
        return PrintableText(text.toString());
    return PrintableText(text.left(kQuotedLength).toString()) + QChar(0x2026);
}

bool IsControlCharacter(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The first character of `text` that the sheet's boxes refuse (one that
// Windows-1252 lacks, or a control character), as its code point; nothing
// when there is none.
std::optional<char32_t> RefusedCharacter(const QString& text)
{
    const bool ansi = FitsAnsi(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            return QChar::surrogateToUcs4(c, text.at(i + 1));
        if (IsControlCharacter(c.unicode()) || (!ansi && !FitsAnsi(QString(c))))
            return c.unicode();
    }
    return std::nullopt;
}

QString RefusedText(const QString& what, char32_t c, const QString& field)
{
    const QString code = QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return what + QStringLiteral(" contient un caractère que la feuille n'accepte pas (U+") + code +
           QStringLiteral(") : ") + Quoted(field);
}

// The records of a CSV text (RFC 4180), one after another, read in place:
// a quoted field may hold separators, doubled quotes and line breaks.
class CsvRecords {
public:
    CsvRecords(QStringView text, QChar separator) : text_(text), separator_(separator) {}

    struct Record {
        int line = 0;           // the line where it starts, from 1
        QStringView raw;        // its text, without its line end
        QStringList fields;     // at most one more than a line holds
        qsizetype count = 0;    // how many fields it has
        bool badQuotes = false; // a quote not closed, or followed by more
    };

    // The next record into `r`; false at the end of the text.
    bool Next(Record& r)
    {
        if (at_ >= text_.size())
            return false;
        r.line = line_;
        r.fields.clear();
        r.count = 0;
        r.badQuotes = false;
        const qsizetype start = at_;
        qsizetype end = -1;
        QString field;
        for (;;) {
            field.clear();
            if (at_ < text_.size() && text_.at(at_) == QLatin1Char('"')) {
                ++at_;
                bool closed = false;
                while (at_ < text_.size()) {
                    const QChar c = text_.at(at_++);
                    if (c == QLatin1Char('"')) {
                        if (at_ < text_.size() && text_.at(at_) == QLatin1Char('"')) {
                            field += c;
                            ++at_;
                            continue;
                        }
                        closed = true;
                        break;
                    }
                    if (c == QLatin1Char('\n'))
                        ++line_;
                    field += c;
                }
                if (!closed) {
                    r.badQuotes = true;
                    r.raw = text_.sliced(start);
                    return true;
                }
                if (at_ < text_.size() && text_.at(at_) != separator_ && !AtLineEnd()) {
                    // Something after the closing quote: the record is
                    // given up up to the end of its line.
                    r.badQuotes = true;
                    while (at_ < text_.size() && text_.at(at_) != QLatin1Char('\n'))
                        ++at_;
                }
            } else {
                while (at_ < text_.size() && text_.at(at_) != separator_ && !AtLineEnd())
                    field += text_.at(at_++);
            }
            // Past one field more than a line may hold, the fields are only
            // counted: a line of four million separators is one fault, not
            // four million strings.
            if (r.fields.size() <= CsvColumnCount())
                r.fields << field;
            ++r.count;
            if (at_ < text_.size() && text_.at(at_) == separator_) {
                ++at_;
                continue;
            }
            end = at_;
            if (at_ < text_.size() && text_.at(at_) == QLatin1Char('\r'))
                ++at_;
            if (at_ < text_.size()) {
                ++at_; // the line feed
                ++line_;
            }
            break;
        }
        r.raw = text_.sliced(start, end - start);
        return true;
    }

private:
    // A line feed, or a carriage return before one or at the end.
    bool AtLineEnd() const
    {
        const QChar c = text_.at(at_);
        return c == QLatin1Char('\n') ||
               (c == QLatin1Char('\r') && (at_ + 1 == text_.size() || text_.at(at_ + 1) == QLatin1Char('\n')));
    }

    QStringView text_;
    QChar separator_;
    qsizetype at_ = 0;
    int line_ = 1;
};

// The separator of a CSV text, from its first record that is not blank: a
// spreadsheet set up for French writes semicolons. The record is read both
// ways, as its quotes say: a comma inside a quoted name or a date such as
// "12,09" of a file without its heading does not make it a comma file.
QChar SeparatorOf(QStringView text)
{
    const QChar comma = QLatin1Char(','), semicolon = QLatin1Char(';');
    auto firstRecord = [&](QChar separator) {
        CsvRecords records(text, separator);
        CsvRecords::Record r;
        while (records.Next(r))
            if (!r.raw.trimmed().isEmpty())
                return std::optional<CsvRecords::Record>(r);
        return std::optional<CsvRecords::Record>();
    };
    const auto byComma = firstRecord(comma);
    const auto bySemicolon = firstRecord(semicolon);
    if (!byComma || !bySemicolon)
        return comma;
    const bool commaFits = !byComma->badQuotes && byComma->count == CsvColumnCount();
    const bool semicolonFits = !bySemicolon->badQuotes && bySemicolon->count == CsvColumnCount();
    if (commaFits != semicolonFits)
        return commaFits ? comma : semicolon;
    return byComma->count > 1 || bySemicolon->count == 1 ? comma : semicolon;
}

// A day being read from the file: the lines seen so far.
struct DayInImport {
    DayRecord record;
    QString date;
    int dateLine = 0;
    int matches = 0;
    // The day as the file holds it, when it was ever written: a line that
    // says of a match what the export says of it keeps the match's bytes.
    std::optional<DayRecord> stored;
    std::optional<DayRecord> shown; // the same day as the export read it
    QSet<int> typedTeams;           // the teams of the lines read as typed
    QSet<int> keptTeams;            // the teams of the matches kept as stored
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
            QStringList quoted;
            for (const QString& f : MatchFields(d, record, clubs, m))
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
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text = QString(); // one decoded copy at a time
    return FromAnsi(bytes);
}

ImportPlan PlanImport(const QString& csv, const DaySeason& season, const QStringList& clubs)
{
    ImportPlan plan;
    const int n = season.TeamCount();
    const int last = season.DayCount();
    // The first faults are told; of the others only their lines are counted,
    // so that a file of millions of wrong lines costs no more than a few.
    int lastCounted = 0;
    auto fault = [&plan, &lastCounted](int line, const QString& text) {
        if (plan.faults.size() < kFaultsShown) {
            plan.faults << ImportFault{line, text};
        } else if (line != plan.faults.constLast().line && line != lastCounted) {
            ++plan.moreFaultyLines;
            lastCounted = line;
        }
    };
    // The names as the export writes them: a name with a control character
    // is found again under its "?".
    QStringList names;
    names.reserve(clubs.size());
    for (const QString& c : clubs)
        names << PrintableText(c);

    QStringView text(csv);
    if (text.startsWith(QChar(0xFEFF)))
        text = text.sliced(1);
    const QChar separator = SeparatorOf(text);
    // A semicolon file is the spreadsheet's form: its formula-like texts
    // carry an apostrophe.
    const bool spreadsheet = separator == QLatin1Char(';');
    std::map<int, DayInImport> days;
    CsvRecords records(text, separator);
    CsvRecords::Record r;
    while (records.Next(r)) {
        const int lineNo = r.line;
        if (r.raw.trimmed().isEmpty())
            continue;
        if (r.badQuotes) {
            fault(lineNo, QStringLiteral("guillemets mal fermés"));
            continue;
        }
        QStringList fields = std::move(r.fields);
        if (spreadsheet)
            for (QString& f : fields)
                f = SpreadsheetCellText(f);
        Normalise(fields);
        if (r.count != CsvColumnCount()) {
            fault(lineNo, QStringLiteral("%1 colonnes au lieu de 6 (journee,date,domicile,exterieur,score_domicile,"
                                         "score_exterieur)")
                              .arg(r.count));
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
                fault(lineNo, QStringLiteral("colonnes inattendues : ") + Quoted(r.raw) +
                                  QStringLiteral(" (il faut journee,date,domicile,exterieur,score_domicile,"
                                                 "score_exterieur, dans cet ordre)"));
            continue;
        }
        bool number = false;
        const int day = fields.at(0).toInt(&number);
        if (!number) {
            fault(lineNo, QStringLiteral("numéro de journée illisible : ") + Quoted(fields.at(0)));
            continue;
        }
        if (day < 1 || day > last) {
            fault(lineNo, QStringLiteral("la journée %1 n'existe pas (journées 1 à %2)").arg(day).arg(last));
            continue;
        }
        const QString& date = fields.at(1);
        if (const std::optional<char32_t> c = RefusedCharacter(date)) {
            fault(lineNo, RefusedText(QStringLiteral("la date"), *c, date));
            continue;
        }
        if (date.size() > kDateFieldWidth) {
            fault(lineNo, QStringLiteral("date trop longue (10 caractères au plus) : ") + Quoted(date));
            continue;
        }
        auto [it, isNew] = days.try_emplace(day);
        DayInImport& in = it->second;
        if (isNew) {
            // A day named is written whole: its matches come from the file,
            // the rest of its record stays as stored.
            in.record = season.Day(day);
            in.date = date;
            in.dateLine = lineNo;
            if (DayWasWritten(season, day)) {
                in.stored = season.Stored(day);
                in.shown = in.record;
            }
            for (int k = 1; k <= n; ++k) {
                in.record.Teams(k) = -1;
                in.record.Scores(k) = FitText(QString(), kScoreFieldWidth);
            }
        } else if (date != in.date) {
            fault(lineNo, QStringLiteral("la journée %1 a déjà la date « %2 » (ligne %3)")
                              .arg(day)
                              .arg(Quoted(in.date))
                              .arg(in.dateLine));
            continue;
        }
        if (in.matches >= n / 2) {
            fault(lineNo, QStringLiteral("la journée %1 a déjà ses %2 matches").arg(day).arg(n / 2));
            continue;
        }
        const int m = in.matches + 1;
        // The line says of the match what the export says of the day's
        // match m: the match stays byte for byte as the file holds it, even
        // what the export could not write as it is (a control character, a
        // team index of another league, a score no box takes).
        if (in.shown) {
            QStringList exported = MatchFields(day, *in.shown, clubs, m);
            Normalise(exported);
            if (exported.mid(2) == fields.mid(2)) {
                bool twice = false;
                for (int side = 0; side < 2; ++side) {
                    const int team = in.shown->Teams(2 * m - 1 + side);
                    if (team >= 0 && in.typedTeams.contains(team)) {
                        fault(lineNo, QStringLiteral("l'équipe %1 joue deux fois la journée %2")
                                          .arg(Quoted(ClubName(clubs, team)))
                                          .arg(day));
                        twice = true;
                    }
                }
                if (twice)
                    continue;
                for (int k = 2 * m - 1; k <= 2 * m; ++k) {
                    in.record.Teams(k) = in.stored->Teams(k);
                    in.record.Scores(k) = in.stored->Scores(k);
                    if (in.shown->Teams(k) >= 0)
                        in.keptTeams.insert(in.shown->Teams(k));
                }
                in.matches = m;
                continue;
            }
        }
        bool good = true;
        int teams[2] = {-1, -1};
        for (int side = 0; side < 2; ++side) {
            const QString& name = fields.at(2 + side);
            if (name.isEmpty())
                continue;
            if (const std::optional<char32_t> c = RefusedCharacter(name)) {
                fault(lineNo, RefusedText(QStringLiteral("le nom d'équipe"), *c, name));
                good = false;
                continue;
            }
            const std::optional<QString> club = TeamNamed(names, name);
            if (!club) {
                fault(lineNo, QStringLiteral("équipe inconnue : ") + Quoted(name));
                good = false;
                continue;
            }
            const int team = int(names.indexOf(*club));
            if (in.typedTeams.contains(team) || in.keptTeams.contains(team) || (side == 1 && team == teams[0])) {
                fault(lineNo, QStringLiteral("l'équipe %1 joue deux fois la journée %2").arg(club->trimmed()).arg(day));
                good = false;
                continue;
            }
            teams[side] = team;
        }
        for (int side = 0; side < 2; ++side) {
            if (!IsScoreTheSheetTakes(fields.at(4 + side))) {
                fault(lineNo, QStringLiteral("score refusé : ") + Quoted(fields.at(4 + side)) +
                                  QStringLiteral(" (deux caractères au plus, des chiffres ou les lettres F et T)"));
                good = false;
            }
        }
        if (!good)
            continue;
        in.matches = m;
        for (int side = 0; side < 2; ++side) {
            in.record.Teams(2 * m - 1 + side) = qint16(teams[side]);
            in.record.Scores(2 * m - 1 + side) = FitText(fields.at(4 + side), kScoreFieldWidth);
            if (teams[side] >= 0)
                in.typedTeams.insert(teams[side]);
        }
    }
    if (!plan.faults.isEmpty())
        return plan;
    for (auto& [day, in] : days) {
        // A date the export wrote as the day holds it keeps its bytes.
        QString storedDate;
        if (in.shown)
            storedDate = WithoutTrailingBlanks(PrintableText(Shown(in.shown->Date)));
        in.record.Date = in.stored && in.date == storedDate ? in.stored->Date : FitText(in.date, kDateFieldWidth);
        plan.records[day] = in.record;
    }
    return plan;
}

QString FaultText(const ImportFault& fault)
{
    return QStringLiteral("Ligne %1 : ").arg(fault.line) + fault.text;
}

QStringList FaultLines(const ImportPlan& plan)
{
    QStringList lines;
    for (const ImportFault& f : plan.faults)
        lines << FaultText(f);
    if (plan.moreFaultyLines == 1)
        lines << QStringLiteral("… et 1 autre ligne fautive");
    else if (plan.moreFaultyLines > 1)
        lines << QStringLiteral("… et %1 autres lignes fautives").arg(plan.moreFaultyLines);
    return lines;
}
