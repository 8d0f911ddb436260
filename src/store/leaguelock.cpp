#include "store/leaguelock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

LeagueLock::LeagueLock() = default;

LeagueLock::~LeagueLock() = default;

QString LeagueLock::LockPathOf(const QString& leaguePath)
{
    const QFileInfo league(leaguePath);
    return league.absoluteDir().filePath(QLatin1Char('.') + league.fileName() + QStringLiteral(".lock"));
}

LeagueLock::Result LeagueLock::Take(const QString& leaguePath)
{
    const QString absolute = QFileInfo(leaguePath).absoluteFilePath();
    if (lock_ && league_ == absolute)
        return Result::Taken;
    auto lock = std::make_unique<QLockFile>(LockPathOf(absolute));
    // A league stays open for hours: only a holder that is gone makes a lock
    // stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        league_ = absolute;
        return Result::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::NotPossible;
}

void LeagueLock::Release()
{
    lock_.reset(); // unlocks and removes the file
    league_.clear();
}

QString LeagueHeldElsewhereText(const QString& leagueName)
{
    return QStringLiteral("Ce championnat est déjà ouvert dans une autre fenêtre de Zorvane : ") + leagueName;
}
