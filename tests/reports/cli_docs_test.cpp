// The manual page and the README name every command and every option of
// zorvane-cli's command table, and its usage is built from that table.
#include "app/cli.h"
#include "support/fixtures.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// `word` standing alone in `text`: not a piece of a longer option or name.
bool NamesWord(const QString& text, const QString& word)
{
    // The word must be bounded on each side by the text's start or end, or by a character that is
    // neither a word character nor a hyphen. escape() keeps characters such as '-' in the word
    // literal.
    const QRegularExpression alone(QStringLiteral("(^|[^\\w-])") + QRegularExpression::escape(word) +
                                   QStringLiteral("($|[^\\w-])"));
    return alone.match(text).hasMatch();
}

// The manual page as a reader sees its words: "\-" is a hyphen.
QString ManualPage()
{
    // The path comes from the ZORVANE_SOURCE_DIR macro. Replacing "\-" lets an option written
    // "\-\-csv" in the page be found as "--csv".
    return QString::fromUtf8(FileBytes(QStringLiteral(ZORVANE_SOURCE_DIR "/packaging/zorvane-cli.1")))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"));
}

QString Readme()
{
    return QString::fromUtf8(FileBytes(QStringLiteral(ZORVANE_SOURCE_DIR "/README.md")));
}

QStringList EveryOption()
{
    QStringList names;
    for (const CliCommand& c : CliCommands())
        for (const CliOptionGroup& group : c.options)
            for (const CliOption& o : group)
                names << o.name;
    for (const CliOption& o : CliGlobalOptions())
        names << o.name;
    // An option shared by several commands would be listed once per command, so duplicates are
    // dropped and each name is checked once.
    names.removeDuplicates();
    return names;
}

} // namespace

TEST(CliCommandTable, TheManualPageAndTheReadmeNameEveryCommandAndOption)
{
    const QString manual = ManualPage();
    const QString readme = Readme();
    ASSERT_FALSE(manual.isEmpty());
    ASSERT_FALSE(readme.isEmpty());
    for (const CliCommand& c : CliCommands()) {
        // The synopsis must be a whole line ".B zorvane-cli NAME", and the description a whole
        // line ".B NAME". Because both are whole lines, a longer command name starting the same
        // way cannot stand in.
        EXPECT_TRUE(manual.contains(QStringLiteral("\n.B zorvane-cli ") + c.name + QLatin1Char('\n')))
            << "synopsis of " << c.name.toStdString();
        EXPECT_TRUE(manual.contains(QStringLiteral("\n.B ") + c.name + QLatin1Char('\n')))
            << "description of " << c.name.toStdString();
        // A space must follow the name, so a longer command beginning with the same letters does
        // not satisfy this check.
        EXPECT_TRUE(readme.contains(QStringLiteral("zorvane-cli ") + c.name + QLatin1Char(' ')))
            << "README example of " << c.name.toStdString();
    }
    for (const QString& option : EveryOption()) {
        EXPECT_TRUE(NamesWord(manual, option)) << "manual page: " << option.toStdString();
        EXPECT_TRUE(NamesWord(readme, option)) << "README: " << option.toStdString();
    }
}

TEST(CliCommandTable, EveryCommandHasItsUsageLineAndADescription)
{
    const QStringList lines = CliUsage().split(QLatin1Char('\n'));
    // There is one usage line per command, in the table's order, so line i belongs to command i.
    ASSERT_EQ(lines.size(), qsizetype(CliCommands().size()));
    for (size_t i = 0; i < CliCommands().size(); ++i) {
        const CliCommand& c = CliCommands()[i];
        EXPECT_TRUE(lines[qsizetype(i)].contains(QStringLiteral("zorvane-cli ") + c.name + QLatin1Char(' ')));
        EXPECT_FALSE(c.description.isEmpty()) << c.name.toStdString();
        // ASSERT ends the test at the first command with no handler.
        ASSERT_NE(c.run, nullptr) << c.name.toStdString();
        for (const CliOptionGroup& group : c.options)
            for (const CliOption& o : group)
                EXPECT_TRUE(lines[qsizetype(i)].contains(o.name)) << o.name.toStdString();
    }
    // Only the first line is checked for the "Usage :" prefix. The others need only contain their
    // command and options.
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Usage : zorvane-cli ")));
}

TEST(CliCommandTable, AWordAloneIsNotPartOfALongerOne)
{
    EXPECT_TRUE(NamesWord(QStringLiteral("take -h or --help."), QStringLiteral("-h")));
    // The "-h" inside "--html" is preceded by a hyphen, so it is rejected.
    EXPECT_FALSE(NamesWord(QStringLiteral("take --html"), QStringLiteral("-h")));
    // "--h" is followed by the word character 't' in "--html".
    EXPECT_FALSE(NamesWord(QStringLiteral("take --html"), QStringLiteral("--h")));
    // "--csv" is followed by the word character 'x'.
    EXPECT_FALSE(NamesWord(QStringLiteral("--csvx"), QStringLiteral("--csv")));
}
