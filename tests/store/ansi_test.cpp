/*
 * FromAnsi and ToAnsi convert between Windows-1252 bytes and QString. The checks are a round trip
 * of all 256 byte values, French and Windows-only characters, and '?' for characters the code page
 * lacks, which FitsAnsi reports as not fitting.
 */
#include "store/ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, EveryByteComesBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromAnsi(all);
    // Each byte gives exactly one character.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToAnsi(text), all);
}

TEST(Ansi, FrenchAndWindowsCharacters)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("Étoile"), QByteArray("\xC9toile")},
        {QStringLiteral("Çà"), QByteArray("\xC7\xE0")},
        {QStringLiteral("Œuvre €"), QByteArray("\x8C"
                                               "uvre \x80")},
        {QStringLiteral("l’équipe"), QByteArray("l\x92\xE9quipe")},
        {QStringLiteral("Ÿ"), QByteArray("\x9F")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToAnsi(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(FromAnsi(c.bytes), c.text) << c.text.toStdString();
        EXPECT_TRUE(FitsAnsi(c.text));
    }
}

TEST(Ansi, CharacterOutsideWindows1252BecomesQuestionMark)
{
    EXPECT_EQ(ToAnsi(QStringLiteral("Ωmega")), QByteArray("?mega"));
    // A four-byte UTF-8 character becomes a single "?" byte, even though it takes two UTF-16
    // units.
    EXPECT_EQ(ToAnsi(QString::fromUtf8("a\xF0\x9F\x98\x80"
                                       "b")),
              QByteArray("a?b"));
    EXPECT_FALSE(FitsAnsi(QStringLiteral("Ωmega")));
}
