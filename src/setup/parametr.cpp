/*
 * Describes a new league. Three radio groups choose the points scheme, the team count and the
 * number of relegated teams, and three boxes take the title, the division and the category. Each
 * radio button writes into League().Record when it turns on, so the league state follows the
 * choices as they are made. The boxes are read only on OK, which passes the team count to the team
 * list window, stores the texts, hides this window and shows the team list. ResetForNewLeague
 * restores the defaults: 4/2/1 points, ten teams, two relegated and empty texts.
 */
#include "setup/parametr.h"
#include "store/ui/formnames.h"

#include "store/global.h"
#include "store/ui/formkit.h"
#include "store/ui/pictures.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// One points scheme: its caption and the points for a win, a draw and a loss, as qint16 like the
// league record's fields.
struct Scheme {
    const char* caption;
    qint16 win, draw, loss;
};

const Scheme kSchemes[4] = {
    {"Victoire 4 pts - Nul  2 pts  - Défaite 1 pt  ", 4, 2, 1},
    {"Victoire 3 pts - Nul  1 pt    - Défaite 0 pt    ", 3, 1, 0},
    {"Victoire 3 pts - Nul  2 pts  - Défaite 1 pt   ", 3, 2, 1},
    {"Victoire 2 pts - Nul  1 pt    - Défaite 0 pt   ", 2, 1, 0},
};

// Captions for 10, 12, 14, 16 and 18 teams, indexed by the Option2 number minus 4.
const char* const kTeamCaptions[5] = {"        10    équipes", "        12    équipes", "        14   équipes",
                                      "        16   équipes", "        18   équipes"};

const char* const kRelegatedCaptions[4] = {"  1 équipe", "  2 équipes", "  3 équipes", "  4 équipes"};

// Puts a label at x 12, the box at x 140 and a hint at x 340, all on row y. Only the box is
// returned, limited to maxLength characters.
QLineEdit* TextBox(QWidget* parent, const QString& name, const QString& label, const QString& hint, int maxLength,
                   int y)
{
    auto* caption = new QLabel(label, parent);
    caption->setGeometry(12, y, 130, 20);
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    KeepToAnsi(box);
    box->setGeometry(140, y, 190, 22);
    auto* tip = new QLabel(hint, parent);
    tip->setGeometry(340, y, 150, 20);
    return box;
}

} // namespace

Parametr::Parametr(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::Description);
    setWindowTitle(QStringLiteral("Description du championnat"));
    MakeToolWindow(this);
    SetFormSizeTwips(this, 7560, 6600);
    League().Record.TeamCount = 10;

    auto* frame1 = new QGroupBox(QStringLiteral("Points attribués par matches :"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(10, 8, 300, 130);
    auto* group1 = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kSchemes[i].caption), frame1);
        b->setObjectName(Indexed(QStringLiteral("Option1"), i));
        b->setGeometry(10, 22 + 26 * i, 285, 22);
        group1->addButton(b);
        // A button leaving an exclusive group also toggles, with on false. Ignoring that keeps
        // each change to one write.
        connect(b, &QRadioButton::toggled, this, [i](bool on) {
            if (!on)
                return;
            League().Record.WinPoints = kSchemes[i].win;
            League().Record.DrawPoints = kSchemes[i].draw;
            League().Record.LossPoints = kSchemes[i].loss;
        });
        points_[i] = b;
    }

    auto* frame2 = new QGroupBox(QStringLiteral("Nombre d'équipes "), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(320, 8, 170, 160);
    auto* group2 = new QButtonGroup(this);
    // k runs over the Option2 numbers 4 to 8. The team count is 10 + 2 * (k - 4): k 4 gives 10
    // teams and k 8 gives 18.
    for (int k = 4; k <= 8; ++k) {
        auto* b = new QRadioButton(QString::fromUtf8(kTeamCaptions[k - 4]), frame2);
        b->setObjectName(Indexed(QStringLiteral("Option2"), k));
        b->setGeometry(6, 22 + 26 * (k - 4), 160, 22);
        group2->addButton(b);
        connect(b, &QRadioButton::toggled, this, [k](bool on) {
            if (on)
                League().Record.TeamCount = qint16(10 + 2 * (k - 4));
        });
        teams_[k - 4] = b;
    }

    auto* frame3 = new QGroupBox(QStringLiteral("Nb. d'équipes qui descendent :"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(10, 146, 300, 80);
    auto* group3 = new QButtonGroup(this);
    for (int k = 9; k <= 12; ++k) {
        auto* b = new QRadioButton(QString::fromUtf8(kRelegatedCaptions[k - 9]), frame3);
        b->setObjectName(Indexed(QStringLiteral("Option3"), k));
        // Two columns of two rows. k 9 sits at (10, 22), k 10 at (150, 22), k 11 at (10, 48) and k
        // 12 at (150, 48). The relegated count is k - 8, so 1 to 4.
        b->setGeometry(10 + 140 * ((k - 9) % 2), 22 + 26 * ((k - 9) / 2), 130, 22);
        group3->addButton(b);
        connect(b, &QRadioButton::toggled, this, [k](bool on) {
            if (on)
                League().Record.RelegatedCount = qint16(k - 8);
        });
        relegated_[k - 9] = b;
    }

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setGeometry(10, 234, 480, 2);
    text1_ = TextBox(this, QStringLiteral("Text1"), QStringLiteral("Nom du championnat"),
                     QStringLiteral("(Ex : Championnat de Paris)"), 25, 244);
    text2_ = TextBox(this, QStringLiteral("Text2"), QStringLiteral("Division"), QStringLiteral("(Ex : Honneur ...)"),
                     20, 272);
    text3_ = TextBox(this, QStringLiteral("Text3"), QStringLiteral("Catégorie"), QStringLiteral("(Junior , Senior...)"),
                     8, 300);
    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    line2->setGeometry(10, 330, 480, 2);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(BallPicture(48));
    picture->setGeometry(400, 176, 48, 48);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(UiFont(QStringLiteral("MS Sans Serif"), 18, true));
    ok->setDefault(true);
    ok->setGeometry(180, 340, 140, 40);
    connect(ok, &QPushButton::clicked, this, &Parametr::OnOk);

    CentreForm(this);
    // Run last, once every button and box it touches exists.
    ResetForNewLeague();
}

void Parametr::ResetForNewLeague()
{
    // Clicking each default sets its value, even when it was already chosen.
    League().Record.TeamCount = 10;
    // teams_[0] is ten teams, points_[0] is 4/2/1 and relegated_[1] is two teams, matching the
    // values written below.
    teams_[0]->setChecked(true);
    points_[0]->setChecked(true);
    relegated_[1]->setChecked(true);
    League().Record.WinPoints = 4;
    League().Record.DrawPoints = 2;
    League().Record.LossPoints = 1;
    League().Record.RelegatedCount = 2;
    text1_->clear();
    text2_->clear();
    text3_->clear();
}

void Parametr::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Parametr::OnOk()
{
    LeagueState& s = League();
    auto* teamList = Forms::Get<TeamListPort>(FormName::TeamList);
    // Passes the chosen count, for example 14, so the team list can hide the name boxes beyond it.
    if (teamList)
        teamList->HideNamesBeyond(s.Record.TeamCount);
    s.Record.Title = text1_->text();
    s.Record.Division = text2_->text();
    s.Record.Category = text3_->text();
    // Hidden, not unloaded, so the window and its choices remain.
    hide();
    Forms::Show(Forms::Loaded(FormName::TeamList));
}
