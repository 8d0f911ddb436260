#include "reports/stat.h"

#include "reports/season.h"
#include "reports/seasonreports.h"
#include "store/global.h"
#include "store/palette.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace {

constexpr int kHeaderRow = 19;
constexpr int kRowTopTwips = 465;
constexpr int kRowStepTwips = 360;
constexpr int kRowHeightTwips = 315;
constexpr int kNameWidthTwips = 1905;
constexpr int kCellWidthTwips = 390;
constexpr int kLeftTwips = 60;

// Background of each group of three columns.
const QColor kGroupColours[5] = {QColor(0xFF, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xC0), QColor(0xC0, 0xFF, 0xFF),
                                 QColor(0xFF, 0xC0, 0xFF), QColor(0xFF, 0xC0, 0xC0)};

int RowTopTwips(int row)
{
    return row == kHeaderRow ? kRowTopTwips - kRowStepTwips : kRowTopTwips + kRowStepTwips * row;
}

} // namespace

const std::array<const char*, Stat::kColumns> Stat::kLabelNames = {
    "Label1",  "Label4",  "Label5",  "Label6",  "Label7",  "Label8",  "Label9", "Label10",
    "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17"};

const QList<Column>& Stat::CounterColumns()
{
    // The report's window columns after EQUIPE: the fifteen counters.
    static const QList<Column> columns = [] {
        QList<Column> shown;
        for (const Column& c : StatisticsColumns())
            if (c.outputs.testFlag(Output::Window))
                shown.append(c);
        shown.removeFirst();
        Q_ASSERT(shown.size() == kColumns);
        return shown;
    }();
    return columns;
}

int Stat::HeightTwips(int teamCount)
{
    return teamCount * kRowStepTwips + 1470;
}

Stat::Stat(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::Statistics);
    setWindowTitle(QStringLiteral("Statistiques"));
    MakeToolWindow(this);
    QAction* retour = menuBar()->addAction(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("mnretour"));
    connect(retour, &QAction::triggered, this, &Stat::Retour);
    if (!TakeKeptArea())
        BuildArea();

    // Load: centred at the design size; every activation lays it out for
    // the league shown.
    SetFormSizeTwips(this, 9675, 7350);
    CentreForm(this);
    HideWhenLeagueLeft(this);
}

void Stat::BuildArea()
{
    auto* area = new QWidget(this);
    setCentralWidget(area);
    const QFont headerFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont cellFont = UiFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    area->setFont(cellFont); // inherited by every cell; only the headers differ
    auto makeLabel = [&](const QString& name, int row, int xTwips, int widthTwips, const QColor& back) {
        auto* label = new QLabel(area);
        label->setObjectName(Indexed(name, row));
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        if (row == kHeaderRow)
            label->setFont(headerFont);
        SetBackColour(label, back);
        label->setGeometry(Px(xTwips), Px(RowTopTwips(row)), Px(widthTwips), Px(kRowHeightTwips));
        label->installEventFilter(this);
        return label;
    };
    std::vector<int> rows(kMaxTeams);
    for (int i = 0; i < kMaxTeams; ++i)
        rows[i] = i;
    rows.push_back(kHeaderRow);
    for (int row : rows) {
        QLabel* name = makeLabel(QStringLiteral("Label2"), row, kLeftTwips, kNameWidthTwips,
                                 row == kHeaderRow ? kPanelGrey : PaletteColour(kWhite));
        if (row == kHeaderRow) {
            name->setText(QStringLiteral("EQUIPE"));
            header_ = name;
        } else {
            names_[row] = name;
        }
        for (int c = 0; c < kColumns; ++c) {
            QLabel* cell =
                makeLabel(QString::fromLatin1(kLabelNames[c]), row, kLeftTwips + kNameWidthTwips + c * kCellWidthTwips,
                          kCellWidthTwips, kGroupColours[c / 3]);
            if (row == kHeaderRow)
                cell->setText(CounterColumns().at(c).heading);
            cells_[row == kHeaderRow ? kMaxTeams + 1 : row][c] = cell;
        }
    }
    // The ranks lie beyond the right-hand edge: never seen, read by the
    // mouse-over of the names.
    for (int i = 0; i < kMaxTeams; ++i) {
        attack_[i] = new QLabel(area);
        attack_[i]->setObjectName(Indexed(QStringLiteral("Label18"), i));
        attack_[i]->setGeometry(Px(10000), Px(RowTopTwips(i)), 30, 16);
        defence_[i] = new QLabel(area);
        defence_[i]->setObjectName(Indexed(QStringLiteral("Label19"), i));
        defence_[i]->setGeometry(Px(10500), Px(RowTopTwips(i)), 30, 16);
    }

    line1_ = new QFrame(area);
    line1_->setObjectName(QStringLiteral("Line1"));
    SetBackColour(line1_, PaletteColour(kDarkGrey));
    line2_ = new QFrame(area);
    line2_->setObjectName(QStringLiteral("Line2"));
    SetBackColour(line2_, PaletteColour(kWhite));
    status_ = new QLabel(area);
    status_->setObjectName(QStringLiteral("Label3"));
    SetBackColour(status_, PaletteColour(kWhite));
    SetTextColour(status_, PaletteColour(kLightRed));
}

namespace {

// The labels of the last window closed by "&Retour": building its 341
// labels again costs as much as painting them, and every "&Statistiques"
// after a "&Retour" would pay it.
struct KeptArea {
    QPointer<QWidget> area;
    std::array<QLabel*, kMaxTeams> names{};
    std::array<std::array<QLabel*, Stat::kColumns>, kMaxTeams + 2> cells{};
    std::array<QLabel*, kMaxTeams> attack{};
    std::array<QLabel*, kMaxTeams> defence{};
    QLabel* header = nullptr;
    QLabel* status = nullptr;
    QFrame* line1 = nullptr;
    QFrame* line2 = nullptr;
};

KeptArea& Kept()
{
    static KeptArea kept;
    return kept;
}

} // namespace

void Stat::KeepArea()
{
    KeptArea& kept = Kept();
    delete kept.area; // one window's labels at most
    kept = KeptArea{takeCentralWidget(), names_, cells_, attack_, defence_, header_, status_, line1_, line2_};
}

bool Stat::TakeKeptArea()
{
    KeptArea& kept = Kept();
    if (!kept.area)
        return false;
    QWidget* area = kept.area;
    kept.area = nullptr;
    setCentralWidget(area);
    area->show();
    names_ = kept.names;
    cells_ = kept.cells;
    attack_ = kept.attack;
    defence_ = kept.defence;
    header_ = kept.header;
    status_ = kept.status;
    line1_ = kept.line1;
    line2_ = kept.line2;
    // As a new window holds them: every row shown (the last league's may
    // have hidden some), no team, no count, no rank, nothing in the status
    // line; the mouse explained here now.
    auto take = [this](QLabel* label, bool emptied) {
        if (emptied) {
            label->clear();
            label->show();
        }
        label->installEventFilter(this);
    };
    take(header_, false);
    for (int r = 0; r < kMaxTeams; ++r) {
        take(names_[r], true);
        for (QLabel* cell : cells_[r])
            take(cell, true);
        attack_[r]->clear();
        defence_[r]->clear();
    }
    for (QLabel* cell : cells_[kMaxTeams + 1])
        take(cell, false);
    status_->clear();
    return true;
}

void Stat::Present()
{
    const LeagueState& s = League();
    // A file that cannot be read shows as a season with nothing played.
    const ReadResult<Season> read = ComputeSeason(s.Record, s.Clubs, DayFileNameOf(s.LeagueFileName));
    const Season season = read.readable ? read.value : UnplayedSeason(s.Record, s.Clubs);
    const Report report = StatisticsReport(season);
    const qsizetype attack = report.ColumnOf(QStringLiteral("Attaque"));
    const qsizetype defence = report.ColumnOf(QStringLiteral("Defense"));
    for (int r = 0; r < season.TeamCount(); ++r) {
        const QStringList cells = report.CellsIn(r, Output::Window);
        SetTextIfChanged(names_[r], cells.at(0));
        for (int c = 0; c < kColumns; ++c)
            SetTextIfChanged(cells_[r][c], cells.at(c + 1));
        SetTextIfChanged(attack_[r], report.rows.at(r).cells.at(attack));
        SetTextIfChanged(defence_[r], report.rows.at(r).cells.at(defence));
    }
    Forms::Show(this);
}

void Stat::OnActivated()
{
    const int n = qBound(0, int(League().Record.TeamCount), kMaxTeams);
    // The height counts the menu bar as part of the frame, as it counts the
    // title bar: the rows, the separator and the whole status line lie
    // below it. The window may stay loaded from one league to the next, so
    // all of it follows the league shown now.
    SetFormHeightTwips(this, HeightTwips(n));
    setFixedHeight(Px(HeightTwips(n) - kCaptionTwips) + menuBar()->sizeHint().height());
    line1_->setGeometry(0, Px(n * kRowStepTwips + 465), width(), 1);
    line2_->setGeometry(0, Px(n * kRowStepTwips + 495), width(), 1);
    status_->setGeometry(Px(60), Px(n * kRowStepTwips + 540), Px(9495), Px(315));
    for (int r = 0; r < kMaxTeams; ++r) {
        names_[r]->setVisible(r < n);
        for (QLabel* cell : cells_[r])
            cell->setVisible(r < n);
    }
}

bool Stat::eventFilter(QObject* watched, QEvent* event)
{
    const bool over = event->type() == QEvent::Enter || event->type() == QEvent::MouseMove;
    const bool click = event->type() == QEvent::MouseButtonPress;
    if ((over || click) && watched->isWidgetType()) {
        auto* label = static_cast<QLabel*>(watched);
        const bool bme = label->objectName().startsWith(QLatin1String("Label5("));
        if (over || bme)
            Explain(label);
    }
    return QMainWindow::eventFilter(watched, event);
}

void Stat::Explain(QLabel* label)
{
    if (label == header_)
        return; // "EQUIPE" says nothing
    for (int r = 0; r < kMaxTeams; ++r) {
        if (label == names_[r]) {
            status_->setText(RankText(attack_[r]->text().toInt(), defence_[r]->text().toInt()));
            return;
        }
    }
    const QString name = label->objectName();
    const QString column = name.left(name.indexOf(QLatin1Char('(')));
    for (int c = 0; c < kColumns; ++c) {
        if (column == QLatin1String(kLabelNames[c])) {
            status_->setText(CounterColumns().at(c).explanation);
            return;
        }
    }
}

void Stat::Retour()
{
    Forms::Show(Forms::Touch(FormName::Sheet));
    KeepArea();
    Forms::Unload(FormName::Statistics);
}
