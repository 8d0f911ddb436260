/*
 * Helpers for window tests. TypeText types into a widget. GuiTest gives each test its own
 * temporary folder as the program folder and current folder, and registers all forms. At the end
 * it unloads every form, closes the league session and checks that no top-level window is still
 * visible. OpenThroughSelection drives the splash and selection windows as a user would.
 */
#include "support/fixtures.h"

#include "app/register_forms.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/recordfile.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        // ASCII characters go through QTest::keyClick; any other character is sent as a raw press
        // and release carrying it as text, with no key code.
        if (c.unicode() < 128) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

QWidget* LoadedForm(const QString& form)
{
    return Forms::Loaded(form);
}

void GuiTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    services_.folder = dir_.path();
    // Relative paths used by the code under test resolve into the test folder.
    QDir::setCurrent(dir_.path());
    // Each test starts from a fresh league state.
    League() = LeagueState{};
    RegisterAllForms();
}

void GuiTest::TearDown()
{
    Forms::UnloadAll();
    // Runs the events queued by unloading before the checks below.
    QApplication::processEvents();
    // The league's lock goes while its folder is still there: the next test
    // starts with no league held, as the program does.
    LeagueSession::Get().Close();
    League() = LeagueState{};
    QStringList left;
    // The names of windows left visible are listed in the failure message.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            left << w->objectName();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(',')).toStdString();
}

QString GuiTest::Path(const QString& fileName) const
{
    return dir_.filePath(fileName);
}

void GuiTest::ClickFile(const QString& fileName, bool doubleClick)
{
    auto* files = Find<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    const auto items = files->findItems(fileName, Qt::MatchExactly);
    // Exactly one item must match the name exactly; the click goes to the centre of its rectangle
    // on the viewport, which takes the list's mouse events.
    ASSERT_EQ(items.size(), 1) << fileName.toStdString();
    const QRect rect = files->visualItemRect(items.first());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    if (doubleClick)
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
}

QWidget* GuiTest::OpenThroughSelection(const QString& fileName)
{
    // Touch then Show puts the splash up; when its Command1 button is not found, nullptr is
    // returned and nothing is clicked.
    Forms::Show(Forms::Touch(FormName::Splash));
    auto* ok = Find<QPushButton>(FormName::Splash, QStringLiteral("Command1"));
    if (!ok)
        return nullptr;
    QTest::mouseClick(ok, Qt::LeftButton);
    // ClickFile's assertions end only ClickFile, so the sheet lookup still runs after one fails.
    ClickFile(fileName, true);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    // The result is nullptr when no sheet was loaded; otherwise the test waits for the sheet to
    // become the active window.
    if (sheet) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    }
    return sheet;
}
