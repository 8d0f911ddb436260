#pragma once
#include <QString>

// Where the leagues live. Run from its build folder, the program keeps them
// beside itself, as it always has. Installed, its own folder is not the
// user's to write in: the leagues live in the user's data folder, which gets
// a copy of the installed sample league on a first start, so that the first
// screen is never empty.

// The installed sample league's folder for a program in `programDir`
// (`relativeSampleDir` leads there from the program's folder, "../share/zorvane"
// for a program in /usr/bin); empty when no sample league lies there, as for
// a program run from its build folder.
QString InstalledSampleFolder(const QString& programDir, const QString& relativeSampleDir);

// Copies the league files (.zrv, .zrj, .zrd) of `sampleFolder` into
// `folder`, made if missing, when `folder` holds no league file. True when
// the sample was copied. A file that cannot be copied leaves what was
// copied before it and returns false.
bool SeedLeagueFolder(const QString& folder, const QString& sampleFolder);
