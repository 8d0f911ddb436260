/*
 * SheetTest writes a league as ETE.zrv, opens it through the selection form and keeps the
 * resulting sheet in sheet_. Its accessors look up the sheet's widgets by name on the sheet form.
 * DayFile and StoredDay read ETE.zrj back, so tests can compare the sheet with what it saved. Open
 * or OpenTeams must run first, because Action and Press go through sheet_.
 */
#pragma once
#include "sheet/feuille3.h"
#include "store/global.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "support/fixtures.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// A league opened on the sheet, with helpers to reach its controls.
class SheetTest : public GuiTest {
protected:
    Feuille3* Open(const LeagueRecord& league)
    {
        WriteLeagueFile(Path(QStringLiteral("ETE.zrv")), league);
        // The cast gives nullptr when the opened form is not a Feuille3, so callers assert on the
        // returned pointer.
        sheet_ = qobject_cast<Feuille3*>(OpenThroughSelection(QStringLiteral("ETE.zrv")));
        return sheet_;
    }
    Feuille3* OpenTeams(int count) { return Open(MakeLeague(TeamsOf(count))); }

    QComboBox* Club(int i) { return Find<QComboBox>(kSheet, Indexed(QStringLiteral("club"), i)); }
    QLineEdit* Score(int i) { return Find<QLineEdit>(kSheet, Indexed(QStringLiteral("score"), i)); }
    QLineEdit* Date() { return Find<QLineEdit>(kSheet, QStringLiteral("DateText")); }
    QLabel* DayLabel() { return Find<QLabel>(kSheet, QStringLiteral("journeelabel")); }
    QPushButton* NextButton() { return Find<QPushButton>(kSheet, QStringLiteral("Command1(0)")); }
    QPushButton* PreviousButton() { return Find<QPushButton>(kSheet, QStringLiteral("boutonavant(1)")); }
    QAction* Action(const char* name) { return sheet_->findChild<QAction*>(QString::fromLatin1(name)); }
    void Press(Qt::Key key) { QTest::keyClick(sheet_, key); }

    QByteArray DayFile() { return FileBytes(Path(QStringLiteral("ETE.zrj"))); }
    // Day n starts at (n - 1) records: with 86-byte records, day 3 is bytes 172 to 257.
    DayRecord StoredDay(int day) { return DecodeDay(DayFile().mid((day - 1) * kDayRecordSize, kDayRecordSize)); }

    static inline const QString kSheet = FormName::Sheet;
    Feuille3* sheet_ = nullptr;
};
