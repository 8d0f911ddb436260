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

namespace {

// The module in the first of `folders` that holds it, loaded for the life of
// the process (the views it makes use its code); null, with `error` saying
// why in French, when none holds it or it is not the module the build made.
QLibrary* LoadChartModule(const QStringList& folders, QString* error)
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
        auto* module = new QLibrary(path);
        if (module->load())
            return module;
        if (error)
            *error = QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(path, module->errorString());
        delete module;
        return nullptr;
    }
    if (error)
        *error = QStringLiteral("Le module %1 est introuvable dans %2").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

template <class Entry> Entry Resolve(QLibrary* module, const char* name, QString* error)
{
    if (!module)
        return nullptr;
    if (auto entry = reinterpret_cast<Entry>(module->resolve(name)))
        return entry;
    if (error)
        *error =
            QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(module->fileName(), module->errorString());
    return nullptr;
}

// The module's two entry points, loaded once for the process: both or none.
struct ChartEntries {
    BarChartMaker maker = nullptr;
    BarChartSetter setter = nullptr;
    QString error;
};

const ChartEntries& Entries()
{
    static const ChartEntries entries = [] {
        ChartEntries e;
        QLibrary* module = LoadChartModule(
            ChartModuleFolders(QCoreApplication::applicationDirPath(), QStringLiteral(ZORVANE_MODULES_FROM_BIN)),
            &e.error);
        e.maker = Resolve<BarChartMaker>(module, kBarChartMakerName, &e.error);
        e.setter = e.maker ? Resolve<BarChartSetter>(module, kBarChartSetterName, &e.error) : nullptr;
        if (!e.setter)
            e.maker = nullptr;
        return e;
    }();
    return entries;
}

} // namespace

BarChartMaker LoadBarChartMaker(const QStringList& folders, QString* error)
{
    return Resolve<BarChartMaker>(LoadChartModule(folders, error), kBarChartMakerName, error);
}

QWidget* MakeBarChartView(const QStringList& labels, const std::vector<int>& values, QWidget* parent)
{
    const ChartEntries& entries = Entries();
    if (entries.maker)
        return entries.maker(labels, values, parent);
    auto* caption = new QLabel(QStringLiteral("Graphique indisponible. ") + entries.error, parent);
    caption->setWordWrap(true);
    caption->setAlignment(Qt::AlignCenter);
    return caption;
}

bool SetBarChartView(QWidget* view, const QStringList& labels, const std::vector<int>& values)
{
    const ChartEntries& entries = Entries();
    return entries.setter && view && entries.setter(view, labels, values);
}
