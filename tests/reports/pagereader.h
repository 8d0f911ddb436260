/*
 * Reads a page's bytes with a streaming XML reader and keeps, for each table, its headings, the
 * text of its body cells and the class list of each body row, along with the links, the title and
 * the set of element names met. Flags for head, body, cell and title decide where each piece of
 * character data goes. Reading stops at the first XML error; its message and line are kept with
 * whatever was read before it.
 */
#pragma once
#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include "support/csvrows.h"

// A page of the program read back as XML: its tables (headings and the text
// of every cell of their bodies), its links and every element name met.
// `error` is empty when the page is well-formed.
struct PageTable {
    // Texts of th cells that close inside a thead, in document order.
    QStringList headings;
    QList<QStringList> rows;
    // One entry per body row, parallel to rows: the row's class attribute split on spaces, or an
    // empty list when it has none.
    QList<QStringList> rowClasses;
};

struct ReadPage {
    QString error;
    QString title;
    QList<PageTable> tables;
    QStringList links;
    QSet<QString> elements;
};

inline ReadPage ReadPageBytes(const QByteArray& bytes)
{
    ReadPage page;
    QXmlStreamReader xml(bytes);
    bool inHead = false, inBody = false, inCell = false, inTitle = false;
    QString cell;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            page.elements.insert(name);
            if (name == QLatin1String("table")) {
                page.tables.append(PageTable());
            } else if (name == QLatin1String("thead")) {
                inHead = true;
            } else if (name == QLatin1String("tbody")) {
                inBody = true;
            } else if (name == QLatin1String("tr") && inBody) {
                // Rows and cells are always added to the last table started, so a table start must
                // come before them.
                page.tables.last().rows.append(QStringList());
                page.tables.last().rowClasses.append(xml.attributes()
                                                         .value(QLatin1String("class"))
                                                         .toString()
                                                         .split(QLatin1Char(' '), Qt::SkipEmptyParts));
            } else if (name == QLatin1String("th") || name == QLatin1String("td")) {
                inCell = true;
                cell.clear();
            } else if (name == QLatin1String("a")) {
                page.links << xml.attributes().value(QLatin1String("href")).toString();
            } else if (name == QLatin1String("title") && page.title.isEmpty()) {
                inTitle = true;
            }
        } else if (xml.isCharacters()) {
            // Text from elements nested in a cell, such as a link, is added to that cell's text.
            if (inCell)
                cell += xml.text();
            if (inTitle)
                page.title += xml.text();
        } else if (xml.isEndElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("thead")) {
                inHead = false;
            } else if (name == QLatin1String("tbody")) {
                inBody = false;
            } else if (name == QLatin1String("title")) {
                inTitle = false;
            } else if (name == QLatin1String("th") && inHead) {
                page.tables.last().headings << cell;
                inCell = false;
            } else if (name == QLatin1String("td") && inBody) {
                page.tables.last().rows.last() << cell;
                inCell = false;
            }
        }
    }
    // On an error, the tables read so far stay in the result next to the message.
    if (xml.hasError())
        page.error = xml.errorString() + QStringLiteral(" (ligne %1)").arg(xml.lineNumber());
    return page;
}
