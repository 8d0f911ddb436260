#include "store/collation.h"

#include <gtest/gtest.h>

// Each pair must sort first before second.
TEST(ClubCollation, FixedOrderIndependentOfLocale)
{
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"abc", "ABD"},       // case ignored
        {"ECLAIR", "ÉTOILE"}, // É sorts with E
        {"ETOILE", "ÉTOILE"}, // the accent only breaks the tie
        {"ÉTOILE", "ETOILES"},
        {"CASTORS", "ÇAVA"}, // Ç with C
        {"ZEBRES", "ZÈBRES "},
        {"A B", "AB"},                 // a blank sorts before a letter
        {"AS 2", "AS A"},              // a digit before a letter
        {"AS!", "AS1"},                // punctuation before digits
        {"SAINT-DENIS", "SAINTDENIS"}, // the hyphen only breaks the tie
        {"SAINT-DENIS", "SAINTE"},     // and is otherwise ignored
        {"LENS", "L'ETOILE"},          // so is the apostrophe
        {"LIONS", "LIONS    "},        // a shorter name first
        {"LIONS    ", "LIONSX"},
        {"ŒUVRE", "OFFICE"}, // Œ counts as OE
        {"ZEBRES", "Ø"},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.first);
        const QString b = QString::fromUtf8(c.second);
        EXPECT_LT(CompareClubNames(a, b), 0) << c.first << " < " << c.second;
        EXPECT_GT(CompareClubNames(b, a), 0) << c.second << " > " << c.first;
        EXPECT_EQ(CompareClubNames(a, a), 0) << c.first;
    }
}

TEST(ClubCollation, SortedListGivesTheTeamIndexes)
{
    const QStringList names = {QStringLiteral("Zèbres"),      QStringLiteral("étoile"),
                               QStringLiteral("Alouettes"),   QStringLiteral("Saint-Denis"),
                               QStringLiteral("Saint Denis"), QStringLiteral("Castors")};
    const QStringList expected = {QStringLiteral("ALOUETTES"),   QStringLiteral("CASTORS"),
                                  QStringLiteral("ÉTOILE"),      QStringLiteral("SAINT DENIS"),
                                  QStringLiteral("SAINT-DENIS"), QStringLiteral("ZÈBRES")};
    EXPECT_EQ(SortedClubList(names), expected);
    QStringList reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(SortedClubList(reversed), expected);
}
