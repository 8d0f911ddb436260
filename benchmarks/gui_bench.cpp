// The commands of the windows on a full 18-team season (34 match days), on
// Qt's offscreen platform, each against its yardstick measured in the same
// run: a full repaint of the window it ends on, or a bare read of the file.
// A command is timed from the key to painted: its handler, then the paint of
// what it made dirty, as the event loop would do it next.
// Counters: "ratio" = median command time / median yardstick time, "p90_us"
// = 90th percentile of the command, "yardstick_us" = median yardstick.
//
// Two repaints serve as yardsticks. QWidget::repaint() on the window
// repaints the window and its see-through controls only: controls that fill
// their own background (the score boxes, the coloured buttons and captions,
// the lines) are taken as still valid and left out. "full_yardstick_us" and
// "ratio_full" are measured against a repaint of every control of the
// window, which is what the user sees redrawn when all of it changes.
//
// The league folder is a RAM file system (/dev/shm) unless ZORVANE_BENCH_DIR
// names another folder: run once with it on disk to see the cost of the sync
// that every save pays.
#include "app/register_forms.h"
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
#include <QProcess>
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
// "Key to painted" is the command plus this, as the user sees it.
void PaintPending(QWidget* window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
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
// full repaint of the window it ended on just after.
struct Samples {
    std::vector<double> command, yardstick, fullYardstick;

    // `run` does the command and returns the window it ends on.
    template <class F> void Measure(benchmark::State& state, F&& run)
    {
        QWidget* window = nullptr;
        const double t = Micros([&] {
            window = run();
            PaintPending(window);
        });
        state.SetIterationTime(t / 1e6);
        command.push_back(t);
        yardstick.push_back(Micros([&] { window->repaint(); }));
        fullYardstick.push_back(Micros([&] { RepaintEveryControl(window); }));
    }
    void Report(benchmark::State& state) const
    {
        ::Report(state, command, yardstick);
        const double full = Median(fullYardstick);
        state.counters["full_yardstick_us"] = full;
        state.counters["ratio_full"] = full > 0 ? Median(command) / full : 0;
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

// A report command of the sheet's menu, to its window shown and painted.
void ReportCommand(benchmark::State& state, const char* action, const QString& form, bool unloadFirst)
{
    Program program;
    QWidget* sheet = program.Open();
    QAction* command = sheet->findChild<QAction*>(QString::fromLatin1(action));
    Samples samples;
    for (auto _ : state) {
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
    ReportCommand(state, "mnclassement", FormName::Standings, false);
}
BENCHMARK(BM_Standings)->UseManualTime()->Iterations(100)->Unit(benchmark::kMicrosecond);

// "&Evolution des Points" from the sheet to the window painted, 34 days
// filled.
void BM_Evolution(benchmark::State& state)
{
    ReportCommand(state, "mnEvol", FormName::Evolution, false);
}
BENCHMARK(BM_Evolution)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

// "&Statistiques" from the sheet to the window painted (it is unloaded by
// its "&Retour", so each run builds it afresh).
void BM_Statistics(benchmark::State& state)
{
    ReportCommand(state, "mnstats", FormName::Statistics, true);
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
