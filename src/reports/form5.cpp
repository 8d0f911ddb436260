/*
 * Shows how each team's cumulative points grow over the season, one bar chart per match day, with
 * buttons and menu items to step between days. Present computes the season from the match-day
 * file, gives every DayChart its values and keeps the flags of unplayed days. The charts draw
 * lazily when shown and pass one shared view among themselves through view_, so only the chart
 * last drawn holds it. shownDayIndex_ is the zero-based shown day and label2_ shows it plus one.
 * The step methods keep the previous and next buttons and menu items enabled to match it.
 */
#include "reports/form5.h"

#include "reports/barchart.h"
#include "reports/season.h"
#include "store/global.h"
#include "store/palette.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/pictures.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every day chart and the unplayed label take this rectangle, stacked in one place; the frame
// surrounds it with 4 pixels to spare on each side.
constexpr int kChartLeft = 10;
constexpr int kChartTop = 10;
constexpr int kChartWidth = 620;
constexpr int kChartHeight = 380;

} // namespace

DayChart::DayChart(QWidget* parent) : QWidget(parent)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

void DayChart::SetPoints(const QStringList& clubs, const std::vector<int>& values)
{
    clubs_ = clubs;
    values_ = values;
    // Clearing both flags makes the labels rebuild and the chart redraw on next use; a visible
    // chart redraws at once, a hidden one waits for showEvent.
    labelled_ = false;
    drawn_ = false;
    if (isVisible())
        Draw();
}

const QStringList& DayChart::Labels() const
{
    // Labels are built on the first request after SetPoints and cached in mutable members, which
    // is why a const call can fill them.
    if (!labelled_) {
        labels_.clear();
        // One label per value, in team order; a club index past the list's end gets an empty name
        // through value().
        for (size_t j = 0; j < values_.size(); ++j)
            labels_ << EvolutionLabel(clubs_.value(qsizetype(j)), values_[j]);
        labelled_ = true;
    }
    return labels_;
}

void DayChart::showEvent(QShowEvent* event)
{
    // A chart already drawn is not redrawn when shown again; drawn_ is cleared when another day
    // takes the shared view.
    if (!drawn_)
        Draw();
    QWidget::showEvent(event);
}

void DayChart::Draw()
{
    SharedChartView& shared = *shared_;
    DayChart* before = shared.holder;
    // The previous holder loses drawn_, so when it is shown again its showEvent redraws it and
    // takes the view back.
    if (before && before != this)
        before->drawn_ = false;
    // Reuse needs an existing view and a successful SetBarChartView. The view then moves from the
    // old holder's layout into this one's.
    if (shared.view && SetBarChartView(shared.view, Labels(), values_)) {
        // When this chart already holds the view, only its data changed, so nothing is reparented.
        if (before != this) {
            if (before)
                before->layout_->removeWidget(shared.view);
            shared.view->setParent(this);
            layout_->addWidget(shared.view);
            shared.view->show();
        }
    } else {
        // The first day drawn, or no chart module: a view of its own.
        QWidget* view = MakeBarChartView(Labels(), values_, this);
        // An old shared view is taken out of its holder's layout and deleted, and the new view is
        // recorded in its place.
        if (shared.view) {
            if (before)
                before->layout_->removeWidget(shared.view);
            delete shared.view;
        }
        shared.view = view;
        layout_->addWidget(view);
    }
    // Either path leaves this chart as holder and marks it drawn, until another day takes the
    // view.
    shared.holder = this;
    drawn_ = true;
}

Form5::Form5(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::Evolution);
    MakeToolWindow(this);
    auto* area = new QWidget(this);
    setCentralWidget(area);

    auto* frame = new QFrame(area);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    frame->setGeometry(kChartLeft - 4, kChartTop - 4, kChartWidth + 8, kChartHeight + 8);

    // Beneath the charts: seen exactly when no chart is.
    auto* unplayed = new QLabel(QStringLiteral("Journée pas encore jouée"), area);
    unplayed->setObjectName(QStringLiteral("Label3"));
    unplayed->setFont(UiFont(QStringLiteral("Arial"), 48, true));
    unplayed->setAlignment(Qt::AlignCenter);
    unplayed->setWordWrap(true);
    SetTextColour(unplayed, QColor(0xFF, 0xFF, 0x00));
    unplayed->setGeometry(kChartLeft, kChartTop, kChartWidth, kChartHeight);

    // All charts start hidden and point at view_, so the window's days share one chart view; there
    // is one chart more than kMaxDays.
    for (int k = 0; k < kCharts; ++k) {
        auto* chart = new DayChart(area);
        chart->setObjectName(Indexed(QStringLiteral("Graph1"), k));
        chart->setGeometry(kChartLeft, kChartTop, kChartWidth, kChartHeight);
        chart->ShareView(&view_);
        chart->hide();
        charts_[k] = chart;
    }

    auto* line = new QFrame(area);
    line->setObjectName(Indexed(QStringLiteral("Line1"), 0));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(0, kChartTop + kChartHeight + 10, kChartWidth + 20, 2);

    // The day bar sits 18 pixels below the chart rectangle, under the separator drawn 10 pixels
    // below it.
    const int barTop = kChartTop + kChartHeight + 18;
    auto* label1 = new QLabel(QStringLiteral("Journée"), area);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(UiFont(QStringLiteral("MS Sans Serif"), 24, true));
    SetTextColour(label1, PaletteColour(kLightRed));
    label1->setGeometry(200, barTop, 150, 44);
    label2_ = new QLabel(QStringLiteral("1"), area);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(UiFont(QStringLiteral("Arial"), 27.75, true));
    label2_->setAlignment(Qt::AlignCenter);
    SetTextColour(label2_, PaletteColour(kLightRed));
    label2_->setGeometry(350, barTop, 80, 44);

    command1_ = new QPushButton(area);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 18, true));
    command1_->setIcon(QIcon(ArrowPicture(24, true)));
    command1_->setGeometry(kChartLeft, barTop, 60, 40);
    command2_ = new QPushButton(area);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setFont(UiFont(QStringLiteral("MS Sans Serif"), 18, true));
    command2_->setIcon(QIcon(ArrowPicture(24, false)));
    SetBackColour(command2_, PaletteColour(kWhite));
    command2_->setGeometry(kChartLeft + kChartWidth - 60, barTop, 60, 40);
    connect(command1_, &QPushButton::clicked, this, &Form5::PreviousDay);
    connect(command2_, &QPushButton::clicked, this, &Form5::NextDay);

    const struct {
        const char* name;
        const char* caption;
        void (Form5::*step)();
    } items[] = {{"mnRetour", "&Retour", &Form5::Retour},
                 {"mnAvant", "A&vant", &Form5::PreviousDay},
                 {"mnApres", "A&près", &Form5::NextDay},
                 {"mnDebut", "&Première Journée", &Form5::FirstDay},
                 {"mnDer", "&Dernière Journée", &Form5::LastDayShown},
                 {"mnAide", "&Aide", &Form5::ShowHelp}};
    for (const auto& item : items) {
        QAction* a = menuBar()->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        connect(a, &QAction::triggered, this, item.step);
        // Member function pointers are compared to pick out the two actions that the step methods
        // enable and disable.
        if (item.step == &Form5::PreviousDay)
            mnAvant_ = a;
        if (item.step == &Form5::NextDay)
            mnApres_ = a;
    }
    SetFormSizeTwips(this, 9900, 8000);
    CentreForm(this);

    HideWhenLeagueLeft(this);
}

int Form5::Days() const
{
    // The day count comes from the unplayed flags of the last Present, which is zero before any
    // Present.
    return int(unplayed_.size());
}

void Form5::Present()
{
    const LeagueState& s = League();
    // A file that cannot be read shows as a season with nothing played.
    const ReadResult<Season> read = ComputeSeason(s.Record, s.Clubs, DayFileNameOf(s.LeagueFileName));
    const Season season = read.readable ? read.value : UnplayedSeason(s.Record, s.Clubs);
    const Evolution evolution = EvolutionOf(season);
    const int n = season.TeamCount();
    // The flags are kept so PreviousDay and NextDay can hide the chart of a day on which no team
    // earned points.
    unplayed_ = evolution.unplayed;
    for (int d = 0; d < Days() && d < kCharts; ++d) {
        std::vector<int> values;
        // values[j] is team j's cumulative total after day d + 1, in the same team order as
        // season.clubs.
        for (int j = 0; j < n; ++j)
            values.push_back(evolution.cumulative[j][d]);
        charts_[d]->SetPoints(season.clubs, values);
    }
    // The title names the league these charts were computed for, and only
    // a new computation changes it.
    const QString name = s.LeagueFileName;
    // The file name loses its last four characters and is upper-cased; a name "ligue1.dat" titles
    // the window "LIGUE1".
    setWindowTitle(name.left(name.size() - 4).toUpper());
    // The window comes up already on day 1, as its activation leaves it:
    // its first paint is the final one, with no other day seen before.
    ShowFirstDay();
    Forms::Show(this);
}

void Form5::ShowOnlyChart(int index)
{
    // The requested chart is shown even for an unplayed day, whereas PreviousDay and NextDay hide
    // such a chart.
    for (int k = 0; k < kCharts; ++k)
        if (k != index)
            charts_[k]->hide();
    charts_[index]->show();
}

void Form5::ShowFirstDay()
{
    mnApres_->setEnabled(true);
    command2_->setEnabled(true);
    mnAvant_->setEnabled(false);
    command1_->setEnabled(false);
    ShowOnlyChart(0); // whether or not day 1 is played
    label2_->setText(QStringLiteral("1"));
    shownDayIndex_ = 0;
}

void Form5::OnActivated()
{
    ShowFirstDay();
}

void Form5::FirstDay()
{
    ShowOnlyChart(0);
    label2_->setText(QStringLiteral("1"));
    shownDayIndex_ = 0;
    command1_->setEnabled(false);
    command2_->setEnabled(true);
    mnAvant_->setEnabled(false);
    mnApres_->setEnabled(true);
}

void Form5::LastDayShown()
{
    // Days() is clamped to 1..kCharts, so with no days it still shows day 1; with 34 days it shows
    // index 33 labelled 34.
    const int last = qBound(1, Days(), kCharts);
    ShowOnlyChart(last - 1); // whether or not that day is played
    label2_->setText(QString::number(last));
    command2_->setEnabled(false);
    command1_->setEnabled(true);
    shownDayIndex_ = last - 1;
    mnApres_->setEnabled(false);
    mnAvant_->setEnabled(true);
}

void Form5::PreviousDay()
{
    // Next is enabled before the bound check, so a click on day 1 still leaves it enabled.
    command2_->setEnabled(true);
    if (shownDayIndex_ == 0)
        return;
    // Stepping from index 1 lands on day 1, so previous is disabled before the move.
    if (shownDayIndex_ == 1) {
        command1_->setEnabled(false);
        mnAvant_->setEnabled(false);
    }
    --shownDayIndex_;
    mnApres_->setEnabled(true);
    charts_[shownDayIndex_ + 1]->hide();
    // The chart of an unplayed day stays hidden, leaving the label beneath it to show.
    charts_[shownDayIndex_]->setVisible(!unplayed_.at(shownDayIndex_));
    label2_->setText(QString::number(shownDayIndex_ + 1));
}

void Form5::NextDay()
{
    command1_->setEnabled(true);
    // Days(), not kCharts, bounds the step; on the last day a click only enables previous.
    if (shownDayIndex_ + 1 >= Days())
        return;
    ++shownDayIndex_;
    charts_[shownDayIndex_ - 1]->hide();
    charts_[shownDayIndex_]->setVisible(!unplayed_.at(shownDayIndex_));
    label2_->setText(QString::number(shownDayIndex_ + 1));
    // Landing on the last day disables next, in both button and menu.
    if (shownDayIndex_ == Days() - 1) {
        command2_->setEnabled(false);
        mnApres_->setEnabled(false);
    }
    mnAvant_->setEnabled(true);
}

void Form5::Retour()
{
    // Both buttons are left enabled on leaving; the next activation sets them again through
    // ShowFirstDay.
    command1_->setEnabled(true);
    command2_->setEnabled(true);
    Forms::Show(Forms::Touch(FormName::Sheet));
    hide();
}

QString Form5::HelpText()
{
    return MessageLines({QStringLiteral("Vous pouvez visualiser l'évolution des points des équipes  "),
                         QStringLiteral("pour chaque journée du championnat.  "), QString()});
}

void Form5::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Aide  "), Services::Buttons::Ok, Services::Icon::Information);
}
