#pragma once
#include <QString>
#include <QStringList>

// The order of the club lists. Stored team indexes are positions in that
// order, so it must never depend on the machine's locale:
// - case is ignored, and accented letters sort with their base letter
//   (É with E, Ç with C); accents only break ties;
// - blanks and punctuation come before digits, digits before letters;
// - hyphens and apostrophes are ignored except to break ties.
// The order is total: two different texts never compare equal.
int CompareClubNames(const QString& a, const QString& b);

inline bool ClubNameLess(const QString& a, const QString& b)
{
    return CompareClubNames(a, b) < 0;
}

// The order of two club list entries: their trimmed names in club order,
// then (only for names equal once trimmed) the untrimmed ones. A name as
// typed and the same name read back padded with blanks sort alike.
int CompareClubEntries(const QString& a, const QString& b);

// The upper-case forms of `names`, in club order: the entries of the club
// lists, entry j naming team index j. A new league, a reopened one and the
// sample writer all sort with this one function.
QStringList SortedClubList(const QStringList& names);
