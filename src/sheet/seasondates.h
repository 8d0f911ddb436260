#pragma once
#include "store/dayfile.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// The dates of a season's match days, from a first date, an interval and
// the breaks of the season. Plain computation: the command line and the
// sheet's dialog both read the user's words through it and write what it
// returns.

// A date as the sheet writes it in a day's date field: dd/mm/yyyy, the form
// the date box's double click gives.
QString DayDateText(const QDate& date);

// The date a day's date field holds, when it reads as one: day/month/year
// with a four-digit year (d/m/yyyy or dd/mm/yyyy), blanks around it allowed.
// Nothing for anything else (blank, "reporté", 31/02/2026).
std::optional<QDate> ReadDayDate(const QString& field);

// A break in the season: no match day from `first` to `last`, both included.
struct DateBreak {
    QDate first;
    QDate last;
    bool operator==(const DateBreak&) const = default;
};

// The longest interval between two match days, in days.
constexpr int kMaxDateInterval = 28;

// What the user asked: the first date, the days between two match days, the
// breaks, and whether a date already typed restarts the count for the days
// after it.
struct DatesRequest {
    QDate start;
    int interval = 7;
    QList<DateBreak> breaks;
    bool follow = false;
};

// The request read from the user's words (the texts the command line takes:
// "JJ/MM/AAAA", a number of days, "JJ/MM/AAAA-JJ/MM/AAAA"), or why it cannot
// be read: a French sentence naming what was typed.
struct ReadRequest {
    DatesRequest request;
    QString refusal; // empty when the request reads
};
ReadRequest ReadDatesRequest(const QString& start, const std::optional<QString>& interval, const QStringList& breaks,
                             bool follow);

// The refusal of a request whose dates are already dates (the dialog's): an
// interval outside 1..28, a break that ends before it starts. Empty when
// it is sound.
QString CheckDatesRequest(const DatesRequest& request);

// The match dates a request gives, in order, for `count` days to date: the
// start, then the start plus one interval, two intervals, and so on,
// leaving out every date that falls inside a break.
QList<QDate> CandidateDates(const QDate& from, int interval, const QList<DateBreak>& breaks, int count);

// What dating a season gives: the records of the days dated (day number ->
// record, as the sheet would save the day with that date), the days dated
// and their dates, the days left alone because they hold a date already.
// `refusal` says why nothing can be written (a date past 31/12/9999).
struct DatesFill {
    std::map<int, DayRecord> records;
    QList<int> dated;
    QList<QDate> dates; // the date of each day of `dated`
    QList<int> kept;
    QString refusal;
};

// Gives every day 1..2N - 2 of `season` whose date field is empty (never
// written, or blanks) the next date of the request, in day order. A date
// already typed is never changed and takes no date from the list; with
// `follow`, one that reads as a date (ReadDayDate) starts the list again
// from itself for the days after it. Teams, scores, the reserved field and
// the slots beyond the team count stay as they are; a day never written
// gets no teams and empty scores, as the sheet saves a day with only its
// date typed.
DatesFill FillDates(const DaySeason& season, const DatesRequest& request);

// "1 (06/09/2026), 2 (13/09/2026)": the days dated and their dates.
QString DatedDaysText(const DatesFill& fill);
