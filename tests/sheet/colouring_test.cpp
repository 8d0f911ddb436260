#include "sheet/colouring.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* home;
    const char* away;
    Colouring variant;
    // club and score colours of the home, then the away side
    int homeClub, homeScore, awayClub, awayScore;
};

const char* Name(Colouring v)
{
    switch (v) {
    case Colouring::Activation: return "activation";
    case Colouring::NextDay: return "next";
    case Colouring::PreviousDay: return "previous";
    }
    return "?";
}

constexpr auto A = Colouring::Activation;
constexpr auto N = Colouring::NextDay;
constexpr auto P = Colouring::PreviousDay;
constexpr int B = kBlack;
constexpr int R = kLightRed;
constexpr int M = kMagenta;
constexpr int G = kGreen;

} // namespace

TEST(Colouring, LoserRedMarksMagentaOrGreenInEachVariant)
{
    const Case cases[] = {
        // home F, away positive
        {"F ", "2 ", A, M, M, B, B},
        {"F ", "2 ", N, R, M, B, B},
        {"F ", "2 ", P, M, M, B, B},
        // away F, home positive
        {"2 ", "F ", A, B, B, M, M},
        {"2 ", "F ", N, B, B, R, M},
        {"2 ", "F ", P, B, B, R, M},
        // home T, away positive
        {"T ", "1 ", A, G, G, B, B},
        {"T ", "1 ", N, R, G, B, B},
        {"T ", "1 ", P, G, G, B, B},
        // away T, home positive
        {"1 ", "T ", A, B, B, G, G},
        {"1 ", "T ", N, B, B, R, G},
        {"1 ", "T ", P, B, B, R, G},
        // 3-1: the away side loses; its score is red only at activation
        {"3 ", "1 ", A, B, B, R, R},
        {"3 ", "1 ", N, B, B, R, B},
        {"3 ", "1 ", P, B, B, R, B},
        {"1 ", "3 ", A, R, R, B, B},
        {"1 ", "3 ", N, R, B, B, B},
        {"1 ", "3 ", P, R, B, B, B},
        // draws and blanks: nobody red
        {"2 ", "2 ", A, B, B, B, B},
        {"  ", "  ", A, B, B, B, B},
        {"0 ", "  ", N, B, B, B, B},
        // 1F counts 1 and is no mark
        {"1F", "0 ", A, B, B, R, R},
        // 10-9 by value, not by text
        {"10", "9 ", A, B, B, R, R},
        // F against F: both magenta, nobody red
        {"F ", "F ", N, M, M, M, M},
    };
    for (const Case& c : cases) {
        const auto looks = ColourDay(c.variant, {QString::fromLatin1(c.home), QString::fromLatin1(c.away)});
        ASSERT_EQ(looks.size(), 2u);
        const std::string what = std::string(c.home) + "-" + c.away + " " + Name(c.variant);
        EXPECT_EQ(looks[0].club, c.homeClub) << what;
        EXPECT_EQ(looks[0].score, c.homeScore) << what;
        EXPECT_EQ(looks[1].club, c.awayClub) << what;
        EXPECT_EQ(looks[1].score, c.awayScore) << what;
    }
}

TEST(Colouring, LowerCaseMarksAreShownUpperCase)
{
    for (Colouring v : {A, N, P}) {
        const auto looks =
            ColourDay(v, {QStringLiteral("f "), QStringLiteral("t"), QStringLiteral("1f"), QStringLiteral("2 ")});
        EXPECT_EQ(looks[0].scoreText, QStringLiteral("F ")) << Name(v);
        EXPECT_EQ(looks[1].scoreText, QStringLiteral("T")) << Name(v);
        EXPECT_EQ(looks[2].scoreText, QStringLiteral("1f")) << Name(v); // not a mark
        EXPECT_EQ(looks[3].scoreText, QStringLiteral("2 ")) << Name(v);
    }
}

TEST(Colouring, PairingsAreColouredIndependently)
{
    const auto looks = ColourDay(A, {QStringLiteral("0 "), QStringLiteral("4 "), QStringLiteral("F "),
                                     QStringLiteral("  "), QStringLiteral("5 "), QStringLiteral("5 ")});
    ASSERT_EQ(looks.size(), 6u);
    EXPECT_EQ(looks[0].club, R);
    EXPECT_EQ(looks[1].club, B);
    EXPECT_EQ(looks[2].club, M);
    EXPECT_EQ(looks[3].club, B);
    EXPECT_EQ(looks[4].club, B);
    EXPECT_EQ(looks[5].club, B);
}
