// The report model's writers on a small report of their own: what each
// format makes of the same columns and rows.
#include "reports/report.h"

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
