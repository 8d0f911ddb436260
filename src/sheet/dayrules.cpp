/*
 * Small checks behind the sheet's entries: a team entered twice in a day, the answer to the
 * return-leg prompt, whether a day holds anything, and which characters a score may contain.
 */
#include "sheet/dayrules.h"

#include "store/texts.h"

#include <QSet>

bool HasDuplicateTeam(const QList<int>& teams)
{
    QSet<int> seen;
    for (int t : teams) {
        if (t < 0)
            continue;
        // The second time an index is seen, the duplicate is reported at once; slots without a
        // team (-1) are skipped above.
        if (seen.contains(t))
            return true;
        seen.insert(t);
    }
    return false;
}

DayAnswer CheckDayAnswer(const QString& answer, int lastDay)
{
    // This loop runs before the empty test, so "-3" counts as NotANumber, while an empty answer
    // passes through it untouched.
    for (QChar c : answer)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return DayAnswer::NotANumber;
    if (answer.isEmpty())
        return DayAnswer::Empty;
    bool ok = false;
    const qulonglong day = answer.toULongLong(&ok);
    // A digit string too long for qulonglong fails to convert and counts as out of range, as does
    // 0.
    if (!ok || day < 1 || day > qulonglong(lastDay))
        return DayAnswer::OutOfRange;
    return DayAnswer::Valid;
}

bool DayHoldsSomething(const SeasonDay& day)
{
    for (const DaySlot& slot : day)
        if (slot.team >= 0 || !ScoreIsBlank(slot.score))
            return true;
    return false;
}

bool IsScoreCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('F') || c == QLatin1Char('f') ||
           c == QLatin1Char('T') || c == QLatin1Char('t');
}

bool IsScoreTheSheetTakes(const QString& score)
{
    if (score.size() > kScoreFieldWidth)
        return false;
    for (QChar c : score)
        if (!IsScoreCharacter(c) && c != QLatin1Char(' '))
            return false;
    return true;
}
