#include "store/leaguelock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// The path a link leads to, followed link after link; a file not made yet
// is named in its folder's real path.
QString RealPathOf(const QString& path)
{
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    // A loop of links ends somewhere: the kernel gives up after 40 too.
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops)
        info.setFile(info.symLinkTarget());
    const QString real = info.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    const QString folder = QDir(info.absolutePath()).canonicalPath();
    return QDir(folder.isEmpty() ? info.absolutePath() : folder).filePath(info.fileName());
}

} // namespace

LeagueLock::LeagueLock() = default;

LeagueLock::~LeagueLock() = default;

QString LeagueLock::LockPathOf(const QString& leaguePath)
{
    const QFileInfo league(RealPathOf(leaguePath));
    return league.absoluteDir().filePath(QLatin1Char('.') + league.fileName() + QStringLiteral(".lock"));
}

LeagueLock::Result LeagueLock::Take(const QString& leaguePath)
{
    const QString absolute = QFileInfo(leaguePath).absoluteFilePath();
    const QString lockPath = LockPathOf(absolute);
    if (lock_ && lockPath_ == lockPath) {
        league_ = absolute;
        return Result::Taken;
    }
    auto lock = std::make_unique<QLockFile>(lockPath);
    // A league stays open for hours: only a holder that is gone makes a lock
    // stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        league_ = absolute;
        lockPath_ = lockPath;
        return Result::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::NotPossible;
}

void LeagueLock::Release()
{
    lock_.reset(); // unlocks and removes the file
    league_.clear();
    lockPath_.clear();
}

QString LeagueHeldElsewhereText(const QString& leagueName)
{
    return QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ") + leagueName;
}
