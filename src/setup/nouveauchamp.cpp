/*
 * Asks for the file name of a new league. OnOk checks the name with CheckLeagueName, then begins
 * the creation through the session under WithLeagueLock. After that it resets the description
 * window, stores the file name in the league state, leaves, and shows the description window while
 * unloading the selection. Leave is the only way out: a close from the title bar is ignored and
 * Escape goes through reject to Leave.
 */
#include "setup/nouveauchamp.h"

#include "setup/leaguename.h"
#include "setup/lockquestion.h"
#include "store/global.h"
#include "store/leaguelock.h"
#include "store/leaguesession.h"
#include "store/recordfile.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kExtension = QStringLiteral(".zrv");
}

NouveauChamp::NouveauChamp(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::NewLeague);
    setWindowTitle(QStringLiteral("Entre le nom du nouveau championnat. (8 lettres maxi .)"));
    MakeToolWindow(this);
    setWindowModality(Qt::ApplicationModal);
    SetFormSizeTwips(this, 6000, 1900);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    // Twelve characters leave room for eight before the four of ".zrv", as the title asks.
    text1_->setMaxLength(12);
    text1_->setGeometry(20, 20, 200, 26);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKbton"));
    ok->setDefault(true);
    ok->setGeometry(250, 12, 130, 28);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    cancel->setObjectName(QStringLiteral("annuleBton"));
    cancel->setAutoDefault(false);
    cancel->setGeometry(250, 46, 130, 28);
    connect(ok, &QPushButton::clicked, this, &NouveauChamp::OnOk);
    connect(cancel, &QPushButton::clicked, this, &NouveauChamp::Leave);

    CentreForm(this);
    // The box starts as ".zrv" with the cursor before it, so typing puts the name ahead of the
    // extension.
    text1_->setText(kExtension);
    text1_->setCursorPosition(0);
}

void NouveauChamp::reject()
{
    Leave();
}

void NouveauChamp::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void NouveauChamp::Leave()
{
    // A loaded selection window lists its files again before this window unloads.
    if (auto* selection = Forms::GetLoaded<SelectionPort>(FormName::Selection))
        selection->RefreshFiles();
    Forms::Unload(FormName::NewLeague);
}

void NouveauChamp::OnOk()
{
    const QString name = text1_->text();
    const LeagueNameCheck check = CheckLeagueName(name);
    // Both faults reset the box to ".zrv" for a fresh name. A name that already exists keeps its
    // text so the user can change it.
    if (check == LeagueNameCheck::NoExtension || check == LeagueNameCheck::BadCharacters) {
        const QString text = check == LeagueNameCheck::NoExtension
                                 ? QStringLiteral("il faut écrire   .zrv \n\rà la fin du nom de championnat")
                                 : QStringLiteral("Le nom du championnat ne doit contenir aucun des caractères\r\n"
                                                  "/ \\ : * ? \" < > |");
        Services::Get().Message(text, QStringLiteral("Attention !"), Services::Buttons::Ok,
                                Services::Icon::Information);
        text1_->setText(kExtension);
        text1_->setCursorPosition(0);
        text1_->setFocus();
        return;
    }
    if (check == LeagueNameCheck::Exists) {
        Services::Get().Message(QStringLiteral("Un championnat porte déjà ce nom.\r\nChoisissez un autre nom."),
                                QStringLiteral("Attention !"));
        text1_->setFocus();
        return;
    }

    // A failure to create the match-day file shows again when a day is saved.
    const auto begin = [&name](const LockHolder* takeOver) {
        return LeagueSession::Get().BeginCreation(name, takeOver);
    };
    // Tries first without a takeover, may ask the user and try once more, and tells every refusal
    // itself.
    const LeagueSession::CreationResult begun = WithLeagueLock<LeagueSession::CreationResult>(name, begin);
    // Any other result goes on with the creation.
    if (begun == LeagueSession::CreationResult::HeldElsewhere || begun == LeagueSession::CreationResult::LockNotAFile) {
        text1_->setFocus(); // told
        return;
    }
    // Only an accepted name starts a creation: the rules of the league
    // state go back to the description window's defaults now, not before.
    if (auto* description = Forms::Get<DescriptionPort>(FormName::Description))
        description->ResetForNewLeague();
    // Stored only after the reset, which leaves the file name alone.
    League().LeagueFileName = name;
    Leave();

    if (auto* teamList = Forms::Get<TeamListPort>(FormName::TeamList))
        teamList->SetShortName(name.left(name.size() - kExtension.size()));
    Forms::Show(Forms::Touch(FormName::Description));
    Forms::Unload(FormName::Selection);
}
