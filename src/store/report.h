#pragma once
#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

// A report is one list of columns and one list of rows, declared once; the
// text table, the CSV and the HTML table are written from it by one writer
// each, and the windows take their headings and cells from the same columns.

// Where a column appears.
enum class Output {
    Table = 0x1,  // the aligned text table
    Csv = 0x2,    // the CSV file
    Html = 0x4,   // the web page's table
    Window = 0x8, // the report's window, in the window's own column order
};
Q_DECLARE_FLAGS(Outputs, Output)
Q_DECLARE_OPERATORS_FOR_FLAGS(Outputs)
inline constexpr Outputs kEveryOutput = Outputs(Output::Table) | Output::Csv | Output::Html | Output::Window;

enum class Align { Left, Right };

struct Column {
    QString key;     // the CSV heading
    QString heading; // the heading of the table, the page and the window
    int width = 0;   // characters of the text table column (a left one is cut to it)
    Align align = Align::Right;
    int gap = 0; // blanks before the column in the text table
    Outputs outputs = kEveryOutput;
    bool headed = true;       // the text table (and a list window) writes the heading over it
    bool highlighted = false; // painted yellow, in the window and on the page
    QString htmlClass;        // the class of its cells on the page, if any
    QString explanation;      // what the window says of it when pointed at
    // The text table writes the cell with its own blanks (fields of a fixed
    // width, as a window's list lines show them) instead of trimmed.
    bool blanksKept = false;
    // The text table writes an empty cell of this column as nothing at all,
    // not even its gap: a last column that only some rows have.
    bool emptyOmitted = false;
    QString suffix{}; // written after each cell of the text table ("%")
};

struct Row {
    // One cell per column, as the window shows it (names with their blanks);
    // the files get them without surrounding blanks. A null cell is a value
    // that does not exist (a day not yet played).
    QStringList cells;
    // Named states of the row: the page's classes, the window's styles.
    QStringList marks;
    // A dashed line drawn above the row in the text table, with this word.
    QString ruleAbove;
    // Lines the text table writes as they are above the row (a section's
    // name, a group's caption); the other outputs leave them out.
    QStringList linesAbove{};
};

// Whether the text table writes its heading line.
enum class TableHeading {
    Always,
    WithRows, // only over at least one row: a report without rows is empty
    None,     // lines only, as a window's list shows them
};

struct Report {
    QStringList title; // the lines above the text table, then a blank line
    QList<Column> columns;
    QList<Row> rows;
    QString absent; // what the text table writes for a null cell
    // Style rules the page adds for the classes and marks of this report
    // (the colours its window gives them).
    QString style;
    TableHeading heading = TableHeading::Always;

    // The position of the column `key`, -1 when there is none.
    qsizetype ColumnOf(const QString& key) const;
    // The columns shown in `output`, in order.
    QList<Column> ColumnsIn(Output output) const;
    // The cells of row `r` under the columns shown in `output`.
    QStringList CellsIn(qsizetype r, Output output) const;
};

// The aligned text table: the title lines, the heading line, one line per
// row. Control characters of the cells become "?".
QString TextTable(const Report& report);
// The header line of keys, then one line per row (RFC 4180 fields).
QString CsvTable(const Report& report);
// <table> with a <thead> of headings and a <tbody> of rows, each row's marks
// as its classes; every text is escaped.
QString HtmlTable(const Report& report);
// A text made safe for HTML, its control characters made "?".
QString HtmlEscaped(const QString& text);
