/*
 * Pins the text helpers used by the record files and exports: fixed-width fitting, number and
 * ratio formatting, score parsing, reading up to a zero character, and turning comma CSV into a
 * semicolon spreadsheet file. Each test runs a table of inputs and expected outputs in a loop,
 * streaming the failing input into the message.
 */
#include "store/texts.h"

#include <gtest/gtest.h>

TEST(FitText, PadsCutsOrKeeps)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    // FitText pads with blanks or cuts to exactly width characters, so width 0 gives an empty
    // text.
    const Case cases[] = {
        {"PARIS", 8, "PARIS   "},
        {"SAINTE-GENEVIEV", 5, "SAINT"},
        {"05/03/2000", 10, "05/03/2000"},
        {"", 4, "    "},
        {"3", 2, "3 "},
        {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitText(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected))
            << c.text << " / " << c.width;
}

TEST(NumberTexts, PlainAndSigned)
{
    EXPECT_EQ(NumText(0), QStringLiteral("0"));
    EXPECT_EQ(NumText(-7), QStringLiteral("-7"));
    // SignedText puts a blank where a minus would go, so 5 and -3 both take two characters; zero
    // counts as non-negative.
    EXPECT_EQ(SignedText(5), QStringLiteral(" 5"));
    EXPECT_EQ(SignedText(18), QStringLiteral(" 18"));
    EXPECT_EQ(SignedText(0), QStringLiteral(" 0"));
    EXPECT_EQ(SignedText(-3), QStringLiteral("-3"));
}

TEST(NumberTexts, RatioPatternsRoundWithRegionalSeparator)
{
    struct Case {
        double value;
        QChar point;
        const char* two;
        const char* three;
    };
    // Exact halves round up: 0.125 gives 0,13 and 0.0625 gives 0,063. A tiny negative that rounds
    // to zero loses its sign, -0.001 giving 0,00, while three places keep it as -0,001.
    const Case cases[] = {
        {2.0 / 3.0, QLatin1Char(','), "0,67", "0,667"},
        {1.5, QLatin1Char('.'), "1.50", "1.500"},
        {0.125, QLatin1Char(','), "0,13", "0,125"},
        {0.0625, QLatin1Char(','), "0,06", "0,063"},
        {12345.678, QLatin1Char(','), "12345,68", "12345,678"},
        {0.0, QLatin1Char(','), "0,00", "0,000"},
        {-0.001, QLatin1Char(','), "0,00", "-0,001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format2(c.value, c.point), QString::fromUtf8(c.two)) << c.value;
        EXPECT_EQ(Format3(c.value, c.point), QString::fromUtf8(c.three)) << c.value;
    }
}

TEST(ScoreTexts, ValueBlankAndMarks)
{
    struct Case {
        const char* score;
        int value;
        bool blank;
        bool forfeit;
        bool tapisVert;
    };
    // A score's value is its leading digits, so 1F is 1 and F1 is 0. A forfeit or tapis vert mark
    // is a single F or T in either case, alone or beside one blank; FF and F1 are neither. Only an
    // empty or all-blank score is blank, so 0 is a real score.
    const Case cases[] = {
        {"3 ", 3, false, false, false}, {"12", 12, false, false, false}, {"1F", 1, false, false, false},
        {"F ", 0, false, true, false},  {"f", 0, false, true, false},    {"T ", 0, false, false, true},
        {" t", 0, false, false, true},  {"FF", 0, false, false, false},  {"  ", 0, true, false, false},
        {"", 0, true, false, false},    {"0 ", 0, false, false, false},  {"F1", 0, false, false, false},
    };
    for (const Case& c : cases) {
        const QString s = QString::fromUtf8(c.score);
        EXPECT_EQ(ScoreValue(s), c.value) << c.score;
        EXPECT_EQ(ScoreIsBlank(s), c.blank) << c.score;
        EXPECT_EQ(ScoreIsForfeit(s), c.forfeit) << c.score;
        EXPECT_EQ(ScoreIsTapisVert(s), c.tapisVert) << c.score;
        EXPECT_EQ(ScoreIsMark(s), c.forfeit || c.tapisVert) << c.score;
    }
}

TEST(ControlText, EndsAtFirstZeroCharacter)
{
    // Text ends at the first zero character, so a zero followed by a blank, as a cleared day slot
    // holds, reads as empty while two blanks stay.
    EXPECT_EQ(ControlText(QString(10, QChar(0))), QString());
    EXPECT_EQ(ControlText(QString(QChar(0)) + QLatin1Char(' ')), QString());
    EXPECT_EQ(ControlText(QStringLiteral("AB") + QChar(0) + QStringLiteral("C")), QStringLiteral("AB"));
    EXPECT_EQ(ControlText(QStringLiteral("  ")), QStringLiteral("  "));
}

// The same fields, separated for a French spreadsheet: quoted where a
// semicolon, a quote or a line break would split or end them, and nowhere
// else (a comma is an ordinary character there).
TEST(SpreadsheetCsv, SameFieldsSeparatedBySemicolonsAfterTheMark)
{
    const QString bom(1, QChar(0xFEFF));
    const struct {
        const char* csv;
        const char* sheet;
    } cases[] = {
        {"", ""},
        {"a,b\n", "a;b\r\n"},
        {"1,\"1,50\",\n", "1;1,50;\r\n"},
        {"\"Cap, Nord\",x\n", "Cap, Nord;x\r\n"},
        {"Moi; fc,x\n", "\"Moi; fc\";x\r\n"},
        {"\"Les \"\"Verts\"\"\",2\n", "\"Les \"\"Verts\"\"\";2\r\n"},
        {"\"deux\nlignes\",3\n,\n", "\"deux\nlignes\";3\r\n;\r\n"},
        {"a,b\r\nc\n", "a;b\r\nc\r\n"},
        {"sans fin", "sans fin\r\n"},
        {"Équipe,é\n", "Équipe;é\r\n"},
    };
    // SpreadsheetCsv prefixes a byte-order mark, swaps comma separators for semicolons and ends
    // lines with CR LF; quotes are dropped around Cap, Nord and added around Moi; fc, doubled
    // quotes stay, a line break inside quotes stays a bare LF, a missing last line break is added,
    // and empty input gives only the mark.
    for (const auto& c : cases)
        EXPECT_EQ(SpreadsheetCsv(QString::fromUtf8(c.csv)), bom + QString::fromUtf8(c.sheet)) << c.csv;
}

// A spreadsheet runs a cell starting with "=", "+", "-" or "@" as a formula:
// such a text gets an apostrophe (one more when it already has some), a
// number stays a number, and the importer's reading takes exactly that
// apostrophe off again.
TEST(SpreadsheetCsv, FormulaLikeTextsGetAnApostropheAndNumbersStayNumbers)
{
    const QString bom(1, QChar(0xFEFF));
    const struct {
        const char* cell;
        const char* written;
    } cases[] = {
        {"=1+1", "'=1+1"},
        {"+33 6", "'+33 6"},
        {"-x", "'-x"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=CMD|' /C CALC'!A0", "'=CMD|' /C CALC'!A0"},
        {"'=A", "''=A"},
        {"''-", "'''-"},
        {"-", "'-"},
        {"+", "'+"},
        {"-3", "-3"},
        {"+3", "+3"},
        {"-0,75", "-0,75"},
        {"1.5", "1.5"},
        {"-3-2", "'-3-2"},
        {"-,5", "'-,5"},
        {"-3,", "'-3,"},
        {"'x", "'x"},
        {"'", "'"},
        {" =1", " =1"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString cell = QString::fromUtf8(c.cell);
        const QString written = QString::fromUtf8(c.written);
        // CsvField quotes the cell for comma CSV, so each case also passes through the conversion
        // above. A cell starting with =, +, - or @ gets an apostrophe unless it reads as a number
        // (-3, -0,75); -3-2, -,5 and -3, are not numbers. Leading apostrophes get one more only
        // when a formula character follows them, so 'x and a lone apostrophe stay.
        EXPECT_EQ(SpreadsheetCsv(QStringLiteral("1,") + CsvField(cell) + QStringLiteral(",x\n")),
                  bom + QStringLiteral("1;") + written + QStringLiteral(";x\r\n"))
            << c.cell;
        // Reading back removes an apostrophe only where the writer added one, so every cell, 'x
        // included, comes back unchanged.
        EXPECT_EQ(SpreadsheetCellText(written), cell) << c.cell;
    }
}
