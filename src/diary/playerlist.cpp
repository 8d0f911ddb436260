/*
 * Shows the roster's players ranked by a count (appearances, goals, yellow or red cards, injuries)
 * in two columns of rows, each row a clickable name beside its count. The match window hands
 * Present the names and counts; Present empties the rows, fills them in rank order and shows the
 * window, remembering which roster slot each row came from. A click on a name uses that slot to
 * ask the match window, through MatchWindowPort, for the player's matches, then hides this window.
 * Pictures cover the empty right column and are shown or hidden as a listing starts, fills and
 * ends.
 */
#include "diary/playerlist.h"

#include "diary/diaryboxes.h"
#include "diary/diaryreports.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>

namespace {

// Rows per column: row r sits in column r / 10 at y = 10 + (r % 10) * 26, so row 13 lands at x
// 250, y 88.
constexpr int kPerColumn = 10;
constexpr int kRowStep = 26;
constexpr int kColumnX[2] = {10, 250};

// How one kind of list looks: the picture shown when a listing starts, the one hidden when it
// ends, the count colour and the window caption (null keeps the title).
struct KindLook {
    int startPicture; // -1 for none
    int endPicture;
    QColor colour; // invalid: the counts keep their background
    const char* caption;
};

// Appearances and yellow cards start on picture 0 and hide picture 1; goals and red cards do the
// reverse. Injuries have no colour and no caption, so the title set in the constructor stays.
KindLook LookOf(PlayerListKind kind)
{
    switch (kind) {
    case PlayerListKind::Appearances: return {0, 1, QColor(0, 128, 0), "Matches joués : "};
    case PlayerListKind::Goals: return {1, 0, QColor(0, 0, 255), "Liste des buteurs : "};
    case PlayerListKind::YellowCards: return {0, 1, QColor(255, 255, 0), "Cartons jaunes : "};
    case PlayerListKind::RedCards: return {1, 0, QColor(255, 0, 0), "Cartons rouges : "};
    case PlayerListKind::Injuries: break;
    }
    // The injured list shows its only picture again at each listing, as the
    // other lists do with theirs.
    return {0, -1, QColor(), nullptr};
}

// The caption the match list gets for one player; the injury text alone ends without a colon.
QString MatchesCaption(PlayerListKind kind, const QString& player)
{
    const char* what = "";
    switch (kind) {
    case PlayerListKind::Goals: what = "  a marqué :"; break;
    case PlayerListKind::Appearances: what = "  a joué :"; break;
    case PlayerListKind::YellowCards: what = "  a été averti :"; break;
    case PlayerListKind::RedCards: what = "  a été expulsé :"; break;
    case PlayerListKind::Injuries: what = "  a été blessé"; break;
    }
    return QStringLiteral("Liste des matches où le joueur  ") + player + QString::fromUtf8(what);
}

} // namespace

PlayerList::PlayerList(Which which, QWidget* parent) : QMainWindow(parent), which_(which)
{
    // Indexed by Which, so the enum's order must match these names and the tooltips below.
    const QString names[3] = {FormName::Scorers, FormName::Cards, FormName::Injured};
    setObjectName(names[int(which)]);
    MakeToolWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    if (which == Which::Injured) {
        setWindowTitle(QStringLiteral("Joueurs blessés :"));
        kind_ = PlayerListKind::Injuries;
    }
    auto* area = new QWidget(this);
    setCentralWidget(area);
    QAction* retour = menuBar()->addAction(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("mnRetour"));
    connect(retour, &QAction::triggered, this, &PlayerList::Retour);
    QAction* aide = menuBar()->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("mnAide"));
    connect(aide, &QAction::triggered, this, &PlayerList::ShowHelp);

    const QFont font = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Each row is a 140-pixel name, a 6-pixel gap and a 50-pixel centred count, 196 pixels in all.
    for (int r = 0; r < kRosterSize; ++r) {
        const int x = kColumnX[r / kPerColumn];
        const int y = 10 + (r % kPerColumn) * kRowStep;
        auto* name = new NameLabel(area);
        name->setObjectName(Indexed(QStringLiteral("Label1"), r));
        name->setFont(font);
        name->setGeometry(x, y, 140, 22);
        name->setCursor(Qt::PointingHandCursor);
        // The click passes the row, not the slot; ShowPlayerMatches looks the slot up in rowSlots_
        // when clicked.
        connect(name, &NameLabel::Clicked, this, [this, r] { ShowPlayerMatches(r); });
        names_[size_t(r)] = name;
        auto* count = new QLabel(area);
        count->setObjectName(Indexed(QStringLiteral("Label2"), r));
        count->setFont(font);
        count->setAlignment(Qt::AlignCenter);
        count->setAutoFillBackground(true);
        count->setGeometry(x + 146, y, 50, 22);
        counts_[size_t(r)] = count;
    }
    const char* tips[3] = {"Clique sur un nom", "Clique sur un nom.", "clique sur un nom"};
    // Only the first name carries the tooltip.
    names_[0]->setToolTip(QString::fromLatin1(tips[int(which)]));

    // The pictures cover the right column until a list reaches it.
    const QRect cover(kColumnX[1], 10, 196, kPerColumn * kRowStep - 4);
    // The cover is 196 by 256 pixels: from y 10 to 266, where the tenth row (y 244, 22 high) ends.
    // The injured list makes only one picture, so pictures_[1] stays null for it.
    QPixmap drawings[2];
    switch (which) {
    case Which::Scorers:
        drawings[0] = PitchPicture(cover.width(), cover.height());
        drawings[1] = BallPicture(qMin(cover.width(), cover.height()));
        break;
    case Which::Cards:
        drawings[0] = CardPicture(cover.width(), cover.height(), QColor(255, 255, 0));
        drawings[1] = CardPicture(cover.width(), cover.height(), QColor(255, 0, 0));
        break;
    case Which::Injured: drawings[0] = InjuryPicture(qMin(cover.width(), cover.height())); break;
    }
    for (int p = 0; p < 2; ++p) {
        if (drawings[p].isNull())
            continue;
        auto* picture = new QLabel(area);
        picture->setObjectName(QStringLiteral("Picture%1").arg(p + 1));
        picture->setPixmap(drawings[p]);
        picture->setAlignment(Qt::AlignCenter);
        picture->setAutoFillBackground(true); // hides the empty rows under it
        picture->setGeometry(cover);
        // Only the first picture starts visible; Present then picks by kind.
        picture->setVisible(p == 0);
        pictures_[size_t(p)] = picture;
    }
    // -1 marks every row empty, so a click before any listing does nothing.
    rowSlots_.fill(-1);
    SetFormSizeTwips(this, 7000, 4800);
    CentreForm(this);
}

void PlayerList::EmptyRows()
{
    for (int r = 0; r < kRosterSize; ++r) {
        names_[size_t(r)]->clear();
        counts_[size_t(r)]->clear();
    }
    rowSlots_.fill(-1);
}

void PlayerList::Present(PlayerListKind kind, bool colourPerRank, const Roster& names, const PlayerCounts& counts)
{
    kind_ = kind;
    const KindLook look = LookOf(kind);
    // Every listing starts from empty rows: a shorter list must not keep
    // the end of the one before under its own caption.
    EmptyRows();
    if (look.startPicture >= 0)
        Picture(look.startPicture)->setVisible(true);

    // rank[i] is the 1-based row of roster slot i; row is its 0-based index.
    const std::array<int, kRosterSize> rank = RankPlayers(counts.count, names);
    // The rows' texts are those of the ranked list's report, row for row.
    const Report list = RankedReport(RankedList(counts.count, names));
    // Cells are taken by the report's column names, so the rows show the same text as the ranked
    // report.
    const qsizetype nameColumn = list.ColumnOf(QStringLiteral("joueur"));
    const qsizetype countColumn = list.ColumnOf(QStringLiteral("nombre"));
    // Once the list reaches the right column, its picture goes. The goals
    // list looks before writing each row, the others after.
    auto pictureTest = [&] {
        // names_[kPerColumn] is the first row of the right column: once it holds a name, the
        // picture over that column is hidden.
        if (look.startPicture >= 0 && !names_[kPerColumn]->text().trimmed().isEmpty())
            Picture(look.startPicture)->setVisible(false);
    };
    for (int i = 0; i < kRosterSize; ++i) {
        const int row = rank[size_t(i)] - 1;
        if (kind == PlayerListKind::Goals)
            pictureTest();
        // Slots with a zero count or a blank name leave their row empty, with rowSlots_ at -1.
        if (counts.count[size_t(i)] != 0 && !names[size_t(i)].trimmed().isEmpty()) {
            const QStringList& cells = list.rows.at(row).cells;
            SetTextIfChanged(names_[size_t(row)], cells.at(nameColumn));
            SetTextIfChanged(counts_[size_t(row)], cells.at(countColumn));
            rowSlots_[size_t(row)] = i;
        }
        if (kind != PlayerListKind::Goals)
            pictureTest();
        // Per rank, the row of each slot is coloured as the loop reaches it, whether or not a name
        // was written there.
        if (colourPerRank && look.colour.isValid())
            SetBackColour(counts_[size_t(row)], look.colour);
    }
    if (!colourPerRank && look.colour.isValid())
        for (QLabel* count : counts_)
            SetBackColour(count, look.colour);
    if (look.endPicture >= 0)
        Picture(look.endPicture)->setVisible(false);
    if (look.caption)
        setWindowTitle(QString::fromUtf8(look.caption));
    // Shown once its rows are written: the labels of a hidden window keep
    // no account of what to repaint while they are emptied and filled again.
    Forms::Show(this);
}

void PlayerList::ShowPlayerMatches(int row)
{
    const QString player = names_[size_t(row)]->text();
    const int slot = rowSlots_[size_t(row)];
    // An empty row, or one cleared by EmptyRows, gives no slot and lists nothing.
    if (player.trimmed().isEmpty() || slot < 0)
        return;
    // Without a match window nothing is listed and this window stays on screen.
    auto* matche = Forms::Get<MatchWindowPort>(FormName::DiaryMatch);
    if (!matche)
        return;
    hide();
    matche->ShowPlayerMatches(slot, player, kind_, MatchesCaption(kind_, player));
    // The injured list keeps its rows after the click; the others start empty at their next
    // listing.
    if (which_ != Which::Injured)
        EmptyRows();
}

void PlayerList::Retour()
{
    // Only the scorers list is reset here: its first picture comes back and its rows are emptied.
    if (which_ == Which::Scorers) {
        Picture(0)->setVisible(true);
        EmptyRows();
    }
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
}

QString PlayerList::HelpText()
{
    return MessageLines({QStringLiteral("Vous pouvez obtenir,en cliquant sur le nom  "),
                         QStringLiteral("d'un joueur, la liste des matches concernés.  "), QString()});
}

void PlayerList::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Aide  "), Services::Buttons::Ok, Services::Icon::Information);
}

void PlayerList::closeEvent(QCloseEvent* event)
{
    // The close box drops the window (the next listing starts from its
    // first look); the diary window stays hidden behind the main window.
    event->accept();
    // Unloading by objectName drops whichever of the three lists this is, so the next listing
    // builds it anew.
    Forms::Unload(objectName());
    Forms::Show(Forms::Touch(FormName::Sheet));
}
