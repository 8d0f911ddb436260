#include "reports/barchart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

namespace {

// Whether the file at `path` is the module the build made: the size and the
// SHA-256 written beside it (ChartModuleDigestFile) when it was linked or
// installed. A module cut short or changed must never be loaded: its code
// is mapped from the file, and a page missing from it kills the program
// with SIGBUS the first time a chart is drawn.
bool IsModuleAsBuilt(const QString& path, QString* why)
{
    QFile record(path + QString::fromLatin1(kChartModuleDigestSuffix));
    if (!record.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("son empreinte %1 est introuvable").arg(record.fileName());
        return false;
    }
    const QList<QByteArray> fields = record.read(256).simplified().split(' ');
    bool sized = false;
    const qint64 size = fields.value(0).toLongLong(&sized);
    const QByteArray digest = fields.value(1).toLower();
    QFile module(path);
    if (!sized || digest.size() != 64 || !module.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("son empreinte %1 est illisible").arg(record.fileName());
        return false;
    }
    if (module.size() != size) {
        *why = QStringLiteral("il fait %1 octets au lieu de %2").arg(module.size()).arg(size);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&module) || hash.result().toHex() != digest) {
        *why = QStringLiteral("son contenu n'est pas celui qui a été compilé");
        return false;
    }
    return true;
}

} // namespace

QStringList ChartModuleFolders(const QString& programDir, const QString& relativeModuleDir)
{
    return {QDir::cleanPath(programDir), QDir::cleanPath(programDir + QLatin1Char('/') + relativeModuleDir)};
}

BarChartMaker LoadBarChartMaker(const QStringList& folders, QString* error)
{
    const QString file = QString::fromLatin1(kChartModuleFile);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        QString why;
        if (!IsModuleAsBuilt(path, &why)) {
            if (error)
                *error = QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(path, why);
            return nullptr;
        }
        // Kept for the life of the process: the views it makes use its code.
        auto* module = new QLibrary(path);
        if (auto maker = reinterpret_cast<BarChartMaker>(module->resolve(kBarChartMakerName)))
            return maker;
        if (error)
            *error = QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(path, module->errorString());
        delete module;
        return nullptr;
    }
    if (error)
        *error = QStringLiteral("Le module %1 est introuvable dans %2").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

QWidget* MakeBarChartView(const QStringList& labels, const std::vector<int>& values, QWidget* parent)
{
    static QString error;
    static const BarChartMaker maker = LoadBarChartMaker(
        ChartModuleFolders(QCoreApplication::applicationDirPath(), QStringLiteral(ZORVANE_MODULES_FROM_BIN)), &error);
    if (maker)
        return maker(labels, values, parent);
    auto* caption = new QLabel(QStringLiteral("Graphique indisponible. ") + error, parent);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    return caption;
}
