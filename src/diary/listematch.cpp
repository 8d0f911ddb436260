#include "diary/listematch.h"

#include "store/texts.h"
#include "store/ui/columnlines.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

ListeMatch::ListeMatch(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(FormName::MatchList);
    MakeToolWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    QAction* retour = menuBar()->addAction(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("mnRetour"));
    connect(retour, &QAction::triggered, this, &ListeMatch::Retour);
    QAction* aide = menuBar()->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("mnAide"));
    connect(aide, &QAction::triggered, this, &ListeMatch::ShowHelp);

    list_ = new QListWidget(area);
    list_->setObjectName(QStringLiteral("Listematches"));
    // Drawn in a fixed-pitch face, so that every column of the lines sits
    // under its heading.
    lines_ = new ColumnLines(list_, 12, true);
    list_->setGeometry(8, 40, 640, 350);
    // The headings over the cells their columns start in: number 0, date 5,
    // home club 17, result 55. The visiting club's heading moves with the
    // layout of the lines shown (ShowListing).
    const struct {
        const char* text;
        int cell, y;
    } headings[] = {{"Journée", 0, 14}, {"Date", 5, 14},       {"Club", 17, 4},     {"Recevant", 17, 20},
                    {"Club se", 36, 4}, {"déplaçant", 36, 20}, {"Résultat", 55, 14}};
    const QFont headingFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(QString::fromUtf8(headings[i].text), area);
        label->setObjectName(Indexed(QStringLiteral("Label1"), i));
        label->setFont(headingFont);
        label->setGeometry(lines_->HeadingX(headings[i].cell), headings[i].y, 100, 16);
    }
    list_->setToolTip(QStringLiteral("Double clique pour aller aux données de ce matche"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every line is one line of the same fixed-pitch font: the list sizes
    // one and takes it for all, instead of shaping each line to measure it.
    list_->setUniformItemSizes(true);
    connect(list_, &QListWidget::itemDoubleClicked, this, &ListeMatch::OpenLine);
    SetFormSizeTwips(this, 9900, 6600);
    CentreForm(this);
}

namespace {
// Where a line keeps the number of its match.
constexpr int kMatchNumberRole = Qt::UserRole;
} // namespace

void ListeMatch::ShowListing(const MatchListing& listing, const QString& caption)
{
    // The visiting club starts in cell 36 in the lines of "&Liste" (each
    // team followed by its score) and in cell 31 in the others.
    const int awayCell = listing.layout == MatchLineLayout::ScoresBesideTeams ? 36 : 31;
    for (int i : {4, 5}) {
        QLabel* heading = findChild<QLabel*>(Indexed(QStringLiteral("Label1"), i));
        heading->move(lines_->HeadingX(awayCell), heading->y());
    }
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // The lines go in at once: the list makes room for all of them in one
    // step rather than once per line.
    const int first = list_->count();
    list_->addItems(listing.lines);
    for (qsizetype i = 0; i < listing.lines.size(); ++i)
        list_->item(first + int(i))->setData(kMatchNumberRole, listing.numbers.value(i));
    Forms::Show(this);
}

void ListeMatch::OpenLine(QListWidgetItem* item)
{
    if (!item)
        return;
    // The number the listing gave the line: the text's number column is
    // cut at four digits and would open match 100 for match 1000.
    const int n = item->data(kMatchNumberRole).toInt();
    if (auto* matche = Forms::Get<MatchWindowPort>(FormName::DiaryMatch))
        matche->StartAtMatch(n);
    // The caption a player's list gave the window goes with its lines, so
    // that the whole diary is never shown under a player's title.
    setWindowTitle(QString());
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
    list_->clear();
}

void ListeMatch::Retour()
{
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
    list_->clear();
    setWindowTitle(QString());
}

QString ListeMatch::HelpText()
{
    return MessageLines({QStringLiteral("Vous pouvez, en cliquant sur un matche  "),
                         QStringLiteral("obtenir les informations le concernant .  "), QString()});
}

void ListeMatch::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Aide  "), Services::Buttons::Ok, Services::Icon::Information);
}

void ListeMatch::closeEvent(QCloseEvent* event)
{
    // The close box drops the window; the diary window stays hidden and the
    // main window comes to the front.
    event->accept();
    Forms::Unload(FormName::MatchList);
    Forms::Show(Forms::Touch(FormName::Sheet));
}
