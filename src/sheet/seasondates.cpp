/*
 * Turns a start date, an interval and breaks into dates for a season's empty match days.
 * ReadDatesRequest parses the typed words and ends with CheckDatesRequest. CandidateDates and
 * FillDates both draw their dates from a DateSequence, which steps from an origin by whole
 * intervals and passes over any date inside a break. FillDates walks the days in order. It leaves
 * typed dates alone and, with follow, restarts the sequence from a typed date that reads as one. A
 * date past 31/12/9999 cancels the whole fill.
 */
#include "sheet/seasondates.h"

#include "store/records.h"
#include "store/texts.h"

#include <QRegularExpression>

namespace {

const QDate kLastDate(9999, 12, 31);

// The dates of a request one after the other: `origin` plus k intervals,
// k counted from `k`, the dates inside a break passed over.
class DateSequence {
public:
    DateSequence(const QDate& origin, qint64 k, int interval, const QList<DateBreak>& breaks)
        : origin_(origin.toJulianDay()), k_(k), interval_(interval), breaks_(&breaks)
    {}

    // The next date, or nothing once the dates pass 31/12/9999.
    std::optional<QDate> Next()
    {
        // Example: origin J, interval 7, a break covering J+14..J+20. At k=2 the date falls inside
        // the break, so k becomes 20/7+1 = 3 and the loop tries J+21, which is checked against
        // every break again.
        for (;;) {
            // Each date is computed from the origin, not from the previous date, so the steps
            // never drift. The 64-bit product cannot overflow for intervals up to 28.
            const qint64 day = origin_ + k_ * interval_;
            if (day > kLastDate.toJulianDay())
                return std::nullopt;
            const DateBreak* inside = nullptr;
            // With overlapping breaks, the last break that contains the day decides the jump. The
            // next pass then rechecks the new day against all breaks.
            for (const DateBreak& b : *breaks_)
                if (day >= b.first.toJulianDay() && day <= b.last.toJulianDay())
                    inside = &b;
            if (!inside) {
                ++k_;
                return QDate::fromJulianDay(day);
            }
            // Straight to the first date after the break: a break of years
            // with an interval of one day is not walked through day by day.
            k_ = (inside->last.toJulianDay() - origin_) / interval_ + 1;
        }
    }

private:
    qint64 origin_;
    qint64 k_;
    int interval_;
    const QList<DateBreak>* breaks_;
};

// A date the user typed on the command line: what ReadDayDate reads, no
// blanks around it.
std::optional<QDate> TypedDate(const QString& text)
{
    // Refuses text with surrounding blanks, such as " 1/9/2026", which ReadDayDate alone would
    // accept after trimming.
    if (text != text.trimmed())
        return std::nullopt;
    return ReadDayDate(text);
}

} // namespace

QString DayDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<QDate> ReadDayDate(const QString& field)
{
    // Day and month may have one or two digits, so "1/9/2026" reads as 1 September 2026.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(field.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // A date that does not exist, such as 31/02/2026, gives an invalid QDate and is refused below.
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

ReadRequest ReadDatesRequest(const QString& start, const std::optional<QString>& interval, const QStringList& breaks,
                             bool follow)
{
    ReadRequest read;
    read.request.follow = follow;
    const std::optional<QDate> first = TypedDate(start);
    // Parsing stops at the first word that fails, so the refusal names only that word and the
    // request stays partly filled.
    if (!first) {
        read.refusal =
            QStringLiteral("La date de début doit être une date écrite JJ/MM/AAAA : ") + PrintableText(start);
        return read;
    }
    read.request.start = *first;
    // Without an interval, the request keeps its default of 7 days.
    if (interval) {
        bool number = false;
        const int days = interval->toInt(&number);
        if (!number || days < 1 || days > kMaxDateInterval) {
            read.refusal = QStringLiteral("L'intervalle doit être un nombre de jours compris entre 1 et %1 : ")
                               .arg(kMaxDateInterval) +
                           PrintableText(*interval);
            return read;
        }
        read.request.interval = days;
    }
    for (const QString& text : breaks) {
        // A date cannot contain '-', so a valid break splits into exactly two parts. Any other
        // count of hyphens is refused.
        const QStringList ends = text.split(QLatin1Char('-'));
        const std::optional<QDate> from = ends.size() == 2 ? TypedDate(ends.at(0)) : std::nullopt;
        const std::optional<QDate> to = ends.size() == 2 ? TypedDate(ends.at(1)) : std::nullopt;
        if (!from || !to) {
            read.refusal = QStringLiteral("Une pause doit s'écrire JJ/MM/AAAA-JJ/MM/AAAA : ") + PrintableText(text);
            return read;
        }
        read.request.breaks << DateBreak{*from, *to};
    }
    // Catches what parsing cannot, such as a break that ends before it starts.
    read.refusal = CheckDatesRequest(read.request);
    return read;
}

QString CheckDatesRequest(const DatesRequest& request)
{
    if (!request.start.isValid())
        return QStringLiteral("La date de début n'est pas une date.");
    // The interval must be at least 1 for DateSequence's division and forward step to work.
    if (request.interval < 1 || request.interval > kMaxDateInterval)
        return QStringLiteral("L'intervalle doit être un nombre de jours compris entre 1 et %1 : %2")
            .arg(kMaxDateInterval)
            .arg(request.interval);
    for (const DateBreak& b : request.breaks)
        if (b.last < b.first)
            return QStringLiteral("La pause du %1 au %2 finit avant de commencer.")
                .arg(DayDateText(b.first), DayDateText(b.last));
    return {};
}

QList<QDate> CandidateDates(const QDate& from, int interval, const QList<DateBreak>& breaks, int count)
{
    QList<QDate> dates;
    DateSequence sequence(from, 0, interval, breaks);
    // Can return fewer than count dates when the sequence runs past 31/12/9999.
    while (dates.size() < count) {
        const std::optional<QDate> next = sequence.Next();
        if (!next)
            break;
        dates << *next;
    }
    return dates;
}

DatesFill FillDates(const DaySeason& season, const DatesRequest& request)
{
    DatesFill fill;
    const int n = season.TeamCount();
    DateSequence sequence(request.start, 0, request.interval, request.breaks);
    for (int d = 1; d <= season.DayCount(); ++d) {
        DayRecord record = season.Day(d);
        const QString typed = ControlText(record.Date);
        // A field of blanks only counts as empty and gets a date.
        if (!typed.trimmed().isEmpty()) {
            fill.kept << d;
            // With k=1 the next date is the typed date plus one interval: typed 06/09/2026 with
            // interval 7 gives 13/09/2026 to the next empty day. Text that does not read as a
            // date, such as "reporté", leaves the sequence running.
            if (request.follow)
                if (const std::optional<QDate> from = ReadDayDate(typed))
                    sequence = DateSequence(*from, 1, request.interval, request.breaks);
            continue;
        }
        const std::optional<QDate> date = sequence.Next();
        if (!date) {
            // Dropping every record already built means the caller writes either all the dates or
            // none.
            fill = DatesFill{};
            fill.refusal = QStringLiteral("Les dates dépasseraient le 31/12/9999 : la journée %1 n'aurait pas de "
                                          "date. Aucune date n'a été écrite.")
                               .arg(d);
            return fill;
        }
        // As the sheet saves a day: the boxes' texts padded to their fields.
        record.Date = FitText(DayDateText(*date), kDateFieldWidth);
        // Only slots 1..n are padded; slots beyond the team count stay as decoded.
        for (int k = 1; k <= n; ++k)
            record.Scores(k) = FitText(ControlText(record.Scores(k)), kScoreFieldWidth);
        fill.records[d] = record;
        fill.dated << d;
        fill.dates << *date;
    }
    return fill;
}

QString DatedDaysText(const DatesFill& fill)
{
    QStringList words;
    // dated and dates are appended together, so index i of each names the same day.
    for (qsizetype i = 0; i < fill.dated.size(); ++i)
        words << QStringLiteral("%1 (%2)").arg(fill.dated.at(i)).arg(DayDateText(fill.dates.at(i)));
    return words.join(QStringLiteral(", "));
}
