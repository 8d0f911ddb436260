#pragma once
#include <QString>

// The name of every window, declared once: the registry, the windows and the
// tests use these constants, never a string of their own. Each is also the
// window's objectName.
namespace FormName {
inline const QString Splash = QStringLiteral("code");
inline const QString Selection = QStringLiteral("feuille1");
inline const QString NewLeague = QStringLiteral("nouveauChamp");
inline const QString Description = QStringLiteral("parametr");
inline const QString TeamList = QStringLiteral("feuille2");
inline const QString Sheet = QStringLiteral("feuille3");
inline const QString Standings = QStringLiteral("Feuille4");
inline const QString TeamChoice = QStringLiteral("Form2");
inline const QString TeamResults = QStringLiteral("Form3");
inline const QString Evolution = QStringLiteral("Form5");
inline const QString Statistics = QStringLiteral("stat");
inline const QString DiaryMatch = QStringLiteral("matche");
inline const QString Roster = QStringLiteral("Form1");
inline const QString MatchList = QStringLiteral("listeMatch");
inline const QString Scorers = QStringLiteral("buteurs");
inline const QString Cards = QStringLiteral("carton");
inline const QString Injured = QStringLiteral("Blesse");
inline const QString Balance = QStringLiteral("Bilan");
} // namespace FormName
