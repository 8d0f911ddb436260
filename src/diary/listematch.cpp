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
    // The headings of the list's columns over the cells the columns start
    // in, a heading of several words on two lines (its last word below).
    const QFont headingFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QList<Column> columns = MatchColumns(MatchLineLayout::ScoresBesideTeams);
    int cell = 0;
    for (const Column& column : columns) {
        if (column.headed) {
            const qsizetype blank = column.heading.lastIndexOf(QLatin1Char(' '));
            const QStringList lines = blank < 0
                                          ? QStringList{column.heading}
                                          : QStringList{column.heading.left(blank), column.heading.mid(blank + 1)};
            for (qsizetype l = 0; l < lines.size(); ++l) {
                auto* label = new QLabel(lines.at(l), area);
                label->setObjectName(Indexed(QStringLiteral("Label1"), int(headingKeys_.size())));
                label->setFont(headingFont);
                label->setGeometry(lines_->HeadingX(cell), lines.size() == 1 ? 14 : 4 + 16 * int(l), 100, 16);
                headingKeys_ << column.key;
            }
        }
        cell += column.width;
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

void ListeMatch::ShowListing(const MatchListing& listing, const QString& caption)
{
    // The headings follow the layout of the lines shown: the visiting club
    // starts in cell 36 in the lines of "&Liste" (each team followed by its
    // score) and in cell 31 in the others.
    const QList<Column> columns = MatchColumns(listing.layout);
    for (qsizetype i = 0; i < headingKeys_.size(); ++i) {
        int cell = 0;
        for (const Column& column : columns) {
            if (column.key == headingKeys_.at(i))
                break;
            cell += column.width;
        }
        QLabel* heading = findChild<QLabel*>(Indexed(QStringLiteral("Label1"), int(i)));
        heading->move(lines_->HeadingX(cell), heading->y());
    }
    if (!caption.isEmpty())
        setWindowTitle(caption);
    // The lines go in at once: the list makes room for all of them in one
    // step rather than once per line.
    if (list_->count() == 0)
        numbers_.clear();
    list_->addItems(listing.lines);
    for (qsizetype i = 0; i < listing.lines.size(); ++i)
        numbers_.append(listing.numbers.value(i));
    Forms::Show(this);
}

void ListeMatch::OpenLine(QListWidgetItem* item)
{
    if (!item)
        return;
    // The number the listing gave the line: the text's number column is
    // cut at four digits and would open match 100 for match 1000.
    const int n = numbers_.value(list_->row(item));
    if (auto* matche = Forms::Get<MatchWindowPort>(FormName::DiaryMatch))
        matche->StartAtMatch(n);
    // The caption a player's list gave the window goes with its lines, so
    // that the whole diary is never shown under a player's title.
    setWindowTitle(QString());
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
    list_->clear();
    numbers_.clear();
}

void ListeMatch::Retour()
{
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
    list_->clear();
    numbers_.clear();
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
