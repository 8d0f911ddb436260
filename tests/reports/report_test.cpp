// The report model's writers on a small report of their own: what each
// format makes of the same columns and rows.
#include "reports/report.h"
#include "reports/seasonreports.h"

#include <gtest/gtest.h>

namespace {

Report Sample()
{
    Column rank;
    rank.key = QStringLiteral("rang");
    rank.heading = QStringLiteral("N°");
    rank.width = 3;
    rank.headed = false;
    Column name;
    name.key = name.heading = QStringLiteral("NOM");
    name.width = 6;
    name.align = Align::Left;
    name.gap = 2;
    name.htmlClass = QStringLiteral("club");
    Column goals;
    goals.key = goals.heading = QStringLiteral("Buts");
    goals.width = 5;
    goals.highlighted = true;
    Column csvOnly;
    csvOnly.key = csvOnly.heading = QStringLiteral("note");
    csvOnly.outputs = Output::Csv;
    Report r;
    r.title = {QStringLiteral("Titre"), QString()};
    r.columns = {rank, name, goals, csvOnly};
    r.absent = QStringLiteral("-");
    r.rows.append(
        Row{{QStringLiteral("1"), QStringLiteral("LONGUE EQUIPE "), QStringLiteral("12"), QStringLiteral("a,b")},
            {QStringLiteral("premier")},
            {}});
    r.rows.append(Row{{QStringLiteral("2"), QStringLiteral("A<B\x01"), QString(), QStringLiteral(" x ")},
                      {},
                      QStringLiteral("zone")});
    return r;
}

} // namespace

TEST(ReportWriters, TheTextTableAlignsCutsAndMarks)
{
    EXPECT_EQ(TextTable(Sample()), QStringLiteral("Titre\n"
                                                  "\n"
                                                  "\n"
                                                  "     NOM    Buts\n"
                                                  "  1  LONGUE   12\n"
                                                  "----- zone -----\n"
                                                  "  2  A<B?      -\n"));
}

TEST(ReportWriters, TheCsvHasTheKeysAndTrimmedQuotedFields)
{
    EXPECT_EQ(CsvTable(Sample()), QStringLiteral("rang,NOM,Buts,note\n"
                                                 "1,LONGUE EQUIPE,12,\"a,b\"\n"
                                                 "2,A<B?,,x\n"));
}

TEST(ReportWriters, TheHtmlTableEscapesAndClassesItsCells)
{
    EXPECT_EQ(HtmlTable(Sample()), QStringLiteral("<table>\n<thead>\n<tr><th>N°</th><th>NOM</th><th>Buts</th></tr>\n"
                                                  "</thead>\n<tbody>\n"
                                                  "<tr class=\"premier\"><td>1</td><td class=\"club\">LONGUE "
                                                  "EQUIPE</td><td class=\"jaune\">12</td></tr>\n"
                                                  "<tr><td>2</td><td class=\"club\">A&lt;B?</td><td "
                                                  "class=\"jaune\"></td></tr>\n"
                                                  "</tbody>\n</table>\n"));
}

TEST(ReportWriters, ColumnsAndCellsPerOutput)
{
    const Report r = Sample();
    EXPECT_EQ(r.ColumnOf(QStringLiteral("Buts")), 2);
    EXPECT_EQ(r.ColumnOf(QStringLiteral("absente")), -1);
    EXPECT_EQ(r.ColumnsIn(Output::Table).size(), 3);
    EXPECT_EQ(r.ColumnsIn(Output::Csv).size(), 4);
    EXPECT_EQ(r.CellsIn(0, Output::Window),
              (QStringList{QStringLiteral("1"), QStringLiteral("LONGUE EQUIPE "), QStringLiteral("12")}));
}

// A report whose columns are all unheaded writes no heading line, and a
// verbatim column keeps the blanks of its cells (the team results' lines).
TEST(ReportWriters, UnheadedVerbatimColumnsKeepTheWindowsLine)
{
    struct Case {
        bool verbatim;
        const char* line;
    };
    for (const Case c : {Case{true, " ab  x\n"}, Case{false, "ab   x\n"}}) {
        Column text;
        text.key = text.heading = QStringLiteral("texte");
        text.width = 5;
        text.align = Align::Left;
        text.headed = false;
        text.verbatim = c.verbatim;
        Column mark = text;
        mark.key = QStringLiteral("marque");
        mark.width = 1;
        Report r;
        r.columns = {text, mark};
        r.rows.append(Row{{QStringLiteral(" ab "), QStringLiteral("x")}, {}, {}});
        EXPECT_EQ(TextTable(r), QString::fromLatin1(c.line)) << c.verbatim;
        EXPECT_EQ(CsvTable(r), QStringLiteral("texte,marque\nab,x\n"));
    }
}

// The page carries the report's own style rules after the common ones.
TEST(ReportWriters, ThePageCarriesTheReportsStyle)
{
    Report r = Sample();
    r.style = QStringLiteral("td.propre { color: #123456; }\n");
    const QString page = HtmlPage(r, QStringLiteral("Nom"), QString());
    const qsizetype own = page.indexOf(r.style);
    ASSERT_GE(own, 0);
    EXPECT_LT(page.indexOf(QStringLiteral("tr.limite td")), own);
    EXPECT_LT(own, page.indexOf(QStringLiteral("</style>")));
}
