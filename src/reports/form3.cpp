#include "reports/form3.h"

#include "store/dayfile.h"
#include "store/global.h"
#include "store/ui/columnlines.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/pictures.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScrollBar>

namespace {

// The heading lines (upper, single, lower), their height and the list under
// them.
constexpr int kHeadingTops[] = {24, 34, 40};
constexpr int kHeadingHeight = 16;
constexpr int kListLeft = 8;
constexpr int kListTop = 60;
constexpr int kListHeight = 330;
// On screen the spaced layout keeps its gaps, narrower: this many character
// cells where its lines put six to eight blanks.
constexpr int kSpacedGapCells = 2;

// Where the columns of `layout` are drawn, in character cells: the compact
// line's own places, and for the spaced layout gaps where its lines have them.
QList<int> ColumnStops(ResultLayout layout)
{
    TeamMatch home;
    home.home = true;
    const QList<int> compact = ResultColumnStarts(home, ResultLayout::Compact);
    if (layout == ResultLayout::Compact)
        return compact;
    const QList<int> spaced = ResultColumnStarts(home, ResultLayout::Spaced);
    QList<int> stops;
    int gaps = 0;
    for (qsizetype i = 0; i < compact.size(); ++i) {
        if (i > 0 && spaced[i] - spaced[i - 1] > compact[i] - compact[i - 1])
            gaps += kSpacedGapCells;
        stops << compact[i] + gaps;
    }
    return stops;
}

// The cells a line of `layout` takes on screen.
int LineCells(ResultLayout layout)
{
    TeamMatch home;
    home.home = true;
    const QList<int> starts = ResultColumnStarts(home, layout);
    return ColumnStops(layout).last() + int(ResultLineText(home, layout).size() - starts.last());
}

} // namespace

Form3::Form3(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::TeamResults);
    MakeToolWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    QAction* retour = menuBar()->addAction(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("mnRetour"));
    connect(retour, &QAction::triggered, this, &Form3::Retour);

    auto* picture = new QLabel(area);
    picture->setObjectName(QStringLiteral("Picture2"));
    picture->setPixmap(BallPicture(24));
    picture->setGeometry(8, 4, 24, 24);

    // Headings over the columns of the lines (PlaceColumns puts them there);
    // "Score" exists but is hidden.
    const char* const headings[] = {"Journée", "Date", "Club", "Recevant", "Club se", "déplaçant", "Résultat", "Score"};
    const QFont headingFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QString::fromUtf8(headings[i]), area);
        label->setObjectName(Indexed(QStringLiteral("Label1"), i));
        label->setFont(headingFont);
        label->setVisible(i != 7);
        headings_[i] = label;
    }
    list_ = new QListWidget(area);
    list_->setObjectName(QStringLiteral("Listematches"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_ = new ColumnLines(list_, 12, true);
    // Wide enough for the widest layout's lines beside the scroll bar.
    const int listWidth = 2 * list_->frameWidth() + lines_->HeadingX(LineCells(ResultLayout::Spaced)) -
                          lines_->HeadingX(0) + 8 + list_->verticalScrollBar()->sizeHint().width();
    list_->setGeometry(kListLeft, kListTop, listWidth, kListHeight);
    PlaceColumns(ResultLayout::Compact);
    SetFormSizeTwips(this, qMax(9900, (2 * kListLeft + listWidth) * kTwipsPerPixel), 6600);
    CentreForm(this);
    HideWhenLeagueLeft(this);
}

void Form3::PlaceColumns(ResultLayout layout)
{
    const QList<int> stops = ColumnStops(layout);
    lines_->SetStops(stops);
    // Day, date, home club, visiting club, result; "Score" over the home
    // score. Two-line headings take the upper and lower lines.
    const struct {
        int heading;
        int column;
        int line;
    } places[] = {{0, 0, 1}, {1, 1, 1}, {2, 2, 0}, {3, 2, 2}, {4, 4, 0}, {5, 4, 2}, {6, 6, 1}, {7, 3, 1}};
    for (const auto& p : places) {
        const int x = lines_->HeadingX(stops[p.column]);
        headings_[p.heading]->setGeometry(x, kHeadingTops[p.line], 100, kHeadingHeight);
    }
}
void Form3::ShowResults(const QString& team, ResultFilter filter, ResultLayout layout)
{
    resultsTeamName_ = team;
    OnActivated(); // the caption, also when the window was already the active one
    Forms::Show(this);
    // The match-day file read directly, as the tally reads it: the sheet is
    // not walked through every day.
    const LeagueState& s = League();
    const int n = int(s.Clubs.size());
    // A file that cannot be read shows as a season with nothing played.
    const ReadResult<DaySeason> read = DayFile::ReadSeason(DayFileNameOf(s.LeagueFileName), n);
    const std::vector<DayRecord> days = (read.readable ? read.value : DaySeason(QByteArray(), n)).Days();
    list_->clear();
    PlaceColumns(layout);
    for (const TeamMatch& m : TeamMatches(days, s.Clubs, team, filter)) {
        auto* item = new QListWidgetItem(ResultLineText(m, layout));
        item->setData(ColumnLines::kColumnStartsRole, QVariant::fromValue(ResultColumnStarts(m, layout)));
        list_->addItem(item);
    }
}

void Form3::OnActivated()
{
    setWindowTitle(QStringLiteral("Liste des matches effectués par l'équipe de  ") + resultsTeamName_);
}

void Form3::Retour()
{
    Forms::Show(Forms::Touch(FormName::Sheet));
    hide();
    list_->clear();
    setWindowTitle(QString());
}

void Form3::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Forms::Unload(FormName::TeamResults);
}
