// --excel: every report that has CSV, written for a spreadsheet set up for
// French, read back by a strict reader and compared field by field with the
// report's --csv.
#include "diary_fixture.h"
#include "support/fixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Table = QList<QStringList>;

// Result of one program run: the exit code, which stays -1 unless the run sets it, and the
// standard output bytes only.
struct Output {
    int exitCode = -1;
    QByteArray bytes;
};

// Starts the program at ZORVANE_CLI with args and waits up to 30000 ms for it; standard error is
// never read, so a failing run's messages are not kept here.
Output RunCli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(ZORVANE_CLI), args);
    p.waitForFinished(30000);
    return {p.exitCode(), p.readAllStandardOutput()};
}

// Delimited text read strictly: every record, the last one included, ends
// with `lineEnd`; a field is bare (no separator, quote or line break in it)
// or wholly quoted, its quotes doubled. Anything else is no table at all.
std::optional<Table> ReadStrict(const QString& text, QChar separator, const QString& lineEnd)
{
    // rows holds finished records and row the record being built; a record is moved into rows only
    // once its whole line end has been consumed.
    Table rows;
    QStringList row;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        QString field;
        // Quoted field: characters are gathered up to the closing quote, and running off the end
        // of the text means the quote never closed.
        if (text.at(i) == QLatin1Char('"')) {
            for (++i;; ++i) {
                if (i >= n)
                    return std::nullopt;
                if (text.at(i) == QLatin1Char('"')) {
                    // A doubled quote yields one quote character, and the extra ++i skips its
                    // second half.
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        ++i;
                        continue;
                    }
                    // After the closing quote, i is on whatever follows it, and that must be the
                    // separator or the line end; so "a"b is refused by the check below.
                    ++i;
                    break;
                }
                field += text.at(i);
            }
        } else {
            // Bare field: it runs to the separator, but a CR or LF is only allowed as the start of
            // the full lineEnd. With lineEnd "\r\n", input "a;b\r\r\n" reads "\r\r" at the first
            // CR and is refused.
            for (; i < n && text.at(i) != separator; ++i) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                    if (text.mid(i, lineEnd.size()) == lineEnd)
                        break;
                    return std::nullopt;
                }
                // A quote anywhere inside a bare field is refused rather than kept as text.
                if (c == QLatin1Char('"'))
                    return std::nullopt;
                field += c;
            }
        }
        row << field;
        // A separator always starts another field, so a text that ends right after it lacks its
        // record's line end.
        if (i < n && text.at(i) == separator) {
            ++i;
            if (i == n)
                return std::nullopt;
            continue;
        }
        // If no separator follows, the line end must; this also refuses a last record with no line
        // end, such as "a;b".
        if (text.mid(i, lineEnd.size()) != lineEnd)
            return std::nullopt;
        i += lineEnd.size();
        rows << row;
        row.clear();
    }
    // Empty text gives an empty table, since the loop never runs.
    return rows;
}

// Matches a plain number with a point between digits, such as "40.00" or "-1.5"; "2" and "40,00"
// do not match.
const QRegularExpression kDecimalPoint(QStringLiteral("^-?[0-9]+\\.[0-9]+$"));

// Each test gets a fresh temporary directory holding the league, day and diary files, built from
// names with separators and quotes in them.
class SpreadsheetCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs.
        ASSERT_TRUE(dir_.isValid());
        // Names holding what a separator-based format must quote.
        const QStringList teams = {QStringLiteral("Moi; fc"),   QStringLiteral("Les \"Verts\""),
                                   QStringLiteral("Cap, Nord"), QStringLiteral("Gamma"),
                                   QStringLiteral("Delta"),     QStringLiteral("Epsilon"),
                                   QStringLiteral("Zeta"),      QStringLiteral("Eta"),
                                   QStringLiteral("Theta"),     QStringLiteral("Iota")};
        WriteLeagueFile(Path("ETE.zrv"), MakeLeague(teams));
        // Clubs in order: CAP, NORD 0, DELTA 1, EPSILON 2, ETA 3, GAMMA 4,
        // IOTA 5, LES "VERTS" 6, MOI; FC 7, THETA 8, ZETA 9.
        WriteDayFile(Path("ETE.zrj"), 1,
                     MakeDay(QStringLiteral("06/09/2026"), {7, 0, 6, 1, 2, 3, 4, 5, 8, 9},
                             {QStringLiteral("3 "), QStringLiteral("1 "), QStringLiteral("0 "), QStringLiteral("2 "),
                              QStringLiteral("F "), QStringLiteral("1 "), QStringLiteral("2 "), QStringLiteral("2 "),
                              QStringLiteral("  "), QStringLiteral("  ")}));
        DiaryRecord first =
            Match("Moi; fc", "Cap, Nord", "3", "1", 1, 0, {{0, "2", true, true}, {1, "1"}, {3, ""}}, "1");
        first.DateOfMatch = QStringLiteral("06/09/2026");
        DiaryRecord second = Match("Les \"Verts\"", "Moi; fc", "2", "2", 2, 1, {{1, "", true, false, false, true}});
        second.DateOfMatch = QStringLiteral("13/09/2026");
        // The roster mixes an empty name with names holding ';' and '"'.
        WriteDiary(Path("ETE.zrd"), {first, second}, RosterOf({"MOI", "PAUL; JR", "", "JEAN \"LE GRAND\""}));
    }
    // Every file lives under dir_, and QTemporaryDir removes it when the fixture is destroyed.
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

} // namespace

TEST(SpreadsheetReaderTest, TheStrictReaderRefusesWhatASpreadsheetWouldMisread)
{
    const QString crlf = QStringLiteral("\r\n");
    // Worked case: a;"b;""c""" gives a and b;"c", and the lone ; gives a record of two empty
    // fields.
    EXPECT_EQ(ReadStrict(QStringLiteral("a;\"b;\"\"c\"\"\"\r\n;\r\n"), QLatin1Char(';'), crlf),
              (Table{{QStringLiteral("a"), QStringLiteral("b;\"c\"")}, {QString(), QString()}}));
    // Refused in order: a bare LF, no line end after c, no line end at all, a quote in a bare
    // field, text after a closing quote, an unclosed quote, and a lone CR.
    for (const char* bad : {"a;b\n", "a;b\r\nc", "a;b", "a\"b;c\r\n", "\"a\"b;c\r\n", "\"a;b\r\n", "a;b\r\r\n"})
        EXPECT_FALSE(ReadStrict(QString::fromLatin1(bad), QLatin1Char(';'), crlf)) << bad;
}

TEST_F(SpreadsheetCliTest, EveryCsvReportReadsBackFromItsSpreadsheetForm)
{
    const QString league = Path("ETE.zrv");
    const QList<QStringList> reports = {
        {QStringLiteral("classement"), league},
        {QStringLiteral("classement"), league, QStringLiteral("--journee"), QStringLiteral("1")},
        {QStringLiteral("resultats"), league, QStringLiteral("moi; fc")},
        {QStringLiteral("resultats"), league, QStringLiteral("Les \"Verts\""), QStringLiteral("--defaites")},
        {QStringLiteral("statistiques"), league},
        {QStringLiteral("evolution"), league},
        {QStringLiteral("matches"), league},
        {QStringLiteral("joueurs"), league},
        {QStringLiteral("joueurs"), league, QStringLiteral("--liste"), QStringLiteral("buts")},
        {QStringLiteral("bilan"), league},
        {QStringLiteral("bilan"), league, QStringLiteral("--joueur"), QStringLiteral("1")},
        {QStringLiteral("bilan"), league, QStringLiteral("--coupe")},
    };
    // Totals run over all reports, so the final checks fail if the inputs never produced a decimal
    // or a field that needed quoting.
    int decimals = 0;
    int quotedNames = 0;
    for (const QStringList& args : reports) {
        // Labels every failure below with the report's arguments.
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const Output csv = RunCli(args + QStringList{QStringLiteral("--csv")});
        const Output excel = RunCli(args + QStringList{QStringLiteral("--excel")});
        ASSERT_EQ(csv.exitCode, 0);
        ASSERT_EQ(excel.exitCode, 0);

        // --csv stays as it was: no mark, line feeds, commas.
        ASSERT_FALSE(csv.bytes.startsWith("\xEF\xBB\xBF"));
        const std::optional<Table> plain =
            ReadStrict(QString::fromUtf8(csv.bytes), QLatin1Char(','), QStringLiteral("\n"));
        ASSERT_TRUE(plain);

        // --excel: the UTF-8 byte-order mark once, then strict UTF-8.
        ASSERT_TRUE(excel.bytes.startsWith("\xEF\xBB\xBF"));
        // ConvertInitialBom keeps a leading mark as U+FEFF instead of dropping it. A second mark
        // after the first three bytes therefore shows up in the check below.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8(excel.bytes.mid(3));
        // hasError reports any byte sequence that is not valid UTF-8.
        ASSERT_FALSE(utf8.hasError());
        ASSERT_FALSE(text.startsWith(QChar(0xFEFF)));
        const std::optional<Table> sheet = ReadStrict(text, QLatin1Char(';'), QStringLiteral("\r\n"));
        ASSERT_TRUE(sheet) << text.toStdString();

        // Both forms must hold the same records, and there must be at least two of them, a header
        // and one data row.
        ASSERT_EQ(sheet->size(), plain->size());
        ASSERT_GE(sheet->size(), 2);
        for (qsizetype r = 0; r < plain->size(); ++r) {
            ASSERT_EQ(sheet->at(r).size(), plain->at(r).size()) << r;
            for (qsizetype f = 0; f < plain->at(r).size(); ++f) {
                // The expected field is the CSV field, with "40.00" becoming "40,00"; the check
                // after the comparison makes sure no point-decimal survives in the sheet.
                QString expected = plain->at(r).at(f);
                // The same number, with the comma a French spreadsheet reads
                // as its decimal separator.
                if (kDecimalPoint.match(expected).hasMatch()) {
                    expected.replace(QLatin1Char('.'), QLatin1Char(','));
                    ++decimals;
                }
                const QString got = sheet->at(r).at(f);
                EXPECT_EQ(got, expected) << r << ',' << f;
                EXPECT_FALSE(kDecimalPoint.match(got).hasMatch()) << got.toStdString();
                // Fields holding ';' or '"' must have been quoted in the semicolon form for
                // ReadStrict to accept them.
                if (got.contains(QLatin1Char(';')) || got.contains(QLatin1Char('"')))
                    ++quotedNames;
            }
        }
    }
    // The tables held decimals and names that had to be quoted.
    EXPECT_GT(decimals, 10);
    EXPECT_GT(quotedNames, 10);
}

TEST_F(SpreadsheetCliTest, TheBalanceSheetsDecimalsAreCommas)
{
    const Output excel = RunCli({QStringLiteral("bilan"), Path("ETE.zrv"), QStringLiteral("--excel")});
    ASSERT_EQ(excel.exitCode, 0);
    // The first three bytes are the byte-order mark, whose presence the previous test already
    // checks.
    const QString text = QString::fromUtf8(excel.bytes.mid(3));
    EXPECT_TRUE(text.startsWith(QStringLiteral("moitie;rubrique;valeur;pourcentage\r\n")));
    // Two of the team's five goals, in the one match the player played:
    // values a French spreadsheet takes as numbers.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\njoueur;buts;2;40,00\r\n"))) << text.toStdString();
    // Two goals over the one match played gives 2 / 1 = 2,00; the empty last field means this line
    // has no percentage.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\njoueur;buts_par_matche;2,00;\r\n"))) << text.toStdString();
    // Matches the two diary records, where 1 and 2 goals were conceded over two matches: 3 / 2 =
    // 1,50.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nequipe;encaisses_par_matche;1,50;\r\n"))) << text.toStdString();
}

// --excel combined with --csv or --html must end with exit code 2 and write nothing to standard
// output.
TEST_F(SpreadsheetCliTest, ExcelGoesWithNeitherCsvNorHtml)
{
    for (const QStringList& extra : {QStringList{QStringLiteral("--csv"), QStringLiteral("--excel")},
                                     QStringList{QStringLiteral("--excel"), QStringLiteral("--html")}}) {
        const Output o = RunCli(QStringList{QStringLiteral("classement"), Path("ETE.zrv")} + extra);
        EXPECT_EQ(o.exitCode, 2) << extra.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(o.bytes.isEmpty());
    }
}
