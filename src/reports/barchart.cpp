#include "reports/barchart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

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
