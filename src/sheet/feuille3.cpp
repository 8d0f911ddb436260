#include "sheet/feuille3.h"
#include "store/ui/formnames.h"

#include "sheet/calendar.h"
#include "sheet/datesdialog.h"
#include "sheet/dayrules.h"
#include "sheet/entryboxes.h"
#include "store/ansi.h"
#include "store/collation.h"
#include "store/dayfile.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/palette.h"
#include "store/texts.h"
#include "store/ui/datebox.h"
#include "store/ui/formkit.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

namespace {

// Layout of the client area, in pixels.
constexpr int kRowTop = 66;
constexpr int kRowStep = 24; // 360 twips
constexpr int kHomeClubX = 6;
constexpr int kHomeScoreX = 150;
constexpr int kMarkX = 184;
constexpr int kAwayScoreX = 206;
constexpr int kAwayClubX = 238;
constexpr int kClubWidth = 140;
constexpr int kScoreWidth = 28;
constexpr int kBoxHeight = 21;

QLabel* Caption(QWidget* parent, const QString& text, int x, int y, int w)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, 16);
    return label;
}

} // namespace

Feuille3::Feuille3(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::Sheet);
    setWindowTitle(QStringLiteral("Journée de championnat"));
    MakeToolWindow(this);
    BuildControls();
    BuildMenus();
    SetFormSizeTwips(this, 6960, 4350);
    CentreForm(this);

    // Load: today's date until the first activation brings match day 1 up.
    dateText_->setText(Services::Get().Today().toString(QStringLiteral("dd/MM/yyyy")));
    LeagueState& s = League();
    s.DayFileName = DayFileNameOf(s.LeagueFileName);
    if (s.CurrentDay == 0) {
        s.CurrentDay = 1;
        journeeLabel_->setText(QStringLiteral("1"));
    }

    LeagueSession& session = LeagueSession::Get();
    connect(&session, &LeagueSession::Opened, this, &Feuille3::OnLeagueOpened);
    connect(&session, &LeagueSession::Closed, this, &Feuille3::OnLeagueClosed);
    if (s.IsOpen)
        OnLeagueOpened();
}

void Feuille3::BuildControls()
{
    clubsModel_ = new QStringListModel(this);
    emptyModel_ = new QStringListModel(this);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("sheetArea"));
    setCentralWidget(central);
    // The captions, club lists and score boxes share one font, set once on
    // their parent: each control's own setFont costs a font resolution.
    central->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, true));

    Caption(central, QStringLiteral("Date"), 6, 2, 90)->setAlignment(Qt::AlignCenter);
    dateText_ = new DateBox(central);
    dateText_->setObjectName(QStringLiteral("DateText"));
    dateText_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
    dateText_->setToolTip(QStringLiteral("Double click pour écrire la date d'aujourd'hui."));
    dateText_->setGeometry(6, 18, 96, 23);

    Caption(central, QStringLiteral("Domicile"), kHomeClubX, 46, kClubWidth);
    Caption(central, QStringLiteral("Score"), kHomeScoreX - 4, 46, 40);
    Caption(central, QStringLiteral("Score"), kAwayScoreX - 4, 46, 40);
    Caption(central, QStringLiteral("Extérieur"), kAwayClubX, 46, kClubWidth);

    for (int k = 1; k <= 9; ++k) {
        const int y = kRowTop + (k - 1) * kRowStep;
        const int h = 2 * k - 1;
        const int a = 2 * k;
        for (int slot : {h, a}) {
            auto* club = new TeamBox(central);
            club->setObjectName(Indexed(QStringLiteral("club"), slot));
            club->setGeometry(slot == h ? kHomeClubX : kAwayClubX, y, kClubWidth, kBoxHeight);
            club_[slot - 1] = club;
            auto* score = new ScoreBox(central);
            score->setObjectName(Indexed(QStringLiteral("score"), slot));
            SetBackColour(score, Qt::white);
            score->setGeometry(slot == h ? kHomeScoreX : kAwayScoreX, y, kScoreWidth, kBoxHeight);
            score_[slot - 1] = score;
        }
        auto* mark = new QFrame(central);
        mark->setObjectName(Indexed(QStringLiteral("Line6"), k - 1));
        mark->setFrameShape(QFrame::NoFrame);
        mark->setAutoFillBackground(true);
        SetBackColour(mark, PaletteColour(kLightRed));
        mark->setGeometry(kMarkX, y + kBoxHeight / 2 - 1, 16, 3);
        line6_[k - 1] = mark;
    }

    journeeLabel_ = new QLabel(QStringLiteral("1"), central);
    journeeLabel_->setObjectName(QStringLiteral("journeelabel"));
    journeeLabel_->setFont(UiFont(QStringLiteral("Arial"), 36, true));
    journeeLabel_->setAlignment(Qt::AlignCenter);
    SetTextColour(journeeLabel_, PaletteColour(kLightRed));
    journeeLabel_->setGeometry(384, 0, 78, 60);

    const QColor buttonColour = kDayButtonCyan;
    previousButton_ = new QPushButton(central);
    previousButton_->setObjectName(Indexed(QStringLiteral("boutonavant"), 1));
    previousButton_->setToolTip(QStringLiteral("Journée précédente"));
    previousButton_->setGeometry(386, kRowTop, 36, 32);
    SetBackColour(previousButton_, buttonColour);
    nextButton_ = new QPushButton(central);
    nextButton_->setObjectName(Indexed(QStringLiteral("Command1"), 0));
    nextButton_->setToolTip(QStringLiteral("Journée suivante"));
    nextButton_->setGeometry(424, kRowTop, 36, 32);
    SetBackColour(nextButton_, buttonColour);

    // The arrows are drawn over the buttons and let every click through.
    for (int i = 0; i < 3; ++i) {
        for (bool left : {true, false}) {
            QPushButton* button = left ? previousButton_ : nextButton_;
            auto* picture = new QLabel(button);
            picture->setObjectName(Indexed(left ? QStringLiteral("Picture1") : QStringLiteral("Picture2"), i));
            picture->setEnabled(false);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (i == 0) {
                picture->setPixmap(ArrowPicture(24, left));
                picture->setGeometry(6, 4, 24, 24);
            } else {
                picture->setGeometry(0, 0, 0, 0);
            }
            if (i == 2)
                picture->setToolTip(left ? QStringLiteral("Journée précédente") : QStringLiteral("Journée suivante"));
        }
    }

    // Bevel strokes beside the two buttons.
    const QColor bevel[4] = {Qt::white, Qt::black, Qt::white, Qt::black};
    const QRect bevelRect[4] = {QRect(384, kRowTop - 2, 78, 1), QRect(384, kRowTop + 34, 78, 1),
                                QRect(384, kRowTop - 2, 1, 37), QRect(461, kRowTop - 2, 1, 37)};
    for (int i = 0; i < 4; ++i) {
        auto* line = new QFrame(central);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        line->setGeometry(bevelRect[i]);
        SetBackColour(line, bevel[i]);
    }

    // Typing order: the date, then slot by slot the team and its score, then
    // the two day buttons.
    QWidget* previous = dateText_;
    for (int i = 0; i < kMaxTeams; ++i) {
        setTabOrder(previous, club_[i]);
        setTabOrder(club_[i], score_[i]);
        previous = score_[i];
    }
    setTabOrder(previous, nextButton_);
    setTabOrder(nextButton_, previousButton_);
}

void Feuille3::BuildMenus()
{
    mnFichier_ = menuBar()->addMenu(QStringLiteral("&Fichier"));
    mnFichier_->setObjectName(QStringLiteral("mnFichier"));
    QAction* classement = mnFichier_->addAction(QStringLiteral("&Classement"));
    classement->setObjectName(QStringLiteral("mnclassement"));
    classement->setShortcut(Qt::Key_F9);
    connect(classement, &QAction::triggered, this, &Feuille3::ShowStandings);
    QAction* matcheq = mnFichier_->addAction(QStringLiteral("&Tous les résultats d'une équipe"));
    matcheq->setObjectName(QStringLiteral("mnmatcheq"));
    matcheq->setShortcut(Qt::Key_F8);
    connect(matcheq, &QAction::triggered, this, &Feuille3::ShowTeamResults);
    QAction* evol = mnFichier_->addAction(QStringLiteral("&Evolution des Points"));
    evol->setObjectName(QStringLiteral("mnEvol"));
    connect(evol, &QAction::triggered, this, &Feuille3::ShowEvolution);
    mnequipe_ = mnFichier_->addAction(QStringLiteral("Détails du matche "));
    mnequipe_->setObjectName(QStringLiteral("mnequipe"));
    connect(mnequipe_, &QAction::triggered, this, &Feuille3::ShowDiary);
    QAction* stats = mnFichier_->addAction(QStringLiteral("&Statistiques"));
    stats->setObjectName(QStringLiteral("mnstats"));
    connect(stats, &QAction::triggered, this, &Feuille3::ShowStatistics);
    mnFichier_->addSeparator()->setObjectName(QStringLiteral("mnrien1"));
    mnSuivante_ = mnFichier_->addAction(QStringLiteral("Journée &Suivante"));
    mnSuivante_->setObjectName(QStringLiteral("mnSuivante"));
    mnSuivante_->setShortcut(Qt::Key_F12);
    mnPrecedent_ = mnFichier_->addAction(QStringLiteral("Journée &Précédente"));
    mnPrecedent_->setObjectName(QStringLiteral("mnPrecedent"));
    mnPrecedent_->setShortcut(Qt::Key_F11);
    mnPrecedent_->setEnabled(false);
    mnFichier_->addSeparator()->setObjectName(QStringLiteral("mnRien"));
    QAction* choix = mnFichier_->addAction(QStringLiteral("C&hampionnat"));
    choix->setObjectName(QStringLiteral("mnchoix"));
    choix->setShortcut(Qt::Key_F6);
    QAction* quitter = mnFichier_->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("mnQuitter"));
    connect(mnSuivante_, &QAction::triggered, this, &Feuille3::NextDay);
    connect(mnPrecedent_, &QAction::triggered, this, &Feuille3::PreviousDay);
    connect(choix, &QAction::triggered, this, &Feuille3::ChangeLeague);
    connect(quitter, &QAction::triggered, this, &Feuille3::QuitProgram);
    connect(nextButton_, &QPushButton::clicked, this, &Feuille3::NextDay);
    connect(previousButton_, &QPushButton::clicked, this, &Feuille3::PreviousDay);

    mnEdition_ = menuBar()->addMenu(QStringLiteral("Edition"));
    mnEdition_->setObjectName(QStringLiteral("mnedition"));
    QMenu* blocage = mnEdition_->addMenu(QStringLiteral("Blocage des saisies"));
    blocage->setObjectName(QStringLiteral("mnBlocage"));
    mnOui_ = blocage->addAction(QStringLiteral("Oui"));
    mnOui_->setObjectName(QStringLiteral("mnOui"));
    mnOui_->setCheckable(true);
    mnNon_ = blocage->addAction(QStringLiteral("Non"));
    mnNon_->setObjectName(QStringLiteral("MNnom"));
    mnNon_->setCheckable(true);
    mnNon_->setChecked(true);
    connect(mnOui_, &QAction::triggered, this, [this] { SetLocked(true); });
    connect(mnNon_, &QAction::triggered, this, [this] { SetLocked(false); });

    QMenu* effacer = mnEdition_->addMenu(QStringLiteral("Effacer "));
    effacer->setObjectName(QStringLiteral("mnEffacer"));
    const struct {
        const char* name;
        const char* caption;
        Erase what;
    } erasers[] = {{"mnEffaceJournee", "La journée", Erase::Day},
                   {"mnEffacerScores", "Les scores", Erase::Scores},
                   {"mnEffaceEquipes", "Les équipes", Erase::Teams}};
    for (const auto& e : erasers) {
        QAction* a = effacer->addAction(QString::fromUtf8(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
        const Erase what = e.what;
        connect(a, &QAction::triggered, this, [this, what] { EraseDay(what); });
    }
    QAction* permuter = mnEdition_->addAction(QStringLiteral("Permuter les équipes"));
    permuter->setObjectName(QStringLiteral("MnPermuter"));
    connect(permuter, &QAction::triggered, this, &Feuille3::SwapTeams);
    QAction* copier = mnEdition_->addAction(QStringLiteral("Copier le matche retour"));
    copier->setObjectName(QStringLiteral("mnCopier"));
    connect(copier, &QAction::triggered, this, &Feuille3::CopyReturnLeg);

    mnAide_ = menuBar()->addMenu(QStringLiteral("&?"));
    mnAide_->setObjectName(QStringLiteral("mnAide"));
    QAction* propos = mnAide_->addAction(QStringLiteral("&A propos"));
    propos->setObjectName(QStringLiteral("mnPropos"));
    connect(propos, &QAction::triggered, this, &Feuille3::ShowAbout);
    mnAide_->addSeparator()->setObjectName(QStringLiteral("mnRien2"));
    QAction* rubriques = mnAide_->addAction(QStringLiteral("&Rubriques d'aide "));
    rubriques->setObjectName(QStringLiteral("MnRubriques"));
    rubriques->setShortcut(Qt::Key_F1);
    connect(rubriques, &QAction::triggered, this, &Feuille3::ShowHelp);

    mnOutils_ = menuBar()->addMenu(QStringLiteral("&Outils"));
    mnOutils_->setObjectName(QStringLiteral("mnOutils"));
    QAction* calendrier = mnOutils_->addAction(QStringLiteral("&Générer le calendrier…"));
    calendrier->setObjectName(QStringLiteral("mnCalendrier"));
    connect(calendrier, &QAction::triggered, this, &Feuille3::GenerateCalendar);
    QAction* dates = mnOutils_->addAction(QStringLiteral("&Dates des journées…"));
    dates->setObjectName(QStringLiteral("mnDates"));
    connect(dates, &QAction::triggered, this, &Feuille3::DateDays);
}

int Feuille3::HeightTwips(int teamCount)
{
    return (teamCount - kMinTeams) / 2 * 358 + 3595;
}

int Feuille3::TeamCount() const
{
    return qBound(0, int(League().Record.TeamCount), kMaxTeams);
}

void Feuille3::OnLeagueOpened()
{
    // Whatever the controls still show belongs to the league left: it is
    // never saved into this one. The activation reads this league's day 1.
    ForgetShownDay();
    SetUsable(true);
    // The lists of the league's slots share one model: one fill instead of
    // one per list, and the same entries in every slot by construction. The
    // lists of the slots beyond the team count stay empty (a list keeps its
    // own empty model until it first shows the clubs). A model is changed
    // only when it must be: changing it costs more than building the list.
    const QStringList& clubs = League().Clubs;
    const int n = int(qMin(clubs.size(), qsizetype(kMaxTeams)));
    clubsModel_->setStringList(clubs);
    for (int i = 0; i < kMaxTeams; ++i) {
        if (i < n && club_[i]->model() != clubsModel_)
            club_[i]->setModel(clubsModel_);
        else if (i >= n && club_[i]->model() == clubsModel_)
            club_[i]->setModel(emptyModel_);
        club_[i]->setCurrentIndex(-1);
    }
}

void Feuille3::OnLeagueClosed()
{
    ForgetShownDay();
    ClearClubLists();
}

void Feuille3::ClearClubLists()
{
    clubsModel_->setStringList({});
    for (QComboBox* club : club_)
        club->setCurrentIndex(-1);
}

void Feuille3::closeEvent(QCloseEvent* event)
{
    event->ignore(); // left only through "&Quitter"
}

void Feuille3::OnActivated()
{
    LeagueState& s = League();
    // Between "C&hampionnat" and the next league there is nothing to show;
    // laying rows out for the league left would spoil the next one.
    if (!s.IsOpen)
        return;
    // Coming back to the sheet brings day 1 up: what was typed on the day
    // shown is saved first, and stays on screen if it cannot be.
    if (!SaveUnsavedEdits())
        return;
    const int n = TeamCount();
    mnequipe_->setText(QStringLiteral("Détails du matche de ") + UpperAnsi(s.Record.Names(1)));
    for (int i = 1; i <= kMaxTeams; ++i) {
        club_[i - 1]->setVisible(i <= n);
        score_[i - 1]->setVisible(i <= n);
    }
    for (int m = 1; m <= kMaxTeams / 2; ++m)
        line6_[m - 1]->setVisible(m <= n / 2);
    SetFormHeightTwips(this, HeightTwips(n));
    journeeLabel_->setText(QStringLiteral("1"));
    s.CurrentDay = 1;
    ReadDay(s.CurrentDay);
    ColourRows(Colouring::Activation);
    previousButton_->setEnabled(false);
    mnPrecedent_->setEnabled(false);
    nextButton_->setEnabled(true);
    mnSuivante_->setEnabled(true);
}

void Feuille3::SetRowsBlack()
{
    for (int i = 0; i < TeamCount(); ++i) {
        SetTextColour(club_[i], PaletteColour(kBlack));
        SetTextColour(score_[i], PaletteColour(kBlack));
    }
}

void Feuille3::ColourRows(Colouring variant)
{
    QStringList scores;
    for (int i = 0; i < TeamCount(); ++i)
        scores << score_[i]->text();
    // Every row is black beforehand as far as the rules go; ColourDay gives
    // the final colour of every slot, set once (and only where it changes).
    const std::vector<SlotLook> looks = ColourDay(variant, scores);
    for (size_t i = 0; i < looks.size(); ++i) {
        SetTextColour(club_[i], PaletteColour(looks[i].club));
        SetTextColour(score_[i], PaletteColour(looks[i].score));
        if (score_[i]->text() != looks[i].scoreText)
            score_[i]->setText(looks[i].scoreText);
    }
}

void Feuille3::SetDayCommandStates()
{
    const int day = DayShown();
    const bool canGoBack = day > 1;
    const bool canGoOn = day < LastDay(TeamCount());
    previousButton_->setEnabled(canGoBack);
    mnPrecedent_->setEnabled(canGoBack);
    nextButton_->setEnabled(canGoOn);
    mnSuivante_->setEnabled(canGoOn);
}

void Feuille3::ReadDay(int day)
{
    LeagueState& s = League();
    if (day == 0) {
        s.DayFileName = DayFileNameOf(s.LeagueFileName);
        (void)ReadDayRecord(0); // creates a missing file, as opening it does
        return;
    }
    const ReadResult<DayRecord> read = ReadDayRecord(day);
    DayRecord record = read.value;
    if (!read.readable)
        Services::Get().Message(QStringLiteral("Impossible de lire le fichier ") + s.DayFileName,
                                QStringLiteral("Attention !"));
    // A date of blanks or zero bytes (a new file's one blank byte, a day
    // never written) shows as an empty box, ready for a date to be typed.
    const QString date = ControlText(record.Date);
    dateText_->setText(date.trimmed().isEmpty() ? QString() : date);
    state_.DayDate = dateText_->text();
    state_.KeptReserved = record.Reserved;
    const int n = TeamCount();
    ClearNeverWrittenSlots(record, n);
    for (int k = 1; k <= n; ++k) {
        QComboBox* club = club_[k - 1];
        const int index = record.Teams(k);
        // An index that names no team of this league (a file left by another
        // league of the same name) shows as no team.
        SelectTeam(k, index);
        score_[k - 1]->setText(ControlText(record.Scores(k)));
        state_.DayTeamNames(k) = club->currentIndex() >= 0 ? club->currentText() : QString();
        state_.DayScores(k) = score_[k - 1]->text();
    }
    state_.DayBuffer = record;
    MarkShownDaySaved(day);
}

DayRecord Feuille3::ShownRecord() const
{
    DayRecord record = state_.DayBuffer;
    record.Date = FitText(dateText_->text(), kDateFieldWidth);
    record.Reserved = state_.KeptReserved;
    for (int k = 1; k <= TeamCount(); ++k) {
        record.Teams(k) = qint16(club_[k - 1]->currentIndex());
        record.Scores(k) = FitText(score_[k - 1]->text(), kScoreFieldWidth);
    }
    return record;
}

void Feuille3::MarkShownDaySaved(int day)
{
    shownDay_ = day;
    shownFile_ = OpenDayFile();
    savedShown_ = ShownRecord();
}

int Feuille3::DayShown() const
{
    return ShowsDayOfOpenLeague() ? shownDay_ : 1;
}

void Feuille3::ForgetShownDay()
{
    shownDay_ = 0;
    shownFile_.clear();
    savedShown_ = DayRecord{};
    state_.DayBuffer = DayRecord{};
    state_.KeptReserved = 0;
}

QString Feuille3::OpenDayFile() const
{
    const LeagueState& s = League();
    return s.IsOpen ? QFileInfo(DayFileNameOf(s.LeagueFileName)).absoluteFilePath() : QString();
}

bool Feuille3::ShowsDayOfOpenLeague() const
{
    return shownDay_ >= 1 && !shownFile_.isEmpty() && shownFile_ == OpenDayFile();
}

bool Feuille3::HasUnsavedEdits() const
{
    if (!ShowsDayOfOpenLeague())
        return false;
    const DayRecord now = ShownRecord();
    if (now.Date != savedShown_.Date)
        return true;
    for (int k = 1; k <= TeamCount(); ++k) {
        // The colouring upper-cases a mark typed in lower case; that is no edit.
        if (now.Teams(k) != savedShown_.Teams(k) ||
            now.Scores(k).compare(savedShown_.Scores(k), Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

bool Feuille3::SaveUnsavedEdits()
{
    if (!HasUnsavedEdits())
        return true;
    return CheckNoDuplicate() && WriteDay();
}

void Feuille3::KeepShownDayForStandings()
{
    state_.DayDate = dateText_->text();
    for (int k = 1; k <= TeamCount(); ++k) {
        QComboBox* club = club_[k - 1];
        state_.DayTeamNames(k) = club->currentIndex() >= 0 ? club->currentText() : QString();
        state_.DayScores(k) = score_[k - 1]->text();
    }
}

bool Feuille3::WriteDay()
{
    // Controls that show no day read from this league's file (nothing read
    // since it opened) hold nothing of it to save.
    if (!ShowsDayOfOpenLeague())
        return true;
    // The buffer holds what the save wrote, or tried to write: a command
    // that goes on after a refused save (a swap) works on what is shown.
    state_.DayBuffer = ShownRecord();
    // Written where it was read, whatever CurrentDay says by now: a report
    // command sets it to 1 while the controls still show their day.
    if (!DayFile::WriteDay(shownFile_, shownDay_, state_.DayBuffer)) {
        ReportWriteFailure(League().DayFileName);
        return false;
    }
    MarkShownDaySaved(shownDay_);
    return true;
}

void Feuille3::SelectTeam(int slot, int index)
{
    QComboBox* club = club_[slot - 1];
    // An index that names no team of this league (a file left by another
    // league of the same name) shows as no team.
    club->setCurrentIndex(index >= 0 && index < club->count() ? index : -1);
}

void Feuille3::SetUsable(bool usable)
{
    centralWidget()->setEnabled(usable);
    for (QMenu* menu : {mnFichier_, mnEdition_, mnAide_, mnOutils_})
        menu->menuAction()->setEnabled(usable);
    for (QAction* a : findChildren<QAction*>())
        if (a != mnSuivante_ && a != mnPrecedent_)
            a->setEnabled(usable);
    if (!usable) {
        mnSuivante_->setEnabled(false);
        mnPrecedent_->setEnabled(false);
    }
}

bool Feuille3::CheckNoDuplicate()
{
    QList<int> teams;
    for (int i = 0; i < TeamCount(); ++i)
        teams << club_[i]->currentIndex();
    if (!HasDuplicateTeam(teams))
        return true;
    Services::Get().Message(QStringLiteral("Une équipe est inscrite plusieurs fois\r\npour la même journée"),
                            QStringLiteral("Corrigez ! "));
    return false;
}

QStringList Feuille3::ClubNames() const
{
    QStringList names;
    for (int e = 0; e < club_[0]->count(); ++e)
        names << club_[0]->itemText(e);
    return names;
}

void Feuille3::ShowStandings()
{
    LeagueState& s = League();
    // Checked before saving, as a day move does: a team entered twice must
    // not reach the file. The standings are computed from the file: a day
    // that cannot be saved would be missing from them, so the command stops.
    if (!CheckNoDuplicate())
        return;
    if (!WriteDay())
        return;
    KeepShownDayForStandings();
    const int shown = DayShown();
    s.CurrentDay = 1;
    if (auto* standings = Forms::Get<StandingsPort>(FormName::Standings))
        standings->Present(ShownDay{shown, state_.DayDate, state_.DayTeamNames, state_.DayScores});
}

bool Feuille3::SaveShownDay()
{
    // Under the day the controls show (CurrentDay may already be 1 after a
    // report command while the sheet still shows the day it saved).
    return CheckNoDuplicate() && WriteDay();
}

void Feuille3::ShowTeamResults()
{
    // Saved and checked first, as a day move does: the list reads the file.
    if (!SaveShownDay())
        return;
    Forms::Show(Forms::Touch(FormName::TeamChoice));
}

void Feuille3::ShowEvolution()
{
    if (!SaveShownDay())
        return;
    League().CurrentDay = 1;
    if (auto* evolution = Forms::Get<ReportPort>(FormName::Evolution))
        evolution->Present();
}

void Feuille3::ShowStatistics()
{
    if (!SaveShownDay())
        return;
    League().CurrentDay = 1;
    if (auto* statistics = Forms::Get<ReportPort>(FormName::Statistics))
        statistics->Present();
}

void Feuille3::ShowDiary()
{
    if (!SaveShownDay())
        return;
    // The sheet stays visible beside the diary, on match day 1.
    journeeLabel_->setText(QStringLiteral("1"));
    League().CurrentDay = 1;
    ReadDay(1);
    ColourRows(Colouring::Activation);
    SetDayCommandStates();
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
}

bool Feuille3::MoveTo(int day)
{
    LeagueState& s = League();
    // A day that cannot be saved is not left: the edits stay on screen.
    if (!WriteDay())
        return false;
    if (!locked_)
        dateText_->setFocus();
    journeeLabel_->setText(QString::number(day));
    s.CurrentDay = qint16(day);
    ReadDay(day);
    return true;
}

void Feuille3::NextDay()
{
    const int day = DayShown();
    const int last = LastDay(TeamCount());
    // ColourRows gives every row its colour; the rows only go black on
    // their own when the day is refused.
    if (!CheckNoDuplicate()) {
        SetRowsBlack();
        return;
    }
    if (day <= last && !MoveTo(qMin(day + 1, last))) {
        ColourRows(Colouring::NextDay);
        return;
    }
    ColourRows(Colouring::NextDay);
    SetDayCommandStates();
}

void Feuille3::PreviousDay()
{
    const int day = DayShown();
    // ColourRows gives every row its colour; the rows only go black on
    // their own when the day is refused.
    if (!CheckNoDuplicate()) {
        SetRowsBlack();
        return;
    }
    if (day != 1 && !MoveTo(day - 1)) {
        ColourRows(Colouring::PreviousDay);
        return;
    }
    ColourRows(Colouring::PreviousDay);
    SetDayCommandStates();
}

void Feuille3::ChangeLeague()
{
    // What was typed on the day shown, or on the diary window beside the
    // sheet, is not dropped with the league.
    if (!SaveUnsavedEdits() || !DiarySaved())
        return;
    const int n = TeamCount();
    ReadDay(1);
    SetUsable(false);
    LeagueSession::Get().Close();
    Forms::Show(Forms::Touch(FormName::Selection));
    for (int i = n + 1; i <= kMaxTeams; ++i) {
        club_[i - 1]->show();
        score_[i - 1]->show();
    }
    if (n < kMaxTeams && n % 2 == 0)
        line6_[n / 2]->show();
    SetFormHeightTwips(this, HeightTwips(n));
}

bool Feuille3::DiarySaved()
{
    // A save the system refused while leaving the diary window leaves the
    // typed match on it; the sheet's menu is still within reach.
    auto* diary = Forms::GetLoaded<DiaryMatchPort>(FormName::DiaryMatch);
    return !diary || diary->SaveShownMatch();
}

void Feuille3::QuitProgram()
{
    const auto answer = Services::Get().Message(QStringLiteral("Souhaitez-vous réellement quitter Zorvane ? "),
                                                QStringLiteral("Quitter "), Services::Buttons::YesNo);
    // The program does not end over typed edits that could not be saved.
    if (answer == Services::Answer::Yes && SaveUnsavedEdits() && DiarySaved())
        Services::Get().Quit();
}

void Feuille3::EraseDay(Erase what)
{
    const auto answer = Services::Get().Message(QStringLiteral("Êtes-vous sûr de vouloir effacer ? ."),
                                                QStringLiteral("Confirmation ! :"), Services::Buttons::OkCancel);
    if (answer != Services::Answer::Ok)
        return;
    for (int i = 0; i < TeamCount(); ++i) {
        if (what != Erase::Scores)
            club_[i]->setCurrentIndex(-1);
        if (what != Erase::Teams)
            score_[i]->clear();
    }
    if (what == Erase::Day)
        dateText_->clear();
    WriteDay();
}

void Feuille3::SwapTeams()
{
    // Saved first, so that the buffer holds what the sheet shows.
    WriteDay();
    const auto answer = Services::Get().Message(QStringLiteral("Êtes-vous sûr de vouloir permuter ? ."),
                                                QStringLiteral("Confirmation ! :"), Services::Buttons::OkCancel);
    if (answer != Services::Answer::Ok)
        return;
    const DayRecord& b = state_.DayBuffer;
    for (int h = 1; h < TeamCount(); h += 2) {
        const int a = h + 1;
        SelectTeam(h, b.Teams(a));
        SelectTeam(a, b.Teams(h));
        score_[h - 1]->setText(ControlText(b.Scores(a)));
        score_[a - 1]->setText(ControlText(b.Scores(h)));
    }
}

void Feuille3::CopyReturnLeg()
{
    LeagueState& s = League();
    const int last = LastDay(TeamCount());
    const QString prompt = QStringLiteral("Quelle journée retour voulez-vous copier ?\r\n"
                                          "Indiquez le numéro de la journée\r\n(entre 1 et ") +
                           SignedText(last) + QLatin1Char(')');
    QString answer;
    for (;;) {
        answer = Services::Get().Input(prompt, QStringLiteral("Matche retour"));
        const DayAnswer check = CheckDayAnswer(answer, last);
        if (check == DayAnswer::Valid)
            break;
        if (check == DayAnswer::Empty)
            return;
        const QString text = check == DayAnswer::NotANumber
                                 ? QStringLiteral("Il faut taper un NOMBRE compris entre 1 et ")
                                 : QStringLiteral("Il  faut un nombre compris entre 1 et ");
        Services::Get().Message(text + SignedText(last), QStringLiteral("Attention"));
    }
    const int target = answer.toInt();
    // The day shown is what gets copied: its edits are saved first.
    if (!SaveUnsavedEdits())
        return;
    // A day that already holds pairings or scores is only replaced on a Yes.
    const DayRecord onTarget = ReadDayRecord(target).value;
    if (DayHoldsSomething(SlotsOf(onTarget, TeamCount()))) {
        const QString text = QStringLiteral("La journée ") + QString::number(target) +
                             QStringLiteral(" contient déjà des équipes ou des scores.\r\n"
                                            "Voulez-vous la remplacer par le matche retour ?");
        if (Services::Get().Message(text, QStringLiteral("Attention !"), Services::Buttons::YesNo,
                                    Services::Icon::Information) != Services::Answer::Yes)
            return;
    }
    journeeLabel_->setText(answer);
    s.CurrentDay = qint16(target);
    const DayRecord b = state_.DayBuffer;
    for (int h = 1; h < TeamCount(); h += 2) {
        const int a = h + 1;
        SelectTeam(h, b.Teams(a));
        SelectTeam(a, b.Teams(h));
        score_[h - 1]->clear();
        score_[a - 1]->clear();
    }
    dateText_->clear();
    // From here the controls show the target day: a save the system refuses
    // leaves the copy as unsaved edits of that day, never of the day copied.
    shownDay_ = target;
    savedShown_ = onTarget;
    WriteDay();
    SetDayCommandStates();
}

void Feuille3::GenerateCalendar()
{
    LeagueState& s = League();
    // What was typed on the day shown reaches the file first: the calendar
    // is drawn around the days that hold teams, and the day shown is read
    // again afterwards, so no edit is lost and none is saved over the
    // calendar later.
    if (!SaveUnsavedEdits())
        return;
    const QString title = QStringLiteral("Calendrier");
    const QString dayFile = DayFileNameOf(s.LeagueFileName);
    const ReadResult<DaySeason> read = DayFile::ReadSeason(dayFile, TeamCount());
    if (!read.readable) {
        Services::Get().Message(QStringLiteral("Impossible de lire le fichier ") + dayFile,
                                QStringLiteral("Attention !"));
        return;
    }
    const CalendarFill fill = FillCalendar(read.value, std::nullopt, ClubNames());
    if (fill.filled.isEmpty()) {
        Services::Get().Message(QStringLiteral("Toutes les journées contiennent déjà des équipes ou des scores :\r\n"
                                               "il n'y a pas de calendrier à générer."),
                                title, Services::Buttons::Ok, Services::Icon::Information);
        return;
    }
    // The kept days leave no season: nothing is asked, nothing written.
    if (!fill.refusal.isEmpty()) {
        Services::Get().Message(fill.refusal.join(QStringLiteral("\r\n")), title);
        return;
    }
    QString question = QStringLiteral("Les rencontres seront écrites dans les journées sans équipes ni scores :\r\n") +
                       DayList(fill.filled) + QStringLiteral("\r\n");
    if (!fill.kept.isEmpty())
        question +=
            QStringLiteral("Les journées qui contiennent déjà des équipes ou des scores ne changent pas :\r\n") +
            DayList(fill.kept) + QStringLiteral("\r\n");
    for (const QString& note : fill.notes)
        question += note + QStringLiteral("\r\n");
    question += QStringLiteral("Voulez-vous générer le calendrier ?");
    if (Services::Get().Message(question, title, Services::Buttons::YesNo) != Services::Answer::Yes)
        return;
    if (!DayFile::WriteDays(dayFile, fill.records)) {
        ReportWriteFailure(dayFile);
        return;
    }
    // The controls show the day as the file now holds it.
    const int day = DayShown();
    s.CurrentDay = qint16(day);
    journeeLabel_->setText(QString::number(day));
    ReadDay(day);
    ColourRows(Colouring::Activation);
    SetDayCommandStates();
    Services::Get().Message(QStringLiteral("Le calendrier a été généré dans les journées ") + DayList(fill.filled) +
                                QLatin1Char('.'),
                            title, Services::Buttons::Ok, Services::Icon::Information);
}

void Feuille3::DateDays()
{
    LeagueState& s = League();
    // As for the calendar: the day shown reaches the file first, so a date
    // typed there is kept and none is saved over the dates afterwards.
    if (!SaveUnsavedEdits())
        return;
    const QString title = QStringLiteral("Dates des journées");
    DatesDialog dialog(Services::Get().Today(), this);
    if (!Services::Get().Exec(dialog))
        return;
    const ReadRequest read = dialog.Request();
    if (!read.refusal.isEmpty()) {
        Services::Get().Message(read.refusal, title);
        return;
    }
    const QString dayFile = DayFileNameOf(s.LeagueFileName);
    const ReadResult<DaySeason> season = DayFile::ReadSeason(dayFile, TeamCount());
    if (!season.readable) {
        Services::Get().Message(QStringLiteral("Impossible de lire le fichier ") + dayFile,
                                QStringLiteral("Attention !"));
        return;
    }
    const DatesFill fill = FillDates(season.value, read.request);
    if (!fill.refusal.isEmpty()) {
        Services::Get().Message(fill.refusal, title);
        return;
    }
    if (fill.dated.isEmpty()) {
        Services::Get().Message(QStringLiteral("Toutes les journées ont déjà une date :\r\n"
                                               "il n'y a pas de date à écrire."),
                                title, Services::Buttons::Ok, Services::Icon::Information);
        return;
    }
    QString question = QStringLiteral("Les dates seront écrites dans les journées sans date :\r\n");
    for (qsizetype i = 0; i < fill.dated.size(); ++i)
        question += QStringLiteral("journée %1 : %2\r\n").arg(fill.dated.at(i)).arg(DayDateText(fill.dates.at(i)));
    if (!fill.kept.isEmpty())
        question += QStringLiteral("Les journées qui ont déjà une date ne changent pas :\r\n") + DayList(fill.kept) +
                    QStringLiteral("\r\n");
    question += QStringLiteral("Voulez-vous écrire ces dates ?");
    if (Services::Get().Message(question, title, Services::Buttons::YesNo) != Services::Answer::Yes)
        return;
    if (!DayFile::WriteDays(dayFile, fill.records)) {
        ReportWriteFailure(dayFile);
        return;
    }
    // The controls show the day as the file now holds it.
    const int day = DayShown();
    s.CurrentDay = qint16(day);
    journeeLabel_->setText(QString::number(day));
    ReadDay(day);
    ColourRows(Colouring::Activation);
    SetDayCommandStates();
    Services::Get().Message(QStringLiteral("Les dates ont été écrites dans les journées ") + DayList(fill.dated) +
                                QLatin1Char('.'),
                            title, Services::Buttons::Ok, Services::Icon::Information);
}

void Feuille3::SetLocked(bool locked)
{
    locked_ = locked;
    dateText_->setEnabled(!locked);
    for (int i = 0; i < TeamCount(); ++i) {
        club_[i]->setEnabled(!locked);
        score_[i]->setEnabled(!locked);
    }
    mnOui_->setChecked(locked);
    mnNon_->setChecked(!locked);
}

QString Feuille3::AboutText()
{
    const QStringList lines = {
        QStringLiteral(" "),
        QStringLiteral("Gestion de championnats de football ."),
        QString(),
        QString(),
        QStringLiteral("          Zorvane"),
        QStringLiteral("          Logiciel libre sous licence GNU GPL version 3"),
        QStringLiteral("          Code source livré avec le programme"),
        QStringLiteral("          (dossiers src et tests)"),
        QString(),
        QStringLiteral("Pour toute question : voir le fichier README.md du code source"),
        QString(),
        QStringLiteral("Zorvane  2026"),
    };
    return MessageLines(lines);
}

QString Feuille3::HelpText()
{
    const QStringList lines = {
        QStringLiteral("Ce programme gère des championnats de 10 ,12 ,14 ,16 et 18 équipes. "),
        QStringLiteral("Créé pour des championnats de Football, vous pouvez l'adapter pour le Rugby, "
                       "Hockey, Handball  ... "),
        QString(),
        QStringLiteral("Utilisez la touche TAB afin d'accélérer l'entrée des scores et des équipes ."),
        QStringLiteral("Ecrivez la lettre F à la place du score d'une équipe qui est forfait. "),
        QStringLiteral("Ecrivez la lettre T à la place du score d'une équipe perdant sur tapis vert. "),
        QStringLiteral("Cliquez 2 fois pour afficher la date d'aujourd'hui ."),
        QStringLiteral("Utilisez de préférence une résolution d'écran de 800 X 600 pixels"),
        QStringLiteral("surtout si vous désirez imprimer le CLASSEMENT . "),
    };
    return MessageLines(lines);
}

void Feuille3::ShowAbout()
{
    Services::Get().Message(AboutText(), QStringLiteral("Bonjour..."), Services::Buttons::Ok,
                            Services::Icon::Information);
}

void Feuille3::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("      Aide"), Services::Buttons::Ok,
                            Services::Icon::Information);
}
