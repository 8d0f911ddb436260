#include "store/collation.h"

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

qsizetype ClubInsertPosition(const QStringList& sorted, const QString& name)
{
    const auto it = std::upper_bound(sorted.begin(), sorted.end(), name, ClubNameLess);
    return it - sorted.begin();
}

QStringList SortedClubList(const QStringList& names)
{
    QStringList list;
    for (const QString& n : names) {
        const QString upper = n.toUpper();
        list.insert(ClubInsertPosition(list, upper), upper);
    }
    return list;
}
