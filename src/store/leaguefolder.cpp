#include "store/leaguefolder.h"

#include "store/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace {

bool HoldsLeague(const QDir& dir)
{
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files))
        if (f.suffix().compare(QLatin1String("zrv"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

QString InstalledSampleFolder(const QString& programDir, const QString& relativeSampleDir)
{
    if (relativeSampleDir.isEmpty())
        return {};
    const QDir sample(QDir(programDir).absoluteFilePath(relativeSampleDir));
    if (!sample.exists() || !HoldsLeague(sample))
        return {};
    return sample.canonicalPath();
}

bool SeedLeagueFolder(const QString& folder, const QString& sampleFolder)
{
    QDir target(folder);
    if (!target.exists() && !QDir().mkpath(folder))
        return false;
    // A league file of any case, as the selection window lists them.
    if (HoldsLeague(target))
        return false;
    const QDir sample(sampleFolder);
    if (sampleFolder.isEmpty() || !sample.exists())
        return false;
    QFileInfoList files;
    for (const QFileInfo& f : sample.entryInfoList(QDir::Files, QDir::Name)) {
        const QString suffix = f.suffix().toLower();
        if (suffix == QLatin1String("zrv") || suffix == QLatin1String("zrj") || suffix == QLatin1String("zrd"))
            files << f;
    }
    // The league files last: a league listed is a league complete.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const auto isLeague = [](const QFileInfo& f) {
            return f.suffix().compare(QLatin1String("zrv"), Qt::CaseInsensitive) == 0;
        };
        return !isLeague(a) && isLeague(b);
    });
    bool copiedLeague = false;
    for (const QFileInfo& f : files) {
        const QString to = target.filePath(f.fileName());
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue; // the user's, or whole from an earlier start
        QFile from(f.absoluteFilePath());
        if (!from.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = from.readAll();
        // Written as a save is: the user's copy, whole or absent, his to fill.
        if (from.error() != QFileDevice::NoError || bytes.size() != from.size() || !RecordFile::ReplaceWhole(to, bytes))
            return false;
        copiedLeague = copiedLeague || f.suffix().compare(QLatin1String("zrv"), Qt::CaseInsensitive) == 0;
    }
    return copiedLeague;
}

LeagueFolderState PrepareLeagueFolder(const QString& folder, const QString& sampleFolder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || (info.exists() && !info.isDir()) || (!info.exists() && !QDir().mkpath(folder)))
        return LeagueFolderState::CannotMake;
    if (!QFileInfo(folder).isDir())
        return LeagueFolderState::CannotMake;
    // Asking for permissions says nothing of a read-only file system or of
    // root: a real file written and removed does.
    {
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zorvane-XXXXXX")));
        if (!probe.open() || probe.write("z", 1) != 1 || !probe.flush())
            return LeagueFolderState::CannotWrite;
    }
    if (!sampleFolder.isEmpty())
        SeedLeagueFolder(folder, sampleFolder);
    return LeagueFolderState::Ready;
}
