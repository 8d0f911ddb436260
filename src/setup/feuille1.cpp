#include "setup/feuille1.h"
#include "store/ui/formnames.h"

#include "setup/folderbrowser.h"
#include "setup/lockquestion.h"
#include "store/global.h"
#include "store/leaguefolder.h"
#include "store/leaguesession.h"
#include "store/ui/formkit.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

Feuille1::Feuille1(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::Selection);
    setWindowTitle(QStringLiteral("Saisie du championnat"));
    MakeToolWindow(this);
    SetFormSizeTwips(this, 6000, 5400);

    // The league files live in the program's folder, made and seeded with
    // the sample league on a first start. A folder that cannot be used is
    // said so and the program stops: working in whatever folder it was
    // started from would scatter the user's leagues.
    const QString leagues = Services::Get().ProgramFolder();
    const LeagueFolderState state = PrepareLeagueFolder(leagues, Services::Get().SampleFolder());
    if (state == LeagueFolderState::Ready)
        QDir::setCurrent(leagues);

    auto* frame1 = new QGroupBox(QStringLiteral("Championnats existants"), this);
    frame1->setObjectName(QStringLiteral("frame1"));
    frame1->setGeometry(8, 6, 230, height() - 14);

    dir1_ = new FolderList(frame1);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setGeometry(8, 20, 214, 120);

    file1_ = new FileList(QStringLiteral("*.zrv"), frame1);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(8, 146, 214, 120);

    drive1_ = new DriveList(frame1);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setGeometry(8, 272, 214, 24);

    auto* nouveau = new QPushButton(QStringLiteral("&Nouveau"), this);
    nouveau->setObjectName(QStringLiteral("boutonNouveau"));
    nouveau->setToolTip(QStringLiteral("Pour écrire le nom d'un nouveau championnat"));
    nouveau->setGeometry(260, 30, 120, 34);
    nouveau->setAutoDefault(false);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(PitchPicture(120, 80));
    picture->setGeometry(260, 100, 120, 80);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(252, 214, 136, 60);

    suite_ = new QPushButton(QStringLiteral("&Suite"), this);
    suite_->setObjectName(QStringLiteral("boutonAprès1"));
    suite_->setGeometry(260, 226, 120, 38);
    suite_->setDefault(true);

    // Below the bottom edge: the record of the chosen file, never seen.
    nomfichier_ = new QLabel(this);
    nomfichier_->setObjectName(QStringLiteral("nomfichier"));
    nomfichier_->setGeometry(8, height() + 20, 200, 16);

    connect(drive1_, &DriveList::DriveChanged, this, [this](const QString& root) {
        dir1_->SetPath(root); // an unreadable drive leaves the folder as it was
    });
    connect(dir1_, &FolderList::PathChanged, this, [this](const QString& path) { file1_->SetPath(path); });
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OnFileClicked(item->text()); });
    connect(file1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnFileDoubleClicked(item->text()); });
    connect(nouveau, &QPushButton::clicked, this, &Feuille1::OnNouveau);
    connect(suite_, &QPushButton::clicked, this, &Feuille1::OnSuite);

    CentreForm(this);
    if (state != LeagueFolderState::Ready) {
        setEnabled(false);
        const QString text = state == LeagueFolderState::CannotMake
                                 ? QStringLiteral("Impossible de créer le dossier des championnats :\r\n")
                                 : QStringLiteral("Impossible d'écrire dans le dossier des championnats :\r\n");
        Services::Get().Message(text + leagues + QStringLiteral("\r\nZorvane va s'arrêter."),
                                QStringLiteral("Attention !"));
        Services::Get().Quit();
        return;
    }
    const QString folder = QDir::currentPath();
    drive1_->SelectDriveOf(folder);
    dir1_->SetPath(folder);
    file1_->SetPath(dir1_->Path());
}

void Feuille1::RefreshFiles()
{
    file1_->SetPath(dir1_->Path());
}

void Feuille1::reject()
{
    suite_->click();
}

void Feuille1::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void Feuille1::ClearDiaryMatch()
{
    if (auto* matche = Forms::GetLoaded<DiaryMatchPort>(FormName::DiaryMatch))
        matche->ClearFields();
}

void Feuille1::OnFileClicked(const QString& fileName)
{
    ClearDiaryMatch();
    // The league's three files are opened side by side where the user found
    // the league file: its folder becomes the current one.
    QDir::setCurrent(file1_->Path());
    League().LeagueFileName = fileName;
    nomfichier_->setText(fileName);
    if (auto* teamList = Forms::Get<TeamListPort>(FormName::TeamList))
        teamList->SetShortName(fileName.left(fileName.size() - 4));
}

bool Feuille1::OnFileDoubleClicked(const QString& fileName)
{
    OnFileClicked(fileName);
    return OpenChosenLeague();
}

bool Feuille1::OpenLeagueAt(const QString& path)
{
    const QFileInfo file(path);
    // A folder that cannot be listed cannot hold the league's files either.
    if (!dir1_->SetPath(file.absolutePath())) {
        RefuseLeague(file.fileName());
        return false;
    }
    drive1_->SelectDriveOf(dir1_->Path());
    return OnFileDoubleClicked(file.fileName());
}

void Feuille1::OnSuite()
{
    ClearDiaryMatch();
    OpenChosenLeague();
}

bool Feuille1::OpenChosenLeague()
{
    if (nomfichier_->text().isEmpty()) {
        Services::Get().Message(QStringLiteral("Aucun championnat n'a été sélectionné ! "),
                                QStringLiteral(" Attention !"));
        return false;
    }
    return OpenLeague();
}

void Feuille1::OnNouveau()
{
    // Modal over the whole program, without blocking here.
    Forms::Show(Forms::Touch(FormName::NewLeague));
}

void Feuille1::RefuseLeague(const QString& fileName)
{
    Services::Get().Message(QStringLiteral("Ce fichier n'est pas un championnat valide :\r\n") + fileName,
                            QStringLiteral("Attention !"));
}

bool Feuille1::OpenLeague()
{
    const QString fileName = League().LeagueFileName;
    const auto open = [&fileName](const LockHolder* takeOver) { return LeagueSession::Get().Open(fileName, takeOver); };
    switch (WithLeagueLock<LeagueSession::OpenResult>(fileName, open)) {
    case LeagueSession::OpenResult::NotALeague: RefuseLeague(fileName); return false;
    case LeagueSession::OpenResult::HeldElsewhere:
    case LeagueSession::OpenResult::LockNotAFile: return false; // told
    case LeagueSession::OpenResult::Opened: break;
    }
    // Hidden first, so that the sheet is the window left active. Loaded now
    // if it was not, it fills its club lists from the open league.
    hide();
    Forms::Show(Forms::Touch(FormName::Sheet));
    return true;
}
