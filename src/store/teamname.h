#pragma once
#include <QString>
#include <QStringList>

#include <optional>

// The club list entry that `typed` names: the one equal to it (blanks around
// and case aside), or else the only one equal to it once accents are set
// aside ("etoile sud" for ÉTOILE SUD, typed on a keyboard that has none).
// Nothing when none is, or when several are. Every command that takes a team
// name from the user matches it this way.
std::optional<QString> TeamNamed(const QStringList& clubs, const QString& typed);
