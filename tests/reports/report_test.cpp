// The report model's writers on a small report of their own: what each
// format makes of the same columns and rows.
#include "reports/seasonreports.h"
#include "store/report.h"

#include <gtest/gtest.h>

namespace {

// Builds a four-column, two-row report whose cells test cutting, padding, trimming, quoting,
// escaping and the absent marker, so each writer test below checks one format against the same
// input.
Report Sample()
{
    Column rank;
    rank.key = QStringLiteral("rang");
    rank.heading = QStringLiteral("N°");
    rank.width = 3;
    // Unheaded: the text table leaves three blanks over this column, while the HTML heading still
    // shows "N°".
    rank.headed = false;
    Column name;
    name.key = name.heading = QStringLiteral("NOM");
    name.width = 6;
    name.align = Align::Left;
    // The two blanks go before the name cell, so the text table writes "  1", then "  ", then
    // "LONGUE".
    name.gap = 2;
    name.htmlClass = QStringLiteral("club");
    Column goals;
    goals.key = goals.heading = QStringLiteral("Buts");
    // Right-aligned in five columns, "12" becomes "   12", and the heading " Buts" lines up over
    // it.
    goals.width = 5;
    goals.highlighted = true;
    Column csvOnly;
    csvOnly.key = csvOnly.heading = QStringLiteral("note");
    // Only the CSV carries this column, so ColumnsIn(Output::Table) finds three columns and
    // Output::Csv finds four.
    csvOnly.outputs = Output::Csv;
    Report r;
    r.title = {QStringLiteral("Titre"), QString()};
    r.columns = {rank, name, goals, csvOnly};
    // The text table shows this for the empty goals cell of row two; the CSV and HTML leave that
    // cell empty.
    r.absent = QStringLiteral("-");
    // The trailing blank of "LONGUE EQUIPE " is trimmed in CSV and HTML, and the text table cuts
    // the name to six. The CSV quotes "a,b" for its comma, and "premier" becomes the HTML row
    // class.
    r.rows.append(
        Row{{QStringLiteral("1"), QStringLiteral("LONGUE EQUIPE "), QStringLiteral("12"), QStringLiteral("a,b")},
            {QStringLiteral("premier")},
            {}});
    // "zone" gives the dashed band line above this row in the text table only. The control
    // character prints as '?' in every format, and the HTML escapes '<'.
    r.rows.append(Row{{QStringLiteral("2"), QStringLiteral("A<B\x01"), QString(), QStringLiteral(" x ")},
                      {},
                      QStringLiteral("zone")});
    return r;
}

} // namespace

TEST(ReportWriters, TheTextTableAlignsCutsAndMarks)
{
    // The title's empty second entry still takes a line of its own before the heading.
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
    // The heading row uses the column keys, not the headings, hence "rang" where the other writers
    // show "N°".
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
    // Cells for the window keep their untrimmed text and skip the CSV-only column.
    EXPECT_EQ(r.CellsIn(0, Output::Window),
              (QStringList{QStringLiteral("1"), QStringLiteral("LONGUE EQUIPE "), QStringLiteral("12")}));
}

// The page carries the report's own style rules after the common ones.
TEST(ReportWriters, ThePageCarriesTheReportsStyle)
{
    Report r = Sample();
    r.style = QStringLiteral("td.propre { color: #123456; }\n");
    const QString page = HtmlPage(r, QStringLiteral("Nom"), QString());
    const qsizetype own = page.indexOf(r.style);
    ASSERT_GE(own, 0);
    // The common rules must come first so that the report's own rules, later in the same style
    // sheet, win over them.
    EXPECT_LT(page.indexOf(QStringLiteral("tr.limite td")), own);
    EXPECT_LT(own, page.indexOf(QStringLiteral("</style>")));
}

namespace {

// Two columns and two rows: a name cut to 6, a count of 4.
Report Small()
{
    // A left-aligned name of width 6 and a right-aligned count of width 4 give "Nom    Val": "Nom"
    // padded to six, then " Val".
    Column name;
    name.key = name.heading = QStringLiteral("Nom");
    name.width = 6;
    name.align = Align::Left;
    Column count;
    count.key = count.heading = QStringLiteral("Val");
    count.width = 4;
    Report r;
    r.columns = {name, count};
    r.rows.append(Row{{QStringLiteral(" ab "), QStringLiteral("1")}, {}, {}});
    // The empty count still pads to four blanks, so this line ends in "c" plus nine blanks unless
    // emptyOmitted drops them.
    r.rows.append(Row{{QStringLiteral("c"), QStringLiteral("")}, {}, {}});
    return r;
}

// One text-table case: a label printed on failure, a change made to Small(), and the expected
// output in UTF-8.
struct LayoutCase {
    const char* what;
    void (*change)(Report&);
    const char* table;
};

class TextTableLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextTableLayouts, WriteWhatTheReportAsks)
{
    Report r = Small();
    GetParam().change(r);
    EXPECT_EQ(TextTable(r), QString::fromUtf8(GetParam().table)) << GetParam().what;
}

// gtest parameter names must be alphanumeric, so the cases are named by their index rather than by
// their descriptions.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextTableLayouts,
    ::testing::Values(
        LayoutCase{"as it is", [](Report&) {}, "Nom    Val\nab       1\nc         \n"},
        LayoutCase{"blanks kept", [](Report& r) { r.columns[0].blanksKept = true; },
                   "Nom    Val\n ab      1\nc         \n"},
        LayoutCase{"an empty last cell omitted, a suffix",
                   [](Report& r) {
                       // With the last cell empty and omitted, the second line stops after the
                       // name's padding, and the suffix follows the heading and each shown count.
                       r.columns[1].emptyOmitted = true;
                       r.columns[1].suffix = QStringLiteral(" %");
                   },
                   "Nom    Val %\nab       1 %\nc     \n"},
        LayoutCase{"no heading line", [](Report& r) { r.heading = TableHeading::None; }, "ab       1\nc         \n"},
        LayoutCase{"a heading over rows", [](Report& r) { r.heading = TableHeading::WithRows; },
                   "Nom    Val\nab       1\nc         \n"},
        LayoutCase{"a heading over no rows",
                   [](Report& r) {
                       r.heading = TableHeading::WithRows;
                       // WithRows prints the heading only when there are rows; the default prints
                       // it even over none.
                       r.rows.clear();
                   },
                   ""},
        LayoutCase{"a heading always, even over no rows", [](Report& r) { r.rows.clear(); }, "Nom    Val\n"},
        LayoutCase{"lines above a row, made printable",
                   [](Report& r) {
                       // The empty string gives a blank line, and the control character becomes
                       // '?'.
                       r.rows[1].linesAbove = {QString(), QStringLiteral("Section <\x01>")};
                   },
                   "Nom    Val\nab       1\n\nSection <?>\nc         \n"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ReportWriters, LinesAboveAndSuffixesAreTheTextTablesOnly)
{
    Report plain = Small();
    Report marked = Small();
    marked.rows[1].linesAbove = {QStringLiteral("Section")};
    marked.columns[1].suffix = QStringLiteral(" %");
    marked.columns[1].emptyOmitted = true;
    marked.columns[0].blanksKept = true;
    // The CSV and HTML writers ignore linesAbove, suffix, emptyOmitted and blanksKept, so both
    // reports come out alike.
    EXPECT_EQ(CsvTable(marked), CsvTable(plain));
    EXPECT_EQ(HtmlTable(marked), HtmlTable(plain));
    EXPECT_EQ(CsvTable(marked), QStringLiteral("Nom,Val\nab,1\nc,\n"));
}

} // namespace
