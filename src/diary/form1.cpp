#include "diary/form1.h"

#include "diary/diarymatch.h"
#include "diary/diarywalk.h"
#include "store/global.h"
#include "store/matchdays.h"
#include "store/palette.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kPerColumn = 10;
}

Form1::Form1(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::Roster);
    setWindowTitle(QStringLiteral("Joueurs"));
    // A tool window that keeps its close box.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QFont font = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < kRosterSize; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(Indexed(QStringLiteral("noma"), i));
        box->setMaxLength(kRosterBoxLength);
        box->setFont(font);
        KeepToAnsi(box);
        box->setGeometry(12 + (i / kPerColumn) * 150, 12 + (i % kPerColumn) * 26, 140, 22);
        noma_[i] = box;
    }
    SetBackColour(noma_[0], PaletteColour(kLightGrey));
    auto* suite = new QPushButton(QStringLiteral("&Suite"), this);
    suite->setObjectName(QStringLiteral("Command1"));
    suite->setDefault(true);
    suite->setGeometry(100, 280, 112, 30);
    connect(suite, &QPushButton::clicked, this, &Form1::OnSuite);
    SetFormSizeTwips(this, 4800, 5200);
    CentreForm(this);
}

QString Form1::RosterBox(int i) const
{
    return noma_[i]->text();
}

void Form1::SetRosterBox(int i, const QString& text)
{
    noma_[i]->setText(text);
}

bool Form1::HasNames() const
{
    for (const QLineEdit* box : noma_)
        if (!box->text().trimmed().isEmpty())
            return true;
    return false;
}

void Form1::ClearRoster()
{
    for (QLineEdit* box : noma_)
        box->clear();
}

void Form1::OnSuite()
{
    auto* matche = Forms::Get<MatchWindowPort>(FormName::DiaryMatch);
    if (!matche)
        return;
    matche->EnableAllRows();

    // Names are compared as record 1 will hold them, cut to 12 characters,
    // in capitals and trimmed: "Paul" and "PAUL ", or two names that differ
    // only in their 13th character, would be one player.
    std::array<QString, kRosterSize> names;
    std::array<QString, kRosterSize> stored;
    bool anyName = false;
    for (int i = 0; i < kRosterSize; ++i) {
        names[i] = RosterName(noma_[i]->text());
        stored[i] = RosterCaption(names[i]);
        anyName = anyName || !stored[i].isEmpty();
    }
    for (int i = 0; i < kRosterSize; ++i) {
        for (int j = 0; j < kRosterSize; ++j) {
            if (i == j || stored[i].isEmpty() || stored[i] != stored[j])
                continue;
            Services::Get().Message(QStringLiteral("Il faut écrire des noms de joueurs différents "),
                                    QStringLiteral("Attention !"));
            noma_[0]->setFocus();
            return;
        }
    }

    // The roster is kept at once in record 1, whose other bytes stay as they
    // are: leaving the diary before match 1 is written keeps it.
    const QString path = DiaryFileNameOf(League().LeagueFileName);
    const DiaryRecord first = ReadDiaryRecord(path, 1).value;
    if (!anyName) {
        // Boxes left empty (as "&Retour" of the diary window leaves them)
        // never replace the roster the diary holds: it stays in force.
        names = StoredRoster({first});
    } else {
        const DiaryRecord withRoster = DecodeDiary(EncodeDiary(WithRoster(first, names)));
        if (withRoster != first && !WriteDiaryRecord(path, 1, withRoster)) {
            ReportWriteFailure(path);
            return;
        }
    }

    matche->SetPlayerNames(names);
    Forms::Show(Forms::Loaded(FormName::DiaryMatch));
    hide();
}

void Form1::reject()
{
    close();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The close box drops the window and what was typed in it.
    event->accept();
    Forms::Unload(FormName::Roster);
}
