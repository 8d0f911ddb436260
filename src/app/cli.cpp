// zorvane-cli: the standings of a league on the command line. It reads the
// league and match-day files and never creates or writes anything.
#include "reports/season.h"
#include "reports/standingstext.h"
#include "store/global.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

int Fail(const QString& message, int code)
{
    QTextStream err(stderr);
    err << message << Qt::endl;
    return code;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool csv = args.removeAll(QStringLiteral("--csv")) > 0;
    if (args.size() != 2 || args.at(0) != QLatin1String("classement"))
        return Fail(QStringLiteral("Usage : zorvane-cli classement FICHIER.zrv [--csv]"), 2);

    const QString path = args.at(1);
    switch (CheckLeagueFile(path)) {
    case LeagueFileCheck::Missing: return Fail(QStringLiteral("Fichier introuvable : ") + path, 1);
    case LeagueFileCheck::Unreadable: return Fail(QStringLiteral("Impossible de lire le fichier ") + path, 1);
    case LeagueFileCheck::NotALeague:
        return Fail(QStringLiteral("Ce fichier n'est pas un championnat valide : ") + path, 1);
    case LeagueFileCheck::Valid: break;
    }
    const LeagueRecord league = PeekLeague(path);
    const QString dayFile = DayFileNameOf(path);
    const Season season = ComputeSeason(league, dayFile);
    // A missing match-day file is a league with nothing played; one that is
    // there and cannot be read would print a table of zeros that lies.
    if (!season.dayFileReadable)
        return Fail(QStringLiteral("Impossible de lire le fichier ") + dayFile, 1);

    QTextStream out(stdout);
    out << (csv ? StandingsCsv(season) : StandingsTable(season));
    out.flush();
    return 0;
}
