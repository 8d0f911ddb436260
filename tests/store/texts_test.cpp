#include "store/texts.h"

#include <gtest/gtest.h>

TEST(FitText, PadsCutsOrKeeps)
{
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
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
    EXPECT_EQ(ControlText(QString(10, QChar(0))), QString());
    EXPECT_EQ(ControlText(QString(QChar(0)) + QLatin1Char(' ')), QString());
    EXPECT_EQ(ControlText(QStringLiteral("AB") + QChar(0) + QStringLiteral("C")), QStringLiteral("AB"));
    EXPECT_EQ(ControlText(QStringLiteral("  ")), QStringLiteral("  "));
}
