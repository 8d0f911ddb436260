// The commands of the windows on a full 18-team season (34 match days), on
// Qt's offscreen platform, each against its yardstick measured in the same
// run: a full repaint of the window it ends on, or a bare read of the file.
// A command is timed as the user waits: from the key or click sent, through
// its handler and every piece of work it queued (a window's show, its
// layouts, the paints), until the event loop has nothing left to do
// and the final state is painted.
// Counters: "ratio" = median command time / median yardstick time, "p90_us"
// = 90th percentile of the command, "yardstick_us" = median yardstick.
//
// Two repaints serve as yardsticks. QWidget::repaint() on the window
// repaints the window and its see-through controls only: controls that fill
// their own background (the score boxes, the coloured buttons and captions,
// the lines) are taken as still valid and left out. "full_yardstick_us" and
// "ratio_full" are measured against a repaint of every control of the
// window, which is what the user sees redrawn when all of it changes.
// Commands that open a window also give "reshow_us" and "ratio_reshow":
// against the same window, already filled, hidden and shown again.
//
// The league folder is a RAM file system (/dev/shm) unless ZORVANE_BENCH_DIR
// names another folder: run once with it on disk to see the cost of the sync
// that every save pays.
#include "app/register_forms.h"
#include "fulldiary.h"
#include "fullseason.h"
#include "reports/season.h"
#include "store/global.h"
#include "store/leaguesession.h"
#include "store/recordfile.h"
#include "store/records.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class BenchServices : public Services {
public:
    Answer Message(const QString&, const QString&, Buttons b, Icon) override
    {
        return b == Buttons::YesNo ? Answer::No : (b == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
    }
    QString Input(const QString&, const QString&) override { return {}; }
    QDate Today() override { return QDate(2026, 12, 13); }
    bool PrintImage(const QImage&) override { return true; }
    QString ProgramFolder() override { return folder; }
    void Quit() override {}
    QString folder;
};

// The league folder of the run: /dev/shm unless ZORVANE_BENCH_DIR says.
std::unique_ptr<QTemporaryDir> MakeFolder()
{
    QString base = qEnvironmentVariable("ZORVANE_BENCH_DIR");
    if (base.isEmpty())
        base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(base + QStringLiteral("/zorvane-bench-XXXXXX"));
}

// A program with the full season's league open on the sheet.
struct Program {
    Program()
    {
        folder = MakeFolder();
        services.folder = folder->path();
        Services::Install(&services);
        QDir::setCurrent(folder->path());
        WriteFullSeason(folder->path(), true);
        League() = LeagueState{};
        RegisterAllForms();
    }
    ~Program()
    {
        Forms::UnloadAll();
        LeagueSession::Get().Close();
        League() = LeagueState{};
        Services::Install(nullptr);
    }
    QWidget* Open()
    {
        LeagueSession::Get().Open(QStringLiteral("BENCH.zrv"));
        QWidget* sheet = Forms::Touch(FormName::Sheet);
        Forms::Show(sheet);
        if (!QTest::qWaitForWindowActive(sheet))
            qFatal("la feuille ne devient pas active");
        return sheet;
    }
    std::unique_ptr<QTemporaryDir> folder;
    BenchServices services;
};

// What the event loop would paint next: the regions the command made dirty.
void PaintPending(QWidget* window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

// Counts every event the application delivers, so that the clock stops only
// once a turn of the event loop finds nothing left to deliver.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
    qint64 count = 0;
};

EventCounter& Counter()
{
    static EventCounter* counter = [] {
        auto* c = new EventCounter;
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return *counter;
}

// Runs the event loop until it is idle: what the command queued (shows,
// layouts, the paints of every window) is done, as the
// user sees it done.
void Settle()
{
    EventCounter& counter = Counter();
    for (int round = 0; round < 100; ++round) {
        const qint64 before = counter.count;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (counter.count == before)
            return;
    }
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double P90(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, v.size() * 9 / 10)];
}

// Each measured part runs inside a function of its own that is never
// inlined, so that an instruction count can take one part alone:
//   valgrind --tool=callgrind --toggle-collect='*ProfiledCommand*' ./gui_bench --benchmark_filter=...
// (ProfiledYardstick: the full repaint; ProfiledReshow: the reshow.)
template <class F> [[gnu::noinline]] void ProfiledCommand(F&& f)
{
    f();
}
template <class F> [[gnu::noinline]] void ProfiledYardstick(F&& f)
{
    f();
}
template <class F> [[gnu::noinline]] void ProfiledReshow(F&& f)
{
    f();
}

template <class F> double Micros(F&& f)
{
    const auto t0 = Clock::now();
    f();
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

void Report(benchmark::State& state, const std::vector<double>& command, const std::vector<double>& yardstick)
{
    const double c = Median(command);
    const double y = Median(yardstick);
    state.counters["median_us"] = c;
    state.counters["p90_us"] = P90(command);
    state.counters["yardstick_us"] = y;
    state.counters["ratio"] = y > 0 ? c / y : 0;
}

// Every control of `window` repainted, the opaque ones included.
void RepaintEveryControl(QWidget* window)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    for (QWidget* control : controls)
        control->update();
    window->update();
    PaintPending(window);
}

// The samples of one benchmark: each command's time, key to painted, and the
// full repaint of the window it ended on just after. For a command that opens
// a window, `reshow` adds a second yardstick: the same window, already
// filled, hidden and shown again (show, activation, paint), which is what
// any window costs to come up whatever it shows.
struct Samples {
    std::vector<double> command, yardstick, fullYardstick, reshowYardstick;
    bool reshow = false;

    // `run` does the command and returns the window it ends on.
    template <class F> void Measure(benchmark::State& state, F&& run)
    {
        QWidget* window = nullptr;
        Settle();
        const double t = Micros([&] {
            ProfiledCommand([&] {
                window = run();
                Settle();
            });
        });
        state.SetIterationTime(t / 1e6);
        command.push_back(t);
        yardstick.push_back(Micros([&] { window->repaint(); }));
        fullYardstick.push_back(Micros([&] { ProfiledYardstick([&] { RepaintEveryControl(window); }); }));
        if (reshow)
            reshowYardstick.push_back(Micros([&] {
                ProfiledReshow([&] {
                    window->hide();
                    Forms::Show(window);
                    Settle();
                });
            }));
    }
    void Report(benchmark::State& state) const
    {
        ::Report(state, command, yardstick);
        const double full = Median(fullYardstick);
        state.counters["full_yardstick_us"] = full;
        state.counters["ratio_full"] = full > 0 ? Median(command) / full : 0;
        if (!reshowYardstick.empty()) {
            const double again = Median(reshowYardstick);
            state.counters["reshow_us"] = again;
            state.counters["ratio_reshow"] = again > 0 ? Median(command) / again : 0;
        }
    }
};

// Makes `window` the active one, as the user's click would.
void Activate(benchmark::State& state, QWidget* window)
{
    Forms::Show(window);
    if (!QTest::qWaitForWindowActive(window))
        state.SkipWithError("fenêtre jamais active");
}

// Brings another window of the program up and hides it again, so that the
// sheet's next activation is a return to it.
void VisitOtherWindow(benchmark::State& state, QWidget* other)
{
    Activate(state, other);
    other->hide();
}

// Takes the "&Retour" of `form` when it is on screen, as the user does to
// get back to the window a command starts from.
void TakeRetour(const QString& form, const char* retour)
{
    QWidget* window = Forms::Loaded(form);
    if (!window || !window->isVisible())
        return;
    if (auto* action = window->findChild<QAction*>(QString::fromLatin1(retour)))
        action->trigger();
    else if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(retour)))
        button->click();
    Settle();
}

// A report command of the sheet's menu, to its window shown and painted,
// from the sheet the user came back to with the window's "&Retour" (or with
// the window never loaded yet, `unloadFirst`).
void ReportCommand(benchmark::State& state, const char* action, const QString& form, const char* retour,
                   bool unloadFirst)
{
    Program program;
    QWidget* sheet = program.Open();
    QAction* command = sheet->findChild<QAction*>(QString::fromLatin1(action));
    Samples samples;
    samples.reshow = true;
    for (auto _ : state) {
        TakeRetour(form, retour);
        Activate(state, sheet);
        if (unloadFirst)
            Forms::Unload(form);
        samples.Measure(state, [&] {
            command->trigger();
            QWidget* window = Forms::Loaded(form);
            if (!window || !QTest::qWaitForWindowExposed(window))
                state.SkipWithError("la fenêtre n'est pas affichée");
            return window;
        });
    }
    samples.Report(state);
}

void BM_OpenLeagueFirst(benchmark::State& state)
{
    Samples samples;
    for (auto _ : state) {
        Program program;
        samples.Measure(state, [&] { return program.Open(); });
    }
    samples.Report(state);
}
BENCHMARK(BM_OpenLeagueFirst)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_OpenLeagueWarm(benchmark::State& state)
{
    Program program;
    program.Open();
    QWidget* selection = Forms::Touch(FormName::Selection);
    Samples samples;
    for (auto _ : state) {
        VisitOtherWindow(state, selection);
        samples.Measure(state, [&] { return program.Open(); });
    }
    samples.Report(state);
}
BENCHMARK(BM_OpenLeagueWarm)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

// F12 then F11, each a day move: save the day left, read the next, colour.
void BM_DayMove(benchmark::State& state)
{
    Program program;
    QWidget* sheet = program.Open();
    Samples samples;
    std::vector<double> handler;
    bool forward = true;
    for (auto _ : state) {
        samples.Measure(state, [&] {
            handler.push_back(Micros([&] { QTest::keyClick(sheet, forward ? Qt::Key_F12 : Qt::Key_F11); }));
            return sheet;
        });
        forward = !forward;
    }
    samples.Report(state);
    state.counters["handler_us"] = Median(handler);
}
BENCHMARK(BM_DayMove)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// F9 from the sheet to the standings painted.
void BM_Standings(benchmark::State& state)
{
    ReportCommand(state, "mnclassement", FormName::Standings, "mnquitter", false);
}
BENCHMARK(BM_Standings)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

// "&Evolution des Points" from the sheet to the window and its chart
// painted, 34 days filled: the window left with its "&Retour" (warm), or
// never loaded (first).
void BM_Evolution(benchmark::State& state)
{
    ReportCommand(state, "mnEvol", FormName::Evolution, "mnRetour", false);
}
BENCHMARK(BM_Evolution)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

void BM_EvolutionFirst(benchmark::State& state)
{
    ReportCommand(state, "mnEvol", FormName::Evolution, "mnRetour", true);
}
BENCHMARK(BM_EvolutionFirst)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

// "A&près" on the evolution window, one day on, to the day's chart painted;
// from day 34 "&Première Journée" (untimed) starts the season again.
void BM_EvolutionNextDay(benchmark::State& state)
{
    Program program;
    QWidget* sheet = program.Open();
    sheet->findChild<QAction*>(QStringLiteral("mnEvol"))->trigger();
    QWidget* evolution = Forms::Loaded(FormName::Evolution);
    if (!evolution || !QTest::qWaitForWindowActive(evolution)) {
        state.SkipWithError("la fenêtre de l'évolution n'est pas active");
        return;
    }
    QAction* next = evolution->findChild<QAction*>(QStringLiteral("mnApres"));
    QAction* first = evolution->findChild<QAction*>(QStringLiteral("mnDebut"));
    Settle();
    Samples samples;
    for (auto _ : state) {
        if (!next->isEnabled()) {
            first->trigger();
            Settle();
        }
        samples.Measure(state, [&] {
            next->trigger();
            return evolution;
        });
    }
    samples.Report(state);
}
BENCHMARK(BM_EvolutionNextDay)->UseManualTime()->Iterations(99)->Unit(benchmark::kMicrosecond);

// "&Statistiques" from the sheet to the window painted, the window left
// with its "&Retour" each time.
void BM_Statistics(benchmark::State& state)
{
    ReportCommand(state, "mnstats", FormName::Statistics, "mnretour", false);
}
BENCHMARK(BM_Statistics)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

// The sheet's activation step: back from another window, day 1 brought up.
void BM_SheetActivation(benchmark::State& state)
{
    Program program;
    QWidget* sheet = program.Open();
    QWidget* selection = Forms::Touch(FormName::Selection);
    Samples samples;
    for (auto _ : state) {
        VisitOtherWindow(state, selection);
        samples.Measure(state, [&] {
            dynamic_cast<Activatable*>(sheet)->OnActivated();
            return sheet;
        });
    }
    samples.Report(state);
}
BENCHMARK(BM_SheetActivation)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

// Start: the whole program started as a process until its first window is
// painted, against a process showing an empty Qt window of the same size
// ("ratio"), and against one showing the first window's texts in their fonts
// in a plain Qt window ("ratio_texts"). All are the probes built beside this
// program; each ends after its first paint, so loading the libraries and the
// fonts counts as the user waits for it. Process starts drift with the
// machine's load, so each ratio is the median of the ratios of runs made one
// just after the other.
double RunProbe(benchmark::State& state, const QString& name)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    return Micros([&] {
        probe.start(path, {});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            state.SkipWithError("la sonde de démarrage a échoué");
    });
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    std::vector<double> command, yardstick, texts, pairs, textPairs;
    for (auto _ : state) {
        const double t = RunProbe(state, QStringLiteral("start_probe_program"));
        state.SetIterationTime(t / 1e6);
        command.push_back(t);
        yardstick.push_back(RunProbe(state, QStringLiteral("start_probe_empty")));
        texts.push_back(RunProbe(state, QStringLiteral("start_probe_texts")));
        pairs.push_back(yardstick.back() > 0 ? t / yardstick.back() : 0);
        textPairs.push_back(texts.back() > 0 ? t / texts.back() : 0);
    }
    Report(state, command, yardstick);
    state.counters["ratio"] = Median(pairs);
    state.counters["texts_us"] = Median(texts);
    state.counters["ratio_texts"] = Median(textPairs);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// The season computed from the files, against a bare open, read and close of
// the same match-day file.
void BM_SeasonFromDisk(benchmark::State& state)
{
    Program program;
    const QString dayFile = program.folder->filePath(QStringLiteral("BENCH.zrj"));
    const LeagueRecord league =
        DecodeLeague(RecordFile::ReadPrefix(program.folder->filePath(QStringLiteral("BENCH.zrv")), kLeagueRecordSize));
    const QStringList clubs = ClubListOf(league);
    std::vector<double> command, yardstick;
    for (auto _ : state) {
        const double t = Micros([&] { benchmark::DoNotOptimize(ComputeSeason(league, clubs, dayFile)); });
        state.SetIterationTime(t / 1e6);
        command.push_back(t);
        yardstick.push_back(Micros([&] {
            QFile f(dayFile);
            f.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(f.readAll());
        }));
    }
    Report(state, command, yardstick);
}
BENCHMARK(BM_SeasonFromDisk)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The diary's reports ---------------------------------------------------------

// The program with a diary of `matches` matches beside the league, its match
// window open on match 1 from the sheet's menu.
struct DiaryProgram {
    explicit DiaryProgram(benchmark::State& state, int matches)
    {
        if (!WriteFullDiary(program.folder->filePath(QStringLiteral("BENCH.zrd")), matches)) {
            state.SkipWithError("journal non écrit");
            return;
        }
        QWidget* sheet = program.Open();
        sheet->findChild<QAction*>(QStringLiteral("mnequipe"))->trigger();
        window = Forms::Loaded(FormName::DiaryMatch);
        if (!window || !QTest::qWaitForWindowActive(window)) {
            state.SkipWithError("la fenêtre du matche n'est pas active");
            window = nullptr;
        }
        Settle();
    }
    template <class T> T* Child(const char* name) const { return window->findChild<T*>(QString::fromUtf8(name)); }
    // Back to the match window through the report's "&Retour".
    void Back(benchmark::State& state, const QString& form, const char* retour)
    {
        TakeRetour(form, retour);
        if (!QTest::qWaitForWindowActive(window))
            state.SkipWithError("retour au matche manqué");
        Settle();
    }
    Program program;
    QWidget* window = nullptr;
};

// One command of the match window to its report painted, then back.
template <class F>
void DiaryReport(benchmark::State& state, int matches, const QString& form, const char* retour, F&& command)
{
    DiaryProgram diary(state, matches);
    if (!diary.window)
        return;
    Samples samples;
    samples.reshow = true;
    for (auto _ : state) {
        samples.Measure(state, [&] {
            command(diary);
            QWidget* report = Forms::Loaded(form);
            if (!report || !report->isVisible())
                state.SkipWithError("le rapport n'est pas affiché");
            return report ? report : diary.window;
        });
        diary.Back(state, form, retour);
    }
    samples.Report(state);
    state.counters["matches"] = matches;
}

// "&Liste": the button, then F9 ("&Liste des matches"), for diaries of 10 to
// 7,000 matches: the cost per match shows in the ratio of the rows.
void BM_DiaryMatchListButton(benchmark::State& state)
{
    DiaryReport(state, int(state.range(0)), FormName::MatchList, "mnRetour",
                [](DiaryProgram& d) { d.Child<QPushButton>("ListeBT(1)")->click(); });
}
BENCHMARK(BM_DiaryMatchListButton)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(7000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

void BM_DiaryMatchListF9(benchmark::State& state)
{
    DiaryReport(state, int(state.range(0)), FormName::MatchList, "mnRetour",
                [](DiaryProgram& d) { QTest::keyClick(d.window, Qt::Key_F9); });
}
BENCHMARK(BM_DiaryMatchListF9)->Arg(1000)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

// F9 just after the match shown was changed (its home score set anew, inside
// the clock: microseconds), so that the list's save rewrites it and the
// diary is not the one listed before.
void BM_DiaryMatchListAfterChange(benchmark::State& state)
{
    int round = 0;
    DiaryReport(state, int(state.range(0)), FormName::MatchList, "mnRetour", [&round](DiaryProgram& d) {
        auto* score = d.Child<QLineEdit>("scoreA(0)");
        score->setText(QString::number(++round % 10));
        QTest::keyClick(d.window, Qt::Key_F9);
    });
}
BENCHMARK(BM_DiaryMatchListAfterChange)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(7000)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

// The five player lists from their buttons: 0 appearances, 1 goals, 2
// injured, 3 yellow cards, 4 red cards.
void BM_DiaryPlayerList(benchmark::State& state)
{
    static const char* const kButtons[] = {"JouéBT(0)", "ButeursBT(0)", "Command3", "cartonJ(0)", "cartonR(1)"};
    static const QString kForms[] = {FormName::Scorers, FormName::Scorers, FormName::Injured, FormName::Cards,
                                     FormName::Cards};
    const int which = int(state.range(0));
    const char* button = kButtons[which];
    DiaryReport(state, int(state.range(1)), kForms[which], "mnRetour",
                [button](DiaryProgram& d) { d.Child<QPushButton>(button)->click(); });
}
BENCHMARK(BM_DiaryPlayerList)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1000}})
    ->Args({1, 10})
    ->Args({1, 100})
    ->Args({1, 7000})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

// One player's matches: a click on the first scorer's name in the goals
// list, to the match list painted.
void BM_DiaryPlayerMatches(benchmark::State& state)
{
    DiaryProgram diary(state, int(state.range(0)));
    if (!diary.window)
        return;
    Samples samples;
    samples.reshow = true;
    for (auto _ : state) {
        diary.Child<QPushButton>("ButeursBT(0)")->click();
        Settle();
        QWidget* scorers = Forms::Loaded(FormName::Scorers);
        auto* name = scorers ? scorers->findChild<QLabel*>(QStringLiteral("Label1(0)")) : nullptr;
        if (!name) {
            state.SkipWithError("pas de liste des buteurs");
            break;
        }
        samples.Measure(state, [&] {
            QTest::mouseClick(name, Qt::LeftButton);
            QWidget* list = Forms::Loaded(FormName::MatchList);
            if (!list || !list->isVisible())
                state.SkipWithError("la liste des matches n'est pas affichée");
            return list ? list : scorers;
        });
        diary.Back(state, FormName::MatchList, "mnRetour");
    }
    samples.Report(state);
}
BENCHMARK(BM_DiaryPlayerMatches)->Arg(1000)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

// The balance sheets: 0 general, 1 the first player's (a double click on his
// name), 2 cup, 3 league.
void BM_DiaryBalance(benchmark::State& state)
{
    const int which = int(state.range(0));
    DiaryReport(state, int(state.range(1)), FormName::Balance, "Command1", [which](DiaryProgram& d) {
        switch (which) {
        case 0: d.Child<QPushButton>("BilanBT")->click(); break;
        case 1: QTest::mouseDClick(d.Child<QWidget>("Label7(0)"), Qt::LeftButton); break;
        case 2: d.Child<QPushButton>("btcoupe")->click(); break;
        default: d.Child<QPushButton>("BTchampionnat(0)")->click(); break;
        }
    });
}
BENCHMARK(BM_DiaryBalance)
    ->ArgsProduct({{0, 1, 2, 3}, {1000}})
    ->Args({0, 10})
    ->Args({0, 100})
    ->Args({0, 7000})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

QtMessageHandler gDefaultHandler = nullptr;

// The offscreen platform says at every show that it cannot raise a window;
// writing that out is no part of the program's cost.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support")))
        return;
    gDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    gDefaultHandler = qInstallMessageHandler(QuietHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
