#pragma once
#include <QByteArray>
#include <QString>

// The league files hold one byte per character in Windows-1252. These two
// functions are the only way text crosses between the files and Qt strings.
//
// Every byte decodes to one character and encodes back to the same byte
// (the five bytes Windows-1252 leaves undefined map to the C1 controls, as
// Windows itself does), so a file read and written again keeps its bytes.
// A character Windows-1252 cannot hold is written as '?'.
QString FromAnsi(const QByteArray& bytes);
QByteArray ToAnsi(const QString& text);

// True when every character of the text has a Windows-1252 byte.
bool FitsAnsi(const QString& text);

// The text in capitals, as far as Windows-1252 can hold them: a character
// whose capital it cannot hold ("µ", whose capital is Greek) keeps its own
// form, so that two different names never meet as "?" once written.
QString UpperAnsi(const QString& text);
