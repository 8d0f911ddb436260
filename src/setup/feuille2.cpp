/*
 * Builds the dialog where the team names of a league are typed, one line edit per possible team in
 * two columns. Each box writes its text straight into the league record as it changes.
 * ShowNamesFromState copies the record back into the boxes at construction, on activation and
 * whenever the session closes. OnActivated fits the dialog's height and the names frame to the
 * league's team count and hides the boxes beyond it. OnSuite checks that the shown names are
 * filled in and distinct, writes the record, opens the created league under its lock and moves on
 * to the sheet. OnRetour closes the session and returns to the selection.
 */
#include "setup/feuille2.h"
#include "store/ui/formnames.h"

#include "setup/lockquestion.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/palette.h"
#include "store/records.h"
#include "store/ui/formkit.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kRowStep = 20; // 300 twips

} // namespace

Feuille2::Feuille2(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::TeamList);
    setWindowTitle(QStringLiteral("Ecris ici la liste des équipes de ce championnat ."));
    MakeToolWindow(this);
    // Sized for the smallest league here; OnActivated resizes it to the league's team count.
    SetFormSizeTwips(this, 6300, HeightTwips(kMinTeams));

    auto* frame2 = new QGroupBox(QStringLiteral("Championnat"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(8, 0, 340, 42);
    labeltitre_ = new QLabel(frame2);
    labeltitre_->setObjectName(QStringLiteral("Labeltitre"));
    labeltitre_->setAlignment(Qt::AlignCenter);
    labeltitre_->setFrameShape(QFrame::Box);
    QFont bold = labeltitre_->font();
    bold.setBold(true);
    labeltitre_->setFont(bold);
    labeltitre_->setEnabled(false);
    labeltitre_->setGeometry(70, 16, 200, 20);

    frame1_ = new QGroupBox(QStringLiteral("Les équipes :"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(8, 44, 300, 128);
    const QFont nameFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int k = 1; k <= kMaxTeams; ++k) {
        auto* box = new QLineEdit(this);
        box->setObjectName(Indexed(QStringLiteral("Text1"), k));
        box->setFont(nameFont);
        box->setMaxLength(kTeamNameLength);
        KeepToAnsi(box); // a name is refused a character the file cannot hold
        // Odd k go in the left column at x 16 and even k in the right one at x 160. Teams 1 and 2
        // share row 0, and team 5 sits on row 2 at y 62 + 2 × 20 = 102.
        const int row = (k - 1) / 2;
        box->setGeometry(k % 2 ? 16 : 160, 62 + row * kRowStep, 138, 19);
        // The record follows every keystroke, so a name typed but never confirmed with Suite is
        // still in the record.
        connect(box, &QLineEdit::textChanged, this, [k](const QString& text) { League().Record.Names(k) = text; });
        text1_[k - 1] = box;
    }
    // The grey first box is the "rectangle gris" named in the message OnActivated shows.
    SetBackColour(text1_[0], PaletteColour(kLightGrey));
    SetTextColour(text1_[0], Qt::black);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(BallPicture(40));
    picture->setGeometry(362, 2, 40, 40);

    auto* suite = new QPushButton(QStringLiteral("&Suite"), this);
    suite->setObjectName(QStringLiteral("BoutonApres2"));
    suite->setDefault(true);
    suite->setGeometry(316, 56, 90, 28);
    auto* parametres = new QPushButton(QStringLiteral("Paramètres"), this);
    parametres->setObjectName(QStringLiteral("Command1"));
    parametres->setAutoDefault(false);
    parametres->setGeometry(316, 88, 90, 28);
    auto* frame3 = new QGroupBox(this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(312, 124, 98, 36);
    auto* retour = new QPushButton(QStringLiteral("&Retour"), frame3);
    retour->setObjectName(QStringLiteral("boutonAvant2"));
    retour->setAutoDefault(false);
    retour->setGeometry(4, 4, 90, 28);
    connect(suite, &QPushButton::clicked, this, &Feuille2::OnSuite);
    connect(parametres, &QPushButton::clicked, this, &Feuille2::OnParametres);
    connect(retour, &QPushButton::clicked, this, &Feuille2::OnRetour);

    CentreForm(this);
    // Empty until SetShortName puts the league's short name here.
    labeltitre_->clear();
    ShowNamesFromState();
    // The boxes hold the team names: when the session empties them, so do
    // the boxes.
    connect(&LeagueSession::Get(), &LeagueSession::Closed, this, &Feuille2::ShowNamesFromState);
}

void Feuille2::ShowNamesFromState()
{
    for (int k = 1; k <= kMaxTeams; ++k) {
        // Blocked so that filling the box does not fire the lambda that writes the record. The
        // next line writes the record back itself, once the box's length limit has been applied.
        QSignalBlocker block(text1_[k - 1]);
        text1_[k - 1]->setText(League().Record.Names(k));
        League().Record.Names(k) = text1_[k - 1]->text(); // the box's limit cuts a longer name
    }
}

void Feuille2::SetShortName(const QString& shortName)
{
    labeltitre_->setText(shortName);
}

void Feuille2::HideNamesBeyond(int count)
{
    // Boxes hidden for a smaller league earlier in the run come back.
    for (int k = 1; k <= kMaxTeams; ++k)
        text1_[k - 1]->setVisible(k <= count);
}

int Feuille2::HeightTwips(int teamCount)
{
    // Two boxes share a row of 300 twips, so each team beyond kMinTeams adds 150 twips: two extra
    // teams make 3130 + 300 = 3430.
    return 3130 + 150 * (teamCount - kMinTeams);
}

int Feuille2::NamesFrameTwips(int teamCount)
{
    return 1920 + 150 * (teamCount - kMinTeams);
}

void Feuille2::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Feuille2::OnActivated()
{
    // Clamped so that a damaged team count still yields a valid height and set of visible boxes.
    const int n = qBound(kMinTeams, int(League().Record.TeamCount), kMaxTeams);
    ShowNamesFromState();
    SetFormHeightTwips(this, HeightTwips(n));
    frame1_->setFixedHeight(Px(NamesFrameTwips(n)));
    HideNamesBeyond(n);
    Services::Get().Message(QStringLiteral("Inscrivez le nom de votre équipe tout en haut dans le rectangle gris ."),
                            QStringLiteral("Important ! :"));
    text1_[0]->setFocus();
}

void Feuille2::OnParametres()
{
    for (int k = 11; k <= kMaxTeams; ++k)
        text1_[k - 1]->show();
    hide();
    Forms::Show(Forms::Touch(FormName::Description));
}

void Feuille2::OnRetour()
{
    // Closing the session emits Closed, which refills the boxes from the emptied record.
    LeagueSession::Get().Close();
    hide();
    Forms::Show(Forms::Touch(FormName::Selection));
}

void Feuille2::OnSuite()
{
    if (auto* matche = Forms::GetLoaded<DiaryMatchPort>(FormName::DiaryMatch))
        matche->ClearFields();

    LeagueState& s = League();
    // Only the league's own teams are checked; with a count of 0 nothing is checked and the record
    // is written as it stands.
    const int n = qBound(0, int(s.Record.TeamCount), int(kMaxTeams));
    QString problem;
    // Once a problem is found the outer loop stops, so only the first one is reported.
    for (int a = 1; a <= n && problem.isEmpty(); ++a) {
        for (int b = 1; b <= n; ++b) {
            const QString name = text1_[a - 1]->text();
            if (name.isEmpty()) {
                problem = QStringLiteral("Il faut écrire le nom de toutes les équipes\r\n");
                break;
            }
            // Names are compared trimmed and in capitals, so "Lyon " and "lyon" count as the same
            // team.
            if (b != a && UpperAnsi(name.trimmed()) == UpperAnsi(text1_[b - 1]->text().trimmed())) {
                problem = QStringLiteral("Il faut écrire le nom des équipes\r\n   et toutes différentes .");
                break;
            }
        }
    }
    if (!problem.isEmpty()) {
        Services::Get().Message(problem, QStringLiteral("Attention !"));
        text1_[0]->setFocus();
        return;
    }

    // The boxes hold the team names: all 18 go to the file, hidden ones too.
    // A league that could not be written is not opened: the names stay here
    // for another try.
    if (!WriteLeague(s.Record)) {
        ReportWriteFailure(s.LeagueFileName);
        return;
    }
    const auto open = [](const LockHolder* takeOver) { return LeagueSession::Get().OpenCreated(takeOver); };
    // Any result other than Opened has already been reported to the user, so the dialog simply
    // stays open.
    if (WithLeagueLock<LeagueSession::OpenResult>(s.LeagueFileName, open) != LeagueSession::OpenResult::Opened)
        return; // told
    // Hidden first so that the sheet is the window left active.
    hide();
    Forms::Show(Forms::Touch(FormName::Sheet));
}
