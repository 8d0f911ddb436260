#pragma once
#include "sheet/colouring.h"
#include "sheet/sheetstate.h"
#include "store/dayfile.h"
#include "store/records.h"
#include "store/ui/forms.h"

#include <QMainWindow>

#include <array>

class DateBox;
class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStringListModel;
class ScoreBox;

// The match-day sheet: one match day of the open league, its date, its number
// and up to nine pairings. The hub of the program.
class Feuille3 : public QMainWindow, public SheetPort, public Activatable {
    Q_OBJECT
public:
    explicit Feuille3(QWidget* parent = nullptr);

    // Reads match day `day` from the match-day file and shows it. A read of
    // day 0 only makes sure the file exists.
    void ReadDay(int day);
    // What the sheet keeps of the day on screen.
    const SheetState& State() const { return state_; }
    // Saves the displayed day where it came from: the day and the file it
    // was read from or last saved to, never another. On failure the user is
    // told and false is returned.
    bool WriteDay();

    // Colours the displayed rows; every row is black beforehand.
    void ColourRows(Colouring variant);
    // The previous- and next-day commands enabled as the day shown allows.
    void SetDayCommandStates();

    // Shows the duplicate message and returns false when a team is chosen
    // twice on the displayed day.
    bool CheckNoDuplicate();

    // True when the displayed day differs from what was last read or saved.
    bool HasUnsavedEdits() const;
    // Saves the displayed day's unsaved edits as a day move saves a day: the
    // duplicate check first, then the write. False (the message shown, the
    // edits kept on screen) when they could not be saved; true when there
    // was nothing to save.
    bool SaveUnsavedEdits();

    // "&Classement": saves the day, checks it and shows the standings.
    void ShowStandings();
    // "&Tous les résultats d'une équipe", "&Evolution des Points",
    // "&Statistiques": save the day, then open their window.
    void ShowTeamResults();
    void ShowEvolution();
    void ShowStatistics();
    // "Détails du matche de ...": saves the day, brings day 1 up and opens
    // the team diary beside the sheet.
    void ShowDiary();
    bool SaveShownDay() override;
    // The entries of the club lists (entry j names team index j).
    QStringList ClubNames() const;

    // Day commands.
    void NextDay();
    void PreviousDay();
    void ChangeLeague();
    void QuitProgram();

    // Edition commands.
    enum class Erase { Day, Scores, Teams };
    void EraseDay(Erase what);
    void SwapTeams();
    void CopyReturnLeg();
    void SetLocked(bool locked);
    bool IsLocked() const { return locked_; }

    // "&Outils": fills the days that hold no team with a round-robin
    // calendar, after a Yes, and shows the day on screen as now saved.
    void GenerateCalendar();
    // "&Outils", second item: asks the first date, the interval and the
    // breaks, then, after a Yes to a question naming each day and its date,
    // writes a date into every day that has none, in one save.
    void DateDays();

    // "?" menu.
    void ShowAbout();
    void ShowHelp();

    // Height of the sheet for a league of `teamCount` teams: one row of
    // 358 twips a pairing beyond the five of a 10-team league.
    static int HeightTwips(int teamCount);

    static QString AboutText();
    static QString HelpText();

    void OnActivated() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    // The club lists follow the league session: filled when a league opens,
    // emptied when it closes.
    void OnLeagueOpened();
    void OnLeagueClosed();
    void ClearClubLists();
    void SetRowsBlack();
    int TeamCount() const;
    // Between "C&hampionnat" and the opening of another league nothing on the
    // sheet may be used, so that no day is saved over the league left.
    void SetUsable(bool usable);
    void SelectTeam(int slot, int index);
    // The day record the controls show, as WriteDay writes it.
    DayRecord ShownRecord() const;
    // Remembers the controls as saved or read, for HasUnsavedEdits.
    void MarkShownDaySaved(int day);
    // Drops every trace of the day shown: a league closed or opened must
    // not have the other league's day saved into it.
    void ForgetShownDay();
    // The open league's match-day file as an absolute path; empty when no
    // league is open.
    QString OpenDayFile() const;
    // True when the controls show a day read from, or saved to, the file of
    // the league open now.
    bool ShowsDayOfOpenLeague() const;
    // The number of the day the controls show (1 when they show none): what
    // the day moves start from. CurrentDay only follows it.
    int DayShown() const;
    // The copies of the displayed day that the standings' day panel shows.
    void KeepShownDayForStandings();
    // Saves the day shown and brings `day` up; false when the save failed.
    bool MoveTo(int day);
    // Saves the match the diary window shows for typing, if any; false, the
    // user told, when that save failed.
    bool DiarySaved();

    std::array<QComboBox*, kMaxTeams> club_{};
    QStringListModel* clubsModel_ = nullptr;
    QStringListModel* emptyModel_ = nullptr;
    std::array<ScoreBox*, kMaxTeams> score_{};
    std::array<QFrame*, 9> line6_{};
    DateBox* dateText_ = nullptr;
    QLabel* journeeLabel_ = nullptr;
    QPushButton* previousButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;

    QMenu* mnFichier_ = nullptr;
    QMenu* mnEdition_ = nullptr;
    QMenu* mnAide_ = nullptr;
    QMenu* mnOutils_ = nullptr;
    QAction* mnequipe_ = nullptr;
    QAction* mnSuivante_ = nullptr;
    QAction* mnPrecedent_ = nullptr;
    QAction* mnOui_ = nullptr;
    QAction* mnNon_ = nullptr;
    bool locked_ = false;
    // The one value naming what the controls show: the match-day file (its
    // absolute path) and the day they were read from or last saved to, and
    // that content as last read or saved. Every save writes there; after
    // "&Classement" CurrentDay is 1 while the controls still show the day
    // that was saved, and edits are saved under the day they show.
    int shownDay_ = 0;
    QString shownFile_;
    DayRecord savedShown_;
    SheetState state_;
};
