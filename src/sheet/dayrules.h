#pragma once
#include "store/matchdays.h"

#include <QList>
#include <QString>

// True when one team is chosen in two slots of a day. `teams` holds the
// selected team index of each slot, -1 for a slot without a team; empty
// slots never count.
bool HasDuplicateTeam(const QList<int>& teams);

// True when a day holds any team or any score that is not blank.
bool DayHoldsSomething(const SeasonDay& day);

// The answer to the return-leg question, checked in this order: a character
// other than a digit, nothing at all, a number outside 1..lastDay.
enum class DayAnswer { NotANumber, Empty, OutOfRange, Valid };
DayAnswer CheckDayAnswer(const QString& answer, int lastDay);

// A character a score box takes: a digit, or the marks F, f, T, t.
bool IsScoreCharacter(QChar c);
// A score the sheet could hold: at most two characters, each one a score box
// takes or a blank (the boxes hold blanks: " 2"), or nothing at all (not
// played).
bool IsScoreTheSheetTakes(const QString& score);
