#pragma once

class QWidget;

// Makes every window of the program known to the window registry.
void RegisterAllForms();

// What the program does once its QApplication exists: names it, registers
// the windows and shows the first one, which it returns.
QWidget* StartProgram();
