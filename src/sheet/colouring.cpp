/*
 * Turns the scores shown for a match day into the text and colours of each slot. ColourDay pairs
 * the slots two by two and compares their score values. It then applies a light-red loser rule and
 * the forfeit and tapis-vert marks, in an order set by the Colouring variant.
 */
#include "sheet/colouring.h"

#include "store/texts.h"

namespace {

// Overwrites both colours, so whichever rule runs last on a slot decides its look; the mark letter
// is also upper-cased.
void Mark(SlotLook& side, int colour)
{
    side.club = colour;
    side.score = colour;
    side.scoreText = side.scoreText.toUpper();
}

void ForfeitMark(SlotLook& side)
{
    if (ScoreIsForfeit(side.scoreText))
        Mark(side, kMagenta);
}

void TapisVertMark(SlotLook& side)
{
    if (ScoreIsTapisVert(side.scoreText))
        Mark(side, kGreen);
}

} // namespace

std::vector<SlotLook> ColourDay(Colouring variant, const QStringList& scores)
{
    std::vector<SlotLook> looks(scores.size());
    for (qsizetype i = 0; i < scores.size(); ++i)
        looks[i].scoreText = scores.at(i);

    // An odd last slot has no partner, so it stays black and keeps its text unchanged.
    for (size_t h = 0; h + 1 < looks.size(); h += 2) {
        SlotLook& home = looks[h];
        SlotLook& away = looks[h + 1];
        const int vh = ScoreValue(home.scoreText);
        const int va = ScoreValue(away.scoreText);
        switch (variant) {
        case Colouring::Activation:
            if (va > vh)
                home.club = home.score = kLightRed;
            if (va < vh)
                away.club = away.score = kLightRed;
            ForfeitMark(home);
            ForfeitMark(away);
            TapisVertMark(home);
            TapisVertMark(away);
            break;
        case Colouring::NextDay:
            ForfeitMark(home);
            ForfeitMark(away);
            TapisVertMark(home);
            TapisVertMark(away);
            // Runs after the marks, so a marked loser gets a light-red club while its score keeps
            // the mark's colour.
            if (va > vh)
                home.club = kLightRed;
            if (va < vh)
                away.club = kLightRed;
            break;
        case Colouring::PreviousDay:
            // The home loser is painted before the marks, so a mark replaces its red; the away
            // loser is painted after them, so its club stays red.
            if (va > vh)
                home.club = kLightRed;
            ForfeitMark(home);
            ForfeitMark(away);
            TapisVertMark(home);
            TapisVertMark(away);
            if (va < vh)
                away.club = kLightRed;
            break;
        }
    }
    return looks;
}
