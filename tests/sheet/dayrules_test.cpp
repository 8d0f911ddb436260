/*
 * Checks two day rules: repeated team numbers are found while -1 slots are ignored, and a typed
 * return-day answer is sorted into one of four classes against an 18-day season.
 */
#include "sheet/dayrules.h"

#include <gtest/gtest.h>

TEST(DayRules, DuplicateTeamsIgnoreEmptySlots)
{
    EXPECT_FALSE(HasDuplicateTeam({}));
    EXPECT_FALSE(HasDuplicateTeam({-1, -1, -1}));
    EXPECT_FALSE(HasDuplicateTeam({0, 1, -1, 2, -1}));
    EXPECT_TRUE(HasDuplicateTeam({3, 1, 4, 2, 5, 3}));
    EXPECT_TRUE(HasDuplicateTeam({0, 0}));
}

TEST(DayRules, ReturnDayAnswers)
{
    struct Case {
        const char* answer;
        DayAnswer expected;
    };
    // Only bare digits can pass. A sign or a leading space makes the answer NotANumber, and a
    // number too long for an int is OutOfRange rather than NotANumber. A leading zero, as in 07,
    // still counts as Valid.
    const Case cases[] = {
        {"3a", DayAnswer::NotANumber},
        {"-1", DayAnswer::NotANumber},
        {" 5", DayAnswer::NotANumber},
        {"", DayAnswer::Empty},
        {"0", DayAnswer::OutOfRange},
        {"19", DayAnswer::OutOfRange},
        {"99999999999999999999999", DayAnswer::OutOfRange},
        {"1", DayAnswer::Valid},
        {"18", DayAnswer::Valid},
        {"07", DayAnswer::Valid},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckDayAnswer(QString::fromLatin1(c.answer), 18), c.expected) << c.answer;
}
