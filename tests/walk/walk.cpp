/*
 * Drives the whole program as a user would, through mouse clicks, keys and menu actions sent with
 * QTest, and checks it against a Model of what its files and windows must hold. Walker::Start
 * writes three leagues to a temporary folder, copies their bytes into the Model and opens the
 * first league through the splash and selection windows. Each step then goes through Allowed,
 * Play, which acts on the widgets and applies the same effect to the Model, and Check, which
 * returns the first difference. RandomWalk draws steps from a seeded generator, Replay plays a
 * fixed list, and Shrink replays ever smaller lists that still fail the same way. The Walker
 * resets the global league and diary state and the current folder on construction and again on
 * destruction, so only one walk runs at a time.
 */
#include "walk/walk.h"

#include "app/register_forms.h"
#include "diary/diary_fixture.h"
#include "diary/diarymatch.h"
#include "diary/matche.h"
#include "sheet/calendar.h"
#include "store/dayfile.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "support/childtest.h"
#include "support/corefixtures.h"
#include "support/fixtures.h"
#include "support/scriptedservices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

namespace walk {

namespace {

// ---------------------------------------------------------------------------
// The three leagues of every walk: sizes 10, 14 and 18, a few match days
// typed, a diary of a few matches with its roster.

struct LeagueSetup {
    // Stem of the league's three files: ".zrv" holds the teams, ".zrj" the days and ".zrd" the
    // diary.
    const char* base;
    const char* club; // the user's own club, team 1
    // Must not exceed 19: TeamNamesOf adds at most the 18 names of kCities after the club.
    int teams;
    // Days 1 to daysTyped are written; every later day of the season is left out of the file.
    int daysTyped;
    int matches;  // diary matches
    int erasedAt; // a match erased with "Le matche " (0: none)
    // The days typed are days of a season (each team once, no pairing
    // twice), around which the calendar can fill the others; otherwise
    // they pair the same teams again and the calendar refuses.
    bool season = false;
};

// With `season` unset TypedDay repeats pairings: on day 1 slots 3 and 4 hold teams 3 and 4, and on
// day 3 slots 1 and 2 hold them again, so NORD and EST keep days that leave no season, while SUD
// keeps two days of a real one.
constexpr LeagueSetup kLeagues[] = {
    {"NORD", "Vaillante", 10, 3, 3, 0},
    {"SUD", "Etoile", 14, 2, 2, 0, true},
    {"EST", "Olympic", 18, 4, 4, 3},
};
// Must equal the length of kLeagues: Model sizes its per-league arrays by it, and league numbers
// are taken modulo it.
constexpr int kLeagueCount = 3;
// No limit on the size of the files written, as far as a walk goes.
constexpr qint64 kNoLimit = qint64(1) << 40;

// Team names after the club, taken in order; the first five are also the diary's opponents in
// WriteLeague.
const char* const kCities[] = {"Lyon",  "Nice",   "Metz",  "Brest", "Caen",   "Dijon",   "Lens",   "Lille",  "Nantes",
                               "Reims", "Rennes", "Sedan", "Tours", "Troyes", "Auxerre", "Angers", "Bastia", "Niort"};

QStringList TeamNamesOf(const LeagueSetup& setup)
{
    // The club is always team 0; for NORD the nine cities from Lyon to Nantes follow it.
    QStringList names{QString::fromLatin1(setup.club)};
    for (int i = 0; names.size() < setup.teams; ++i)
        names << QString::fromLatin1(kCities[i]);
    return names;
}

// One day record of `teams` slots, read two by two as the pairings of the day. Without `season`
// slot k holds team (k + day) % teams: with 10 teams day 1 gives 1, 2, ..., 9, 0. With `season`
// slot pair m pairs the fixed last team with day % r when m is 0, and (day + m) % r with (day - m
// + r) % r otherwise, where r = teams - 1: with 14 teams day 1 pairs 13-1, 2-0, 3-12 and so on
// down to 7-8, each team once.
DayRecord TypedDay(int teams, int day, bool season)
{
    QList<int> pairings;
    QStringList scores;
    // Twelve score texts, among them "F", "T" and a blank, so that marks and empty slots occur on
    // the typed days.
    static const char* const kScores[] = {"2", "0", "1", "1", "3", "F", "0", "4", "T", "2", "  ", "1"};
    for (int k = 0; k < teams; ++k) {
        if (!season) {
            pairings << (k + day) % teams;
        } else {
            // The circle: the last team stays, the others turn by one a day.
            const int m = k / 2;
            const int r = teams - 1;
            const int a = m == 0 ? r : (day + m) % r;
            const int b = m == 0 ? day % r : (day - m + r) % r;
            pairings << (k % 2 == 0 ? a : b);
        }
        // The index walks the table by 7 per slot and 3 per day: slot 0 of day 1 takes entry 3,
        // "1".
        scores << QString::fromLatin1(kScores[(k * 7 + day * 3) % 12]);
    }
    // Dated every seventh day of September: day 1 gives "07/09/2026", day 4 "28/09/2026".
    return MakeDay(QStringLiteral("%1/09/2026").arg(day * 7, 2, 10, QLatin1Char('0')), pairings, scores);
}

// Written plainly: the program's own save syncs every file to the disk,
// which would cost more than the walk itself.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // A file that cannot be opened is left as it was; Start reads every file back, so the Model
    // starts from whatever landed on disk.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Writes the league's three files into `folder`: the team file, days 1 to daysTyped, and one diary
// record per match, each carrying the same roster.
void WriteLeague(const QString& folder, const LeagueSetup& setup)
{
    const QString base = folder + QLatin1Char('/') + QString::fromLatin1(setup.base);
    WriteBytes(base + QStringLiteral(".zrv"), EncodeLeague(MakeLeague(TeamNamesOf(setup))));
    QByteArray days;
    for (int d = 1; d <= setup.daysTyped; ++d)
        days += EncodeDay(TypedDay(setup.teams, d, setup.season));
    WriteBytes(base + QStringLiteral(".zrj"), days);
    const QString club = QString::fromLatin1(setup.club);
    // Indexed by m - 1, so a league may hold at most five diary matches.
    const char* const opponents[] = {"Lyon", "Nice", "Metz", "Brest", "Caen"};
    const auto roster = RosterOf({"MOI", "PAUL", "JEAN", "LUC", "MARC"});
    QByteArray diary;
    for (int m = 1; m <= setup.matches; ++m) {
        // The erased match still carries the roster, so record 1 keeps the names whichever match
        // is erased.
        if (m == setup.erasedAt) {
            diary += EncodeDiary(WithRoster(ErasedMatch(), roster));
            continue;
        }
        const QByteArray us = club.toLatin1();
        // The club plays at home in odd matches and away in even ones; the scores and the players'
        // details also turn with m, so no two records are alike.
        const bool home = m % 2 == 1;
        diary += EncodeDiary(
            WithRoster(Match(home ? us.constData() : opponents[m - 1], home ? opponents[m - 1] : us.constData(),
                             m % 3 == 0 ? "0" : "2", "1", m % 3, m % 3,
                             {{0, m == 1 ? "1" : ""}, {1, "2"}, {2, "", true, m == 2}, {3, "", m != 2, false, m == 3}},
                             m == 2 ? "1" : ""),
                       roster));
    }
    WriteBytes(base + QStringLiteral(".zrd"), diary);
}

// The file name of league `league` with extension `ext`, relative to the program folder: league 0
// with "zrv" gives "NORD.zrv".
QString FileOf(int league, const char* ext)
{
    return QString::fromLatin1(kLeagues[league].base) + QLatin1Char('.') + QString::fromLatin1(ext);
}

// ---------------------------------------------------------------------------
// The model: the files as they must be, and what the windows must show.

// The sheet's controls: the date, and slot by slot the team chosen and the
// score typed.
struct Screen {
    // Empty when the record holds only blanks; otherwise the text as ControlText makes it.
    QString date;
    // Team index per slot, -1 when the slot shows no team; only the first Teams() entries are
    // used.
    std::array<int, kMaxTeams> team{};
    std::array<QString, kMaxTeams> score;
};

// The windows Check looks at for visibility and Generate offers to bring to the front; the splash
// is not among them.
const QStringList kWindows = {FormName::Sheet,     FormName::Standings,  FormName::TeamChoice, FormName::TeamResults,
                              FormName::Evolution, FormName::Statistics, FormName::DiaryMatch, FormName::Roster,
                              FormName::MatchList, FormName::Scorers,    FormName::Cards,      FormName::Injured,
                              FormName::Balance,   FormName::Selection};

// Record n, counted from 1, always `size` bytes long: a record past the end of the file, or cut by
// it, is completed with zero bytes. With size 100 and a file of 150 bytes, record 2 is bytes 100
// to 149 and 50 zeros.
QByteArray RecordAt(const QByteArray& file, int n, int size)
{
    QByteArray bytes = file.mid(qsizetype(n - 1) * size, size);
    bytes.resize(size, '\0');
    return bytes;
}

// Grows the file with zero bytes up to the end of record n before replacing it: storing record 5
// into a file of two records leaves records 3 and 4 zero-filled.
void PutRecord(QByteArray& file, int n, int size, const QByteArray& bytes)
{
    const qsizetype at = qsizetype(n - 1) * size;
    if (file.size() < at + size)
        file.resize(at + size, '\0');
    file.replace(at, size, bytes);
}

// What the program must hold after each step: the bytes of every file and the state of every
// window. Play changes it the way the step must change the program, and Check compares the two.
struct Model {
    // Per league, the expected bytes of each file keyed by its extension.
    std::array<std::map<QString, QByteArray>, kLeagueCount> files;
    // Index into kLeagues of the league open.
    int open = 0;
    // objectName of the window that must be in front; empty while no window is expected, just
    // after the selection closes.
    QString active;
    // objectNames of the windows that must be on screen.
    std::set<QString> visible;

    // The sheet.
    int day = 1;
    Screen screen;
    // Compared with `screen` by HasEdits: a day left without edits is not written.
    Screen saved; // as last read or saved
    // The day record as read, with never-written slots marked; ShownDay starts from it so the
    // fields the sheet has no control for keep their bytes.
    DayRecord buffer;
    // Cleared while input is locked; a locked date and locked slots ignore what is typed.
    bool dateEnabled = true;
    std::array<bool, kMaxTeams> slotEnabled{};

    // The diary window.
    bool diaryLoaded = false;
    bool fresh = true; // the next activation shows match startMatch
    // Number of the match shown, counted from 1.
    int no = 0;
    // The match the diary window opens on; 0 means none chosen yet, which ShowStartMatch turns
    // into 1.
    int startMatch = 0;
    MatchShown shown;
    // The record the match shown came from, or was last stored as; RecordFromShown keeps its other
    // fields.
    DiaryRecord dbuf;
    // F12 on the diary does nothing while this is false; reading an empty record clears it,
    // reading a record with both teams written or typing a team name sets it.
    bool nextEnabled = true;
    // Rows whose controls take input; a row with no player name is disabled.
    std::array<bool, kRosterSize> rowEnabled{};
    // Texts in the roster window's boxes, empty while the window holds nothing typed.
    std::array<QString, kRosterSize> rosterBoxes;
    int rosterLeague = -1; // the league whose names the roster boxes hold

    // The match list's lines (match numbers); unknown after a player's list.
    std::optional<std::vector<int>> lines = std::vector<int>{};
    // Day the evolution chart shows, from 1 to evolutionDays.
    int evolutionDay = 1;
    int evolutionDays = 18; // the days of the season the chart was drawn for
    // Warnings the model expects the program to give: a team twice on a day or a name twice in the
    // roster.
    int messages = 0;

    // The system refuses every save (a child's file-size limit): each
    // refused save tells the file's name, and the file keeps its bytes.
    bool refuse = false;
    QStringList refusedFiles;
    // "&Quitter" answered "Oui": the program asked to end, the walk is over.
    int quits = 0;

    // Team count of the league open.
    int Teams() const { return kLeagues[open].teams; }
    // Each team meets each other one at home and away, n / 2 matches a day: 10 teams give 18 days.
    int LastDay() const { return 2 * Teams() - 2; }
    // A reference into `files`; operator[] adds an empty file if the league has no entry for it.
    QByteArray& DayFile() { return files[size_t(open)][QStringLiteral("zrj")]; }
    QByteArray& DiaryFile() { return files[size_t(open)][QStringLiteral("zrd")]; }
    bool Visible(const QString& w) const { return visible.count(w) > 0; }

    // -- the sheet
    // What the sheet's controls show of day record `r`, and the record as
    // the sheet keeps it (a slot never written holds no team).
    Screen ScreenOf(const DayRecord& r, DayRecord* kept = nullptr) const
    {
        // Without `kept` the slots are marked on a local copy, so the caller's record is left
        // untouched.
        DayRecord copy = r;
        DayRecord& record = kept ? *kept : copy;
        Screen s;
        const QString date = ControlText(r.Date);
        // An all-blank date shows as an empty box.
        s.date = date.trimmed().isEmpty() ? QString() : date;
        s.team.fill(-1);
        for (int k = 1; k <= Teams(); ++k) {
            const QString stored = r.Scores(k);
            // A slot with team 0 and an empty score, or one starting with NUL, counts as never
            // written, as a zero-filled record from RecordAt reads.
            const bool never = r.Teams(k) == 0 && (stored.isEmpty() || stored.at(0).unicode() == 0);
            const int t = r.Teams(k);
            // A team index outside the league's range shows as no team.
            s.team[k - 1] = never || t < 0 || t >= Teams() ? -1 : t;
            s.score[k - 1] = never ? QString() : ControlText(stored);
            // A slot never written is kept as no team (what a return leg
            // copies from it).
            if (never) {
                record.Teams(k) = -1;
                record.Scores(k) = QString(QChar(0)) + QLatin1Char(' ');
            }
        }
        return s;
    }
    void ReadDay(int d)
    {
        // Read through RecordAt, so a day past the end of the file reads as a day never written.
        const DayRecord r = DecodeDay(RecordAt(DayFile(), d, kDayRecordSize));
        buffer = r;
        screen = ScreenOf(r, &buffer);
        // Nothing is an edit right after a read.
        saved = screen;
        day = d;
    }
    // The colouring of the rows after a day is read or left: a forfeit or
    // "tapis vert" mark typed in lower case is shown in capitals.
    void Colour()
    {
        // A mark with surrounding blanks counts too: "f " becomes "F ".
        for (int k = 0; k < Teams(); ++k) {
            const QString t = screen.score[size_t(k)].trimmed();
            if (t.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 ||
                t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0)
                screen.score[size_t(k)] = screen.score[size_t(k)].toUpper();
        }
    }
    // A save the system refuses: told, nothing written.
    bool Refused(const char* ext)
    {
        // Refusals are counted by file name, in order; Check compares them with the refusal
        // messages the program gave.
        if (!refuse)
            return false;
        refusedFiles << FileOf(open, ext);
        return true;
    }
    // The save of one record: a record the file already holds byte for byte
    // is not written again (and so never refused).
    bool Store(const char* ext, int n, int size, const QByteArray& bytes)
    {
        // Taken by reference: a stored record changes the model's file in place.
        QByteArray& file = files[size_t(open)][QString::fromLatin1(ext)];
        // The file must already reach the end of record n, so a record past the end is always
        // written, and refused when refusals are on.
        if (file.size() >= qsizetype(n) * size && file.mid(qsizetype(n - 1) * size, size) == bytes)
            return true;
        if (Refused(ext))
            return false;
        PutRecord(file, n, size, bytes);
        return true;
    }
    // Date and scores cut or padded to their field widths; a slot showing no team is stored as -1.
    DayRecord ShownDay() const
    {
        DayRecord r = buffer;
        r.Date = FitText(screen.date, kDateFieldWidth);
        for (int k = 1; k <= Teams(); ++k) {
            r.Teams(k) = qint16(screen.team[k - 1]);
            r.Scores(k) = FitText(screen.score[k - 1], kScoreFieldWidth);
        }
        return r;
    }
    // The save of what the controls show, as day `d`; the buffer holds what
    // was to be written whether or not the system took it.
    bool WriteDay(int d)
    {
        // The buffer is updated first, so a later swap or return-leg copy works from what was
        // typed even when the save was refused.
        buffer = ShownDay();
        if (!Store("zrj", d, kDayRecordSize, EncodeDay(buffer)))
            return false;
        // Only a stored day stops being an edit; a refused one stays an edit and is tried again
        // when the day is left.
        saved = screen;
        return true;
    }
    // Scores compare case-blind on their first two characters, so "f" turned into "F" by Colour is
    // not an edit; dates compare after fitting to their field width.
    bool HasEdits() const
    {
        if (FitText(screen.date, kDateFieldWidth) != FitText(saved.date, kDateFieldWidth))
            return true;
        for (int k = 0; k < Teams(); ++k)
            if (screen.team[k] != saved.team[k] ||
                FitText(screen.score[k], 2).compare(FitText(saved.score[k], 2), Qt::CaseInsensitive) != 0)
                return true;
        return false;
    }
    // Slots showing no team are ignored: teams 3, -1 and 3 are a duplicate, two -1 slots are not.
    bool Duplicate() const
    {
        for (int a = 0; a < Teams(); ++a)
            for (int b = a + 1; b < Teams(); ++b)
                if (screen.team[a] >= 0 && screen.team[a] == screen.team[b])
                    return true;
        return false;
    }
    // The duplicate check and the save of the day shown, as every command
    // that leaves the day does; false when the check refused it.
    bool SaveShownDay()
    {
        // The duplicate warning comes before any write, and nothing is written.
        if (Duplicate()) {
            ++messages;
            return false;
        }
        return WriteDay(day);
    }
    // Only what was typed since the day was read or saved.
    bool SaveEdits() { return !HasEdits() || SaveShownDay(); }
    // Coming back to the sheet saves what was typed and shows day 1 again; a refused or duplicate
    // save keeps the day shown.
    void SheetActivated()
    {
        if (!SaveEdits())
            return;
        ReadDay(1);
        Colour();
    }

    // -- the diary window
    void ReadMatch(int n)
    {
        // An empty record disables F12; a record with either team never written leaves the flag as
        // it was.
        const DiaryRecord r = DecodeDiary(RecordAt(DiaryFile(), n, kDiaryRecordSize));
        dbuf = r;
        if (IsEmptyDiaryRecord(r))
            nextEnabled = false;
        else if (!IsNeverWrittenDiaryTeam(r.HomeTeam) && !IsNeverWrittenDiaryTeam(r.AwayTeam))
            nextEnabled = true;
        shown = ShownAfterRead(shown, r, n);
        no = n;
    }
    // Saves `s` over `buf` as match n; the records and the shown names change only when the store
    // succeeded.
    bool WriteMatch(int n, const MatchShown& s, const DiaryRecord& buf)
    {
        const DiaryRecord r = RecordFromShown(s, buf);
        if (!Store("zrd", n, kDiaryRecordSize, EncodeDiary(r)))
            return false;
        dbuf = r;
        // Record 1 holds the diary's roster, so saving match 1 also renames the player labels from
        // what it now holds.
        if (n == 1)
            for (int i = 0; i < kRosterSize; ++i)
                shown.names[size_t(i)] = RosterCaption(r.PlayerName[size_t(i)]);
        return true;
    }
    // True when either team box holds more than blanks.
    bool HasTeamNames() const { return !shown.home.trimmed().isEmpty() || !shown.away.trimmed().isEmpty(); }
    // The save of the previous-match command, where the match shown was
    // read from: unless the window shows no match being typed, or no team
    // box holds a name. False when the system refused it.
    bool SaveMatch()
    {
        // A fresh window shows no match of its own, and a match with no team name is not saved.
        if (fresh || !Visible(FormName::DiaryMatch) || !HasTeamNames())
            return true;
        return WriteMatch(no, shown, dbuf);
    }
    // Runs when the diary window is reached afresh: it reads startMatch, or match 1 when none was
    // chosen.
    void ShowStartMatch()
    {
        fresh = false;
        // Also keeps 1 in startMatch, so the next afresh activation starts there too.
        if (startMatch == 0)
            startMatch = 1;
        ReadMatch(startMatch);
        // Names typed into the roster window of this league, not of another.
        if (!rosterBoxes[0].isEmpty() && rosterLeague == open)
            for (int i = 0; i < kRosterSize; ++i)
                shown.names[size_t(i)] = RosterName(rosterBoxes[size_t(i)]);
        // A row takes input only when it shows a player name, whether from the record or from the
        // roster boxes.
        for (int i = 0; i < kRosterSize; ++i)
            rowEnabled[size_t(i)] = !shown.names[size_t(i)].trimmed().isEmpty();
    }
    // Cleared first, since ReadMatch builds on what is shown; nothing of the match left survives
    // the move.
    void MoveMatch(int n)
    {
        shown = ClearedMatch(shown);
        ReadMatch(n);
    }
    // The matches the whole-diary list shows: records 1.. up to the first
    // never written one.
    std::vector<int> ListedMatches()
    {
        // Stops at record 100 when no record up to it is empty.
        std::vector<int> numbers;
        for (int n = 1; n <= 100; ++n) {
            if (IsEmptyDiaryRecord(DecodeDiary(RecordAt(DiaryFile(), n, kDiaryRecordSize))))
                break;
            numbers.push_back(n);
        }
        return numbers;
    }

    // -- windows
    void Hide(const QString& w)
    {
        // A hidden diary window is afresh: the next time it is reached it reads startMatch again.
        visible.erase(w);
        if (w == FormName::DiaryMatch)
            fresh = true;
    }
    // `w` becomes the program's active window: the window left settles what
    // it shows, the one reached runs its activation. False when the diary
    // window could not save its match: it is brought back to the front.
    bool Activate(const QString& w)
    {
        // Marked on screen before the test, so reaching the window already in front still counts
        // it visible.
        visible.insert(w);
        if (active == w)
            return true;
        // Leaving the diary window saves its match; refused, the front window stays the diary and
        // the target's activation does not run.
        if (active == FormName::DiaryMatch && !SaveMatch())
            return false;
        active = w;
        if (w == FormName::Sheet)
            SheetActivated();
        else if (w == FormName::DiaryMatch) {
            diaryLoaded = true;
            if (fresh)
                ShowStartMatch();
        } else if (w == FormName::Evolution)
            evolutionDay = 1;
        return true;
    }
    // Another league, or none: the diary window goes with its match, the
    // roster, lists and sheets of the diary are dropped, and every report
    // of the league left is hidden.
    void LeaveLeague()
    {
        // The sheet and the selection are not in the list: the caller sets them.
        for (const QString& w :
             {FormName::DiaryMatch, FormName::Roster, FormName::MatchList, FormName::Scorers, FormName::Cards,
              FormName::Injured, FormName::Balance, FormName::Standings, FormName::TeamChoice, FormName::TeamResults,
              FormName::Evolution, FormName::Statistics})
            Hide(w);
        shown = ClearedMatch(shown);
        startMatch = 0;
        rosterBoxes.fill(QString());
        rosterLeague = -1;
        // The match list starts over as an empty list known to the model.
        lines = std::vector<int>{};
    }
};

// ---------------------------------------------------------------------------
// The program, driven as a user drives it.

class Walker {
public:
    // `refusals`: the walk may limit the size of the files the process
    // writes (a child process's walk only).
    explicit Walker(bool refusals = false);
    // Lifts any size limit, unloads the windows and resets the global state so the next walk
    // starts clean.
    ~Walker();
    // "&Quitter" was answered "Oui": nothing more is done.
    bool Ended() const { return model_.quits > 0; }
    int CalendarsFilled() const { return calendarsFilled_; }
    int CalendarsRefused() const { return calendarsRefused_; }

    // Writes the leagues, passes the splash and opens the first league; false when a driver step
    // could not be done.
    bool Start();
    // Whether the state allows the step (a step of a shrunk walk may no
    // longer apply); then plays it on the windows and on the model.
    bool Allowed(const Step& step) const;
    // Expects Allowed(step) to be true; RandomWalk plays what Generate returns, which passes
    // Allowed already.
    void Play(const Step& step);
    // What differs between the program and the model, empty when nothing.
    QString Check();

    // Draws a step among those Allowed, by weight; `rng` advances with every draw.
    Step Generate(std::uint64_t& rng) const;
    // The model's windows and numbers, for a verbose run.
    QString State() const
    {
        QStringList w;
        for (const QString& v : model_.visible)
            w << v;
        QStringList teams;
        for (int k = 0; k < model_.Teams(); ++k)
            teams << QString::number(model_.screen.team[size_t(k)]);
        return QStringLiteral("front %1, on screen %2, teams %7, league %3 day %4, match %5%6")
            .arg(model_.active, w.join(QLatin1Char(',')), teams.join(QLatin1Char(' ')))
            .arg(model_.open)
            .arg(model_.day)
            .arg(model_.no)
            .arg(model_.fresh ? QStringLiteral(" (afresh)") : QString());
    }

private:
    // Null when the window is not loaded.
    QWidget* Window(const QString& name) const { return Forms::Loaded(name); }
    // Searches only the window's children, so a name matching the window itself gives null.
    template <class T = QWidget> T* In(const QString& form, const QString& name) const
    {
        QWidget* w = Window(form);
        return w ? w->findChild<T*>(name) : nullptr;
    }
    // Triggers the QAction named `action` of window `form`, or records a driver problem.
    void Trigger(const QString& form, const QString& action);
    void Click(const QString& form, const QString& button);
    // Sends `key` to the whole window; a window not loaded is skipped without a problem.
    void Key(const QString& form, Qt::Key key);
    // Clears up to `length` characters from the end of the box, then types `text` into it.
    void Retype(QLineEdit* box, int length, const QString& text);
    void Calendar(bool yes);
    // Moves the list to `index` with arrow keys, as a user would.
    void Choose(QComboBox* box, int index);
    // The user brings window `w` to the front by clicking on it; false when
    // the program kept him on the window he was leaving (a refused save).
    bool Bring(const QString& w);
    // Lets the program settle: the window the model expects comes to the
    // front.
    void Settle();
    // Maps any number to a slot from 1 to Teams(): with 10 teams, -13 gives slot 3, and 0 gives
    // slot 1.
    int Slot(int a) const { return 1 + (qMax(1, qAbs(a)) - 1) % model_.Teams(); }
    // Chooses league `league` on the selection window and brings the model to its sheet at day 1.
    void OpenLeague(int league);
    // objectNames of the roster rows of `window` whose label shows a name.
    QStringList NamedRows(const QString& window) const;

    // Declared before services_ so the folder exists before anything uses it; QTemporaryDir
    // removes it when the Walker is destroyed.
    QTemporaryDir dir_;
    ScriptedServices services_;
    Model model_;
    QString problem_; // a driver step that could not be done
    QString fault_;   // what the program did wrong within a step
    // Whether SaveLimit steps may be generated and allowed.
    bool refusals_ = false;
    // Calendars filled, and refused, during this walk; Replay and RandomWalk report both.
    int calendarsFilled_ = 0;
    int calendarsRefused_ = 0;
};

// services_ is already installed by its own constructor when the body runs; the body points the
// program folder and the current folder at the temporary folder, clears the global league and
// diary state and registers every window.
Walker::Walker(bool refusals) : refusals_(refusals)
{
    services_.folder = dir_.path();
    QDir::setCurrent(dir_.path());
    League() = LeagueState{};
    Diary() = DiaryState{};
    RegisterAllForms();
}

Walker::~Walker()
{
    // Lifted first, so anything written while the program tears down is not refused.
    if (model_.refuse)
        LimitFileSize(kNoLimit);
    Forms::UnloadAll();
    // Lets the events left by the closed windows run before the league session is closed.
    QApplication::processEvents();
    LeagueSession::Get().Close();
    League() = LeagueState{};
    Diary() = DiaryState{};
    // Leaves the temporary folder before dir_, destroyed after this body, removes it.
    QDir::setCurrent(QDir::tempPath());
}

// Must be called once before any Play or Check.
bool Walker::Start()
{
    for (int l = 0; l < kLeagueCount; ++l) {
        WriteLeague(dir_.path(), kLeagues[l]);
        // The model starts from the bytes on disk, not from what was meant to be written.
        for (const char* ext : {"zrv", "zrj", "zrd"})
            model_.files[size_t(l)][QString::fromLatin1(ext)] = FileBytes(dir_.filePath(FileOf(l, ext)));
    }
    Forms::Show(Forms::Touch(FormName::Splash));
    auto* ok = In<QPushButton>(FormName::Splash, QStringLiteral("Command1"));
    if (!ok)
        return false;
    QTest::mouseClick(ok, Qt::LeftButton);
    // The splash's OK button leads to the selection window, alone on screen.
    model_.active = FormName::Selection;
    model_.visible = {FormName::Selection};
    // Every slot and every roster row takes input at the start.
    model_.slotEnabled.fill(true);
    model_.rowEnabled.fill(true);
    OpenLeague(0);
    Settle();
    // A league missing from the selection is a driver problem and fails the start.
    return problem_.isEmpty();
}

// Clicks the league's file in the selection's list, then double-clicks it; the click alone already
// changes the diary window's state.
void Walker::OpenLeague(int league)
{
    auto* files = In<QListWidget>(FormName::Selection, QStringLiteral("File1"));
    const auto items = files ? files->findItems(FileOf(league, "zrv"), Qt::MatchExactly) : QList<QListWidgetItem*>();
    // Exactly one line must carry the file's name, or the click would land elsewhere.
    if (items.size() != 1) {
        problem_ = QStringLiteral("the selection does not list ") + FileOf(league, "zrv");
        return;
    }
    // Both clicks aim at the centre of the line on the list's viewport, where the list takes mouse
    // input.
    const QPoint at = files->visualItemRect(items.first()).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
    // The click forgets the diary window's match: another league's diary
    // opens at its first match.
    if (model_.diaryLoaded) {
        model_.shown = ClearedMatch(model_.shown);
        model_.startMatch = 0;
        model_.fresh = true;
    }
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
    // The league left is forgotten before the new one is set, so nothing of it is saved into the
    // new league.
    model_.LeaveLeague();
    model_.open = league;
    // Nothing of the league left can be saved into this one.
    model_.buffer = DayRecord{};
    model_.saved = model_.screen = Screen{};
    model_.Hide(FormName::Selection);
    model_.visible.insert(FormName::Sheet);
    model_.active.clear(); // the selection is gone
    // With no active window and screen equal to saved, the sheet's activation finds no edits and
    // reads day 1 of the new league.
    model_.Activate(FormName::Sheet);
}

// Waits up to a second for the window in front to carry the name the model expects; after a
// timeout it goes on, and Check reports the difference.
void Walker::Settle()
{
    QApplication::processEvents();
    (void)QTest::qWaitFor(
        [&] {
            QWidget* a = QApplication::activeWindow();
            return a && a->objectName() == model_.active;
        },
        1000);
    QApplication::processEvents();
}

// The model activates first, so a save the diary window cannot make leaves the model on the diary,
// as Settle then waits for.
bool Walker::Bring(const QString& w)
{
    if (model_.active == w)
        return true;
    QWidget* window = Window(w);
    // Only a window on screen can be clicked: reaching for another is a driver problem, not a
    // program fault.
    if (!window || !window->isVisible()) {
        problem_ = QStringLiteral("window ") + w + QStringLiteral(" is not on screen to be clicked");
        return false;
    }
    const bool reached = model_.Activate(w);
    window->raise();
    window->activateWindow();
    Settle();
    return reached;
}

// The action is triggered directly, without opening its menu; its shortcuts and menus are not
// exercised.
void Walker::Trigger(const QString& form, const QString& action)
{
    QWidget* w = Window(form);
    QAction* a = w ? w->findChild<QAction*>(action) : nullptr;
    if (!a) {
        problem_ = QStringLiteral("no action ") + action + QStringLiteral(" on ") + form;
        return;
    }
    a->trigger();
}

void Walker::Click(const QString& form, const QString& button)
{
    auto* b = In<QPushButton>(form, button);
    if (!b) {
        problem_ = QStringLiteral("no button ") + button + QStringLiteral(" on ") + form;
        return;
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

void Walker::Key(const QString& form, Qt::Key key)
{
    if (QWidget* w = Window(form))
        QTest::keyClick(w, key);
}

// Clicks into the box and presses End first, so the backspaces remove what the box holds: a score
// box of two characters takes two.
void Walker::Retype(QLineEdit* box, int length, const QString& text)
{
    if (!box) {
        problem_ = QStringLiteral("a box is missing");
        return;
    }
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    for (int i = 0; i < length; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    TypeText(box, text);
}

// Takes the focus first, so the arrow keys reach the list.
void Walker::Choose(QComboBox* box, int index)
{
    if (!box) {
        problem_ = QStringLiteral("a list is missing");
        return;
    }
    box->setFocus();
    int at = box->currentIndex();
    // With nothing chosen, the first Down chooses entry 0.
    if (at < 0) {
        QTest::keyClick(box, Qt::Key_Down);
        at = 0;
    }
    // From entry 5 to entry 2, three Up keys; from 2 to 5, three Down keys.
    for (; at < index; ++at)
        QTest::keyClick(box, Qt::Key_Down);
    for (; at > index; --at)
        QTest::keyClick(box, Qt::Key_Up);
}

// A row whose label holds only blanks is not named and cannot be clicked for a player.
QStringList Walker::NamedRows(const QString& window) const
{
    QStringList names;
    for (int r = 0; r < kRosterSize; ++r)
        if (auto* l = In<QLabel>(window, Indexed(QStringLiteral("Label1"), r)); l && !l->text().trimmed().isEmpty())
            names << l->objectName();
    return names;
}

// Index 0 to 4 of kPlayerButtons and kPlayerMenus open the same window, the one PlayerWindow
// gives.
const char* const kPlayerButtons[] = {"JouéBT(0)", "ButeursBT(0)", "Command3", "cartonJ(0)", "cartonR(1)"};
const char* const kPlayerMenus[] = {"mnjoue", "mnbuteurs", "mnBlesse", "mncj", "mncr"};
// Buttons and menu items of the four balance sheets, by the same index.
const char* const kBalanceButtons[] = {"BilanBT", "BTchampionnat(0)", "btcoupe", "Btamical"};
const char* const kBalanceMenus[] = {"mnBilGeneral", "mnBilChamp", "mnBilCoupe", "mnBilAmi"};
// The four tick boxes of a roster row, in the order MatchTick and Check take them: played, yellow
// card, red card, injured.
const char* const kTicks[] = {"Check1", "Cj", "cr", "bl"};
// The diary's four choice lists, in the order of the Results, Atmospheres, Pitches and Weathers
// entries.
const char* const kChoiceLists[] = {"resulta", "ambiance", "Terrain", "Climat"};

// Lists 0 and 1 open the scorers, list 2 the injured and lists 3 and 4 the cards.
QString PlayerWindow(int list)
{
    return list <= 1 ? FormName::Scorers : list == 2 ? FormName::Injured : FormName::Cards;
}

// Decided on the model alone, except for the match list's line count, which is read from the
// program.
bool Walker::Allowed(const Step& s) const
{
    const Model& m = model_;
    // The sheet takes commands only while the selection window is not on screen.
    const bool sheet = m.Visible(FormName::Sheet) && !m.Visible(FormName::Selection);
    const bool diary = m.Visible(FormName::DiaryMatch);
    // After a "Oui" to quitting no step applies.
    if (m.quits > 0)
        return false;
    switch (s.cmd) {
    case Cmd::SheetNext:
    case Cmd::SheetPrevious:
    case Cmd::SheetScore:
    case Cmd::SheetTeam:
    case Cmd::SheetDate:
    case Cmd::SheetErase:
    case Cmd::SheetSwap:
    case Cmd::SheetReturnLeg:
    case Cmd::SheetLock:
    case Cmd::SheetStandings:
    case Cmd::SheetTeamResults:
    case Cmd::SheetEvolution:
    case Cmd::SheetStatistics:
    case Cmd::SheetDiary:
    case Cmd::SheetLeague: return sheet;
    case Cmd::StandingsRetour: return m.Visible(FormName::Standings);
    case Cmd::TeamChoice: return m.Visible(FormName::TeamChoice);
    case Cmd::ResultsRetour: return m.Visible(FormName::TeamResults);
    case Cmd::EvolutionArrow:
    case Cmd::EvolutionRetour: return m.Visible(FormName::Evolution);
    case Cmd::StatisticsRetour: return m.Visible(FormName::Statistics);
    case Cmd::MatchNext:
    case Cmd::MatchPrevious:
    case Cmd::MatchTeam:
    case Cmd::MatchScore:
    case Cmd::MatchDate:
    case Cmd::MatchKind:
    case Cmd::MatchGoals:
    case Cmd::MatchTick:
    case Cmd::MatchErase:
    case Cmd::MatchList:
    case Cmd::MatchPlayers:
    case Cmd::MatchBalance:
    case Cmd::MatchPlayerBalance:
    case Cmd::MatchRetour:
    case Cmd::MatchRoster: return diary;
    case Cmd::RosterName:
    case Cmd::RosterSuite: return m.Visible(FormName::Roster);
    case Cmd::ListOpen: {
        // A line the user sees: a player's list may have none.
        auto* list = In<QListWidget>(FormName::MatchList, QStringLiteral("Listematches"));
        return m.Visible(FormName::MatchList) && list && list->count() > 0;
    }
    case Cmd::ListRetour: return m.Visible(FormName::MatchList);
    case Cmd::PlayersName: return m.Visible(s.text) && !NamedRows(s.text).isEmpty();
    case Cmd::PlayersRetour: return m.Visible(s.text);
    case Cmd::BalanceRetour: return m.Visible(FormName::Balance);
    // The selection cannot be brought back by clicking, and the window already in front needs no
    // click.
    case Cmd::Activate: return s.text != FormName::Selection && m.Visible(s.text) && m.active != s.text;
    case Cmd::SheetQuit:
    case Cmd::SheetCalendar: return sheet;
    case Cmd::MatchChoice:
    case Cmd::MatchComment:
    case Cmd::MatchOwnGoals: return diary;
    // Only when refusals are enabled, and only when the step changes whether saves are refused.
    case Cmd::SaveLimit: return refusals_ && (s.a != 0) != m.refuse;
    }
    return false;
}

// Each case acts on the program first, then applies to the model what the program must have done,
// and leaves out the model change whenever the program must refuse it.
void Walker::Play(const Step& s)
{
    Model& m = model_;
    const QString sheet = FormName::Sheet;
    const QString diary = FormName::DiaryMatch;
    // Answers and inputs left from the step before are dropped, so a box this step does not expect
    // gets the default answer.
    services_.answers.clear();
    services_.inputs.clear();
    switch (s.cmd) {
    case Cmd::SheetNext:
    case Cmd::SheetPrevious: {
        if (!Bring(sheet))
            break;
        const bool next = s.cmd == Cmd::SheetNext;
        // One step in four clicks the button, the others press the key.
        if (s.a == 1)
            Click(sheet, next ? QStringLiteral("Command1(0)") : QStringLiteral("boutonavant(1)"));
        else
            Key(sheet, next ? Qt::Key_F12 : Qt::Key_F11);
        const int to = m.day + (next ? 1 : -1);
        // Out of the season the command is disabled.
        if (to < 1 || to > m.LastDay())
            break;
        // A team chosen twice is warned of and the day stays, unsaved.
        if (m.Duplicate()) {
            ++m.messages;
            break;
        }
        // A refused save stays on the day, coloured all the same.
        if (m.WriteDay(m.day))
            m.ReadDay(to);
        m.Colour();
        break;
    }
    case Cmd::SheetScore: {
        if (!Bring(sheet))
            break;
        const int k = Slot(s.a);
        Retype(In<QLineEdit>(sheet, Indexed(QStringLiteral("score"), k)), 2, s.text);
        // A locked slot ignores typing.
        if (m.slotEnabled[size_t(k - 1)]) {
            QString typed;
            // Only digits, F, f, T and t, at most two: "x1" gives "1", and "10" stays "10".
            for (QChar c : s.text)
                if (QStringLiteral("0123456789FfTt").contains(c) && typed.size() < 2)
                    typed += c;
            m.screen.score[size_t(k - 1)] = typed;
        }
        break;
    }
    case Cmd::SheetTeam: {
        if (!Bring(sheet))
            break;
        const int k = Slot(s.a);
        // Taken modulo the team count, so any drawn number names a team of the league.
        const int t = qAbs(s.b) % m.Teams();
        if (m.slotEnabled[size_t(k - 1)]) {
            Choose(In<QComboBox>(sheet, Indexed(QStringLiteral("club"), k)), t);
            m.screen.team[size_t(k - 1)] = t;
        }
        break;
    }
    case Cmd::SheetDate: {
        if (!Bring(sheet))
            break;
        auto* box = In<QLineEdit>(sheet, QStringLiteral("DateText"));
        // An empty text stands for a double click, which fills in today's date: the scripted 13
        // December 2026 gives "13/12/2026".
        if (s.text.isEmpty()) {
            if (box)
                QTest::mouseDClick(box, Qt::LeftButton);
            if (m.dateEnabled)
                m.screen.date = services_.today.toString(QStringLiteral("dd/MM/yyyy"));
        } else {
            Retype(box, 10, s.text);
            if (m.dateEnabled)
                m.screen.date = s.text.left(10);
        }
        break;
    }
    case Cmd::SheetErase: {
        if (!Bring(sheet))
            break;
        // The confirmation takes OK or Cancel by `b`; with Cancel nothing changes.
        services_.answers = {s.b ? Services::Answer::Ok : Services::Answer::Cancel};
        const char* actions[] = {"mnEffaceJournee", "mnEffacerScores", "mnEffaceEquipes"};
        // Action 0 empties the whole day, action 1 only the scores, action 2 only the teams; the
        // model follows the same split below.
        Trigger(sheet, QString::fromLatin1(actions[qAbs(s.a) % 3]));
        if (s.b) {
            for (int k = 0; k < m.Teams(); ++k) {
                if (s.a % 3 != 1)
                    m.screen.team[size_t(k)] = -1;
                if (s.a % 3 != 2)
                    m.screen.score[size_t(k)].clear();
            }
            if (s.a % 3 == 0)
                m.screen.date.clear();
            // Stored at once; refused, the controls stay cleared as edits of the day.
            m.WriteDay(m.day);
        }
        break;
    }
    case Cmd::SheetSwap: {
        if (!Bring(sheet))
            break;
        // Saved before the question: a refused save is told first, and its
        // message takes the first answer.
        const qsizetype refusedBefore = m.refusedFiles.size();
        m.WriteDay(m.day);
        services_.answers = {s.b ? Services::Answer::Ok : Services::Answer::Cancel};
        if (m.refusedFiles.size() > refusedBefore)
            services_.answers.prepend(Services::Answer::Ok);
        Trigger(sheet, QStringLiteral("MnPermuter"));
        if (s.b) {
            // The swap works from the buffer, which WriteDay just built from the controls: slots 1
            // and 2 holding teams 3 and 7 come back as 7 and 3, their scores swapped too.
            const DayRecord b = m.buffer;
            auto team = [&](int slot) {
                const int t = b.Teams(slot);
                return t >= 0 && t < m.Teams() ? t : -1;
            };
            for (int h = 1; h < m.Teams(); h += 2) {
                m.screen.team[size_t(h - 1)] = team(h + 1);
                m.screen.team[size_t(h)] = team(h);
                m.screen.score[size_t(h - 1)] = ControlText(b.Scores(h + 1));
                m.screen.score[size_t(h)] = ControlText(b.Scores(h));
            }
        }
        break;
    }
    case Cmd::SheetReturnLeg: {
        if (!Bring(sheet))
            break;
        // 0 leaves the input box without text, which cancels; otherwise a day from 1 to LastDay:
        // with 18 days, 20 gives day 2.
        const int target = s.a == 0 ? 0 : 1 + (qAbs(s.a) - 1) % m.LastDay();
        if (target)
            services_.inputs = {QString::number(target)};
        // A day that holds pairings is replaced: the question answered yes.
        services_.answers = {Services::Answer::Yes};
        Trigger(sheet, QStringLiteral("mnCopier"));
        // The day shown is saved first; a refused save, or a duplicate, stops the copy.
        if (target && m.SaveEdits()) {
            // Read before any change, to become the saved state of the target day.
            const DayRecord onTarget = DecodeDay(RecordAt(m.DayFile(), target, kDayRecordSize));
            const DayRecord b = m.buffer;
            auto team = [&](int slot) {
                const int t = b.Teams(slot);
                return t >= 0 && t < m.Teams() ? t : -1;
            };
            // The copy swaps home and away of each pairing and leaves no score and no date.
            for (int h = 1; h < m.Teams(); h += 2) {
                m.screen.team[size_t(h - 1)] = team(h + 1);
                m.screen.team[size_t(h)] = team(h);
                m.screen.score[size_t(h - 1)].clear();
                m.screen.score[size_t(h)].clear();
            }
            m.screen.date.clear();
            // From here the controls show the target day: refused, the copy
            // stays as edits of that day.
            m.day = target;
            // So the copy counts as edits of the target day until it is stored.
            m.saved = m.ScreenOf(onTarget);
            m.WriteDay(target);
        }
        break;
    }
    case Cmd::SheetLock: {
        if (!Bring(sheet))
            break;
        // A nonzero `a` locks input, zero unlocks it.
        Trigger(sheet, s.a ? QStringLiteral("mnOui") : QStringLiteral("MNnom"));
        m.dateEnabled = !s.a;
        for (int k = 0; k < m.Teams(); ++k)
            m.slotEnabled[size_t(k)] = !s.a;
        break;
    }
    case Cmd::SheetStandings:
        if (!Bring(sheet))
            break;
        Key(sheet, Qt::Key_F9);
        // Every report first saves the day shown, with the duplicate check; refused, the sheet
        // stays in front.
        if (m.SaveShownDay())
            m.Activate(FormName::Standings);
        break;
    case Cmd::SheetTeamResults:
        if (!Bring(sheet))
            break;
        Key(sheet, Qt::Key_F8);
        if (m.SaveShownDay())
            m.Activate(FormName::TeamChoice);
        break;
    case Cmd::SheetEvolution:
        if (!Bring(sheet))
            break;
        Trigger(sheet, QStringLiteral("mnEvol"));
        if (m.SaveShownDay()) {
            // The chart is drawn for the league open, and its arrows stop at its last day.
            m.evolutionDays = m.LastDay();
            m.Activate(FormName::Evolution);
        }
        break;
    case Cmd::SheetStatistics:
        if (!Bring(sheet))
            break;
        Trigger(sheet, QStringLiteral("mnstats"));
        if (m.SaveShownDay())
            m.Activate(FormName::Statistics);
        break;
    case Cmd::SheetDiary:
        if (!Bring(sheet))
            break;
        Trigger(sheet, QStringLiteral("mnequipe"));
        if (m.SaveShownDay()) {
            // The sheet reads day 1 again before the diary window is reached.
            m.ReadDay(1);
            m.Colour();
            m.Activate(diary);
        }
        break;
    case Cmd::SheetLeague:
        if (!Bring(sheet))
            break;
        Key(sheet, Qt::Key_F6);
        // The day typed on the sheet and the match typed on the diary window
        // are saved first; a refused save keeps both, and the league.
        if (m.SaveEdits() && m.SaveMatch()) {
            m.LeaveLeague();
            m.Activate(FormName::Selection);
            Settle();
            OpenLeague(qAbs(s.a) % kLeagueCount);
        }
        break;
    case Cmd::StandingsRetour:
        if (!Bring(FormName::Standings))
            break;
        Trigger(FormName::Standings, QStringLiteral("mnquitter"));
        m.Hide(FormName::Standings);
        m.Activate(sheet);
        break;
    // The team is clicked in the list, then one of the four buttons is pressed; the model treats
    // every button alike.
    case Cmd::TeamChoice: {
        if (!Bring(FormName::TeamChoice))
            break;
        auto* list = In<QListWidget>(FormName::TeamChoice, QStringLiteral("Combo1List"));
        // A negative `a` clicks no team, which sends the user back to the sheet instead of the
        // results.
        const int team = s.a < 0 ? -1 : s.a % m.Teams();
        if (list && team >= 0 && team < list->count()) {
            const QPoint at = list->visualItemRect(list->item(team)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        }
        Click(FormName::TeamChoice, QStringLiteral("Command%1").arg(1 + qAbs(s.b) % 4));
        if (m.SaveShownDay()) {
            m.Hide(FormName::TeamChoice);
            m.Activate(team >= 0 ? FormName::TeamResults : sheet);
        }
        break;
    }
    case Cmd::ResultsRetour:
        if (!Bring(FormName::TeamResults))
            break;
        Trigger(FormName::TeamResults, QStringLiteral("mnRetour"));
        m.Hide(FormName::TeamResults);
        m.Activate(sheet);
        break;
    case Cmd::EvolutionArrow: {
        if (!Bring(FormName::Evolution))
            break;
        const char* actions[] = {"mnAvant", "mnApres", "mnDebut", "mnDer"};
        // 0 goes back a day, 1 forward, 2 to the first and 3 to the last; back from day 1 stays on
        // day 1.
        const int a = qAbs(s.a) % 4;
        Trigger(FormName::Evolution, QString::fromLatin1(actions[a]));
        int& d = m.evolutionDay;
        d = a == 0 ? qMax(1, d - 1) : a == 1 ? qMin(m.evolutionDays, d + 1) : a == 2 ? 1 : m.evolutionDays;
        break;
    }
    case Cmd::EvolutionRetour:
        if (!Bring(FormName::Evolution))
            break;
        Trigger(FormName::Evolution, QStringLiteral("mnRetour"));
        m.Hide(FormName::Evolution);
        m.Activate(sheet);
        break;
    case Cmd::StatisticsRetour:
        if (!Bring(FormName::Statistics))
            break;
        Trigger(FormName::Statistics, QStringLiteral("mnretour"));
        m.Hide(FormName::Statistics);
        m.Activate(sheet);
        break;

    case Cmd::MatchNext:
        if (!Bring(diary))
            break;
        Key(diary, Qt::Key_F12);
        // The key does nothing while F12 is disabled.
        if (!m.nextEnabled)
            break;
        // A match with no team name is not saved; from an erased match the key still moves on when
        // the next record is written.
        if (!m.HasTeamNames()) {
            if (IsErasedMatch(m.dbuf) &&
                !IsEmptyDiaryRecord(DecodeDiary(RecordAt(m.DiaryFile(), m.no + 1, kDiaryRecordSize))))
                m.MoveMatch(m.no + 1);
            break;
        }
        // The match shown is saved first; refused, the window stays on it.
        if (m.WriteMatch(m.no, m.shown, m.dbuf))
            m.MoveMatch(m.no + 1);
        break;
    case Cmd::MatchPrevious:
        if (!Bring(diary))
            break;
        Key(diary, Qt::Key_F11);
        // Match 1 has no previous match.
        if (m.no > 1 && m.SaveMatch())
            m.MoveMatch(m.no - 1);
        break;
    case Cmd::MatchTeam:
        if (!Bring(diary))
            break;
        // The parity of `a` picks the box: 0 the home team, 1 the away team; twelve characters are
        // kept.
        Retype(In<QLineEdit>(diary, Indexed(QStringLiteral("equipeA"), s.a % 2)), 12, s.text);
        (s.a % 2 ? m.shown.away : m.shown.home) = s.text.left(12);
        // A team typed enables F12 again, even after an empty record.
        m.nextEnabled = true;
        break;
    case Cmd::MatchScore: {
        if (!Bring(diary))
            break;
        Retype(In<QLineEdit>(diary, Indexed(QStringLiteral("scoreA"), s.a % 2)), 2, s.text);
        QString typed;
        // Only digits, at most two, are kept.
        for (QChar c : s.text)
            if (c.isDigit() && typed.size() < 2)
                typed += c;
        (s.a % 2 ? m.shown.awayScore : m.shown.homeScore) = typed;
        break;
    }
    case Cmd::MatchDate:
        if (!Bring(diary))
            break;
        Retype(In<QLineEdit>(diary, QStringLiteral("dater")), 10, s.text);
        m.shown.date = s.text.left(10);
        break;
    case Cmd::MatchKind:
        if (!Bring(diary))
            break;
        Choose(In<QComboBox>(diary, QStringLiteral("typeDeMatch")), qAbs(s.a) % 3);
        m.shown.kind = qAbs(s.a) % 3;
        break;
    case Cmd::MatchGoals: {
        if (!Bring(diary))
            break;
        const int i = qAbs(s.a) % kRosterSize;
        // A disabled row ignores the click and the typing.
        if (m.rowEnabled[size_t(i)]) {
            Retype(In<QLineEdit>(diary, Indexed(QStringLiteral("butsA"), i)), 1, s.text);
            m.shown.goals[size_t(i)] = s.text.left(1);
        }
        break;
    }
    case Cmd::MatchTick: {
        if (!Bring(diary))
            break;
        const int i = qAbs(s.b) % kRosterSize;
        const int kind = qAbs(s.a) % 4;
        if (m.rowEnabled[size_t(i)]) {
            if (auto* box = In<QCheckBox>(diary, Indexed(QString::fromLatin1(kTicks[kind]), i)))
                QTest::mouseClick(box, Qt::LeftButton);
            auto& ticks = kind == 0   ? m.shown.played
                          : kind == 1 ? m.shown.yellow
                          : kind == 2 ? m.shown.red
                                      : m.shown.injured;
            // Each click toggles the box.
            ticks[size_t(i)] = !ticks[size_t(i)];
        }
        break;
    }
    case Cmd::MatchErase: {
        if (!Bring(diary))
            break;
        const char* actions[] = {"mnMatch", "mnbuts", "mnjoueCartonBlesse"};
        // 0 erases the match, blanking its team fields so it reads as erased; 1 erases the goals;
        // 2 clears every tick box.
        const int a = qAbs(s.a) % 3;
        Trigger(diary, QString::fromUtf8(actions[a]));
        MatchShown after = m.shown;
        DiaryRecord buf = m.dbuf;
        if (a == 0) {
            after = ClearedMatch(m.shown);
            buf.HomeTeam = buf.AwayTeam = QString(kDiaryTeamWidth, QLatin1Char(' '));
        } else if (a == 1) {
            after.goals.fill(QString());
        } else {
            after.played.fill(false);
            after.yellow.fill(false);
            after.red.fill(false);
            after.injured.fill(false);
        }
        // Shown once stored: refused, the match stays as the file holds it.
        if (m.WriteMatch(m.no, after, buf))
            m.shown = after;
        break;
    }
    case Cmd::MatchList:
        if (!Bring(diary))
            break;
        // `a` of 0 clicks the button, any other value presses F9.
        if (s.a == 0)
            Click(diary, QStringLiteral("ListeBT(1)"));
        else
            Key(diary, Qt::Key_F9);
        // The match shown is saved before the list opens; refused, the diary window stays.
        if (!m.SaveMatch())
            break;
        // The listed matches are added only while the model knows the list's lines.
        if (m.lines)
            for (int n : m.ListedMatches())
                m.lines->push_back(n);
        m.Hide(diary);
        m.Activate(FormName::MatchList);
        break;
    case Cmd::MatchPlayers: {
        if (!Bring(diary))
            break;
        const int list = qAbs(s.a) % 5;
        if (s.b)
            Trigger(diary, QString::fromUtf8(kPlayerMenus[list]));
        else
            Click(diary, QString::fromUtf8(kPlayerButtons[list]));
        if (!m.SaveMatch())
            break;
        m.Hide(diary);
        m.Activate(PlayerWindow(list));
        break;
    }
    case Cmd::MatchBalance: {
        if (!Bring(diary))
            break;
        const int v = qAbs(s.a) % 4;
        if (s.b)
            Trigger(diary, QString::fromLatin1(kBalanceMenus[v]));
        else
            Click(diary, QString::fromLatin1(kBalanceButtons[v]));
        if (!m.SaveMatch())
            break;
        m.Hide(diary);
        m.Activate(FormName::Balance);
        break;
    }
    case Cmd::MatchPlayerBalance: {
        if (!Bring(diary))
            break;
        const int i = qAbs(s.a) % kRosterSize;
        if (auto* label = In<QLabel>(diary, Indexed(QStringLiteral("Label7"), i)))
            QTest::mouseDClick(label, Qt::LeftButton);
        // Only a row that takes input and shows a name opens its balance.
        if (m.rowEnabled[size_t(i)] && !m.shown.names[size_t(i)].trimmed().isEmpty() && m.SaveMatch()) {
            m.Hide(diary);
            m.Activate(FormName::Balance);
        }
        break;
    }
    case Cmd::MatchRetour:
        if (!Bring(diary))
            break;
        Click(diary, QStringLiteral("RetourBT"));
        if (!m.SaveMatch())
            break;
        m.Hide(diary);
        // Returning to the sheet also drops what the roster window held and closes it.
        m.rosterBoxes.fill(QString());
        m.Hide(FormName::Roster);
        m.rowEnabled.fill(true);
        m.Activate(sheet);
        break;
    case Cmd::MatchRoster:
        if (!Bring(diary))
            break;
        Trigger(diary, QStringLiteral("mnliste"));
        // The roster window opens with the names shown, as the roster boxes hold them.
        for (int i = 0; i < kRosterSize; ++i)
            m.rosterBoxes[size_t(i)] = RosterName(m.shown.names[size_t(i)]);
        // Names typed from now on belong to this league; RosterSuite applies them only while it
        // stays open.
        m.rosterLeague = m.open;
        m.Activate(FormName::Roster);
        break;
    case Cmd::RosterName: {
        if (!Bring(FormName::Roster))
            break;
        const int i = qAbs(s.a) % kRosterSize;
        Retype(In<QLineEdit>(FormName::Roster, Indexed(QStringLiteral("noma"), i)), kRosterBoxLength, s.text);
        m.rosterBoxes[size_t(i)] = s.text.left(kRosterBoxLength);
        break;
    }
    case Cmd::RosterSuite: {
        if (!Bring(FormName::Roster))
            break;
        Click(FormName::Roster, QStringLiteral("Command1"));
        // Every row takes input again; rows with no name are disabled below.
        m.rowEnabled.fill(true);
        std::array<QString, kRosterSize> names;
        bool any = false;
        bool twice = false;
        // `any` tells whether a name was typed at all; `twice` whether one name stands on two
        // rows.
        for (int i = 0; i < kRosterSize; ++i) {
            names[size_t(i)] = RosterName(m.rosterBoxes[size_t(i)]);
            any = any || !RosterCaption(names[size_t(i)]).isEmpty();
        }
        for (int i = 0; i < kRosterSize; ++i)
            for (int j = 0; j < kRosterSize; ++j)
                if (i != j && !RosterCaption(names[size_t(i)]).isEmpty() &&
                    RosterCaption(names[size_t(i)]) == RosterCaption(names[size_t(j)]))
                    twice = true;
        // A name on two rows is warned of; the roster window stays, and nothing is written.
        if (twice) {
            ++m.messages;
            break;
        }
        // Names typed for another league's diary are never applied to the
        // diary open now.
        if (m.rosterLeague == m.open) {
            const DiaryRecord first = DecodeDiary(RecordAt(m.DiaryFile(), 1, kDiaryRecordSize));
            // With every box empty, the names stay those record 1 holds.
            if (!any) {
                for (int i = 0; i < kRosterSize; ++i)
                    names[size_t(i)] = RosterCaption(first.PlayerName[size_t(i)]);
            } else {
                DiaryRecord with = first;
                for (int i = 0; i < kRosterSize; ++i)
                    with.PlayerName[size_t(i)] = names[size_t(i)];
                // Written only when record 1 changes; refused, the roster
                // window stays with what was typed.
                if (EncodeDiary(with) != EncodeDiary(first)) {
                    if (m.Refused("zrd"))
                        break;
                    PutRecord(m.DiaryFile(), 1, kDiaryRecordSize, EncodeDiary(with));
                }
            }
            for (int i = 0; i < kRosterSize; ++i) {
                m.shown.names[size_t(i)] = names[size_t(i)];
                // A row with no name takes no input.
                if (names[size_t(i)].trimmed().isEmpty())
                    m.rowEnabled[size_t(i)] = false;
            }
        }
        m.Hide(FormName::Roster);
        m.Activate(diary);
        break;
    }
    case Cmd::ListOpen: {
        if (!Bring(FormName::MatchList))
            break;
        auto* list = In<QListWidget>(FormName::MatchList, QStringLiteral("Listematches"));
        if (!list || list->count() == 0) {
            problem_ = QStringLiteral("the match list shows no line");
            break;
        }
        const int line = qAbs(s.a) % int(list->count());
        // The match number the user reads at the start of the line.
        const int n =
            m.lines ? (*m.lines)[size_t(line) % m.lines->size()] : list->item(line)->text().left(4).trimmed().toInt();
        const QPoint at = list->visualItemRect(list->item(line)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // Never below 1: a line read as no number opens match 1.
        m.startMatch = qMax(1, n);
        // The match chosen is what the diary window shows next, whether it
        // stayed on screen or not: a match typed there is saved first where
        // it came from. Refused, the window keeps it.
        if (m.SaveMatch())
            m.fresh = true;
        m.Hide(FormName::MatchList);
        m.lines = std::vector<int>{};
        m.Activate(diary);
        break;
    }
    case Cmd::ListRetour:
        if (!Bring(FormName::MatchList))
            break;
        Trigger(FormName::MatchList, QStringLiteral("mnRetour"));
        m.Hide(FormName::MatchList);
        m.lines = std::vector<int>{};
        m.Activate(diary);
        break;
    case Cmd::PlayersName: {
        if (!Bring(s.text))
            break;
        const QStringList rows = NamedRows(s.text);
        if (rows.isEmpty())
            break;
        // NamedRows found the label, so it is there to be clicked.
        auto* label = In<QLabel>(s.text, rows.at(qAbs(s.a) % rows.size()));
        const QString player = label->text();
        QTest::mouseClick(label, Qt::LeftButton);
        // A match typed on the diary window left on screen is saved first;
        // refused, the list stays as it is.
        if (!m.SaveMatch())
            break;
        m.Hide(s.text);
        // The player's matches are walked through the diary: the diary
        // window goes, and shows match startMatch when it comes back.
        m.Hide(diary);
        // A name the diary's roster no longer holds (renamed since the list
        // was made) has no match: no line is added to those the match list
        // may still show.
        const DiaryRecord first = DecodeDiary(RecordAt(m.DiaryFile(), 1, kDiaryRecordSize));
        bool named = !HoldsRoster(first);
        for (int i = 0; i < kRosterSize; ++i)
            named = named || RosterCaption(first.PlayerName[size_t(i)]) == player.trimmed();
        // The list now shows the player's matches, which the model does not compute, so Check
        // stops comparing its lines.
        if (named)
            m.lines.reset();
        m.Activate(FormName::MatchList);
        break;
    }
    case Cmd::PlayersRetour:
        if (!Bring(s.text))
            break;
        Trigger(s.text, QStringLiteral("mnRetour"));
        m.Hide(s.text);
        m.Activate(diary);
        break;
    case Cmd::BalanceRetour:
        if (!Bring(FormName::Balance))
            break;
        Click(FormName::Balance, QStringLiteral("Command1"));
        m.Hide(FormName::Balance);
        m.Activate(diary);
        break;
    case Cmd::Activate: Bring(s.text); break;
    case Cmd::SheetQuit:
        if (!Bring(sheet))
            break;
        // "Oui" ends the program only once the day and the match are saved; "Non" changes nothing.
        services_.answers = {s.a ? Services::Answer::Yes : Services::Answer::No};
        Trigger(sheet, QStringLiteral("mnQuitter"));
        // The day typed and the match typed are saved first; a refused save
        // keeps the program.
        if (s.a && m.SaveEdits() && m.SaveMatch())
            ++m.quits;
        break;
    case Cmd::SheetCalendar:
        if (!Bring(sheet))
            break;
        Calendar(s.b != 0);
        break;
    case Cmd::MatchChoice: {
        if (!Bring(diary))
            break;
        // `a` picks the list, `b` the entry modulo the list's size.
        const int which = qAbs(s.a) % 4;
        const QStringList& entries = which == 0   ? DiaryLists::Results
                                     : which == 1 ? DiaryLists::Atmospheres
                                     : which == 2 ? DiaryLists::Pitches
                                                  : DiaryLists::Weathers;
        const int entry = qAbs(s.b) % int(entries.size());
        Choose(In<QComboBox>(diary, QString::fromLatin1(kChoiceLists[which])), entry);
        (which == 0   ? m.shown.result
         : which == 1 ? m.shown.atmosphere
         : which == 2 ? m.shown.pitch
                      : m.shown.weather) = entry;
        break;
    }
    case Cmd::MatchComment: {
        if (!Bring(diary))
            break;
        auto* box = In<QPlainTextEdit>(diary, QStringLiteral("commentaires"));
        if (!box) {
            problem_ = QStringLiteral("the comment box is missing");
            break;
        }
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        // Ctrl+A and Delete empty the box, so the typed text replaces the comments.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        TypeText(box, s.text);
        // The box keeps kCommentBoxLength characters.
        m.shown.comments = s.text.left(kCommentBoxLength);
        break;
    }
    case Cmd::MatchOwnGoals:
        if (!Bring(diary))
            break;
        Retype(In<QLineEdit>(diary, QStringLiteral("butcsc")), kOwnGoalsBoxLength, s.text);
        // The box keeps kOwnGoalsBoxLength characters.
        m.shown.ownGoals = s.text.left(kOwnGoalsBoxLength);
        break;
    case Cmd::SaveLimit:
        // Every league file is larger than this: each save is refused.
        LimitFileSize(s.a ? 100 : kNoLimit);
        m.refuse = s.a != 0;
        break;
    }
    // Every step ends by letting the program bring its window to the front.
    Settle();
}

// "&Outils" > the calendar, answered `yes`. The model decides itself which
// days are to fill and which kept; whether the kept days leave a season is
// the search's to say, so the model accepts a refusal or a fill, and checks
// a fill against the rules of a season.
void Walker::Calendar(bool yes)
{
    Model& m = model_;
    // Only the boxes shown during this step are read.
    const qsizetype before = services_.messages.size();
    services_.answers = {yes ? Services::Answer::Yes : Services::Answer::No};
    Trigger(FormName::Sheet, QStringLiteral("mnCalendrier"));
    // What was typed on the day shown is saved first.
    if (!m.SaveEdits())
        return;
    const QList<ScriptedServices::Shown> told = services_.messages.mid(before);
    auto toldStarting = [&](const char* start) {
        for (const auto& t : told)
            if (t.text.startsWith(QString::fromUtf8(start)))
                return true;
        return false;
    };
    const int n = m.Teams();
    QList<int> kept, filled;
    // One list of pairings per day of the season, filled only once the file is judged as the
    // program wrote it.
    std::vector<std::vector<Pairing>> season(size_t(m.LastDay()));
    bool keptFaulty = false;
    std::set<Pairing> keptPairings;
    // A day holding any team or any score is kept, every other one is to fill.
    for (int d = 1; d <= m.LastDay(); ++d) {
        const Screen day = m.ScreenOf(DecodeDay(RecordAt(m.DayFile(), d, kDayRecordSize)));
        bool holds = false;
        for (int k = 0; k < n; ++k)
            holds = holds || day.team[size_t(k)] >= 0 || !day.score[size_t(k)].trimmed().isEmpty();
        (holds ? kept : filled) << d;
        if (!holds)
            continue;
        // A kept day that does not pair every team once, or a pairing
        // played twice, leaves no season.
        std::set<int> teams;
        // Slots are read two by two as the day's pairings, home first.
        for (int k = 0; k < n; k += 2) {
            const Pairing p{day.team[size_t(k)], day.team[size_t(k + 1)]};
            keptFaulty = keptFaulty || p.first < 0 || p.second < 0 || !keptPairings.insert(p).second;
            teams.insert(p.first);
            teams.insert(p.second);
        }
        // A kept day must hold every team exactly once: 10 teams need 10 distinct entries.
        keptFaulty = keptFaulty || int(teams.size()) != n;
    }
    const QString dayFile = FileOf(m.open, "zrj");
    const QByteArray real = FileBytes(dir_.filePath(dayFile));
    // With no day to fill, the user must be told so, and nothing else is checked.
    if (filled.isEmpty()) {
        if (!toldStarting("Toutes les journées contiennent déjà"))
            fault_ = QStringLiteral("calendar: no day to fill, and the user is not told so");
        return;
    }
    const bool refused = toldStarting("Le calendrier ne peut pas être complété");
    bool asked = false;
    for (const auto& t : told)
        asked = asked || t.text.endsWith(QStringLiteral("Voulez-vous générer le calendrier ?"));
    // A season with no day kept can always be filled, so a refusal there is a fault.
    if (refused) {
        ++calendarsRefused_;
        if (kept.isEmpty())
            fault_ = QStringLiteral("calendar: refused on a season with no day typed");
        return;
    }
    if (keptFaulty) {
        fault_ = QStringLiteral("calendar: not refused around kept days that leave no season");
        return;
    }
    if (!asked) {
        fault_ = QStringLiteral("calendar: neither refused nor asked");
        return;
    }
    // "Non" writes nothing; Check compares the file with the unchanged model.
    if (!yes)
        return;
    // A refused save counts its message, and the file keeps its bytes.
    if (m.Refused("zrj"))
        return;
    // The kept days stay byte for byte; the filled days get the pairings,
    // their dates and blank scores as they were.
    QByteArray expectedSize = m.DayFile();
    if (expectedSize.size() < qsizetype(filled.last()) * kDayRecordSize)
        expectedSize.resize(qsizetype(filled.last()) * kDayRecordSize);
    if (real.size() != expectedSize.size()) {
        fault_ = QStringLiteral("calendar: the day file holds %1 bytes, %2 expected")
                     .arg(real.size())
                     .arg(expectedSize.size());
        return;
    }
    for (int d = 1; d <= m.LastDay(); ++d) {
        // Each kept day must come back byte for byte; each filled day keeps its date and scores,
        // and only its pairings change.
        const QByteArray now = RecordAt(real, d, kDayRecordSize);
        if (kept.contains(d)) {
            if (now != RecordAt(m.DayFile(), d, kDayRecordSize))
                fault_ = QStringLiteral("calendar: kept day %1 changed").arg(d);
            const Screen is = m.ScreenOf(DecodeDay(now));
            for (int k = 0; k < n; k += 2)
                season[size_t(d - 1)].push_back({is.team[size_t(k)], is.team[size_t(k + 1)]});
            continue;
        }
        const Screen was = m.ScreenOf(DecodeDay(RecordAt(m.DayFile(), d, kDayRecordSize)));
        const Screen is = m.ScreenOf(DecodeDay(now));
        bool same = is.date.trimmed() == was.date.trimmed();
        for (int k = 0; k < n; ++k)
            same = same && is.score[size_t(k)].trimmed() == was.score[size_t(k)].trimmed();
        if (!same)
            fault_ = QStringLiteral("calendar: filled day %1 lost its date or scores").arg(d);
        for (int k = 0; k < n; k += 2)
            season[size_t(d - 1)].push_back({is.team[size_t(k)], is.team[size_t(k + 1)]});
    }
    // Every team once a day, every home/away pairing once in the season.
    std::map<Pairing, int> played;
    // Every team once a day, and every ordered pairing once: with 10 teams, 18 days of 5 matches
    // give the 90 pairings of 10 teams by 9 opponents.
    for (int d = 1; d <= m.LastDay(); ++d) {
        std::set<int> teams;
        for (const Pairing& p : season[size_t(d - 1)]) {
            ++played[p];
            teams.insert(p.first);
            teams.insert(p.second);
        }
        if (int(teams.size()) != n || teams.count(-1))
            fault_ = QStringLiteral("calendar: day %1 does not pair every team once").arg(d);
    }
    for (int h = 0; h < n; ++h)
        for (int a = 0; a < n; ++a)
            if (h != a && played[{h, a}] != 1)
                fault_ = QStringLiteral("calendar: %1 receives %2 %3 times").arg(h).arg(a).arg(played[{h, a}]);
    if (!fault_.isEmpty())
        return;
    // The model takes the program's bytes only once they pass every rule.
    m.DayFile() = real;
    ++calendarsFilled_;
    // The sheet reads its day again as the file now holds it.
    m.ReadDay(m.day);
    m.Colour();
    if (!toldStarting("Le calendrier a été généré dans les journées"))
        fault_ = QStringLiteral("calendar: filled, and the user is not told so");
}

// Returns the first difference found, in this order: a driver problem, a fault found within the
// step, the files, the quits, the refusals told, the folder, the windows on screen and in front,
// then the sheet, the diary window, the match list and the evolution chart.
QString Walker::Check()
{
    if (!problem_.isEmpty())
        return QStringLiteral("driver: ") + problem_;
    if (!fault_.isEmpty())
        return fault_;
    const Model& m = model_;
    // Every file of every league, byte for byte.
    for (int l = 0; l < kLeagueCount; ++l)
        for (const auto& [ext, bytes] : m.files[size_t(l)]) {
            const QString name = FileOf(l, ext.toLatin1().constData());
            const QByteArray real = FileBytes(dir_.filePath(name));
            if (real != bytes) {
                QString where;
                const qsizetype size = ext == QLatin1String("zrd") ? kDiaryRecordSize : kDayRecordSize;
                // The first differing byte, or the end of the shorter file, names the record: byte
                // 250 of a file of 100-byte records lies in record 3.
                for (qsizetype i = 0; i < qMax(real.size(), bytes.size()); ++i)
                    if (i >= real.size() || i >= bytes.size() || real[i] != bytes[i]) {
                        where = QStringLiteral("first difference in record %1").arg(i / size + 1);
                        break;
                    }
                return QStringLiteral("file %1: %2 bytes, the model %3; %4")
                    .arg(name)
                    .arg(real.size())
                    .arg(bytes.size())
                    .arg(where);
            }
        }
    // Asked to end only when the model says so.
    if (services_.quitCount != m.quits)
        return QStringLiteral("quit: the program asked to end %1 times, the model %2")
            .arg(services_.quitCount)
            .arg(m.quits);
    // Every refused save told, naming its file, and no other.
    QStringList refused;
    // Each refusal message ends with the file's name; the names must match the model's in number
    // and order.
    const QString refusal = QStringLiteral("Impossible d'écrire dans le fichier ");
    for (const auto& shown : services_.messages)
        if (shown.text.startsWith(refusal))
            refused << shown.text.mid(refusal.size());
    if (refused != m.refusedFiles)
        return QStringLiteral("refused saves: told for %1, the model %2")
            .arg(refused.join(QLatin1Char(',')), m.refusedFiles.join(QLatin1Char(',')));
    // Nothing else in the folder: no save leaves a file of its own behind,
    // refused or not. The lock of the league open may stand beside it.
    std::set<QString> expected;
    for (int l = 0; l < kLeagueCount; ++l) {
        for (const auto& file : m.files[size_t(l)])
            expected.insert(FileOf(l, file.first.toLatin1().constData()));
        // The lock file sits next to the league's team file under a hidden name: NORD gives
        // ".NORD.zrv.lock".
        expected.insert(QLatin1Char('.') + FileOf(l, "zrv") + QStringLiteral(".lock"));
    }
    for (const QString& name :
         QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        if (!expected.count(name))
            return QStringLiteral("folder: holds %1, which no save should leave").arg(name);
    // The windows on screen, and the one in front.
    std::set<QString> shown;
    // Only the windows of kWindows are compared, through their visibility.
    for (const QString& w : kWindows)
        if (QWidget* window = Window(w); window && window->isVisible())
            shown.insert(w);
    if (shown != m.visible) {
        QStringList real, model;
        for (const QString& w : shown)
            real << w;
        for (const QString& w : m.visible)
            model << w;
        return QStringLiteral("windows on screen: %1, the model %2")
            .arg(real.join(QLatin1Char(',')), model.join(QLatin1Char(',')));
    }
    // No window in front is a difference too.
    QWidget* front = QApplication::activeWindow();
    if (!front || front->objectName() != m.active)
        return QStringLiteral("window in front: %1, the model %2")
            .arg(front ? front->objectName() : QStringLiteral("none"), m.active);
    // The sheet: the day and its controls.
    if (m.Visible(FormName::Sheet) && !m.Visible(FormName::Selection)) {
        const QString sheet = FormName::Sheet;
        // The label shows the day number alone.
        const QString label = In<QLabel>(sheet, QStringLiteral("journeelabel"))->text();
        if (label != QString::number(m.day))
            return QStringLiteral("sheet: shows day %1, the model day %2").arg(label).arg(m.day);
        const QString date = In<QLineEdit>(sheet, QStringLiteral("DateText"))->text();
        if (date.trimmed() != m.screen.date.trimmed())
            return QStringLiteral("sheet: date \"%1\", the model \"%2\" (day %3)").arg(date, m.screen.date).arg(m.day);
        for (int k = 1; k <= m.Teams(); ++k) {
            const int team = In<QComboBox>(sheet, Indexed(QStringLiteral("club"), k))->currentIndex();
            const QString score = In<QLineEdit>(sheet, Indexed(QStringLiteral("score"), k))->text();
            // A blank box that takes the focus is emptied: blank and empty
            // are the same score.
            if (team != m.screen.team[size_t(k - 1)] || score.trimmed() != m.screen.score[size_t(k - 1)].trimmed())
                return QStringLiteral(
                           "sheet: slot %1 shows team %2 score \"%3\", the model team %4 score \"%5\" (day %6)")
                    .arg(k)
                    .arg(team)
                    .arg(score)
                    .arg(m.screen.team[size_t(k - 1)])
                    .arg(m.screen.score[size_t(k - 1)])
                    .arg(m.day);
        }
    }
    // The diary window, once it shows a match.
    if (m.Visible(FormName::DiaryMatch) && !m.fresh) {
        // A fresh diary window shows no match of the model's, and is not compared.
        const QString d = FormName::DiaryMatch;
        const QString number = In<QLabel>(d, QStringLiteral("numeros"))->text();
        // The number label reads as a blank followed by the number: match 3 shows " 3".
        const QString expected = QLatin1Char(' ') + QString::number(m.no);
        // Boxes are compared without their blanks: a blank box that takes
        // the focus is emptied, and both write the same record.
        auto text = [&](const QString& name) { return In<QLineEdit>(d, name)->text().trimmed(); };
        QStringList diff;
        if (number != expected)
            diff << QStringLiteral("number \"%1\" (model \"%2\")").arg(number, expected);
        if (text(QStringLiteral("equipeA(0)")) != m.shown.home.trimmed())
            diff << QStringLiteral("home \"%1\" (model \"%2\")").arg(text(QStringLiteral("equipeA(0)")), m.shown.home);
        if (text(QStringLiteral("equipeA(1)")) != m.shown.away.trimmed())
            diff << QStringLiteral("away \"%1\" (model \"%2\")").arg(text(QStringLiteral("equipeA(1)")), m.shown.away);
        if (text(QStringLiteral("scoreA(0)")) != m.shown.homeScore.trimmed() ||
            text(QStringLiteral("scoreA(1)")) != m.shown.awayScore.trimmed())
            diff << QStringLiteral("score %1-%2 (model %3-%4)")
                        .arg(text(QStringLiteral("scoreA(0)")), text(QStringLiteral("scoreA(1)")), m.shown.homeScore,
                             m.shown.awayScore);
        if (text(QStringLiteral("dater")) != m.shown.date.trimmed())
            diff << QStringLiteral("date \"%1\" (model \"%2\")").arg(text(QStringLiteral("dater")), m.shown.date);
        if (In<QComboBox>(d, QStringLiteral("typeDeMatch"))->currentIndex() != m.shown.kind)
            diff << QStringLiteral("kind");
        for (int i = 0; i < kRosterSize; ++i) {
            if (In<QLabel>(d, Indexed(QStringLiteral("Label7"), i))->text() != m.shown.names[size_t(i)])
                diff << QStringLiteral("name %1 \"%2\" (model \"%3\")")
                            .arg(i)
                            .arg(In<QLabel>(d, Indexed(QStringLiteral("Label7"), i))->text(), m.shown.names[size_t(i)]);
            auto ticked = [&](const char* box) {
                return In<QCheckBox>(d, Indexed(QString::fromLatin1(box), i))->isChecked();
            };
            if (text(Indexed(QStringLiteral("butsA"), i)) != m.shown.goals[size_t(i)].trimmed() ||
                ticked(kTicks[0]) != m.shown.played[size_t(i)] || ticked(kTicks[1]) != m.shown.yellow[size_t(i)] ||
                ticked(kTicks[2]) != m.shown.red[size_t(i)] || ticked(kTicks[3]) != m.shown.injured[size_t(i)])
                diff << QStringLiteral("player %1").arg(i);
        }
        const int lists[] = {m.shown.result, m.shown.atmosphere, m.shown.pitch, m.shown.weather};
        for (int l = 0; l < 4; ++l)
            if (In<QComboBox>(d, QString::fromLatin1(kChoiceLists[l]))->currentIndex() != lists[l])
                diff << QStringLiteral("list %1 shows entry %2 (model %3)")
                            .arg(QString::fromLatin1(kChoiceLists[l]))
                            .arg(In<QComboBox>(d, QString::fromLatin1(kChoiceLists[l]))->currentIndex())
                            .arg(lists[l]);
        const QString comments = In<QPlainTextEdit>(d, QStringLiteral("commentaires"))->toPlainText();
        if (comments.trimmed() != m.shown.comments.trimmed())
            diff << QStringLiteral("comments \"%1\" (model \"%2\")").arg(comments, m.shown.comments);
        if (text(QStringLiteral("butcsc")) != m.shown.ownGoals.trimmed())
            diff << QStringLiteral("own goals \"%1\" (model \"%2\")")
                        .arg(text(QStringLiteral("butcsc")), m.shown.ownGoals);
        if (!diff.isEmpty())
            return QStringLiteral("diary window (match %1): %2").arg(m.no).arg(diff.join(QStringLiteral(", ")));
    }
    // The whole diary's list.
    if (m.Visible(FormName::MatchList) && m.lines) {
        auto* list = In<QListWidget>(FormName::MatchList, QStringLiteral("Listematches"));
        QList<int> real;
        for (int i = 0; i < list->count(); ++i)
            real << list->item(i)->text().left(5).trimmed().toInt();
        QList<int> model(m.lines->begin(), m.lines->end());
        if (real != model) {
            QStringList a, b;
            for (int n : real)
                a << QString::number(n);
            for (int n : model)
                b << QString::number(n);
            return QStringLiteral("match list: matches %1, the model %2")
                .arg(a.join(QLatin1Char(',')), b.join(QLatin1Char(',')));
        }
    }
    if (m.Visible(FormName::Evolution)) {
        // The label shows the day number alone.
        const QString day = In<QLabel>(FormName::Evolution, QStringLiteral("Label2"))->text();
        if (day != QString::number(m.evolutionDay))
            return QStringLiteral("evolution: day %1, the model %2").arg(day).arg(m.evolutionDay);
    }
    return {};
}

// Names and texts the generator types.
const char* const kTeamTexts[] = {"Lyon", "Nice", "Metz", "Paris sg", "Vaillante", "Etoile", "Olympic", "Saint-Malo"};
const char* const kRosterTexts[] = {"Paul", "PAUL", "Jean", "Zoe", "Remi", "Abcdefghijkl", "Marc", "Lou"};
const char* const kDates[] = {"01/10/2026", "12/11/2026", "3/3/26", "07/02/2027"};
const char* const kScoreTexts[] = {"0", "1", "2", "3", "10", "F", "T", "4", "x1", "5", "f", "t"};
const char* const kCommentTexts[] = {"Beau jeu", "Très dur, 2 blessés", "", "Arbitre absent"};
const char* const kOwnGoalTexts[] = {"1", "2", "", "0"};

// splitmix64: the state advances by a fixed step and is mixed; 32 bits are kept from the middle of
// the mixed value.
std::uint32_t Next(std::uint64_t& state)
{
    // splitmix64: the same walks from the same seed everywhere.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 16);
}

// Every candidate draws its arguments before Allowed is asked, so the draws consumed depend only
// on the blocks taken, not on which steps are allowed. The weights of the allowed candidates add
// up to a total, and one draw below the total picks the step.
Step Walker::Generate(std::uint64_t& rng) const
{
    const Model& m = model_;
    auto r = [&](int n) { return int(Next(rng) % std::uint32_t(n)); };
    std::vector<std::pair<int, Step>> choices;
    auto add = [&](int weight, Step s) {
        if (Allowed(s))
            choices.push_back({weight, std::move(s)});
    };
    const QString visibleList[] = {FormName::Scorers, FormName::Cards, FormName::Injured};
    add(8, {Cmd::SheetNext, r(4) == 0});
    add(5, {Cmd::SheetPrevious, r(4) == 0});
    // Slots go up to 18 whatever the league; Play maps them onto the league's slots.
    add(6, {Cmd::SheetScore, 1 + r(18), 0, QString::fromLatin1(kScoreTexts[r(12)])});
    // Mostly a team not yet on the day; a team chosen twice is put right
    // soon, as a user told so does.
    QList<int> unused;
    for (int t = 0; t < m.Teams(); ++t)
        if (std::find(m.screen.team.begin(), m.screen.team.begin() + m.Teams(), t) == m.screen.team.begin() + m.Teams())
            unused << t;
    // Three times in four a team not yet on the day, when there is one.
    const int team = !unused.isEmpty() && r(4) != 0 ? unused.at(r(int(unused.size()))) : r(18);
    add(4, {Cmd::SheetTeam, 1 + r(18), team});
    // Each duplicate pair adds a heavily weighted step that replaces the second team with an
    // unused one.
    if (m.Duplicate() && !unused.isEmpty()) {
        for (int a = 0; a < m.Teams(); ++a)
            for (int b = a + 1; b < m.Teams(); ++b)
                if (m.screen.team[size_t(a)] >= 0 && m.screen.team[size_t(a)] == m.screen.team[size_t(b)])
                    add(40, {Cmd::SheetTeam, b + 1, unused.at(r(int(unused.size())))});
    }
    add(2, {Cmd::SheetDate, 0, 0, r(3) == 0 ? QString() : QString::fromLatin1(kDates[r(4)])});
    add(1, {Cmd::SheetErase, r(3), r(2)});
    add(1, {Cmd::SheetSwap, 0, r(2)});
    // One time in six the day box is left empty, which cancels the copy.
    add(1, {Cmd::SheetReturnLeg, r(6) == 0 ? 0 : 1 + r(34)});
    // Unlocked, input gets locked one time in three; locked, it stays locked one time in two and
    // is unlocked otherwise.
    add(1, {Cmd::SheetLock, m.dateEnabled ? int(r(3) == 0) : int(r(2) == 0)});
    add(3, {Cmd::SheetStandings});
    add(2, {Cmd::SheetTeamResults});
    add(1, {Cmd::SheetEvolution});
    add(1, {Cmd::SheetStatistics});
    add(6, {Cmd::SheetDiary});
    add(2, {Cmd::SheetLeague, r(kLeagueCount)});
    // One time in six the quit is answered "Oui", which ends the walk.
    add(1, {Cmd::SheetQuit, int(r(6) == 0)});
    add(1, {Cmd::SheetCalendar, 0, r(2)});
    // Weighted more while saves are refused, so refusing spells end sooner.
    if (refusals_)
        add(m.refuse ? 6 : 2, {Cmd::SaveLimit, int(!m.refuse)});
    add(3, {Cmd::StandingsRetour});
    add(3, {Cmd::TeamChoice, r(5) == 0 ? -1 : r(18), r(4)});
    add(3, {Cmd::ResultsRetour});
    add(2, {Cmd::EvolutionArrow, r(4)});
    add(3, {Cmd::EvolutionRetour});
    add(3, {Cmd::StatisticsRetour});
    // Offered only while the diary window is on screen, which also keeps their draws out of the
    // sequence otherwise.
    if (m.Visible(FormName::DiaryMatch)) {
        add(6, {Cmd::MatchNext});
        add(4, {Cmd::MatchPrevious});
        add(4, {Cmd::MatchTeam, r(2), 0, QString::fromLatin1(kTeamTexts[r(8)])});
        add(4, {Cmd::MatchScore, r(2), 0, QString::number(r(12))});
        add(1, {Cmd::MatchDate, 0, 0, QString::fromLatin1(kDates[r(4)])});
        add(1, {Cmd::MatchKind, r(3)});
        add(2, {Cmd::MatchGoals, r(6), 0, QString::number(r(4))});
        add(2, {Cmd::MatchTick, r(4), r(6)});
        add(1, {Cmd::MatchErase, r(3)});
        add(5, {Cmd::MatchList, r(2)});
        add(4, {Cmd::MatchPlayers, r(5), r(2)});
        add(2, {Cmd::MatchBalance, r(4), r(2)});
        add(1, {Cmd::MatchPlayerBalance, r(7)});
        add(3, {Cmd::MatchRetour});
        add(2, {Cmd::MatchRoster});
        add(2, {Cmd::MatchChoice, r(4), r(6)});
        add(1, {Cmd::MatchComment, 0, 0, QString::fromUtf8(kCommentTexts[r(4)])});
        add(1, {Cmd::MatchOwnGoals, 0, 0, QString::fromLatin1(kOwnGoalTexts[r(4)])});
    }
    add(3, {Cmd::RosterName, r(7), 0, QString::fromLatin1(kRosterTexts[r(8)])});
    add(4, {Cmd::RosterSuite});
    add(5, {Cmd::ListOpen, r(8)});
    add(3, {Cmd::ListRetour});
    for (const QString& w : visibleList) {
        add(4, {Cmd::PlayersName, r(6), 0, w});
        add(3, {Cmd::PlayersRetour, 0, 0, w});
    }
    add(3, {Cmd::BalanceRetour});
    for (const QString& w : kWindows)
        add(3, {Cmd::Activate, 0, 0, w});
    // With weights 8, 5 and 6, a pick of 10 passes SheetNext and falls on SheetPrevious.
    int total = 0;
    for (const auto& c : choices)
        total += c.first;
    int pick = r(qMax(1, total));
    for (const auto& c : choices) {
        if (pick < c.first)
            return c.second;
        pick -= c.first;
    }
    // Reached only when no candidate is allowed.
    return {Cmd::SheetNext};
}

} // namespace

// A readable account of the step for verbose runs and failure reports, naming buttons and menus as
// the user sees them.
QString Describe(const Step& s)
{
    const QString t = QLatin1Char('"') + s.text + QLatin1Char('"');
    switch (s.cmd) {
    case Cmd::SheetNext:
        return s.a == 1 ? QStringLiteral("sheet: click the next-day button") : QStringLiteral("sheet: F12");
    case Cmd::SheetPrevious:
        return s.a == 1 ? QStringLiteral("sheet: click the previous-day button") : QStringLiteral("sheet: F11");
    case Cmd::SheetScore:
        return QStringLiteral("sheet: type %1 into score box %2 (slot %2 modulo the team count)").arg(t).arg(s.a);
    case Cmd::SheetTeam:
        return QStringLiteral("sheet: choose team %1 in club list %2 (modulo the team count)").arg(s.b).arg(s.a);
    case Cmd::SheetDate:
        return s.text.isEmpty() ? QStringLiteral("sheet: double-click the date")
                                : QStringLiteral("sheet: type the date ") + t;
    case Cmd::SheetErase:
        return QStringLiteral("sheet: Edition > Effacer > %1, answer %2")
            .arg(QStringList{QStringLiteral("La journée"), QStringLiteral("Les scores"), QStringLiteral("Les équipes")}
                     .at(qAbs(s.a) % 3),
                 s.b ? QStringLiteral("OK") : QStringLiteral("Annuler"));
    case Cmd::SheetSwap:
        return QStringLiteral("sheet: Edition > Permuter les équipes, answer %1")
            .arg(s.b ? QStringLiteral("OK") : QStringLiteral("Annuler"));
    case Cmd::SheetReturnLeg:
        return s.a ? QStringLiteral(
                         "sheet: Edition > Copier le matche retour, type day %1 (modulo the last day), answer Oui")
                         .arg(s.a)
                   : QStringLiteral("sheet: Edition > Copier le matche retour, cancel");
    case Cmd::SheetLock:
        return QStringLiteral("sheet: Edition > Blocage des saisies > %1")
            .arg(s.a ? QStringLiteral("Oui") : QStringLiteral("Non"));
    case Cmd::SheetStandings: return QStringLiteral("sheet: F9 (standings)");
    case Cmd::SheetTeamResults: return QStringLiteral("sheet: F8 (team results)");
    case Cmd::SheetEvolution: return QStringLiteral("sheet: Fichier > Evolution des Points");
    case Cmd::SheetStatistics: return QStringLiteral("sheet: Fichier > Statistiques");
    case Cmd::SheetDiary: return QStringLiteral("sheet: Fichier > Détails du matche de ...");
    case Cmd::SheetLeague:
        return QStringLiteral("sheet: F6, then double-click %1 in the selection")
            .arg(FileOf(qAbs(s.a) % kLeagueCount, "zrv"));
    case Cmd::StandingsRetour: return QStringLiteral("standings: &Retour");
    case Cmd::TeamChoice:
        return s.a < 0 ? QStringLiteral("team choice: no team, button %1").arg(1 + qAbs(s.b) % 4)
                       : QStringLiteral("team choice: click team %1, button %2").arg(s.a).arg(1 + qAbs(s.b) % 4);
    case Cmd::ResultsRetour: return QStringLiteral("team results: &Retour");
    case Cmd::EvolutionArrow:
        return QStringLiteral("evolution: %1")
            .arg(QStringList{QStringLiteral("A&vant"), QStringLiteral("A&près"), QStringLiteral("&Première Journée"),
                             QStringLiteral("&Dernière Journée")}
                     .at(qAbs(s.a) % 4));
    case Cmd::EvolutionRetour: return QStringLiteral("evolution: &Retour");
    case Cmd::StatisticsRetour: return QStringLiteral("statistics: &Retour");
    case Cmd::MatchNext: return QStringLiteral("diary: F12 (next match)");
    case Cmd::MatchPrevious: return QStringLiteral("diary: F11 (previous match)");
    case Cmd::MatchTeam:
        return QStringLiteral("diary: type %1 as the %2 team")
            .arg(t, s.a % 2 ? QStringLiteral("away") : QStringLiteral("home"));
    case Cmd::MatchScore:
        return QStringLiteral("diary: type %1 as the %2 score")
            .arg(t, s.a % 2 ? QStringLiteral("away") : QStringLiteral("home"));
    case Cmd::MatchDate: return QStringLiteral("diary: type the date ") + t;
    case Cmd::MatchKind:
        return QStringLiteral("diary: choose \"%1\" in Matche").arg(DiaryLists::Kinds.at(qAbs(s.a) % 3));
    case Cmd::MatchGoals:
        return QStringLiteral("diary: type %1 as the goals of player %2").arg(t).arg(qAbs(s.a) % kRosterSize);
    case Cmd::MatchTick:
        return QStringLiteral("diary: click the %1 box of player %2")
            .arg(QString::fromLatin1(kTicks[qAbs(s.a) % 4]))
            .arg(qAbs(s.b) % kRosterSize);
    case Cmd::MatchErase:
        return QStringLiteral("diary: Effacer > %1")
            .arg(QStringList{QStringLiteral("Le matche"), QStringLiteral("Les buts"),
                             QStringLiteral("Joueurs,Cartons,Blessés")}
                     .at(qAbs(s.a) % 3));
    case Cmd::MatchList:
        return s.a ? QStringLiteral("diary: F9 (list of the matches)") : QStringLiteral("diary: click &Liste");
    case Cmd::MatchPlayers:
        return QStringLiteral("diary: %1 %2")
            .arg(s.b ? QStringLiteral("menu item") : QStringLiteral("button"),
                 QString::fromUtf8(s.b ? kPlayerMenus[qAbs(s.a) % 5] : kPlayerButtons[qAbs(s.a) % 5]));
    case Cmd::MatchBalance:
        return QStringLiteral("diary: %1 %2")
            .arg(s.b ? QStringLiteral("menu item") : QStringLiteral("button"),
                 QString::fromLatin1(s.b ? kBalanceMenus[qAbs(s.a) % 4] : kBalanceButtons[qAbs(s.a) % 4]));
    case Cmd::MatchPlayerBalance:
        return QStringLiteral("diary: double-click the name of player %1").arg(qAbs(s.a) % kRosterSize);
    case Cmd::MatchRetour: return QStringLiteral("diary: &Retour");
    case Cmd::MatchRoster: return QStringLiteral("diary: Choix > Li&ste joueurs");
    case Cmd::RosterName: return QStringLiteral("roster: type %1 into box %2").arg(t).arg(qAbs(s.a) % kRosterSize);
    case Cmd::RosterSuite: return QStringLiteral("roster: &Suite");
    case Cmd::ListOpen: return QStringLiteral("match list: double-click line %1 (modulo the lines)").arg(s.a + 1);
    case Cmd::ListRetour: return QStringLiteral("match list: &Retour");
    case Cmd::PlayersName: return QStringLiteral("%1: click name %2 (modulo the names shown)").arg(s.text).arg(s.a + 1);
    case Cmd::PlayersRetour: return s.text + QStringLiteral(": &Retour");
    case Cmd::BalanceRetour: return QStringLiteral("balance sheet: &Retour");
    case Cmd::Activate: return QStringLiteral("click on window ") + s.text + QStringLiteral(" (bring it to the front)");
    case Cmd::SheetQuit:
        return QStringLiteral("sheet: Fichier > Quitter, answer %1")
            .arg(s.a ? QStringLiteral("Oui (the program ends)") : QStringLiteral("Non"));
    case Cmd::SheetCalendar:
        return QStringLiteral("sheet: Outils > Générer le calendrier, answer %1")
            .arg(s.b ? QStringLiteral("Oui") : QStringLiteral("Non"));
    case Cmd::MatchChoice:
        return QStringLiteral("diary: choose entry %1 in %2")
            .arg(s.b)
            .arg(QStringList{QStringLiteral("Résultat"), QStringLiteral("Ambiance"), QStringLiteral("Terrain"),
                             QStringLiteral("Climat")}
                     .at(qAbs(s.a) % 4));
    case Cmd::MatchComment: return QStringLiteral("diary: replace the comments with ") + t;
    case Cmd::MatchOwnGoals: return QStringLiteral("diary: type %1 as the own goals").arg(t);
    case Cmd::SaveLimit:
        return s.a ? QStringLiteral("(the system refuses every save from now on)")
                   : QStringLiteral("(the system takes saves again)");
    }
    return {};
}

QString AsCode(const Step& s)
{
    // Must list the names in the order of Cmd's enumerators, since the step's command indexes it.
    static const char* const kNames[] = {
        "SheetNext",        "SheetPrevious",  "SheetScore",      "SheetTeam",          "SheetDate",
        "SheetErase",       "SheetSwap",      "SheetReturnLeg",  "SheetLock",          "SheetStandings",
        "SheetTeamResults", "SheetEvolution", "SheetStatistics", "SheetDiary",         "SheetLeague",
        "StandingsRetour",  "TeamChoice",     "ResultsRetour",   "EvolutionArrow",     "EvolutionRetour",
        "StatisticsRetour", "MatchNext",      "MatchPrevious",   "MatchTeam",          "MatchScore",
        "MatchDate",        "MatchKind",      "MatchGoals",      "MatchTick",          "MatchErase",
        "MatchList",        "MatchPlayers",   "MatchBalance",    "MatchPlayerBalance", "MatchRetour",
        "MatchRoster",      "RosterName",     "RosterSuite",     "ListOpen",           "ListRetour",
        "PlayersName",      "PlayersRetour",  "BalanceRetour",   "Activate",           "SheetQuit",
        "SheetCalendar",    "MatchChoice",    "MatchComment",    "MatchOwnGoals",      "SaveLimit"};
    // Writes the step as an initializer: {Cmd::SheetTeam, 3, 7}, followed by its text only when it
    // has one.
    QString code = QStringLiteral("{Cmd::%1, %2, %3").arg(QString::fromLatin1(kNames[int(s.cmd)])).arg(s.a).arg(s.b);
    if (!s.text.isEmpty())
        code += QStringLiteral(", QStringLiteral(\"%1\")").arg(s.text);
    return code + QLatin1Char('}');
}

// Plays a fixed list of steps on a fresh walk, skipping those no longer allowed, and stops at the
// first difference. `failedAt` is the index in `steps`, and `played` holds only the steps that
// applied.
Outcome Replay(const std::vector<Step>& steps, bool refusedSaves)
{
    Outcome out;
    Walker walker(refusedSaves);
    if (!walker.Start()) {
        out.failed = true;
        out.failure = walker.Check();
        return out;
    }
    // A walk that differs before any step fails at the start.
    if (QString start = walker.Check(); !start.isEmpty()) {
        out.failed = true;
        out.failure = QStringLiteral("at the start: ") + start;
        return out;
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!walker.Allowed(steps[i]))
            continue;
        walker.Play(steps[i]);
        out.played.push_back(steps[i]);
        if (QString diff = walker.Check(); !diff.isEmpty()) {
            out.failed = true;
            out.failedAt = int(i);
            out.failure = diff;
            break;
        }
    }
    out.calendarsFilled = walker.CalendarsFilled();
    out.calendarsRefused = walker.CalendarsRefused();
    return out;
}

// Plays up to `count` generated steps, ending early on a quit or at the first difference; the same
// seed gives the same walk.
Outcome RandomWalk(std::uint64_t seed, int count, bool refusedSaves)
{
    Outcome out;
    Walker walker(refusedSaves);
    if (!walker.Start()) {
        out.failed = true;
        out.failure = walker.Check();
        return out;
    }
    // The seed is mixed into the starting state; seed 0 starts at state 1.
    std::uint64_t rng = seed * 0x100000001B3ull + 1;
    // ZORVANE_WALK_VERBOSE=1 prints every step as it is played.
    static const bool verbose = qEnvironmentVariableIntValue("ZORVANE_WALK_VERBOSE") != 0;
    for (int i = 0; i < count && !walker.Ended(); ++i) {
        const Step step = walker.Generate(rng);
        if (verbose)
            std::fprintf(stderr, "seed %llu step %d: %s\n", (unsigned long long)seed, i + 1,
                         qUtf8Printable(Describe(step)));
        QElapsedTimer clock;
        clock.start();
        walker.Play(step);
        if (verbose)
            std::fprintf(stderr, "    %lld ms; %s\n", (long long)clock.elapsed(), qUtf8Printable(walker.State()));
        out.played.push_back(step);
        if (QString diff = walker.Check(); !diff.isEmpty()) {
            out.failed = true;
            out.failedAt = i;
            out.failure = diff;
            break;
        }
    }
    out.calendarsFilled = walker.CalendarsFilled();
    out.calendarsRefused = walker.CalendarsRefused();
    return out;
}

// The text before the first colon: "sheet: shows day 3, the model day 2" gives "sheet", "file
// NORD.zrj: ..." gives "file NORD.zrj".
QString FailureKind(const QString& failure)
{
    return failure.section(QLatin1Char(':'), 0, 0);
}

// Removes chunks of steps as long as the replay still fails with the same kind of failure, halving
// the chunk each round down to single steps. A failing candidate is replaced by the steps that
// applied up to its failure, which drops the steps no longer allowed and those after it. It ends
// after a round of single steps that removes nothing.
std::vector<Step> Shrink(const std::vector<Step>& steps, const QString& failure, bool refusedSaves)
{
    const QString kind = FailureKind(failure);
    auto stillFails = [&](const std::vector<Step>& candidate, std::vector<Step>& kept) {
        const Outcome o = Replay(candidate, refusedSaves);
        if (!o.failed || FailureKind(o.failure) != kind)
            return false;
        kept = o.played; // the steps that applied, up to the failure
        return true;
    };
    std::vector<Step> best = steps;
    {
        std::vector<Step> kept;
        if (stillFails(best, kept))
            best = kept;
    }
    // Starts at half the list: 40 steps try chunks of 20, then 10, 5, 2 and 1, and the rounds of 1
    // repeat while they make progress.
    for (size_t chunk = qMax<size_t>(1, best.size() / 2);; chunk = qMax<size_t>(1, chunk / 2)) {
        bool progress = false;
        // After a removal `at` stays put, since the next steps have moved into place.
        for (size_t at = 0; at < best.size();) {
            std::vector<Step> candidate = best;
            candidate.erase(candidate.begin() + qsizetype(at),
                            candidate.begin() + qsizetype(qMin(best.size(), at + chunk)));
            std::vector<Step> kept;
            if (stillFails(candidate, kept)) {
                best = kept;
                progress = true;
            } else {
                at += chunk;
            }
        }
        if (chunk == 1 && !progress)
            break;
    }
    return best;
}

} // namespace walk
