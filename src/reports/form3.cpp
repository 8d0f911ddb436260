#include "reports/form3.h"

#include "store/global.h"
#include "store/recordfile.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/pictures.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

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

    // Headings over the columns of the lines; "Score" exists but is hidden.
    const struct {
        const char* text;
        int x, y;
    } headings[] = {{"Journée", 8, 34},   {"Date", 70, 34},       {"Club", 190, 24},     {"Recevant", 190, 40},
                    {"Club se", 380, 24}, {"déplaçant", 380, 40}, {"Résultat", 560, 34}, {"Score", 320, 34}};
    const QFont headingFont = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    for (int i = 0; i < 8; ++i) {
        auto* label = new QLabel(QString::fromUtf8(headings[i].text), area);
        label->setObjectName(Indexed(QStringLiteral("Label1"), i));
        label->setFont(headingFont);
        label->setGeometry(headings[i].x, headings[i].y, 100, 16);
        label->setVisible(i != 7);
    }
    list_ = new QListWidget(area);
    list_->setObjectName(QStringLiteral("Listematches"));
    list_->setFont(UiFont(QStringLiteral("Times New Roman"), 12, true));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setGeometry(8, 60, 640, 330);
    SetFormSizeTwips(this, 9900, 6600);
    CentreForm(this);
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
    const QByteArray bytes =
        RecordFile::ReadPrefix(DayFileNameOf(s.LeagueFileName), qint64(LastDay(n)) * kDayRecordSize);
    list_->clear();
    for (const TeamMatch& m : TeamMatches(DayRecordsOf(bytes, n), s.Clubs, team, filter))
        list_->addItem(ResultLineText(m, layout));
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
