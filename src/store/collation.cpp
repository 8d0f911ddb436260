#include "store/collation.h"

#include "store/ansi.h"

#include <algorithm>
#include <array>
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

// The primary weights of one character: its base letters (case and accents
// dropped), each with its class. Worked out once per character of the
// Windows-1252 range, which covers every name a league file holds.
std::vector<Weight> ComputeWeights(QChar c)
{
    std::vector<Weight> w;
    for (QChar b : BaseOf(c))
        w.emplace_back(ClassOf(b), b.unicode());
    return w;
}

void AppendWeights(std::vector<Weight>& key, QChar c)
{
    static const auto table = [] {
        std::array<std::vector<Weight>, 256> t;
        for (int u = 0; u < 256; ++u)
            t[u] = ComputeWeights(QChar(u));
        return t;
    }();
    if (c.unicode() < 256) {
        const std::vector<Weight>& w = table[c.unicode()];
        key.insert(key.end(), w.begin(), w.end());
        return;
    }
    const std::vector<Weight> w = ComputeWeights(c);
    key.insert(key.end(), w.begin(), w.end());
}

std::vector<Weight> PrimaryKey(const QString& s)
{
    std::vector<Weight> key;
    key.reserve(s.size());
    for (QChar c : s)
        if (!IsIgnorable(c))
            AppendWeights(key, c);
    return key;
}

// Accents and case, with the ignorable marks still left out: an unaccented
// letter comes before its accented forms.
QString SecondaryKey(const QString& s)
{
    QString key;
    key.reserve(s.size());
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

// Everything a comparison looks at, computed once per name.
struct NameKey {
    std::vector<Weight> primary;
    QString secondary;
    QString upper;
    QString text;
};

NameKey KeyOf(const QString& s)
{
    return {PrimaryKey(s), SecondaryKey(s), s.toUpper(), s};
}

int CompareKeys(const NameKey& a, const NameKey& b)
{
    if (int c = Compare(a.primary, b.primary))
        return c;
    if (int c = Compare(a.secondary, b.secondary))
        return c;
    if (int c = Compare(a.upper, b.upper))
        return c;
    return Compare(a.text, b.text);
}

// A club list entry's sort key: its trimmed name first, then the name as it
// stands.
struct EntryKey {
    NameKey trimmed;
    NameKey full;
};

EntryKey EntryKeyOf(const QString& s)
{
    return {KeyOf(s.trimmed()), KeyOf(s)};
}

int CompareEntryKeys(const EntryKey& a, const EntryKey& b)
{
    if (int c = CompareKeys(a.trimmed, b.trimmed))
        return c;
    return CompareKeys(a.full, b.full);
}

} // namespace

int CompareClubNames(const QString& a, const QString& b)
{
    return CompareKeys(KeyOf(a), KeyOf(b));
}

int CompareClubEntries(const QString& a, const QString& b)
{
    // Trimmed first: a name read back from the league file carries blanks up
    // to 15 characters that the name as typed did not, and the order of the
    // two must be the same.
    return CompareEntryKeys(EntryKeyOf(a), EntryKeyOf(b));
}

QStringList SortedClubList(const QStringList& names)
{
    // A sort key per name, computed once: rebuilding both keys at every
    // comparison cost more than everything else an opening does.
    std::vector<std::pair<EntryKey, QString>> keyed;
    keyed.reserve(names.size());
    for (const QString& n : names) {
        const QString upper = UpperAnsi(n);
        keyed.emplace_back(EntryKeyOf(upper), upper);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return CompareEntryKeys(a.first, b.first) < 0; });
    QStringList list;
    list.reserve(names.size());
    for (const auto& k : keyed)
        list << k.second;
    return list;
}
