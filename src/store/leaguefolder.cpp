#include "store/leaguefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    bool copied = false;
    for (const QFileInfo& f : sample.entryInfoList(QDir::Files, QDir::Name)) {
        const QString suffix = f.suffix().toLower();
        if (suffix != QLatin1String("zrv") && suffix != QLatin1String("zrj") && suffix != QLatin1String("zrd"))
            continue;
        const QString to = target.filePath(f.fileName());
        if (!QFile::copy(f.absoluteFilePath(), to))
            return false;
        // The installed files are read-only; the user's copy is his to fill.
        QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
        copied = true;
    }
    return copied;
}
