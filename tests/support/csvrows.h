/*
 * Splits CSV text into rows of fields. A quote switches quoted mode on and off, a doubled quote
 * inside quotes gives one quote, and commas and newlines end a field only outside quotes.
 */
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The fields of a CSV text as the program writes it (RFC 4180), one list per
// line, the header first.
inline QList<QStringList> CsvRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // For "", one quote is kept and ++i skips the second.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            fields << field;
            rows << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    // Rows are stored only when a newline ends them; characters after the last newline are not
    // returned.
    return rows;
}
