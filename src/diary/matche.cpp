/*
 * The diary's match window: it lays out the fields of one match and moves one diary record at a
 * time between those fields and the diary file. Shown() gathers the controls into a MatchShown,
 * and Show() puts one back, touching only the controls whose value differs. WriteShown turns shown
 * values plus the record buffer into a record and writes it; ReadDiaryMatch reads a record into
 * the controls. typing_ holds the file and match number the controls belong to. Saves go only
 * there, and it is reset whenever the controls stop holding a typed match: on a hide by the
 * program, on a league change, or after a walk. Every report first saves the shown match, hides
 * the window, reads the diary's head and hands the counts to another window, then ApplyWalkEnd
 * puts the walk's last record in the controls.
 */
#include "diary/matche.h"

#include "diary/diaryboxes.h"
#include "store/ansi.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/matchdays.h"
#include "store/palette.h"
#include "store/texts.h"
#include "store/ui/datebox.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Layout of the client area, in pixels.
constexpr int kRowsTop = 196;
// Each player row sits 21 pixels below the one above it. Row i of a column is at kRowsTop + (i %
// 10) * 21, so the tenth row of a column is at 196 + 9 * 21 = 385.
constexpr int kRowStep = 21;
// Rows 0 to 9 go in the left half and later rows in the right one, as i / kRowsPerColumn picks the
// entry of kColumnX.
constexpr int kRowsPerColumn = 10;
// The left edges of the two halves. Every heading, box and tick of a row is placed relative to one
// of these.
constexpr int kColumnX[2] = {8, 280};
// Shared by the row name labels, the "Joueur" heading and the own-goals label, so that the three
// line up.
constexpr int kNameWidth = 118;
// The left edge of the command column. The frame of the league sheet, cards and injured sits 6
// pixels left of it.
constexpr int kButtonsX = 560;

// The colour of both score boxes' digits.
const QColor kScoreOrange{255, 128, 0};

// The accented literals are UTF-8 in the source; each one goes through this helper to become a
// QString.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A bold 8.25 label at a fixed rectangle. No object name is given; callers set one only where the
// label is looked up.
QLabel* Caption(QWidget* parent, const QString& text, const QRect& at)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    label->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return label;
}

// Index -1 leaves no entry chosen, so a new form shows blank lists until the user picks an entry.
QComboBox* List(QWidget* parent, const QString& name, const QStringList& entries, const QRect& at)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    box->setCurrentIndex(-1);
    box->setGeometry(at);
    return box;
}

// Show() uses this helper and the two below it, so a control whose value already matches is left
// as it is.
void SetText(QLineEdit* box, const QString& text)
{
    if (box->text() != text)
        box->setText(text);
}

// Same rule for lists: the index is set only when it differs.
void Select(QComboBox* box, int index)
{
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

// Same rule for ticks: the box is checked or unchecked only when its state differs.
void Tick(QCheckBox* box, bool ticked)
{
    if (box->isChecked() != ticked)
        box->setChecked(ticked);
}

} // namespace

// A function-local static, created on the first call and shared by every caller. It holds the
// record buffer, the current match number and the match to start at.
DiaryState& Diary()
{
    static DiaryState state;
    return state;
}

// Builds the controls, then the menus, then sizes the window before centring it, so that the
// centring uses the final size.
Matche::Matche(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::DiaryMatch);
    setWindowTitle(QStringLiteral("Description du matche"));
    MakeToolWindow(this);
    BuildControls();
    BuildMenus();
    SetFormSizeTwips(this, 10500, 7350);
    CentreForm(this);
    LeagueSession& session = LeagueSession::Get();
    // Closing a league and opening one both clear the form and drop the report windows, through
    // OnLeagueChanged.
    connect(&session, &LeagueSession::Closed, this, &Matche::OnLeagueChanged);
    connect(&session, &LeagueSession::Opened, this, &Matche::OnLeagueChanged);
}

void Matche::BuildControls()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("matchArea"));
    setCentralWidget(area);
    const QFont font = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    auto* numero = Caption(area, QStringLiteral("N°"), QRect(8, 14, 24, 20));
    numero->setObjectName(QStringLiteral("Numero"));
    // Starts at "1". Reads and walks later replace it with the match number behind a space, such
    // as " 12".
    numeros_ = new QLabel(QStringLiteral("1"), area);
    numeros_->setObjectName(QStringLiteral("numeros"));
    numeros_->setFont(UiFont(QStringLiteral("Arial"), 20, true));
    SetTextColour(numeros_, PaletteColour(kLightRed));
    numeros_->setGeometry(32, 4, 70, 36);

    Caption(area, QStringLiteral("Matche"), QRect(110, 0, 100, 16));
    // The chosen index of each list is what Shown() stores, so the order of entries in DiaryLists
    // matters to the stored records.
    typeDeMatch_ = List(area, QStringLiteral("typeDeMatch"), DiaryLists::Kinds, QRect(110, 16, 110, 22));
    Caption(area, Text("Résultat"), QRect(228, 0, 60, 16));
    resulta_ = List(area, QStringLiteral("resulta"), DiaryLists::Results, QRect(228, 16, 48, 22));
    resulta_->setToolTip(Text("résultat du matche"));
    Caption(area, QStringLiteral("Date"), QRect(290, 0, 90, 16));
    // The date box; its tip offers today's date on a double click.
    dater_ = new DateBox(area);
    dater_->setObjectName(QStringLiteral("dater"));
    dater_->setFont(font);
    dater_->setToolTip(Text("Double clique pour inscrire la date d'aujourd'hui"));
    dater_->setGeometry(290, 16, 96, 22);

    // The two teams and the score.
    const char* teamTips[2] = {"Nom de l'équipe qui a reçu", "Nom de l'équipe qui s'est déplacée"};
    // The home team is at index 0 and the away team at index 1, with their score boxes between the
    // two names.
    const int teamX[2] = {8, 282};
    const int scoreX[2] = {172, 226};
    const QFont scoreFont = UiFont(QStringLiteral("Arial"), 18, true);
    for (int i = 0; i < 2; ++i) {
        // Typing in either team name enables the next-match commands at once, before anything is
        // saved.
        equipeA_[i] = new TeamNameBox(area);
        equipeA_[i]->setObjectName(Indexed(QStringLiteral("equipeA"), i));
        equipeA_[i]->setFont(UiFont(QStringLiteral("MS Sans Serif"), 9.75, true));
        equipeA_[i]->setToolTip(Text(teamTips[i]));
        equipeA_[i]->setGeometry(teamX[i], 64, 156, 26);
        connect(equipeA_[i], &TeamNameBox::NameTyped, this, [this] { SetNextEnabled(true); });
        Caption(area, QStringLiteral("Score"), QRect(scoreX[i], 44, 44, 16));
        // Digit-only score boxes, held to kScoreBoxLength characters.
        scoreA_[i] = new DigitBox(kScoreBoxLength, area);
        scoreA_[i]->setObjectName(Indexed(QStringLiteral("scoreA"), i));
        scoreA_[i]->setFont(scoreFont);
        scoreA_[i]->setAlignment(Qt::AlignCenter);
        SetTextColour(scoreA_[i], kScoreOrange);
        scoreA_[i]->setGeometry(scoreX[i], 60, 44, 34);
    }

    Caption(area, QStringLiteral("Ambiance"), QRect(448, 44, 90, 16));
    ambiance_ = List(area, QStringLiteral("ambiance"), DiaryLists::Atmospheres, QRect(448, 60, 90, 22));
    ambiance_->setToolTip(QStringLiteral("1 sympa - 3 horreur!"));
    Caption(area, QStringLiteral("Terrain"), QRect(448, 86, 90, 16));
    terrain_ = List(area, QStringLiteral("Terrain"), DiaryLists::Pitches, QRect(448, 102, 100, 22));
    Caption(area, QStringLiteral("Climat"), QRect(448, 128, 90, 16));
    climat_ = List(area, QStringLiteral("Climat"), DiaryLists::Weathers, QRect(448, 144, 100, 22));

    Caption(area, QStringLiteral("Commentaires"), QRect(8, 100, 120, 16));
    // The comment box is held to kCommentBoxLength characters.
    commentaires_ = new CommentBox(kCommentBoxLength, area);
    commentaires_->setObjectName(QStringLiteral("commentaires"));
    commentaires_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    commentaires_->setGeometry(8, 116, 430, 54);

    // Column headings over both halves of the player rows.
    const struct {
        const char* text;
        int x, w;
        int colour;
        const char* tip;
    } headings[] = {{"Joueur", 0, kNameWidth, -1, nullptr},
                    {"But", 122, 24, -1, nullptr},
                    {"J", 152, 20, kLightGreen, "Coche si le joueur a joué"},
                    {"CJ", 176, 20, kYellow, "Coche si le joueur a reçu un carton jaune"},
                    {"CR", 200, 20, kLightRed, "Coche si le joueur a reçu un carton rouge"},
                    {"Bl", 224, 20, kLightBlue, "Coche si le joueur a été blessé"}};
    // Twelve heading labels in all: six over each half of the rows.
    for (int column = 0; column < 2; ++column) {
        for (int h = 0; h < 6; ++h) {
            QLabel* heading = Caption(area, Text(headings[h].text),
                                      QRect(kColumnX[column] + headings[h].x, kRowsTop - 20, headings[h].w, 17));
            heading->setAlignment(Qt::AlignCenter);
            // The right half repeats the headings of the left one.
            heading->setObjectName(column == 0 ? Indexed(QStringLiteral("Label8"), h) : QString());
            // A colour of -1 leaves "Joueur" and "But" on the window's background. The tick
            // headings get their palette colour as a filled background.
            if (headings[h].colour >= 0) {
                heading->setAutoFillBackground(true);
                SetBackColour(heading, PaletteColour(headings[h].colour));
            }
            if (headings[h].tip)
                heading->setToolTip(Text(headings[h].tip));
        }
    }

    const QString nameTip = Text("Double clique pour afficher le bilan de ce joueur.");
    const QColor grey = PaletteColour(kLightGrey);
    // One row per roster slot: a name label, a goals box and four ticks.
    for (int i = 0; i < kRosterSize; ++i) {
        // For example, slot 13 lands in the right half at x 280, on row 3 at y 196 + 3 * 21 = 259.
        const int x = kColumnX[i / kRowsPerColumn];
        const int y = kRowsTop + (i % kRowsPerColumn) * kRowStep;
        auto* name = new NameLabel(area);
        name->setObjectName(Indexed(QStringLiteral("Label7"), i));
        name->setFont(font);
        name->setFrameShape(QFrame::Box);
        name->setAlignment(Qt::AlignCenter);
        name->setToolTip(nameTip);
        name->setGeometry(x, y, kNameWidth, 19);
        // Only the first row's name label is filled grey, like the own-goals label below the rows.
        if (i == 0) {
            name->setAutoFillBackground(true);
            SetBackColour(name, grey);
        }
        // The name labels are named Label7 followed by the slot index; the own-goals label
        // continues that numbering at kRosterSize.
        label7_[i] = name;
        butsA_[i] = new DigitBox(kGoalsBoxLength, area);
        butsA_[i]->setObjectName(Indexed(QStringLiteral("butsA"), i));
        butsA_[i]->setFont(font);
        butsA_[i]->setAlignment(Qt::AlignCenter);
        butsA_[i]->setGeometry(x + 124, y, 22, 19);
        // Each entry points at one of the four tick arrays and fills it at slot i, offset dx from
        // the row's left edge.
        const struct {
            std::array<QCheckBox*, kRosterSize>* boxes;
            const char* name;
            int dx;
        } ticks[] = {{&check1_, "Check1", 154}, {&cj_, "Cj", 178}, {&cr_, "cr", 202}, {&bl_, "bl", 226}};
        for (const auto& t : ticks) {
            auto* box = new QCheckBox(area);
            box->setObjectName(Indexed(QString::fromLatin1(t.name), i));
            box->setGeometry(x + t.dx, y, 18, 19);
            (*t.boxes)[i] = box;
        }
    }
    // Only the first row's goals and played boxes, and the first two rows' card and injury boxes,
    // carry tips.
    butsA_[0]->setToolTip(Text("Nombre de buts marqués par le joueur"));
    check1_[0]->setToolTip(Text("Cochez si le joueur a joué ce matche."));
    cj_[0]->setToolTip(Text("Cochez cette case si le joueur a reçu un carton jaune"));
    cj_[1]->setToolTip(Text("Cochez si le joueur a été averti"));
    cr_[0]->setToolTip(Text("Cochez cette case si le joueur a reçu un carton rouge"));
    cr_[1]->setToolTip(Text("Cochez si le joueur a été expulsé"));
    bl_[0]->setToolTip(Text("Cochez cette case si le joueur a été blessé"));
    bl_[1]->setToolTip(Text("Cochez si le joueur a été blessé"));

    // The own-goals row sits 8 pixels below the tenth row: 196 + 10 * 21 + 8 = 414.
    const int ownGoalsY = kRowsTop + kRowsPerColumn * kRowStep + 8;
    auto* ownGoalsLabel = new NameLabel(QStringLiteral("Contre son camp"), area);
    ownGoalsLabel->setObjectName(Indexed(QStringLiteral("Label7"), kRosterSize));
    ownGoalsLabel->setFont(font);
    ownGoalsLabel->setFrameShape(QFrame::Box);
    ownGoalsLabel->setAlignment(Qt::AlignCenter);
    ownGoalsLabel->setAutoFillBackground(true);
    SetBackColour(ownGoalsLabel, grey);
    ownGoalsLabel->setGeometry(kColumnX[0], ownGoalsY, kNameWidth, 19);
    // Unlike the players' goals, own goals take free text, up to kOwnGoalsBoxLength characters.
    butcsc_ = new FreeTextBox(kOwnGoalsBoxLength, area);
    butcsc_->setObjectName(QStringLiteral("butcsc"));
    butcsc_->setFont(font);
    butcsc_->setAlignment(Qt::AlignCenter);
    butcsc_->setGeometry(kColumnX[0] + 124, ownGoalsY, 22, 19);

    // Commands down the right side.
    command1_ = new QPushButton(area);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setIcon(ArrowPicture(24, true));
    command1_->setIconSize(QSize(24, 24));
    command1_->setToolTip(Text("Matche précédent"));
    command1_->setGeometry(kButtonsX, 4, 56, 34);
    // Disabled at first, like its menu entry; ReadDiaryMatch enables it for any match beyond the
    // first.
    command1_->setEnabled(false);
    command2_ = new QPushButton(area);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setIcon(ArrowPicture(24, false));
    command2_->setIconSize(QSize(24, 24));
    command2_->setToolTip(QStringLiteral("Matche suivant"));
    command2_->setGeometry(kButtonsX + 60, 4, 56, 34);
    // The buttons and the F11 and F12 menu entries lead to the same two moves.
    connect(command1_, &QPushButton::clicked, this, &Matche::PreviousMatch);
    connect(command2_, &QPushButton::clicked, this, &Matche::NextMatch);

    // The list and balance-sheet buttons; they open their windows once the
    // diary's reports are there.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        QRect at;
    } buttons[] = {{"ListeBT(1)", "&Liste", "Liste de tous les matches", QRect(kButtonsX, 48, 116, 26)},
                   {"ButeursBT(0)", "Bu&teurs", nullptr, QRect(kButtonsX, 78, 116, 26)},
                   {"JouéBT(0)", "&Joués", "Nombre de matches joués par chaque joueur", QRect(kButtonsX, 108, 116, 26)},
                   {"BilanBT", " B&ilan", "Bilan général tous les matches confondus", QRect(kButtonsX, 148, 116, 26)},
                   {"btcoupe", "Coupe", "Bilan en coupe", QRect(kButtonsX, 208, 116, 24)},
                   {"Btamical", "Amical", "Bilan matches amicaux", QRect(kButtonsX, 236, 116, 24)}};
    // These buttons get no member pointer. The connections below find them by object name, so each
    // name here must match the name used there exactly.
    for (const auto& b : buttons) {
        auto* button = new QPushButton(Text(b.caption), area);
        button->setObjectName(Text(b.name));
        if (b.tip)
            button->setToolTip(Text(b.tip));
        button->setGeometry(b.at);
    }
    // The frame of the league balance sheet, the cards and the injured.
    auto* frame = new QGroupBox(area);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(kButtonsX - 6, 176, 128, 204);
    auto* league = new QPushButton(QStringLiteral("Championnat"), frame);
    // The sheets table below looks this button up as "BTchampionnat(0)", so the name Indexed
    // builds here must read that way.
    league->setObjectName(Indexed(QStringLiteral("BTchampionnat"), 0));
    league->setToolTip(QStringLiteral("Bilan en championnat"));
    league->setGeometry(6, 4, 116, 24);
    const struct {
        const char* name;
        const char* caption;
        const char* pictureTip;
        QColor colour;
        int y;
    } cards[] = {{"cartonJ(0)", "Jaunes", "Joueurs avertis", QColor(255, 255, 0), 92},
                 {"cartonR(1)", "Rouges", "Joueurs expulsés", QColor(255, 0, 0), 124}};
    // Each card button has a card picture at its left, drawn in the card's colour.
    for (int c = 0; c < 2; ++c) {
        auto* button = new QPushButton(Text(cards[c].caption), frame);
        button->setObjectName(Text(cards[c].name));
        button->setGeometry(36, cards[c].y, 86, 26);
        auto* picture = new QLabel(frame);
        picture->setObjectName(Indexed(QStringLiteral("Image"), c + 1));
        picture->setPixmap(CardPicture(26, 26, cards[c].colour));
        picture->setToolTip(Text(cards[c].pictureTip));
        picture->setGeometry(6, cards[c].y, 26, 26);
    }
    // Looked up as "Command3" by the lists table below.
    auto* injured = new QPushButton(Text("&Blessés"), frame);
    injured->setObjectName(QStringLiteral("Command3"));
    injured->setToolTip(Text("Joueurs blessés"));
    injured->setGeometry(6, 160, 116, 26);

    retourBT_ = new QPushButton(QStringLiteral("&Retour"), area);
    retourBT_->setObjectName(QStringLiteral("RetourBT"));
    retourBT_->setGeometry(kButtonsX, 400, 116, 30);
    // The default button is also what keyPressEvent clicks when Enter reaches a control that is
    // not a button.
    retourBT_->setDefault(true);
    connect(retourBT_, &QPushButton::clicked, this, &Matche::Retour);

    // The reports.
    auto button = [this](const char* name) { return findChild<QPushButton*>(Text(name)); };
    // The button lists with each score beside its team; the F9 menu entry lists with the scores
    // after the teams.
    connect(button("ListeBT(1)"), &QPushButton::clicked, this,
            [this] { ShowMatchList(MatchLineLayout::ScoresBesideTeams); });
    const struct {
        const char* name;
        PlayerListKind kind;
    } lists[] = {{"JouéBT(0)", PlayerListKind::Appearances},
                 {"ButeursBT(0)", PlayerListKind::Goals},
                 {"Command3", PlayerListKind::Injuries},
                 {"cartonJ(0)", PlayerListKind::YellowCards},
                 {"cartonR(1)", PlayerListKind::RedCards}};
    // The kind is copied into a local so that each lambda captures its own value.
    for (const auto& l : lists) {
        const PlayerListKind kind = l.kind;
        // Buttons always pass false for byMenu. ShowPlayerList only uses that flag for the two
        // card lists.
        connect(button(l.name), &QPushButton::clicked, this, [this, kind] { ShowPlayerList(kind, false); });
    }
    const struct {
        const char* name;
        BalanceVariant variant;
    } sheets[] = {{"BilanBT", BalanceVariant::General},
                  {"BTchampionnat(0)", BalanceVariant::League},
                  {"btcoupe", BalanceVariant::Cup},
                  {"Btamical", BalanceVariant::Friendly}};
    // Every sheet opened by a button or a menu uses slot 0.
    for (const auto& b : sheets) {
        const BalanceVariant variant = b.variant;
        connect(button(b.name), &QPushButton::clicked, this, [this, variant] { ShowBalanceSheet(variant, 0); });
    }
    // A double click on a named row opens that player's balance sheet with the row's slot. A blank
    // label does nothing.
    for (int i = 0; i < kRosterSize; ++i)
        connect(label7_[i], &NameLabel::DoubleClicked, this, [this, i] {
            if (!label7_[i]->text().trimmed().isEmpty())
                ShowBalanceSheet(BalanceVariant::Player, i);
        });

    // Typing order: the match, the teams and score, the rows, the commands.
    QList<QWidget*> order{typeDeMatch_, resulta_,  dater_,   equipeA_[0], scoreA_[0],   scoreA_[1],
                          equipeA_[1],  ambiance_, terrain_, climat_,     commentaires_};
    // Within a row, Tab goes from goals to played, yellow, red and injured, then on to the next
    // row's goals.
    for (int i = 0; i < kRosterSize; ++i)
        order << butsA_[i] << check1_[i] << cj_[i] << cr_[i] << bl_[i];
    order << butcsc_ << command1_ << command2_ << retourBT_;
    // Chains each widget to the next, so Tab follows the list from first to last.
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

// The Choix menu repeats the right-hand commands with function keys, from F12 (next) down to F2
// (back).
void Matche::BuildMenus()
{
    QMenu* choix = menuBar()->addMenu(QStringLiteral("Choix"));
    choix->setObjectName(QStringLiteral("mnchoix"));
    // F12 moves to the next match. It is enabled and disabled together with the next-match button
    // through SetNextEnabled.
    mnapres_ = choix->addAction(QStringLiteral("A&près"));
    mnapres_->setObjectName(Text("mnaprés"));
    mnapres_->setShortcut(Qt::Key_F12);
    connect(mnapres_, &QAction::triggered, this, &Matche::NextMatch);
    mnavant_ = choix->addAction(QStringLiteral("A&vant"));
    mnavant_->setObjectName(QStringLiteral("mnavant"));
    mnavant_->setShortcut(Qt::Key_F11);
    // Starts disabled, as the previous-match button does.
    mnavant_->setEnabled(false);
    connect(mnavant_, &QAction::triggered, this, &Matche::PreviousMatch);
    choix->addSeparator()->setObjectName(QStringLiteral("mnqued"));

    // A key of 0 leaves the action without a shortcut.
    auto add = [](QMenu* menu, const char* name, const char* caption, int key) {
        QAction* a = menu->addAction(Text(caption));
        a->setObjectName(Text(name));
        if (key)
            a->setShortcut(key);
        return a;
    };
    connect(add(choix, "mnmatchs", "&Liste des matches", Qt::Key_F9), &QAction::triggered, this,
            [this] { ShowMatchList(MatchLineLayout::ScoresAfterTeams); });
    // Here byMenu is true for the card and injury entries. Only the card lists take it into
    // account.
    auto list = [this](QAction* a, PlayerListKind kind, bool byMenu) {
        connect(a, &QAction::triggered, this, [this, kind, byMenu] { ShowPlayerList(kind, byMenu); });
    };
    auto sheet = [this](QAction* a, BalanceVariant variant) {
        connect(a, &QAction::triggered, this, [this, variant] { ShowBalanceSheet(variant, 0); });
    };
    list(add(choix, "mnbuteurs", "Bu&teurs", Qt::Key_F8), PlayerListKind::Goals, false);
    QMenu* bilan = choix->addMenu(QStringLiteral("B&ilan"));
    bilan->setObjectName(QStringLiteral("mnbilan"));
    sheet(add(bilan, "mnBilGeneral", "&Général", Qt::Key_F7), BalanceVariant::General);
    sheet(add(bilan, "mnBilChamp", "&Championnat", 0), BalanceVariant::League);
    sheet(add(bilan, "mnBilCoupe", "C&oupe", 0), BalanceVariant::Cup);
    sheet(add(bilan, "mnBilAmi", "&Amical", 0), BalanceVariant::Friendly);
    bilan->addSeparator()->setObjectName(QStringLiteral("mnrie"));
    list(add(choix, "mnjoue", "&Joués", Qt::Key_F6), PlayerListKind::Appearances, false);
    QMenu* cartons = choix->addMenu(QStringLiteral("Cartons "));
    cartons->setObjectName(QStringLiteral("mncarton"));
    list(add(cartons, "mncj", "&Jaunes", Qt::Key_F5), PlayerListKind::YellowCards, true);
    list(add(cartons, "mncr", "&Rouges", Qt::Key_F4), PlayerListKind::RedCards, true);
    list(add(choix, "mnBlesse", "&Blessés", Qt::Key_F3), PlayerListKind::Injuries, true);
    choix->addSeparator()->setObjectName(QStringLiteral("mnrien"));
    connect(add(choix, "mnliste", "Li&ste joueurs", 0), &QAction::triggered, this, &Matche::ShowRoster);
    choix->addSeparator()->setObjectName(QStringLiteral("mnre"));
    connect(add(choix, "mnretour", "Re&tour", Qt::Key_F2), &QAction::triggered, this, &Matche::Retour);

    // Each erase writes the changed match before showing it, so a failed write leaves the form as
    // the file holds it.
    QMenu* effacer = menuBar()->addMenu(QStringLiteral("Effacer"));
    effacer->setObjectName(QStringLiteral("mnri"));
    connect(add(effacer, "mnMatch", "Le matche ", 0), &QAction::triggered, this, &Matche::EraseMatch);
    connect(add(effacer, "mnbuts", "Les buts", 0), &QAction::triggered, this, &Matche::EraseGoals);
    connect(add(effacer, "mnjoueCartonBlesse", "Joueurs,Cartons,Blessés", 0), &QAction::triggered, this,
            &Matche::ErasePlayers);

    QAction* aide = menuBar()->addAction(QStringLiteral("Aide"));
    aide->setObjectName(QStringLiteral("mnaide"));
    connect(aide, &QAction::triggered, this, &Matche::ShowHelp);
}

// A list with nothing chosen gives index -1. Scores, goals, date and own goals are kept as the
// text typed.
MatchShown Matche::Shown() const
{
    MatchShown s;
    s.kind = typeDeMatch_->currentIndex();
    s.result = resulta_->currentIndex();
    s.home = equipeA_[0]->text();
    s.away = equipeA_[1]->text();
    s.homeScore = scoreA_[0]->text();
    s.awayScore = scoreA_[1]->text();
    s.date = dater_->text();
    s.atmosphere = ambiance_->currentIndex();
    s.pitch = terrain_->currentIndex();
    s.weather = climat_->currentIndex();
    s.comments = commentaires_->toPlainText();
    s.ownGoals = butcsc_->text();
    for (int i = 0; i < kRosterSize; ++i) {
        s.names[i] = label7_[i]->text();
        s.goals[i] = butsA_[i]->text();
        s.played[i] = check1_[i]->isChecked();
        s.yellow[i] = cj_[i]->isChecked();
        s.red[i] = cr_[i]->isChecked();
        s.injured[i] = bl_[i]->isChecked();
    }
    return s;
}

// Through the helpers, only controls whose value differs from s are changed.
void Matche::Show(const MatchShown& s)
{
    Select(typeDeMatch_, s.kind);
    Select(resulta_, s.result);
    SetText(equipeA_[0], s.home);
    SetText(equipeA_[1], s.away);
    SetText(scoreA_[0], s.homeScore);
    SetText(scoreA_[1], s.awayScore);
    SetText(dater_, s.date);
    Select(ambiance_, s.atmosphere);
    Select(terrain_, s.pitch);
    Select(climat_, s.weather);
    if (commentaires_->toPlainText() != s.comments)
        commentaires_->setPlainText(s.comments);
    SetText(butcsc_, s.ownGoals);
    for (int i = 0; i < kRosterSize; ++i) {
        SetTextIfChanged(label7_[i], s.names[i]);
        SetText(butsA_[i], s.goals[i]);
        Tick(check1_[i], s.played[i]);
        Tick(cj_[i], s.yellow[i]);
        Tick(cr_[i], s.red[i]);
        Tick(bl_[i], s.injured[i]);
    }
}

// Builds the record from the shown values over the buffer, then writes it at the given place.
bool Matche::WriteShown(const DiaryPlace& at, const MatchShown& shown, const DiaryRecord& buffer)
{
    const DiaryRecord record = RecordFromShown(shown, buffer);
    if (!WriteDiaryRecord(at.path, at.match, record)) {
        // Never silent: the user keeps what he typed and is told why, with
        // the file's name as the league's files are named to him.
        ReportWriteFailure(QFileInfo(at.path).fileName());
        return false;
    }
    // Only after a successful write do the buffer, the match number and typing_ move to this
    // place, so the next save goes to the same record.
    Diary().Buffer = record;
    Diary().MatchNo = at.match;
    typing_ = at;
    // Record 1 carries the roster: the labels show what it now holds.
    if (at.match == 1)
        for (int i = 0; i < kRosterSize; ++i)
            SetTextIfChanged(label7_[i], RosterCaption(record.PlayerName[i]));
    return true;
}

// n is taken by reference: a 0 becomes 1, and the caller sees the change.
bool Matche::WriteDiaryMatch(int& n)
{
    if (n == 0)
        n = 1;
    return WriteShown(DiaryPlace{QFileInfo(CurrentDiaryPath()).absoluteFilePath(), n}, Shown(), Diary().Buffer);
}

// n is taken by reference, as in WriteDiaryMatch: 0 is read and shown as match 1.
void Matche::ReadDiaryMatch(int& n)
{
    if (n == 0)
        n = 1;
    // Opening the diary for a read creates it when it is not there yet.
    const QString path = CurrentDiaryPath();
    const DiaryRecord record = ReadDiaryRecord(path, n, MissingDiary::Created).value;
    Diary().Buffer = record;
    Diary().MatchNo = n;
    // Whether the next match is in reach depends on the record read and on the command's current
    // state.
    SetNextEnabled(NextInReachAfterRead(record, command2_->isEnabled()));
    // The new values are derived from what the controls hold now, which is why the moves clear the
    // form before reading.
    Show(ShownAfterRead(Shown(), record, n));
    // Shown with a leading space, such as " 7" for match 7.
    SetTextIfChanged(numeros_, QLatin1Char(' ') + QString::number(n));
    // The previous-match commands work only beyond match 1.
    SetPreviousEnabled(n > 1);
    // Pinned as the file itself, whatever becomes the current folder.
    typing_ = DiaryPlace{QFileInfo(path).absoluteFilePath(), n};
}

// The cleared values are derived from what the controls show now.
void Matche::ClearMatchForm()
{
    Show(ClearedMatch(Shown()));
}

void Matche::ClearFields()
{
    ClearMatchForm();
    // Another league: its diary opens at its first match, not at the match
    // last chosen in the list of the league left.
    Diary().StartMatch = 0;
    // With typing_ empty, no save goes anywhere until a read or write sets a place again.
    typing_.reset();
}

// Reached for both the Opened and Closed signals of the session.
void Matche::OnLeagueChanged()
{
    // The user left this window for the sheet before changing leagues, which
    // saved the match shown; what it still shows belongs to the league left
    // and its lock is gone: it must never be saved into either league.
    ClearFields();
    hide();
    // The roster, the lists and the balance sheet hold the names, counts and
    // match numbers of the league left: a name typed there, a click on a
    // listed player or a listed match would reach the next league's diary.
    // They are made afresh on their next showing.
    for (const QString& name : {FormName::Roster, FormName::MatchList, FormName::Scorers, FormName::Cards,
                                FormName::Injured, FormName::Balance})
        Forms::Unload(name);
}

// Covers all six controls of slot i; the own-goals row is never affected.
void Matche::SetRowEnabled(int i, bool enabled)
{
    for (QWidget* w :
         {static_cast<QWidget*>(label7_[i]), static_cast<QWidget*>(butsA_[i]), static_cast<QWidget*>(check1_[i]),
          static_cast<QWidget*>(cj_[i]), static_cast<QWidget*>(cr_[i]), static_cast<QWidget*>(bl_[i])})
        w->setEnabled(enabled);
}

// Used on leaving. ShowStartMatch disables the unnamed rows again when the window next comes up.
void Matche::EnableAllRows()
{
    for (int i = 0; i < kRosterSize; ++i)
        SetRowEnabled(i, true);
}

// Disables the rows whose name is blank but enables none; EnableAllRows or ShowStartMatch does
// that.
void Matche::SetPlayerNames(const Roster& names)
{
    for (int i = 0; i < kRosterSize; ++i) {
        SetTextIfChanged(label7_[i], names[i]);
        if (names[i].trimmed().isEmpty())
            SetRowEnabled(i, false);
    }
}

// Keeps the next-match button and its F12 entry in step.
void Matche::SetNextEnabled(bool enabled)
{
    command2_->setEnabled(enabled);
    mnapres_->setEnabled(enabled);
}

// Keeps the previous-match button and its F11 entry in step.
void Matche::SetPreviousEnabled(bool enabled)
{
    command1_->setEnabled(enabled);
    mnavant_->setEnabled(enabled);
}

// One named team is enough. A match with both names blank counts as not typed, and SaveShownMatch
// writes nothing for it.
bool Matche::HasTeamNames() const
{
    return !equipeA_[0]->text().trimmed().isEmpty() || !equipeA_[1]->text().trimmed().isEmpty();
}

// The loaded roster window is asked first. Only when it names nobody is record 1 of the diary read
// for a stored roster.
bool Matche::RosterKnown() const
{
    if (auto* roster = Forms::GetLoaded<RosterPort>(FormName::Roster); roster && roster->HasNames())
        return true;
    return HoldsRoster(ReadDiaryRecord(CurrentDiaryPath(), 1).value);
}

void Matche::OnActivated()
{
    // Back from the main window or the roster while this window stayed on
    // screen: what it shows is still the match being typed.
    if (typing_)
        return;
    ShowStartMatch();
}

// Returns false only when the window is on screen and saving its match fails.
bool Matche::OnLeaving()
{
    // A window that hid this one has saved the match itself (lists, balance
    // sheets, "&Retour"). Shown again but not yet come to the front, the
    // window still holds what a walk left in it, not a match being typed.
    return !isVisible() || SaveShownMatch();
}

// A spontaneous hide comes from the window system; a hide() call of the program is not
// spontaneous.
void Matche::hideEvent(QHideEvent* event)
{
    // Minimised by the window manager, the window still holds the match
    // being typed: only a hide of the program's own starts it afresh.
    if (!event->spontaneous())
        typing_.reset();
    QMainWindow::hideEvent(event);
}

// Reads match StartMatch, or match 1 when none was chosen, into the form, then enables the rows
// that hold a name.
void Matche::ShowStartMatch()
{
    // A diary that cannot be read is not taken for a new one: nothing is
    // shown of it and nothing written over it.
    const QString path = CurrentDiaryPath();
    if (!ReadDiaryRecord(path, 1).readable) {
        Services::Get().Message(QStringLiteral("Impossible de lire le fichier ") + path, QStringLiteral("Attention !"));
        hide();
        Forms::Show(Forms::Touch(FormName::Sheet));
        return;
    }
    DiaryState& d = Diary();
    // Reset to "1" before the read, then replaced by the match actually shown.
    numeros_->setText(QStringLiteral("1"));
    if (d.StartMatch == 0)
        d.StartMatch = 1;
    d.MatchNo = d.StartMatch;
    SetPreviousEnabled(false);
    // The match number is passed by reference, so d.MatchNo becomes 1 if it was 0.
    ReadDiaryMatch(d.MatchNo);

    auto* roster = Forms::Get<RosterPort>(FormName::Roster);
    const bool rosterTyped = roster && !roster->RosterBox(0).isEmpty();
    // When the match read is empty, the roster window has no first name typed, and no roster is
    // known, the roster window comes up, this window hides, and the user is asked for the players'
    // names.
    if (IsEmptyDiaryRecord(d.Buffer) && !rosterTyped && !RosterKnown()) {
        Forms::Show(Forms::Loaded(FormName::Roster));
        hide();
        Services::Get().Message(Text("Veuillez entrer le nom des joueurs de l'équipe .") + QStringLiteral("\n\r") +
                                    Text("Votre nom en premier.(Si vous êtes joueur dans l'équipe."),
                                QStringLiteral("Liste des joueurs :"));
    }
    // Names typed in the roster window replace the labels, whatever the record held.
    if (roster && !roster->RosterBox(0).isEmpty())
        for (int i = 0; i < kRosterSize; ++i)
            SetTextIfChanged(label7_[i], RosterName(roster->RosterBox(i)));
    // A row is usable only while its name label holds a name.
    for (int i = 0; i < kRosterSize; ++i)
        SetRowEnabled(i, !label7_[i]->text().trimmed().isEmpty());
    SetTextIfChanged(numeros_, QLatin1Char(' ') + QString::number(d.MatchNo));
}

// Does nothing while no match is being typed. A failed write stays on the current match.
void Matche::NextMatch()
{
    if (!typing_)
        return;
    const DiaryPlace at = *typing_;
    if (!HasTeamNames()) {
        // An erased match is passed over without being written when a match
        // follows it; a match still to be typed is not left.
        const bool erased = IsErasedMatch(Diary().Buffer);
        // For example, an erased match 4 followed by a stored match 5 moves to 5 without a write;
        // if match 5 is empty, or match 4 was never erased, the window stays on match 4.
        if (!erased || IsEmptyDiaryRecord(ReadDiaryRecord(at.path, at.match + 1).value))
            return;
    } else if (!WriteShown(at, Shown(), Diary().Buffer)) {
        return;
    }
    // Taken from the place saved, not from the form, since ReadDiaryMatch may change the number it
    // is given.
    int next = at.match + 1;
    // Cleared first because ReadDiaryMatch builds the new values from the controls' current ones.
    ClearMatchForm();
    ReadDiaryMatch(next);
}

void Matche::PreviousMatch()
{
    // Match 1 has no previous match, and nothing is saved then.
    if (!typing_ || typing_->match == 1)
        return;
    int previous = typing_->match - 1;
    if (!SaveShownMatch())
        return;
    ClearMatchForm();
    ReadDiaryMatch(previous);
}

// A failed save keeps the window and what it shows.
void Matche::Retour()
{
    // What was typed since the last move is saved, as a move saves it.
    if (!SaveShownMatch())
        return;
    Forms::Show(Forms::Touch(FormName::Sheet));
    hide();
    // The roster's boxes are emptied, and the window goes with the diary:
    // left open, empty boxes with one name typed would replace the stored
    // roster.
    if (auto* roster = Forms::GetLoaded<RosterPort>(FormName::Roster))
        roster->ClearRoster();
    if (QWidget* roster = Forms::Loaded(FormName::Roster))
        roster->hide();
    EnableAllRows();
}

// The record's team names become kDiaryTeamWidth blanks, while the form shows the cleared match.
void Matche::EraseMatch()
{
    DiaryRecord buffer = Diary().Buffer;
    buffer.HomeTeam = QString(kDiaryTeamWidth, QLatin1Char(' '));
    buffer.AwayTeam = buffer.HomeTeam;
    // Nothing is written or cleared while no match is being typed.
    const MatchShown cleared = ClearedMatch(Shown());
    // Shown once it is stored: a failed erase leaves the match on screen as
    // it still is in the file.
    if (typing_ && WriteShown(*typing_, cleared, buffer))
        Show(cleared);
}

// Only the players' goals are emptied; own goals and the score stay as they are.
void Matche::EraseGoals()
{
    MatchShown shown = Shown();
    shown.goals.fill(QString());
    if (typing_ && WriteShown(*typing_, shown, Diary().Buffer))
        Show(shown);
}

// The played, card and injury ticks of every row are unticked; goals stay.
void Matche::ErasePlayers()
{
    MatchShown shown = Shown();
    shown.played.fill(false);
    shown.yellow.fill(false);
    shown.red.fill(false);
    shown.injured.fill(false);
    if (typing_ && WriteShown(*typing_, shown, Diary().Buffer))
        Show(shown);
}

// Shows the roster window with its boxes filled from the row labels, through RosterName, then
// recentres this window and asks for the names.
void Matche::ShowRoster()
{
    auto* roster = Forms::Get<RosterPort>(FormName::Roster);
    if (!roster)
        return;
    Forms::Show(Forms::Loaded(FormName::Roster));
    for (int i = 0; i < kRosterSize; ++i)
        roster->SetRosterBox(i, RosterName(label7_[i]->text()));
    CentreForm(this);
    Services::Get().Message(Text("Veuillez entrer le nom des joueurs de l'équipe ."),
                            QStringLiteral("Liste des joueurs :"));
}

// The row labels as they stand, blank slots included.
Roster Matche::PlayerNames() const
{
    Roster names;
    for (int i = 0; i < kRosterSize; ++i)
        names[size_t(i)] = label7_[i]->text();
    return names;
}

// Called from the match list's double click. The number is always stored, so a hidden window
// starts at it on its next activation.
void Matche::StartAtMatch(int n)
{
    DiaryState& d = Diary();
    d.StartMatch = n;
    d.MatchNo = n;
    // Left on screen while the list was used, the window still shows another
    // match: it is saved where it came from, then match n takes its place,
    // so that what the window shows and where it saves stay one record.
    if (isVisible() && typing_) {
        if (!SaveShownMatch())
            return;
        // Reset so that ShowStartMatch reads match n instead of keeping the match last typed.
        typing_.reset();
        ShowStartMatch();
    }
}

// Puts the last record a walk read into the form. A lastRead of 0 is taken as match 1, which also
// disables the previous-match commands.
void Matche::ApplyWalkEnd(const std::vector<DiaryRecord>& head, const WalkEnd& end)
{
    const int last = qMax(1, end.lastRead);
    const WalkShown walk = ShownAfterWalk(Shown(), command2_->isEnabled(), head, last);
    Show(walk.shown);
    SetNextEnabled(walk.next);
    SetPreviousEnabled(last > 1);
    SetTextIfChanged(numeros_, QLatin1Char(' ') + QString::number(last));
    // The buffer becomes the record at that match in the head, while MatchNo takes the walk's own
    // number, which may differ from the match shown.
    Diary().Buffer = RecordAt(head, last);
    Diary().MatchNo = end.matchNo;
    // What a walk leaves in the controls is no match being typed: nothing of
    // it is saved, and the next activation reads match DiaryStartMatch.
    typing_.reset();
}

// True when there is nothing to save: no place being typed, or no team name. Otherwise it returns
// the write's result, and each caller stops on false.
bool Matche::SaveShownMatch()
{
    if (!typing_ || !HasTeamNames())
        return true;
    return WriteShown(*typing_, Shown(), Diary().Buffer);
}

// Nothing happens without a list window. The save comes before the diary's head is read.
void Matche::ShowMatchList(MatchLineLayout layout)
{
    auto* list = Forms::Get<MatchListPort>(FormName::MatchList);
    if (!list || !SaveShownMatch())
        return;
    const SharedDiaryHead kept = ReadDiaryHeadKept(CurrentDiaryPath()).value;
    // A reference into the shared head, which kept holds for the whole function.
    const std::vector<DiaryRecord>& head = *kept;
    const MatchListing listing = ListMatchesKept(kept, layout);
    list->ShowListing(listing);
    hide();
    // Hidden first, as the player lists do: the controls of a hidden window
    // keep no account of what to repaint while the walk's end is put in them.
    ApplyWalkEnd(head, listing.end);
}

// Lists the matches of one player in the match list, under the caption given.
void Matche::ShowPlayerMatches(int slot, const QString& player, PlayerListKind kind, const QString& caption)
{
    auto* list = Forms::Get<MatchListPort>(FormName::MatchList);
    if (!list)
        return;
    // Brought back from the sheet while the player list stayed open, this
    // window may show a match being typed: it is saved, then the window goes
    // as for every other report, so that the walk's end is never taken for
    // a match to save.
    if (!SaveShownMatch())
        return;
    hide();
    const SharedDiaryHead kept = ReadDiaryHeadKept(CurrentDiaryPath()).value;
    const std::vector<DiaryRecord>& head = *kept;
    // A file may hold one name in two slots: the row's own slot is listed
    // while it still names the player; a renamed slot is another player.
    const Roster names = RosterOfWalk(PlayerNames(), head);
    // The slot must be in range and still hold exactly the player's name; otherwise the matches
    // are found by name over the whole roster of the walk.
    const bool sameSlot = slot >= 0 && slot < kRosterSize && names[size_t(slot)] == player;
    const MatchListing listing = sameSlot ? PlayerMatches(head, slot, kind) : PlayerMatches(head, names, player, kind);
    // Here the walk's end goes into the form before the list is shown; the window is already
    // hidden at this point.
    ApplyWalkEnd(head, listing.end);
    list->ShowListing(listing, caption);
}

// Saves the shown match, counts the players over the diary's head for the kind asked, and hands
// the counts to one of three list windows.
void Matche::ShowPlayerList(PlayerListKind kind, bool byMenu)
{
    const bool cards = kind == PlayerListKind::YellowCards || kind == PlayerListKind::RedCards;
    if (!SaveShownMatch())
        return;
    // Appearances and goals share the scorers window, the two card kinds share the cards window,
    // and injuries have their own.
    const QString window = kind == PlayerListKind::Appearances || kind == PlayerListKind::Goals ? FormName::Scorers
                           : cards                                                              ? FormName::Cards
                                                                                                : FormName::Injured;
    auto* list = Forms::Get<PlayerListPort>(window);
    if (!list)
        return;
    const SharedDiaryHead kept = ReadDiaryHeadKept(CurrentDiaryPath()).value;
    const std::vector<DiaryRecord>& head = *kept;
    const Roster names = RosterOfWalk(PlayerNames(), head);
    const PlayerCounts counts = CountPlayersKept(kept, names, kind);
    // The flag passed is true only for a card list opened from the menu.
    list->Present(kind, cards && byMenu, names, counts);
    hide();
    ApplyWalkEnd(head, counts.end);
}

void Matche::ShowBalanceSheet(BalanceVariant variant, int slot)
{
    // The save rule of the previous-match command.
    if (!SaveShownMatch())
        return;
    hide();
    auto* sheet = Forms::Get<BalancePort>(FormName::Balance);
    if (!sheet)
        return;
    // The league's team name, trimmed and upper-cased, goes both to the count and to the sheet.
    const QString team = UpperAnsi(League().Record.Names(1).trimmed());
    const SharedDiaryHead kept = ReadDiaryHeadKept(CurrentDiaryPath()).value;
    const std::vector<DiaryRecord>& head = *kept;
    const Roster names = RosterOfWalk(PlayerNames(), head);
    const BalanceCounts counts = CountBalanceKept(kept, variant, slot, team);
    ApplyWalkEnd(head, counts.end);
    // The slot is clamped into the roster, so the variants opened with slot 0 pass the first row's
    // name.
    sheet->Present(variant, names[size_t(qBound(0, slot, kRosterSize - 1))], team, counts);
}

// The help text of the Aide menu, one entry per line; the empty entries leave blank lines.
QString Matche::HelpText()
{
    return MessageLines({Text(" Bonjour  !"), QString(),
                         Text("Ce programme permet de vous souvenir des nombreux matches que vous jouez dans une"),
                         Text("saison : équipe, score, date, buteurs, joueurs, terrain, climat, cartons jaunes et "
                              "rouges, "),
                         Text("blessures et commentaires ."), QString(),
                         Text("Utilisez la touche TAB afin d'accélérer l'entrée des scores et des équipes ."),
                         Text("Cliquez 2 fois pour afficher la date d'aujourd'hui ."), QString(), QString(),
                         Text("A partir de la LISTE DES MATCHES, vous pouvez accéder aux renseignements d'un "),
                         Text("matche en double-cliquant sur une ligne correspondant au matche choisi ."), QString(),
                         Text("Vous pouvez obtenir le bilan de chaque joueur de l'équipe en double-cliquant sur son "
                              "nom."),
                         Text("Salut . ")});
}

void Matche::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Descriptif  "), Services::Buttons::Ok,
                            Services::Icon::Information);
}

// The close box does nothing, so the window never closes without the save that "&Retour" does.
void Matche::closeEvent(QCloseEvent* event)
{
    event->ignore(); // left only through "&Retour"
}

// A focused button that is disabled is not clicked; Enter then clicks "&Retour" instead.
void Matche::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the focused button, or else the default one, "&Retour".
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled())
            button->click();
        else
            retourBT_->click();
        event->accept();
        return;
    }
    // Every other key takes the window's usual handling.
    QMainWindow::keyPressEvent(event);
}
