#pragma once

#include <QStringList>

class QWidget;

// Makes every window of the program known to the window registry.
void RegisterAllForms();

// Makes Qt's own texts (the standard buttons of the message boxes, the input
// box) French, as the program's windows are, whatever the user's language,
// from Qt's French translation when it is installed. False when it is not
// there: those texts then stay in English.
bool LoadQtFrenchTexts();

// What the program does once its QApplication exists: names it, registers
// the windows and shows the first one, which it returns. Its first argument,
// when given, is a league file (a league opened from the file manager):
// the sheet opens straight onto it, or the league selection comes up when
// the file is missing or is no league, after the selection's own message.
// Without one, the splash comes first.
QWidget* StartProgram(const QStringList& arguments = {});
