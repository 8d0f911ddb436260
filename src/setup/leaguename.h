#pragma once
#include <QString>

// Why the file name typed for a new league is refused; Accepted when it is
// not. Checked in this order: the ".zrv" ending, the characters, a league of
// that name already in the current folder.
enum class LeagueNameCheck { Accepted, NoExtension, BadCharacters, Exists };
LeagueNameCheck CheckLeagueName(const QString& name);
