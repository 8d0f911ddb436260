/*
 * Runs a single disabled test of this same binary in a child process and judges it by its exit and
 * gtest's summary line. It also gives child tests two faults from the operating system: a
 * per-process file size limit, and an immutable file set and cleared with the chattr tool.
 */
#include "support/childtest.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <csignal>
#include <sys/resource.h>

::testing::AssertionResult ChildTestPasses(const char* testName)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The parent's current folder may be a test folder already removed.
    child.setWorkingDirectory(QCoreApplication::applicationDirPath());
    // The flag to run disabled tests is required because child test names begin with DISABLED_;
    // the filter narrows the run to that one test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=") + QString::fromLatin1(testName)});
    if (!child.waitForFinished(240000))
        return ::testing::AssertionFailure() << testName << ": the child did not end";
    const QString output = QString::fromLocal8Bit(child.readAll());
    // An exit code of 0 is not enough on its own, so the summary must also say that exactly one
    // test passed.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QLatin1String("[  PASSED  ] 1 test.")))
        return ::testing::AssertionFailure() << testName << " failed in its child process:\n" << output.toStdString();
    return ::testing::AssertionSuccess();
}

void LimitFileSize(qint64 bytes)
{
    // Without ignoring SIGXFSZ, a write past the limit would kill the process instead of failing.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes; the hard limit that was read back is written unchanged.
    limit.rlim_cur = rlim_t(bytes);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

namespace {

bool Chattr(const char* flag, const QString& path)
{
    QProcess chattr;
    chattr.start(QStringLiteral("chattr"), {QString::fromLatin1(flag), path});
    return chattr.waitForFinished(10000) && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
}

} // namespace

ImmutableFile::ImmutableFile(const QString& path) : path_(path), made_(Chattr("+i", path)) {}

ImmutableFile::~ImmutableFile()
{
    // Only a successful +i is undone, so a failed mark leaves the file's attributes alone.
    if (made_)
        Chattr("-i", path_);
}
