#include "support/fixtures.h"

#include "app/register_forms.h"
#include "store/global.h"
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

QByteArray Hex(const char* text)
{
    QByteArray clean;
    for (const char* p = text; *p; ++p)
        if (std::isxdigit(static_cast<unsigned char>(*p)))
            clean.append(*p);
    return QByteArray::fromHex(clean);
}

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

LeagueRecord MakeLeague(const QStringList& teams, int win, int draw, int loss, int relegated)
{
    LeagueRecord r;
    for (int k = 1; k <= 18; ++k)
        r.Names(k) = k <= teams.size() ? teams.at(k - 1) : QString();
    r.WinPoints = qint16(win);
    r.DrawPoints = qint16(draw);
    r.LossPoints = qint16(loss);
    r.Title = QStringLiteral("Coupe d'essai");
    r.Category = QStringLiteral("Senior");
    r.Division = QStringLiteral("Honneur");
    r.TeamCount = qint16(teams.size());
    r.RelegatedCount = qint16(relegated);
    return r;
}

QStringList TwelveTeams()
{
    return {QStringLiteral("Vaillante"),   QStringLiteral("Alouettes"), QStringLiteral("Étoile"),
            QStringLiteral("Zèbres"),      QStringLiteral("Castors"),   QStringLiteral("Bruyères"),
            QStringLiteral("Saint-Denis"), QStringLiteral("Olympic"),   QStringLiteral("Lions"),
            QStringLiteral("Hirondelles"), QStringLiteral("Mouettes"),  QStringLiteral("Dragons")};
}

QStringList TeamsOf(int count)
{
    QStringList teams;
    for (int i = 0; i < count; ++i)
        teams << QStringLiteral("Equipe %1").arg(QChar('A' + i));
    return teams;
}

void WriteLeagueFile(const QString& path, const LeagueRecord& record)
{
    ASSERT_TRUE(RecordFile::Write(path, kLeagueRecordSize, 1, EncodeLeague(record)));
}

void WriteDayFile(const QString& path, int day, const DayRecord& record)
{
    ASSERT_TRUE(RecordFile::Write(path, kDayRecordSize, day, EncodeDay(record)));
}

DayRecord MakeDay(const QString& date, const QList<int>& teams, const QStringList& scores)
{
    DayRecord r;
    r.Date = date;
    for (int k = 1; k <= 18; ++k) {
        if (k <= teams.size()) {
            r.Teams(k) = qint16(teams.at(k - 1));
            r.Scores(k) = k <= scores.size() ? scores.at(k - 1) : QString();
        } else {
            r.Teams(k) = 0;
            r.Scores(k) = QString(2, QChar(0));
        }
    }
    return r;
}

void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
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
    QDir::setCurrent(dir_.path());
    League() = LeagueState{};
    RegisterAllForms();
}

void GuiTest::TearDown()
{
    Forms::UnloadAll();
    QApplication::processEvents();
    League() = LeagueState{};
    QStringList left;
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
    ASSERT_EQ(items.size(), 1) << fileName.toStdString();
    const QRect rect = files->visualItemRect(items.first());
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, rect.center());
    if (doubleClick)
        QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, rect.center());
}

QWidget* GuiTest::OpenThroughSelection(const QString& fileName)
{
    Forms::Show(Forms::Touch(FormName::Splash));
    auto* ok = Find<QPushButton>(FormName::Splash, QStringLiteral("Command1"));
    if (!ok)
        return nullptr;
    QTest::mouseClick(ok, Qt::LeftButton);
    ClickFile(fileName, true);
    QWidget* sheet = Forms::Loaded(FormName::Sheet);
    if (sheet) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet));
    }
    return sheet;
}
