/*
 * Matches a typed team name against the club list in two passes: first equal after trimming and
 * UpperAnsi, then equal once accents are stripped by decomposition, accepted only when unique.
 */
#include "store/teamname.h"

#include "store/ansi.h"

namespace {

QString WithoutAccents(const QString& name)
{
    QString bare;
    for (QChar c : UpperAnsi(name.trimmed()).normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    return bare;
}

} // namespace

std::optional<QString> TeamNamed(const QStringList& clubs, const QString& typed)
{
    const QString wanted = UpperAnsi(typed.trimmed());
    for (const QString& c : clubs)
        if (UpperAnsi(c.trimmed()) == wanted)
            return c;
    std::optional<QString> found;
    const QString bare = WithoutAccents(typed);
    for (const QString& c : clubs) {
        if (WithoutAccents(c) != bare)
            continue;
        // A second accent-free match makes the name ambiguous, so nothing is returned.
        if (found)
            return std::nullopt;
        found = c;
    }
    return found;
}
