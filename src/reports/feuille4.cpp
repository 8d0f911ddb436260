/*
 * Builds and fills the league standings window: a table of up to kMaxTeams rows of a rank and 11
 * cells, and a side panel with the shown day's date, number, team names and scores. The
 * constructor must build the central widget before BuildTable, BuildPanel and BuildMenus, which
 * all place their labels on it. Present reads the season from the league's day file, turns it into
 * the standings report, sets each row's look, hides surplus rows, shows the window and only then
 * writes the texts. Once filled_ is set, OnActivated marks the user's own club. Closing from the
 * frame is ignored, and Retour goes back to the sheet form.
 */
#include "reports/feuille4.h"
#include "store/ui/formnames.h"

#include "reports/season.h"
#include "reports/seasonreports.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/palette.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/services.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

// Table row r has its top at kRowTop + (r - 1) * kRowStep, so row 10 starts at 68 + 9 * 20 = 248
// and its 19-pixel cells end at 266.
constexpr int kRowTop = 68;
constexpr int kRowStep = 20;    // 300 twips
// The panel starts right of the table, whose last column ends at 530 + 38 = 568.
constexpr int kPanelLeft = 604; // 9060 twips
// Panel slot i (0-based) has its top at kSlotTop + i * kSlotStep, so slot 2 is at 126.
constexpr int kSlotTop = 90;
constexpr int kSlotStep = 18;
// PanelFrameTwips multiplies its units by this value to get twips.
constexpr double kVerticalUnit = 445.0108; // twips

// Where the standings' window columns stand, in their order; headings,
// values and colours come from the standings report.
struct Place {
    int x;
    int width;
};

// Entry c places the same column as WindowColumns().at(c), kColumns[c] and cells_[r][c]. Headings
// inside the band, which starts at x = 28, are shifted by 28.
const Place kLayout[11] = {
    {30, 160}, {192, 36}, {230, 32}, {264, 32}, {298, 32}, {332, 32},
    {366, 38}, {406, 38}, {446, 42}, {490, 38}, {530, 38},
};

// The filter runs once, on the first call. The assertion ties the count of window columns to the
// 11 entries of kLayout and kColumns.
const QList<Column>& WindowColumns()
{
    static const QList<Column> columns = [] {
        QList<Column> shown;
        for (const Column& c : StandingsColumns())
            if (c.outputs.testFlag(Output::Window))
                shown.append(c);
        Q_ASSERT(shown.size() == 11);
        return shown;
    }();
    return columns;
}

} // namespace

// Object-name stems of the cells. Indexed appends the row number, so row 3's points cell gets the
// stem "pointe".
const std::array<const char*, 11> Feuille4::kColumns = {"equipe", "pointe", "joue", "gagne", "nul", "perdu",
                                                        "pour",   "contre", "diff", "dom",   "ext"};

Feuille4::Feuille4(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::Standings);
    setWindowTitle(QStringLiteral("Classement du championnat"));
    MakeToolWindow(this);
    setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("standingsArea"));
    SetBackColour(central, Qt::white);
    setCentralWidget(central);
    BuildTable();
    BuildPanel();
    BuildMenus();
    // The window starts at 8715 by 6810 twips. Present then sets the height to fit the team count.
    SetFormSizeTwips(this, 8715, 6810);
    CentreForm(this);
    HideWhenLeagueLeft(this);
}

// The separator lines go in the 1-pixel gap after rows 10, 12, 14, 16 and 18. For row 10 that is y
// = 68 + 10 * 20 - 1 = 267, between row 10's last pixel (266) and row 11's top (268). lower()
// keeps each line beneath the cells.
void Feuille4::BuildTable()
{
    QWidget* area = centralWidget();
    const QFont titleFont = UiFont(QStringLiteral("MS Sans Serif"), 13.5, true);
    label4_ = new QLabel(area);
    label4_->setObjectName(QStringLiteral("Label4"));
    label4_->setFont(titleFont);
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setGeometry(0, 0, 581, 22);
    label5_ = new QLabel(area);
    label5_->setObjectName(QStringLiteral("Label5"));
    label5_->setFont(titleFont);
    label5_->setAlignment(Qt::AlignCenter);
    label5_->setGeometry(0, 22, 581, 20);

    auto* band = new QFrame(area);
    band->setObjectName(QStringLiteral("Shape1"));
    SetBackColour(band, kPanelGrey);
    band->setGeometry(28, 44, 542, 22);
    const QFont headingFont = UiFont(QStringLiteral("Arial"), 11.25, true);
    for (int c = 0; c < 11; ++c) {
        auto* heading = new QLabel(WindowColumns().at(c).heading, band);
        heading->setFont(headingFont);
        heading->setAlignment(Qt::AlignCenter);
        heading->setGeometry(kLayout[c].x - 28, 1, kLayout[c].width, 20);
    }

    const QFont cellFont = UiFont(QStringLiteral("Arial"), 12, false);
    const QFont clubFont = UiFont(QStringLiteral("Arial"), 11.25, false);
    for (int r = 1; r <= kMaxTeams; ++r) {
        const int y = kRowTop + (r - 1) * kRowStep;
        auto* rank = new QLabel(QString::number(r), area);
        rank->setObjectName(Indexed(QStringLiteral("Label2"), r));
        rank->setFont(UiFont(QStringLiteral("Arial"), 9.75, true));
        rank->setAlignment(Qt::AlignCenter);
        rank->setGeometry(4, y, 24, 19);
        rank_[r - 1] = rank;
        for (int c = 0; c < 11; ++c) {
            auto* cell = new QLabel(area);
            cell->setObjectName(Indexed(QString::fromLatin1(kColumns[c]), r));
            cell->setFont(c == 0 ? clubFont : cellFont);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFrameShape(QFrame::Box);
            cell->setGeometry(kLayout[c].x, y, kLayout[c].width, 19);
            cells_[r - 1][c] = cell;
        }
    }
    // The window's own look of the leader's row.
    for (QLabel* cell : cells_[0])
        SetBold(cell, true);
    SetTextColour(rank_[0], PaletteColour(kLightBlue));

    const int under[5] = {10, 12, 14, 16, 18};
    for (int i = 0; i < 5; ++i) {
        auto* line = new QFrame(area);
        line->setObjectName(QStringLiteral("Line%1").arg(i + 1));
        SetBackColour(line, PaletteColour(kLightGrey));
        line->setGeometry(4, kRowTop + under[i] * kRowStep - 1, 566, 1);
        line->lower();
    }
}

// Each score frame spans two slots, one frame per pairing of teams. Frame k starts at slot 2k - 2,
// so frame 1 spans y 89 to 125 and frame 9 covers slots 16 and 17. frameIndex supplies each
// frame's object-name suffix.
void Feuille4::BuildPanel()
{
    QWidget* area = centralWidget();
    dateMatche_ = new QLabel(area);
    dateMatche_->setObjectName(QStringLiteral("Datematche"));
    dateMatche_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 18, false));
    dateMatche_->setAlignment(Qt::AlignCenter);
    dateMatche_->setGeometry(kPanelLeft, 0, 160, 28);
    auto* caption = new QLabel(QStringLiteral("Journée N°"), area);
    caption->setObjectName(QStringLiteral("Label6"));
    caption->setFont(UiFont(QStringLiteral("Arial"), 12, true));
    caption->setGeometry(kPanelLeft, 44, 90, 24);
    journee_ = new QLabel(area);
    journee_->setObjectName(QStringLiteral("journee"));
    journee_->setFont(UiFont(QStringLiteral("Arial"), 48, true));
    SetTextColour(journee_, PaletteColour(kLightRed));
    journee_->setGeometry(kPanelLeft + 88, 26, 76, 60);

    shape2_ = new QFrame(area);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setFrameShape(QFrame::Box);
    shape2_->setLineWidth(3);
    // The frame is first sized for kMaxTeams; Present resizes it for the actual count.
    shape2_->setGeometry(kPanelLeft, kSlotTop - 6, 160, Px(PanelFrameTwips(kMaxTeams)));

    const int frameIndex[9] = {0, 1, 2, 3, 4, 12, 14, 16, 18};
    for (int k = 1; k <= 9; ++k) {
        auto* frame = new QFrame(area);
        frame->setObjectName(Indexed(QStringLiteral("Shape3"), frameIndex[k - 1]));
        frame->setFrameShape(QFrame::Box);
        frame->setGeometry(kPanelLeft + 122, kSlotTop + (2 * k - 2) * kSlotStep - 1, 32, 2 * kSlotStep);
        scoreFrames_[k - 1] = frame;
    }
    for (int i = 0; i < kMaxTeams; ++i) {
        const int y = kSlotTop + i * kSlotStep;
        auto* name = new QLabel(area);
        name->setObjectName(Indexed(QStringLiteral("Label7"), i));
        name->setFrameShape(QFrame::Box);
        name->setAlignment(Qt::AlignCenter);
        SetBackColour(name, kPanelGrey);
        name->setGeometry(kPanelLeft + 6, y, 112, 17);
        panelNames_[i] = name;
        auto* score = new QLabel(area);
        score->setObjectName(Indexed(QStringLiteral("Label8"), i));
        score->setFont(UiFont(QStringLiteral("MS Sans Serif"), 12, true));
        score->setAlignment(Qt::AlignCenter);
        score->setGeometry(kPanelLeft + 124, y, 28, 17);
        panelScores_[i] = score;
    }
}

void Feuille4::BuildMenus()
{
    QAction* retour = menuBar()->addAction(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("mnquitter"));
    connect(retour, &QAction::triggered, this, &Feuille4::Retour);
    QMenu* imprime = menuBar()->addMenu(QStringLiteral("&Imprimer"));
    imprime->setObjectName(QStringLiteral("mnimprime"));
    QAction* claJ = imprime->addAction(QStringLiteral("Le classement et la journée"));
    claJ->setObjectName(QStringLiteral("mnClaJ"));
    connect(claJ, &QAction::triggered, this, &Feuille4::PrintStandingsAndDay);
    QAction* clas = imprime->addAction(QStringLiteral("Le classement seulement"));
    clas->setObjectName(QStringLiteral("mnClass"));
    connect(clas, &QAction::triggered, this, &Feuille4::PrintStandingsOnly);
    QAction* aide = menuBar()->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("mnaide"));
    connect(aide, &QAction::triggered, this, &Feuille4::ShowHelp);
}

// The division by 2 is integer division, so the frame shrinks only per whole pair of missing
// teams. With teamCount = kMaxTeams the units are 11.224, giving int(4994.80 + 0.5) = 4995 twips.
// With kMaxTeams - 4 they are 11.224 - 2 * 1.213 = 8.798, giving 3915 twips. kMaxTeams - 1 gives
// the same as kMaxTeams.
int Feuille4::PanelFrameTwips(int teamCount)
{
    const double units = 11.224 - (kMaxTeams - teamCount) / 2 * 1.213;
    return int(units * kVerticalUnit + 0.5);
}

// 310 twips per team plus 1720 for titles, headings and menu; 10 teams give 4820.
int Feuille4::HeightTwips(int teamCount)
{
    return teamCount * 310 + 1720;
}

// row is 1-based, like the rank shown in the table.
void Feuille4::SetRowVisible(int row, bool visible)
{
    rank_[row - 1]->setVisible(visible);
    for (QLabel* cell : cells_[row - 1])
        cell->setVisible(visible);
}

// When the day file cannot be read, a message is shown and the window, its texts and filled_ stay
// as they were.
void Feuille4::Present(const ShownDay& shown)
{
    const int standingsDay = shown.day;
    const LeagueState& s = League();
    const QString dayFile = DayFileNameOf(s.LeagueFileName);
    const ReadResult<Season> read = ComputeSeason(s.Record, s.Clubs, dayFile);
    if (!read.readable) {
        Services::Get().Message(QStringLiteral("Impossible de lire le fichier ") + dayFile,
                                QStringLiteral("Attention !"));
        return;
    }
    const Season& season = read.value;
    const int n = season.TeamCount();
    const Report report = StandingsReport(season);
    // While filled_ is false, an activation during Forms::Show below does nothing, so the own-club
    // marking never sees texts from the previous call.
    filled_ = false;

    standingsDay_ = standingsDay;
    SetTextIfChanged(journee_, SignedText(standingsDay));
    // Each row gets its look once: the leader in light blue, the relegation
    // zone in light red and bold, the others black; only what differs from
    // the last time is actually set.
    for (int r = 1; r <= n; ++r) {
        // report.rows is indexed with r - 1, so the report must hold at least n rows.
        const QStringList& marks = report.rows.at(r - 1).marks;
        const bool leader = marks.contains(QStringLiteral("premier"));
        const bool relegated = marks.contains(QStringLiteral("relegue"));
        // A relegated team gets light red even when it is also marked as leader.
        const QColor text = PaletteColour(relegated ? kLightRed : (leader ? kLightBlue : kBlack));
        for (int c = 0; c < 11; ++c) {
            QLabel* cell = cells_[r - 1][c];
            SetBackColour(cell, PaletteColour(WindowColumns().at(c).highlighted ? kYellow : kWhite));
            SetTextColour(cell, text);
            SetBold(cell, leader || relegated);
        }
        SetTextColour(rank_[r - 1], text);
        SetBold(rank_[r - 1], true);
    }

    // Rows past n are hidden here; Retour makes them all visible again before hiding the window.
    for (int r = 1; r <= kMaxTeams; ++r)
        SetRowVisible(r, r <= n);
    SetFormHeightTwips(this, HeightTwips(n));

    SetTextIfChanged(label4_, season.title);
    SetTextIfChanged(label5_, season.division);

    SetTextIfChanged(dateMatche_, shown.date);
    for (int i = 1; i <= kMaxTeams; ++i) {
        QLabel* name = panelNames_[i - 1];
        QLabel* score = panelScores_[i - 1];
        if (i <= n) {
            SetTextIfChanged(name, UpperAnsi(shown.teamNames(i).trimmed()));
            SetTextIfChanged(score, shown.scores(i));
            SetBackColour(name, kPanelGrey);
        }
        name->setVisible(i <= n);
        score->setVisible(i <= n);
    }
    // Only complete pairings get a frame: with n = 11 teams, n / 2 = 5 frames are shown.
    for (int k = 1; k <= 9; ++k)
        scoreFrames_[k - 1]->setVisible(k <= n / 2);
    shape2_->setFixedHeight(Px(PanelFrameTwips(n)));
    // The twips height is also kept as a property, beside the pixel height Px gives.
    shape2_->setProperty("twipsHeight", PanelFrameTwips(n));

    Forms::Show(this);

    for (int r = 1; r <= n; ++r) {
        const QStringList cells = report.CellsIn(r - 1, Output::Window);
        for (int c = 0; c < 11; ++c)
            SetTextIfChanged(cells_[r - 1][c], cells.at(c));
    }
    filled_ = true;
    // When the window is already active, the own-club marking is applied here right after filling.
    if (isActiveWindow())
        OnActivated();
}

// The own club is team 1 in the league record. Its name is trimmed and passed through UpperAnsi,
// then compared with each row's club cell and panel name. The row count comes from the record's
// TeamCount clamped to 0..kMaxTeams, not from the season. A matching row turns bold black on light
// grey, and a matching panel name gets a white background. Both stay that way until Present sets
// every row's look again.
void Feuille4::OnActivated()
{
    if (!filled_)
        return;
    const LeagueState& s = League();
    const QString own = UpperAnsi(s.Record.Names(1).trimmed());
    journee_->setText(SignedText(standingsDay_));
    const int n = qBound(0, int(s.Record.TeamCount), int(kMaxTeams));
    for (int r = 1; r <= n; ++r) {
        if (UpperAnsi(cells_[r - 1][0]->text().trimmed()) == own) {
            for (QLabel* cell : cells_[r - 1]) {
                SetBold(cell, true);
                SetBackColour(cell, PaletteColour(kLightGrey));
                SetTextColour(cell, PaletteColour(kBlack));
            }
        }
        if (UpperAnsi(panelNames_[r - 1]->text().trimmed()) == own)
            SetBackColour(panelNames_[r - 1], PaletteColour(kWhite));
    }
}

// Ignoring the event keeps the window from closing from its frame; the only way out is Retour.
void Feuille4::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Every row is shown again so that the next Present starts from a full table.
void Feuille4::Retour()
{
    for (int r = 1; r <= kMaxTeams; ++r)
        SetRowVisible(r, true);
    hide();
    Forms::Show(Forms::Touch(FormName::Sheet));
}

QString Feuille4::HelpText()
{
    const QStringList lines = {
        QStringLiteral(" Important !"),
        QString(),
        QStringLiteral("En cliquant sur IMPRIMER vous allez imprimer le classement (évidement !)  "),
        QStringLiteral("mais aussi les résultats de la journée affichée en dernier sur la fenêtre"),
        QStringLiteral("précédente. Vérifiez donc ,en faisant RETOUR dans le menu ,que la journée "),
        QStringLiteral("que vous voulez imprimer avec le classement est visible sur la fenêtre "),
        QStringLiteral("JOURNEE DE CHAMPIONNAT."),
        QString(),
        QStringLiteral(" "),
    };
    return MessageLines(lines);
}

void Feuille4::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Attention  "), Services::Buttons::Ok,
                            Services::Icon::Information);
}

// Before grabbing, the central widget is resized to the window's full width and its height minus
// the menu bar. A failed print only shows a message.
void Feuille4::PrintClientArea()
{
    // The client area at the window's present size, without the menu bar.
    QWidget* area = centralWidget();
    area->setGeometry(0, menuBar()->height(), width(), height() - menuBar()->height());
    if (!Services::Get().PrintImage(area->grab().toImage()))
        Services::Get().Message(QStringLiteral("Impossible d'imprimer !"), QString());
}

void Feuille4::PrintStandingsOnly()
{
    CentreForm(this);
    PrintClientArea();
}

// The window is widened to 11505 twips so the day panel lies inside the grabbed area, then set
// back to 8775 twips and centred again.
void Feuille4::PrintStandingsAndDay()
{
    SetFormWidthTwips(this, 11505);
    CentreForm(this);
    PrintClientArea();
    SetFormWidthTwips(this, 8775);
    CentreForm(this);
}
