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
// `folder`, made if missing, when `folder` holds no league file. A file the
// folder already has is never replaced: a copy cut short by a stop is
// completed at the next start. Each file arrives whole or not at all, the
// league file last, so that a folder shows the sample league only once its
// other files are there. True when the sample league was copied; false when
// nothing was to be copied or a file could not be.
bool SeedLeagueFolder(const QString& folder, const QString& sampleFolder);

// Makes `folder` ready to keep the leagues: made if missing, proved writable
// by writing a file into it, then given the sample league (SeedLeagueFolder)
// when `sampleFolder` is not empty.
enum class LeagueFolderState { Ready, CannotMake, CannotWrite };
LeagueFolderState PrepareLeagueFolder(const QString& folder, const QString& sampleFolder);
