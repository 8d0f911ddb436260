#include "store/collation.h"

#include "store/ansi.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

bool IsIgnorable(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Base letters of a character: the letter without its accents, in upper
// case; ligatures give two letters.
QString BaseOf(QChar c)
{
    switch (c.unicode()) {
    case 0x00C6:
    case 0x00E6: return QStringLiteral("AE");
    case 0x0152:
    case 0x0153: return QStringLiteral("OE");
    case 0x00DF: return QStringLiteral("SS");
    default: break;
    }
    QString d = QString(c).normalized(QString::NormalizationForm_D);
    QString base;
    for (QChar x : d)
        if (x.category() != QChar::Mark_NonSpacing)
            base.append(x);
    if (base.isEmpty())
        base = QString(c);
    return base.toUpper();
}

int ClassOf(QChar c)
{
    if (c.isDigit())
        return 1;
    if (c.isLetter())
        return 2;
    return 0; // blanks, punctuation, symbols, controls
}

using Weight = std::pair<int, char16_t>;

std::vector<Weight> PrimaryKey(const QString& s)
{
    std::vector<Weight> key;
    key.reserve(s.size());
    for (QChar c : s) {
        if (IsIgnorable(c))
            continue;
        for (QChar b : BaseOf(c))
            key.emplace_back(ClassOf(b), b.unicode());
    }
    return key;
}

// Accents and case, with the ignorable marks still left out: an unaccented
// letter comes before its accented forms.
QString SecondaryKey(const QString& s)
{
    QString key;
    for (QChar c : s)
        if (!IsIgnorable(c))
            key.append(c.toUpper());
    return key;
}

template <class T> int Compare(const T& a, const T& b)
{
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    return 0;
}

} // namespace

int CompareClubNames(const QString& a, const QString& b)
{
    if (int c = Compare(PrimaryKey(a), PrimaryKey(b)))
        return c;
    if (int c = Compare(SecondaryKey(a), SecondaryKey(b)))
        return c;
    if (int c = Compare(a.toUpper(), b.toUpper()))
        return c;
    return Compare(a, b);
}

int CompareClubEntries(const QString& a, const QString& b)
{
    // Trimmed first: a name read back from the league file carries blanks up
    // to 15 characters that the name as typed did not, and the order of the
    // two must be the same.
    if (int c = CompareClubNames(a.trimmed(), b.trimmed()))
        return c;
    return CompareClubNames(a, b);
}

QStringList SortedClubList(const QStringList& names)
{
    QStringList list;
    list.reserve(names.size());
    for (const QString& n : names)
        list << UpperAnsi(n);
    std::stable_sort(list.begin(), list.end(),
                     [](const QString& a, const QString& b) { return CompareClubEntries(a, b) < 0; });
    return list;
}
