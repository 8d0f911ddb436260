#include "setup/leaguename.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kExtension = QStringLiteral(".zrv");
}

LeagueNameCheck CheckLeagueName(const QString& name)
{
    if (!name.endsWith(kExtension, Qt::CaseSensitive))
        return LeagueNameCheck::NoExtension;
    // A name must stay a plain file name of the current folder, one that
    // common file systems take.
    const QString stem = name.left(name.size() - kExtension.size());
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32 || c.unicode() == 127)
            return LeagueNameCheck::BadCharacters;
    if (!stem.isEmpty() && stem.count(QLatin1Char('.')) == stem.size())
        return LeagueNameCheck::BadCharacters;
    // Creating a league over an existing one would overwrite it and attach
    // its old match days and diary to the new teams.
    // Whatever the case of its letters: the match-day and diary files of a
    // league copied as ETE.ZRV would otherwise be found for a new ETE.zrv.
    if (QFileInfo::exists(name))
        return LeagueNameCheck::Exists;
    const QStringList names = QDir(QFileInfo(name).path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& existing : names)
        if (existing.compare(QFileInfo(name).fileName(), Qt::CaseInsensitive) == 0)
            return LeagueNameCheck::Exists;
    return LeagueNameCheck::Accepted;
}
