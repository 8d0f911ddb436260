#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

// Pads a text on the right with blanks to `width`, or cuts it on the right:
// one fixed-width column of a list line, or one fixed text field of a record.
QString FitText(const QString& text, int width);

// What a text box shows of a text: the platform's boxes end their text at the
// first character of code 0, so a field of zero bytes shows as empty.
QString ControlText(const QString& text);

// The text of a message box: each line ended by a carriage return and a
// line feed, the last one included.
QString MessageLines(const QStringList& lines);

// Texts read from the program's files are outside input: printed on the
// command line, every control character (C0, DEL, C1) becomes "?", so that
// the user's terminal shows them and never obeys them.
QString PrintableText(const QString& text);
// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line
// break, its quotes doubled; other control characters become "?".
QString CsvField(const QString& text);
// CSV that a spreadsheet set up for French opens on a double click, split
// into its columns: the fields of `csv` (RFC 4180 as CsvField writes it,
// comma-separated lines ended by a line feed) separated by semicolons, each
// line ended by a carriage return and a line feed, the whole text after a
// byte-order mark (U+FEFF) that tells the spreadsheet it is UTF-8. A field
// is quoted when it holds a semicolon, a quote or a line break. Numbers keep
// the decimal separator the report gave them: a report with decimals is
// asked for a decimal comma.
//
// A text cell a spreadsheet would take for a formula (starting with "=",
// "+", "-" or "@", after any apostrophes) is written after an apostrophe,
// which makes it plain text there; numbers ("-3", "0,75") stay numbers.
QString SpreadsheetCsv(const QString& csv);
// The text of a cell of SpreadsheetCsv: the apostrophe it put before a
// formula-like text taken off again. Every other cell is its own text.
QString SpreadsheetCellText(const QString& cell);

// Plain decimal text of a number ("-7", "12").
QString NumText(int n);
// A number with its sign position: one blank before a non-negative number
// (" 5"), the minus sign otherwise ("-5").
QString SignedText(qint64 n);
// The ratio patterns "###0.00" and "####0.000": rounded half away from zero,
// at least one digit before the separator, no grouping. `decimalPoint` is the
// regional separator; the overloads without it take the system's.
QString Format2(double value, QChar decimalPoint);
QString Format3(double value, QChar decimalPoint);
QString Format2(double value);
// The decimal separator of the user's regional settings.
QChar SystemDecimalPoint();
QString Format3(double value);

// Score texts, shared by the sheet's colouring and the season tally.
// A score is blank when it holds nothing but blanks.
bool ScoreIsBlank(const QString& score);
// The value of its leading digits: 0 for a blank, a mark, or any text that
// does not start with a digit ("1F" is worth 1).
int ScoreValue(const QString& score);
// "F" or "f" alone (surrounding blanks ignored): the team forfeited.
bool ScoreIsForfeit(const QString& score);
// "T" or "t" alone: the team lost on the green table.
bool ScoreIsTapisVert(const QString& score);
inline bool ScoreIsMark(const QString& score)
{
    return ScoreIsForfeit(score) || ScoreIsTapisVert(score);
}
