// Several leagues opened one after another in one run: nothing of a league
// left may reach the next one, on screen or in its files.
#include "sheet_fixture.h"
#include "store/palette.h"
#include "store/texts.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct LeagueFiles {
    QString name; // the league file, "NAME.zrv"
    int teams;
    QString date;
};

class SheetLeaguesTest : public SheetTest {
protected:
    // A league whose day 1 pairs every team (index t against t + 1, shifted
    // by `shift` so that no two leagues share their pairings) with scores,
    // and whose day 2 holds one pairing and no scores.
    void WriteLeagueWithDays(const LeagueFiles& l, int shift)
    {
        WriteLeagueFile(Path(l.name), MakeLeague(TeamsOf(l.teams), 3, 1, 0, 1 + shift % 4));
        QList<int> teams;
        QStringList scores;
        for (int k = 0; k < l.teams; ++k) {
            teams << (k + shift) % l.teams;
            scores << QString::number((k * 7 + shift) % 10) + QLatin1Char(' ');
        }
        const QString dayFile = Path(DayName(l.name));
        WriteDayFile(dayFile, 1, MakeDay(l.date, teams, scores));
        QStringList blanks;
        for (int k = 0; k < l.teams; ++k)
            blanks << QStringLiteral("  ");
        QList<int> day2(l.teams, -1);
        day2[0] = (shift + 1) % l.teams;
        day2[1] = (shift + 2) % l.teams;
        WriteDayFile(dayFile, 2, MakeDay(QStringLiteral("13/09/2026"), day2, blanks));
    }
    static QString DayName(const QString& league) { return league.left(league.size() - 1) + QLatin1Char('j'); }

    // Every file of the folder with its bytes, but for the open league's
    // lock (checked on its own: LockFiles).
    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden))
            if (!LockFiles().contains(name))
                files[name] = FileBytes(Path(name));
        return files;
    }
    QStringList LockFiles() const
    {
        return QDir(dir_.path()).entryList({QStringLiteral(".*.lock")}, QDir::Files | QDir::Hidden);
    }

    // The sheet shows exactly day 1 as the league's file holds it.
    void ExpectSheetShowsStoredDayOne(const LeagueFiles& l)
    {
        const DayRecord stored = DecodeDay(FileBytes(Path(DayName(l.name))).left(kDayRecordSize));
        EXPECT_EQ(DayLabel()->text(), QStringLiteral("1")) << l.name.toStdString();
        // The league open is the one held, and the only one.
        EXPECT_EQ(LockFiles(), QStringList{QLatin1Char('.') + l.name + QStringLiteral(".lock")});
        const QString date = ControlText(stored.Date);
        EXPECT_EQ(Date()->text(), date.trimmed().isEmpty() ? QString() : date) << l.name.toStdString();
        EXPECT_EQ(Club(1)->count(), l.teams) << l.name.toStdString();
        for (int k = 1; k <= 18; ++k) {
            EXPECT_EQ(Club(k)->isVisibleTo(sheet_), k <= l.teams) << l.name.toStdString() << " slot " << k;
            if (k > l.teams)
                continue;
            EXPECT_EQ(Club(k)->currentIndex(), stored.Teams(k)) << l.name.toStdString() << " slot " << k;
            EXPECT_EQ(Score(k)->text(), ControlText(stored.Scores(k))) << l.name.toStdString() << " slot " << k;
        }
        EXPECT_EQ(FormHeightTwips(sheet_), Feuille3::HeightTwips(l.teams)) << l.name.toStdString();
    }

    QWidget* Selection() { return Forms::Loaded(FormName::Selection); }

    // "C&hampionnat" on the sheet, then a double click on `name`.
    void ChangeLeagueTo(const QString& name)
    {
        Press(Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Selection()));
        ClickFile(name, true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    }
};

} // namespace

// Leagues of 10, 18, 12 and 10 teams, through "C&hampionnat" and through the
// "&Retour" of a standings window left open: each shows its own day 1, and no
// opening writes a byte. F12 then writes exactly the day shown.
TEST_F(SheetLeaguesTest, LeaguesOpenedOneAfterAnotherShowTheirOwnDayAndWriteNothing)
{
    const QList<LeagueFiles> leagues = {
        {QStringLiteral("AUTOMNE.zrv"), 10, QStringLiteral("06/09/2026")},
        {QStringLiteral("HIVER.zrv"), 18, QStringLiteral("07/11/2026")},
        {QStringLiteral("PRINTEMPS.zrv"), 12, QStringLiteral("21/03/2027")},
        {QStringLiteral("ETE.zrv"), 10, QString()},
    };
    for (int i = 0; i < leagues.size(); ++i)
        WriteLeagueWithDays(leagues[i], i + 1);
    const QMap<QString, QByteArray> before = Files();

    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(leagues[0].name));
    ASSERT_NE(sheet_, nullptr);
    ExpectSheetShowsStoredDayOne(leagues[0]);
    EXPECT_EQ(Files(), before);

    ChangeLeagueTo(leagues[1].name);
    ExpectSheetShowsStoredDayOne(leagues[1]);
    EXPECT_EQ(Files(), before);

    // The standings of the 18-team league stay open while the next league
    // opens; their "&Retour" then brings the sheet back on the new league.
    Press(Qt::Key_F9);
    QWidget* standings = Forms::Loaded(FormName::Standings);
    ASSERT_NE(standings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(standings));
    Forms::Show(sheet_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    ChangeLeagueTo(leagues[2].name);
    ExpectSheetShowsStoredDayOne(leagues[2]);
    Forms::Show(standings);
    ASSERT_TRUE(QTest::qWaitForWindowActive(standings));
    standings->findChild<QAction*>(QStringLiteral("mnquitter"))->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet_));
    ExpectSheetShowsStoredDayOne(leagues[2]);
    EXPECT_EQ(Files(), before);

    ChangeLeagueTo(leagues[3].name);
    ExpectSheetShowsStoredDayOne(leagues[3]);
    EXPECT_EQ(Files(), before);

    // F12 saves the day shown (unchanged: the file keeps its bytes) and
    // brings day 2 up as stored.
    Press(Qt::Key_F12);
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(DayLabel()->text(), QStringLiteral("2"));
    EXPECT_EQ(Date()->text(), QStringLiteral("13/09/2026"));
    EXPECT_EQ(Club(1)->currentIndex(), 0 + (4 + 1) % 10);

    // An edit after all that goes into the league shown, and only there.
    Press(Qt::Key_F11);
    Score(1)->setText(QStringLiteral("9"));
    Press(Qt::Key_F12);
    QMap<QString, QByteArray> after = before;
    DayRecord expected = DecodeDay(before[DayName(leagues[3].name)].left(kDayRecordSize));
    expected.Scores(1) = QStringLiteral("9 ");
    after[DayName(leagues[3].name)].replace(0, kDayRecordSize, EncodeDay(expected));
    EXPECT_EQ(Files(), after);
}

// Typing on a day, then "C&hampionnat": the typing is saved into the league
// it was typed in, and the next league opens unchanged.
TEST_F(SheetLeaguesTest, TypingBeforeAChangeOfLeagueStaysInItsLeague)
{
    const LeagueFiles a{QStringLiteral("AUTOMNE.zrv"), 10, QStringLiteral("06/09/2026")};
    const LeagueFiles b{QStringLiteral("HIVER.zrv"), 18, QStringLiteral("07/11/2026")};
    WriteLeagueWithDays(a, 1);
    WriteLeagueWithDays(b, 2);
    const QByteArray bDays = FileBytes(Path(DayName(b.name)));
    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(a.name));
    ASSERT_NE(sheet_, nullptr);
    Score(2)->setText(QStringLiteral("8"));
    ChangeLeagueTo(b.name);
    EXPECT_EQ(DecodeDay(FileBytes(Path(DayName(a.name))).left(kDayRecordSize)).Scores(2), QStringLiteral("8 "));
    ExpectSheetShowsStoredDayOne(b);
    EXPECT_EQ(FileBytes(Path(DayName(b.name))), bDays);
}

// The sheet keeps its club list models and sets a colour only when it
// changes: neither may carry the league left into the next one.
TEST_F(SheetLeaguesTest, ColoursAndClubListsFollowTheLeagueOpened)
{
    // Day 1 of the first league: a forfeit in slot 1, a loss in slot 3.
    WriteLeagueFile(Path(QStringLiteral("AUTOMNE.zrv")), MakeLeague(TeamsOf(18)));
    WriteDayFile(Path(QStringLiteral("AUTOMNE.zrj")), 1,
                 MakeDay(QStringLiteral("06/09/2026"), {0, 1, 2, 3},
                         {QStringLiteral("F "), QStringLiteral("2 "), QStringLiteral("0 "), QStringLiteral("1 ")}));
    // The next league: other names, fewer teams, plain results in the
    // same slots.
    QStringList others;
    for (int i = 0; i < 10; ++i)
        others << QStringLiteral("Club %1").arg(QChar('K' + i));
    WriteLeagueFile(Path(QStringLiteral("HIVER.zrv")), MakeLeague(others));
    WriteDayFile(Path(QStringLiteral("HIVER.zrj")), 1,
                 MakeDay(QStringLiteral("07/11/2026"), {4, 5, 6, 7},
                         {QStringLiteral("1 "), QStringLiteral("1 "), QStringLiteral("3 "), QStringLiteral("0 ")}));

    sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(QStringLiteral("AUTOMNE.zrv")));
    ASSERT_NE(sheet_, nullptr);
    ASSERT_EQ(TextColour(Club(1)), PaletteColour(kMagenta));
    ASSERT_EQ(TextColour(Club(3)), PaletteColour(kLightRed));
    ASSERT_EQ(Club(18)->count(), 18);

    ChangeLeagueTo(QStringLiteral("HIVER.zrv"));
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(TextColour(Club(k)), PaletteColour(k == 4 ? kLightRed : kBlack)) << k;
        EXPECT_EQ(TextColour(Score(k)), PaletteColour(k == 4 ? kLightRed : kBlack)) << k;
    }
    EXPECT_EQ(Score(1)->text(), QStringLiteral("1 "));
    for (int k = 1; k <= 10; ++k) {
        ASSERT_EQ(Club(k)->count(), 10) << k;
        EXPECT_EQ(Club(k)->itemText(0).trimmed(), QStringLiteral("CLUB K")) << k;
        EXPECT_EQ(Club(k)->itemText(9).trimmed(), QStringLiteral("CLUB T")) << k;
    }
    EXPECT_EQ(Club(1)->currentText().trimmed(), QStringLiteral("CLUB O"));

    // And back to the larger league: every list holds its clubs again.
    ChangeLeagueTo(QStringLiteral("AUTOMNE.zrv"));
    for (int k = 1; k <= 18; ++k) {
        ASSERT_EQ(Club(k)->count(), 18) << k;
        EXPECT_EQ(Club(k)->itemText(17).trimmed(), QStringLiteral("EQUIPE R")) << k;
    }
    EXPECT_EQ(TextColour(Club(1)), PaletteColour(kMagenta));
    EXPECT_EQ(Club(2)->currentText().trimmed(), QStringLiteral("EQUIPE B"));
}

// The sheet keeps the day record it last read or saved beside its controls:
// after a save it holds the record the save wrote, the reserved field the
// file held included, for each of two leagues opened one after another.
TEST_F(SheetLeaguesTest, TheSheetsBufferHoldsTheRecordASaveWrote)
{
    const struct {
        const char* league;
        const char* date;
        QList<int> teams;
        const char* lastScore;
        qint32 reserved;
    } cases[] = {{"ETE.zrv", "01/02/2026", {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, "0 ", 77},
                 {"HIVER.zrv", "03/04/2027", {2, 3, 0, 1, 6, 7, 4, 5, 8, 9}, "F ", 78}};
    // Both leagues are in the folder before the first opens.
    QList<DayRecord> records;
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.league);
        DayRecord r = MakeDay(QString::fromLatin1(c.date), c.teams,
                              {QStringLiteral("2 "), QStringLiteral("  "), QStringLiteral("1 "),
                               QString::fromLatin1(c.lastScore), QStringLiteral("3 "), QStringLiteral("0 "),
                               QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("1 "), QStringLiteral("1 ")});
        r.Reserved = c.reserved;
        WriteLeagueFile(Path(name), MakeLeague(TeamsOf(10)));
        WriteDayFile(Path(DayName(name)), 2, r);
        records << r;
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QString name = QString::fromLatin1(cases[i].league);
        SCOPED_TRACE(cases[i].league);
        const DayRecord& r = records[i];
        if (!sheet_) {
            sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(name));
            ASSERT_NE(sheet_, nullptr);
        } else {
            ChangeLeagueTo(name);
        }
        Press(Qt::Key_F12); // day 1 saved, day 2 read
        ASSERT_EQ(DayLabel()->text(), QStringLiteral("2"));
        EXPECT_EQ(sheet_->State().DayBuffer, r);
        // A score typed, then the swap, which saves the day shown first; no
        // swap follows.
        Score(1)->setText(QStringLiteral("5"));
        DayRecord saved = r;
        saved.Scores(1) = QStringLiteral("5 ");
        services_.answers = {Services::Answer::Cancel};
        Action("MnPermuter")->trigger();
        EXPECT_EQ(sheet_->State().DayBuffer, saved);
        EXPECT_EQ(DecodeDay(FileBytes(Path(DayName(name))).mid(kDayRecordSize, kDayRecordSize)), saved);
    }
}
