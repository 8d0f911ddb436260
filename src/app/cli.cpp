// zorvane-cli: the standings of a league on the command line. It reads the
// league and match-day files and never creates or writes anything.
#include "reports/standingstext.h"
#include "reports/tally.h"
#include "store/global.h"

#include <QCoreApplication>
#include <QFileInfo>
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
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return Fail(QStringLiteral("Fichier introuvable : ") + path, 1);
    if (!info.isReadable())
        return Fail(QStringLiteral("Impossible de lire le fichier ") + path, 1);
    const LeagueRecord league = PeekLeague(path);
    if (!IsValidLeague(league))
        return Fail(QStringLiteral("Ce fichier n'est pas un championnat valide : ") + path, 1);

    StandingsReport report;
    report.clubs = ClubListOf(league);
    const int n = int(report.clubs.size());
    DayPointsTable dayPoints{};
    report.tally = TallySeason(ReadSeason(DayFileNameOf(path), n),
                               PointsScheme{league.WinPoints, league.DrawPoints, league.LossPoints},
                               report.clubs, dayPoints);
    report.title = league.Title.trimmed().toUpper() + QStringLiteral(" - ") + league.Category.trimmed().toUpper();
    report.division = league.Division.trimmed();
    report.relegated = league.RelegatedCount;

    QTextStream out(stdout);
    out << (csv ? StandingsCsv(report) : StandingsTable(report));
    out.flush();
    return 0;
}
