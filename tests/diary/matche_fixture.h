#pragma once
#include "diary/diarymatch.h"
#include "diary/form1.h"
#include "diary/matche.h"
#include "sheet_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>

// A league opened on the sheet and its diary window, with helpers to reach
// the diary's controls.
class MatcheTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        Diary() = DiaryState{};
    }
    void TearDown() override
    {
        SheetTest::TearDown();
        Diary() = DiaryState{};
    }

    // Opens the league and its diary from the sheet's menu.
    void OpenDiary()
    {
        if (!sheet_) {
            ASSERT_NE(OpenTeams(10), nullptr);
        }
        Action("mnequipe")->trigger();
        QApplication::processEvents();
    }
    QWidget* MatchWindow() { return Forms::Loaded(FormName::DiaryMatch); }
    QWidget* RosterWindow() { return Forms::Loaded(FormName::Roster); }
    template <class T = QWidget> T* M(const QString& name) { return Find<T>(FormName::DiaryMatch, name); }
    QLineEdit* Team(int i) { return M<QLineEdit>(Indexed(QStringLiteral("equipeA"), i)); }
    QLineEdit* ScoreBox(int i) { return M<QLineEdit>(Indexed(QStringLiteral("scoreA"), i)); }
    QLineEdit* Goals(int i) { return M<QLineEdit>(Indexed(QStringLiteral("butsA"), i)); }
    QLabel* Name(int i) { return M<QLabel>(Indexed(QStringLiteral("Label7"), i)); }
    QCheckBox* Tick(const char* kind, int i) { return M<QCheckBox>(Indexed(QString::fromLatin1(kind), i)); }
    QLineEdit* DateOfMatch() { return M<QLineEdit>(QStringLiteral("dater")); }
    QLabel* Number() { return M<QLabel>(QStringLiteral("numeros")); }
    QAction* MatchAction(const char* name) { return MatchWindow()->findChild<QAction*>(QString::fromUtf8(name)); }
    QLineEdit* Noma(int i) { return Find<QLineEdit>(FormName::Roster, Indexed(QStringLiteral("noma"), i)); }
    void Key(Qt::Key key) { QTest::keyClick(MatchWindow(), key); }

    // Types the names into the roster window and applies them.
    void TypeRoster(const QStringList& names)
    {
        ASSERT_NE(RosterWindow(), nullptr);
        for (int i = 0; i < names.size(); ++i)
            TypeText(Noma(i), names[i]);
        QTest::keyClick(Noma(0), Qt::Key_Return); // "&Suite" is the default button
        QApplication::processEvents();
    }
    // A new diary with the roster typed; the match window shows match 1.
    void OpenWithRoster(const QStringList& names = {QStringLiteral("moi"), QStringLiteral("Paul"),
                                                    QStringLiteral("Jacques")})
    {
        OpenDiary();
        TypeRoster(names);
        ASSERT_TRUE(QTest::qWaitForWindowActive(MatchWindow()));
    }
    // Types a match with the keyboard into the window.
    void TypeMatch(const QString& home, const QString& away, const QString& homeScore, const QString& awayScore)
    {
        TypeText(Team(0), home);
        TypeText(Team(1), away);
        TypeText(ScoreBox(0), homeScore);
        TypeText(ScoreBox(1), awayScore);
    }

    // The user brings another of the program's windows to the front, as a
    // click on it does.
    void SwitchTo(QWidget* window)
    {
        Forms::Show(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Lets the activation that a command asked for happen.
    void WaitForMessages(qsizetype count)
    {
        (void)QTest::qWaitFor([&] { return services_.messages.size() >= count; });
    }

    QByteArray DiaryBytes() { return FileBytes(Path(QStringLiteral("ETE.zrd"))); }
    DiaryRecord Stored(int n) { return DecodeDiary(DiaryBytes().mid((n - 1) * kDiaryRecordSize, kDiaryRecordSize)); }
};
