#pragma once
#include "diary/diarymatch.h"
#include "diary/diaryports.h"
#include "store/ui/forms.h"

#include <QMainWindow>

#include <array>
#include <optional>

class DateBox;
class DigitBox;
class CommentBox;
class FreeTextBox;
class NameLabel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TeamNameBox;

// The match window's state: the record last read or written, the match the
// window shows, and the match it goes to when it becomes active. Only the
// match window writes it; the match list asks for a match through
// MatchWindowPort::StartAtMatch.
struct DiaryState {
    DiaryRecord Buffer;
    int MatchNo = 0;
    int StartMatch = 0;
};
DiaryState& Diary();

// The diary's match window: one match of the user's team at a time, typed
// here and moved between the window and the diary file. It walks the diary
// for every report: the report windows get the values they show, and the
// end of the walk is applied here.
class Matche : public QMainWindow, public DiaryMatchPort, public MatchWindowPort, public Activatable, public Leavable {
    Q_OBJECT
public:
    explicit Matche(QWidget* parent = nullptr);

    // Writes what the window shows as record n (0 is taken as 1, and stored
    // back) of the open league's diary; from then on the window shows that
    // record. False, the user told, when the file could not be written; the
    // window then keeps what it shows.
    bool WriteDiaryMatch(int& n);
    // Reads record n into the diary buffer and the window (an empty record
    // changes nothing but the roster of record 1), then sets the number and
    // the match commands.
    void ReadDiaryMatch(int& n);

    // What the controls show, and showing a match on them.
    MatchShown Shown() const;
    void Show(const MatchShown& shown);

    // Commands.
    void NextMatch();
    void PreviousMatch();
    void Retour();
    void EraseMatch();
    void EraseGoals();
    void ErasePlayers();
    void ShowRoster();
    void ShowHelp();
    static QString HelpText();

    // The diary's reports. Each saves the match shown first (a failed save
    // is told and the window stays), then walks the diary.
    void ShowMatchList(MatchLineLayout layout);
    // `byMenu`: the card menu items colour the counts one rank at a time.
    void ShowPlayerList(PlayerListKind kind, bool byMenu);
    void ShowBalanceSheet(BalanceVariant variant, int slot);

    // The roster names the player rows show.
    Roster PlayerNames() const;

    void StartAtMatch(int n) override;
    void EnableAllRows() override;
    void SetPlayerNames(const Roster& names) override;
    void ShowPlayerMatches(int slot, const QString& player, PlayerListKind kind, const QString& caption) override;

    void ClearFields() override;
    // Saves the match shown where it was read from, unless no team box holds
    // a name or the window shows no match being typed. False, the user told,
    // when the save failed.
    bool SaveShownMatch() override;
    // Brought back after being hidden (or after another league opened), the
    // window goes to match DiaryStartMatch; coming back to it while it stayed
    // on screen changes nothing on it.
    void OnActivated() override;
    // Another of the program's windows takes over while this one is on
    // screen: the match shown is saved by the previous-match rule first. A
    // failed save is told and keeps the user here.
    bool OnLeaving() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A record of a diary file: where the match the window shows came from.
    struct DiaryPlace {
        QString path;
        int match = 0;
    };

    void BuildControls();
    void BuildMenus();
    void ClearMatchForm();
    // Saves `shown` at `at`, team names the buffer's where its boxes are
    // blank; on success the buffer becomes the record written and the window
    // shows that record.
    bool WriteShown(const DiaryPlace& at, const MatchShown& shown, const DiaryRecord& buffer);
    void SetRowEnabled(int i, bool enabled);
    void SetNextEnabled(bool enabled);
    void SetPreviousEnabled(bool enabled);
    // True when a team box holds a name. A box of blanks holds none (an
    // erased match read back shows 12 of them): writing it would keep the
    // name the buffer holds, zero bytes for a new match.
    bool HasTeamNames() const;
    bool RosterKnown() const;
    // Another league: nothing of the diary left stays on the diary windows.
    void OnLeagueChanged();
    // Goes to match DiaryStartMatch, as every showing of the window after it
    // was hidden does.
    void ShowStartMatch();
    // Where a walk of the diary leaves the window: as reading records 1 to
    // end.lastRead one after the other would leave it, with the match
    // number at end.matchNo.
    void ApplyWalkEnd(const std::vector<DiaryRecord>& head, const WalkEnd& end);

    QLabel* numeros_ = nullptr;
    QComboBox* typeDeMatch_ = nullptr;
    QComboBox* resulta_ = nullptr;
    std::array<TeamNameBox*, 2> equipeA_{};
    std::array<DigitBox*, 2> scoreA_{};
    DateBox* dater_ = nullptr;
    QComboBox* ambiance_ = nullptr;
    QComboBox* terrain_ = nullptr;
    QComboBox* climat_ = nullptr;
    CommentBox* commentaires_ = nullptr;
    FreeTextBox* butcsc_ = nullptr;
    std::array<NameLabel*, kRosterSize> label7_{};
    std::array<DigitBox*, kRosterSize> butsA_{};
    std::array<QCheckBox*, kRosterSize> check1_{};
    std::array<QCheckBox*, kRosterSize> cj_{};
    std::array<QCheckBox*, kRosterSize> cr_{};
    std::array<QCheckBox*, kRosterSize> bl_{};

    QPushButton* command1_ = nullptr; // previous match
    QPushButton* command2_ = nullptr; // next match
    QPushButton* retourBT_ = nullptr;
    QAction* mnavant_ = nullptr;
    QAction* mnapres_ = nullptr;
    // The one value naming what the controls show for typing: the diary file
    // and record they were read from or last saved to. Every save of the
    // match shown goes there and nowhere else. Empty while the controls hold
    // no match being typed (the window hidden, a walk's end put in them,
    // another league's diary in its place, a match chosen in the list): the
    // next activation then reads match DiaryStartMatch and sets it again.
    std::optional<DiaryPlace> typing_;
};
