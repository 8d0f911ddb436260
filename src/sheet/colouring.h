#pragma once
#include "store/palette.h"

#include <QString>
#include <QStringList>

#include <vector>

// How a displayed match day is coloured. A loser is shown in light red, a
// forfeit mark "F" in magenta and a "tapis vert" mark "T" in green; the three
// ways of bringing a day up apply the rules in different orders.
enum class Colouring { Activation, NextDay, PreviousDay };

struct SlotLook {
    int club = kBlack;
    int score = kBlack;
    QString scoreText; // the score as it is shown afterwards (marks upper-cased)
    bool operator==(const SlotLook&) const = default;
};

// Colours of slots 1..scores.size() (slot k at index k - 1), every control
// black beforehand. Slots 2m - 1 and 2m form pairing m, home first.
std::vector<SlotLook> ColourDay(Colouring variant, const QStringList& scores);
