/*
 * Lets the user pick one of the open league's teams and a filter, then hands both to the team
 * results window. OnActivated refills the always-open list from the league's club list each time
 * the window comes back. A double click or one of the four buttons runs ListChosenTeam, which
 * saves the sheet's shown day, empties the list and hides the dialog. It then either returns to
 * the sheet when no team is selected or fills the results window. The close box unloads the dialog
 * instead of closing it.
 */
#include "reports/form2.h"

#include "reports/form3.h"
#include "store/global.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/services.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

Form2::Form2(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::TeamChoice);
    setWindowTitle(QStringLiteral("Résultats de l'équipe ..."));
    MakeToolWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    SetFormSizeTwips(this, 5500, 4500);

    auto* menu = new QMenuBar(this);
    QAction* aide = menu->addAction(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("mnAide"));
    connect(aide, &QAction::triggered, this, &Form2::ShowHelp);
    menu->setGeometry(0, 0, width(), 22);

    // A combo box whose list is always open: a text above its list.
    auto* combo = new QWidget(this);
    combo->setObjectName(QStringLiteral("Combo1"));
    combo->setGeometry(10, 30, 200, height() - 40);
    const QFont font = UiFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    comboText_ = new QLineEdit(QStringLiteral("Choisir une équipe ..."), combo);
    comboText_->setObjectName(QStringLiteral("Combo1Text"));
    comboText_->setFont(font);
    comboText_->setGeometry(0, 0, 200, 24);
    comboList_ = new QListWidget(combo);
    comboList_->setObjectName(QStringLiteral("Combo1List"));
    comboList_->setFont(font);
    comboList_->setGeometry(0, 26, 200, combo->height() - 26);
    // Each change of current entry copies its text into the line above the list, so the line names
    // the current choice.
    connect(comboList_, &QListWidget::currentTextChanged, comboText_, &QLineEdit::setText);
    // A double click lists every match, but in the compact layout, while the Tous button lists
    // them in the spaced one.
    connect(comboList_, &QListWidget::itemDoubleClicked, this,
            [this] { ListChosenTeam(ResultFilter::All, ResultLayout::Compact); });

    const struct {
        const char* name;
        const char* caption;
        ResultFilter filter;
        ResultLayout layout;
    } buttons[] = {{"Command1", "&Tous", ResultFilter::All, ResultLayout::Spaced},
                   {"Command2", "Victoires", ResultFilter::Wins, ResultLayout::Compact},
                   {"Command3", "Nuls", ResultFilter::Draws, ResultLayout::Compact},
                   {"Command4", "Défaites", ResultFilter::Defeats, ResultLayout::Compact}};
    int y = 40;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(230, y, 120, 30);
        // Auto-default is off on all four buttons, so focus never moves the default away from
        // Tous, which Enter therefore runs.
        button->setAutoDefault(false);
        if (b.filter == ResultFilter::All)
            button->setDefault(true);
        // Filter and layout are copied out so each lambda keeps its own row's values instead of
        // referring to the local array.
        const ResultFilter filter = b.filter;
        const ResultLayout layout = b.layout;
        connect(button, &QPushButton::clicked, this, [this, filter, layout] { ListChosenTeam(filter, layout); });
        y += 40;
    }
    CentreForm(this);
    HideWhenLeagueLeft(this);
}

void Form2::OnActivated()
{
    // Emptied first, so that each team is listed once however often the
    // window comes back.
    comboList_->clear();
    const QStringList& clubs = League().Clubs;
    // Only the first TeamCount entries are listed, and never more than the club list holds; a
    // count of zero leaves the list empty.
    for (int j = 0; j < clubs.size() && j < League().Record.TeamCount; ++j)
        comboList_->addItem(clubs.at(j));
    // No row is current, so a button pressed before any click finds no selected team and just goes
    // back to the sheet.
    comboList_->setCurrentRow(-1);
}

void Form2::ListChosenTeam(ResultFilter filter, ResultLayout layout)
{
    // The day the sheet shows is saved first, as a day move saves it: the
    // list reads the file, and nothing typed is dropped.
    if (auto* sheet = Forms::GetLoaded<SheetPort>(FormName::Sheet); sheet && !sheet->SaveShownDay())
        return;
    // Reached only when no sheet is loaded or its save succeeded. A current item counts only while
    // it is also selected; otherwise the team stays empty.
    QListWidgetItem* chosen = comboList_->currentItem();
    const QString team = chosen && chosen->isSelected() ? chosen->text() : QString();
    // List and text are emptied before hiding, so the next activation starts from a fresh list.
    comboList_->clear();
    comboText_->clear();
    hide();
    // With no team chosen the results window is not touched; the dialog only brings the sheet
    // back.
    if (team.isEmpty()) {
        Forms::Show(Forms::Touch(FormName::Sheet));
        return;
    }
    // The cast yields null when the touched form is not a Form3, and then nothing is listed.
    if (auto* results = qobject_cast<Form3*>(Forms::Touch(FormName::TeamResults)))
        results->ShowResults(team, filter, layout);
    // The current day goes back to 1 after listing, whether or not the results window was found.
    League().CurrentDay = 1;
}

QString Form2::HelpText()
{
    return MessageLines({QStringLiteral("En cliquant sur une équipe, vous pouvez obtenir  "),
                         QStringLiteral("la liste des matches qu'elle a joué cette saison  "),
                         QStringLiteral("dans le championnat.  "), QString()});
}

void Form2::ShowHelp()
{
    Services::Get().Message(HelpText(), QStringLiteral("Aide  "), Services::Buttons::Ok, Services::Icon::Information);
}

void Form2::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window; the sheet stays behind it.
    event->ignore();
    // Ignoring the event leaves the closing to Forms::Unload alone; Escape never gets this far,
    // since reject is overridden to do nothing.
    Forms::Unload(FormName::TeamChoice);
}
