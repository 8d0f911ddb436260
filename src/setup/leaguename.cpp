#include "setup/leaguename.h"

#include "store/ansi.h"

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
    // Only what the league's own texts can hold: Windows-1252 characters,
    // no control character (C0, DEL or C1), nothing a file system reads as
    // a folder or a pattern, and no blank at either end of the name.
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name) {
        const ushort u = c.unicode();
        if (forbidden.contains(c) || u < 0x20 || (u >= 0x7F && u <= 0x9F) || !FitsAnsi(QString(c)))
            return LeagueNameCheck::BadCharacters;
    }
    if (stem.isEmpty() ? false : (stem.front().isSpace() || stem.back().isSpace()))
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
