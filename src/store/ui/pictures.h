#pragma once
#include <QColor>
#include <QPixmap>

// The program's own drawings, made in code.
QPixmap BallPicture(int size);
QPixmap PitchPicture(int width, int height);
// A filled arrow pointing left (`left` true) or right.
QPixmap ArrowPicture(int size, bool left);
// A referee's card of the given colour.
QPixmap CardPicture(int width, int height, const QColor& colour);
// A first-aid cross, for the injured.
QPixmap InjuryPicture(int size);
