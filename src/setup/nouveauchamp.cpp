#include "setup/nouveauchamp.h"

#include "store/formkit.h"
#include "store/forms.h"
#include "store/global.h"
#include "store/recordfile.h"
#include "store/services.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kExtension = QStringLiteral(".zrv");
}

NouveauChamp::NouveauChamp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("nouveauChamp"));
    setWindowTitle(QStringLiteral("Entre le nom du nouveau championnat. (8 lettres maxi .)"));
    MakeToolWindow(this);
    setWindowModality(Qt::ApplicationModal);
    SetFormSizeTwips(this, 6000, 1900);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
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
    text1_->setText(kExtension);
    text1_->setCursorPosition(0);
}

NouveauChamp::NameCheck NouveauChamp::CheckName(const QString& name)
{
    if (!name.endsWith(kExtension, Qt::CaseSensitive))
        return NameCheck::NoExtension;
    // A name must stay a plain file name of the current folder, one that
    // common file systems take.
    const QString stem = name.left(name.size() - kExtension.size());
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    for (QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32 || c.unicode() == 127)
            return NameCheck::BadCharacters;
    if (!stem.isEmpty() && stem.count(QLatin1Char('.')) == stem.size())
        return NameCheck::BadCharacters;
    // Creating a league over an existing one would overwrite it and attach
    // its old match days and diary to the new teams.
    if (QFileInfo::exists(name))
        return NameCheck::Exists;
    return NameCheck::Accepted;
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
    if (auto* selection = Forms::GetLoaded<SelectionPort>(QStringLiteral("feuille1")))
        selection->RefreshFiles();
    Forms::Unload(QStringLiteral("nouveauChamp"));
}

void NouveauChamp::OnOk()
{
    if (auto* description = Forms::Get<DescriptionPort>(QStringLiteral("parametr")))
        description->ResetForNewLeague();

    const QString name = text1_->text();
    const NameCheck check = CheckName(name);
    if (check == NameCheck::NoExtension || check == NameCheck::BadCharacters) {
        const QString text = check == NameCheck::NoExtension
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
    if (check == NameCheck::Exists) {
        Services::Get().Message(QStringLiteral("Un championnat porte déjà ce nom.\r\nChoisissez un autre nom."),
                                QStringLiteral("Attention !"));
        text1_->setFocus();
        return;
    }

    LeagueState& s = League();
    s.LeagueFileName = name;
    Leave();

    const int count = qBound(0, int(s.TeamCount), kMaxTeams);
    if (auto* sheet = Forms::Get<SheetPort>(QStringLiteral("feuille3")))
        sheet->ClearClubLists();
    if (auto* teamList = Forms::Get<TeamListPort>(QStringLiteral("feuille2"))) {
        teamList->ClearNames(count);
        teamList->SetShortName(name.left(name.size() - kExtension.size()));
    }
    // The match-day file exists from now on, even if the creation is
    // abandoned; a failure here shows again when a day is saved.
    s.DayFileName = DayFileNameOf(name);
    RecordFile::Prepare(s.DayFileName);

    Forms::Show(Forms::Touch(QStringLiteral("parametr")));
    Forms::Unload(QStringLiteral("feuille1"));
}
