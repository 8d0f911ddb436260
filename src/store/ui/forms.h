#pragma once
#include "store/records.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

// The one place through which windows reach one another. A window is made
// the first time it is touched (its load step runs in its constructor and it
// stays hidden), then hidden and shown rather than destroyed. Windows talk
// to each other only through port interfaces (those below between folders,
// the diary's own in diary/diaryports.h) and LeagueSession's signals, passing
// values: no window includes another window's header, but for the team
// choice, which still hands its team to the team results window directly.
class Forms {
public:
    using Factory = std::function<QWidget*()>;

    static void Register(const QString& name, Factory factory);
    // The window, made on first touch. Asking for a window that was never
    // registered is a fault of the program: in strict mode (debug builds and
    // the tests) it stops the program with the name; otherwise it is logged
    // and nullptr comes back.
    static QWidget* Touch(const QString& name);
    static void SetStrict(bool strict);
    // The window if it is loaded, without loading it.
    static QWidget* Loaded(const QString& name);
    // Discards a window; the next touch makes it afresh.
    static void Unload(const QString& name);
    // Discards every window (end of a test).
    static void UnloadAll();

    template <class Port> static Port* Get(const QString& name) { return dynamic_cast<Port*>(Touch(name)); }
    template <class Port> static Port* GetLoaded(const QString& name) { return dynamic_cast<Port*>(Loaded(name)); }

    // Shows a window and makes it the active one.
    static void Show(QWidget* form);
};

// A window with an activation step. The step runs each time the program's
// active window changes to it: when it is shown, and when the user comes back
// to it from another of the program's windows. Getting the activation back
// from a message box or from another program does not run it.
class Activatable {
public:
    virtual ~Activatable() = default;
    virtual void OnActivated() = 0;
};

// A window that settles what it shows before another of the program's
// windows becomes the active one in its place (a message box or another
// program taking the activation does not count). OnLeaving returns false to
// keep the user on it, after telling him why: the program brings it back to
// the front and the other window's activation step does not run.
class Leavable {
public:
    virtual ~Leavable() = default;
    virtual bool OnLeaving() = 0;
};

// Ports: what one window offers to the others.

// The league selection window.
class SelectionPort {
public:
    virtual ~SelectionPort() = default;
    // Lists the files of the folder browser's folder again.
    virtual void RefreshFiles() = 0;
    // Opens the league file `path` (a league given to the program when it
    // starts) as a double click on it in the file list would: its folder
    // becomes the browser's and the current one, a missing or invalid file
    // is refused with the selection's own message. True when the sheet shows
    // the league.
    virtual bool OpenLeagueAt(const QString& path) = 0;
};

// The match-day sheet, for the report windows that read the match-day file.
class SheetPort {
public:
    virtual ~SheetPort() = default;
    // Saves the day the sheet shows as a day move saves it (the duplicate
    // check, then the write); false, the message shown, when it could not be.
    virtual bool SaveShownDay() = 0;
};

// A report window computed from the match-day file when its command runs:
// the team choice, the points evolution, the statistics.
class ReportPort {
public:
    virtual ~ReportPort() = default;
    virtual void Present() = 0;
};

// The day the sheet showed when the standings were asked for: its number,
// its date and, slot by slot, the club chosen and the score typed, as the
// standings' day panel repeats them.
struct ShownDay {
    int day = 0;
    QString date;
    Slots18<QString> teamNames;
    Slots18<QString> scores;
};

// The standings window.
class StandingsPort {
public:
    virtual ~StandingsPort() = default;
    // Lays the window out for the open league, computes its season from the
    // match-day file, shows the window and fills its rows; its panel shows
    // `shown`.
    virtual void Present(const ShownDay& shown) = 0;
};

// The diary's match window.
class DiaryMatchPort {
public:
    virtual ~DiaryMatchPort() = default;
    // Empties every field, so that nothing of another league stays on it.
    virtual void ClearFields() = 0;
    // Saves the match the window shows for typing, if any, where it was
    // read from. False, the user told, when the save failed: whatever was
    // about to end the diary (the league left, the program ended) waits.
    virtual bool SaveShownMatch() = 0;
};

// The team list window.
class TeamListPort {
public:
    virtual ~TeamListPort() = default;
    virtual void SetShortName(const QString& shortName) = 0;
    // Shows the name boxes 1..count and hides the others (the league has
    // `count` teams).
    virtual void HideNamesBeyond(int count) = 0;
};

// The league description window.
class DescriptionPort {
public:
    virtual ~DescriptionPort() = default;
    // Back on its defaults (10 teams, 4-2-1 points, 2 relegated teams), which
    // it also puts into the league state, with its three texts empty.
    virtual void ResetForNewLeague() = 0;
};
