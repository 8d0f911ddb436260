#include "reports/barchart.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QLibrary>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void(const QString&)>& BeforeLoadHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// A descriptor closed with its owner unless released.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What the line beside the module at `path` (kChartModuleDigestSuffix) says it
// must be: its size and its SHA-256 in lower-case hexadecimal.
struct ExpectedModule {
    qint64 size = 0;
    QByteArray digest;
};
bool ReadExpected(const QString& path, ExpectedModule* expected, QString* why)
{
    QFile record(path + QString::fromLatin1(kChartModuleDigestSuffix));
    if (!record.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("son empreinte %1 est introuvable").arg(record.fileName());
        return false;
    }
    const QList<QByteArray> fields = record.read(256).simplified().split(' ');
    bool sized = false;
    expected->size = fields.value(0).toLongLong(&sized);
    expected->digest = fields.value(1).toLower();
    if (!sized || expected->size < 0 || expected->digest.size() != 64) {
        *why = QStringLiteral("son empreinte %1 est illisible").arg(record.fileName());
        return false;
    }
    return true;
}

// A memory file that holds, sealed, a copy of the module at `path` that is
// the module the build made: the size and the SHA-256 written beside it
// when it was linked or installed. -1, with `why` in French, for any other
// file. A module cut short or changed must never be loaded (its code is
// mapped from the file, and a page missing from it kills the program with
// SIGBUS the first time a chart is drawn), and neither must a module
// replaced or rewritten after its check: the file at `path` is read once,
// into the copy, which nothing can change once sealed, and it is the
// sealed copy that is hashed and then loaded. `digest` receives its SHA-256.
int CheckedCopy(const QString& path, QByteArray* digest, QString* why)
{
    ExpectedModule expected;
    if (!ReadExpected(path, &expected, why))
        return -1;
    // Not blocked by a pipe put in the module's place since it was looked at.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0) {
        *why = QStringLiteral("il est illisible (%1)").arg(SystemError());
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        *why = QStringLiteral("ce n'est pas un fichier");
        return -1;
    }
    if (status.st_size != expected.size) {
        *why = QStringLiteral("il fait %1 octets au lieu de %2").arg(qint64(status.st_size)).arg(expected.size);
        return -1;
    }
    // Asked for executable where the system wants it said (Linux 6.3 on);
    // older systems refuse the flag, and a system that refuses executable
    // memory files still maps the copy's code (only running it as a program
    // is refused).
    constexpr unsigned kExecutable = 0x0010U; // MFD_EXEC
    const unsigned flags = MFD_CLOEXEC | MFD_ALLOW_SEALING;
    int memory = ::memfd_create(kChartModuleFile, flags | kExecutable);
    if (memory < 0 && (errno == EINVAL || errno == EACCES))
        memory = ::memfd_create(kChartModuleFile, flags);
    Descriptor copy(memory);
    if (copy.Get() < 0) {
        *why = QStringLiteral("aucune copie ne peut en être faite en mémoire (%1)").arg(SystemError());
        return -1;
    }
    qint64 copied = 0;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *why = QStringLiteral("il est illisible (%1)").arg(SystemError());
            return -1;
        }
        if (got == 0 || copied + got > expected.size) {
            copied += got;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(copy.Get(), buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0) {
                *why = QStringLiteral("aucune copie ne peut en être faite en mémoire (%1)").arg(SystemError());
                return -1;
            }
            done += put;
        }
        copied += got;
    }
    if (copied != expected.size) {
        *why = QStringLiteral("il a changé pendant sa lecture");
        return -1;
    }
    if (::fcntl(copy.Get(), F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        *why = QStringLiteral("sa copie en mémoire ne peut pas être scellée (%1)").arg(SystemError());
        return -1;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < expected.size;) {
        const ssize_t got = ::pread(copy.Get(), buffer, sizeof buffer, off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            *why = QStringLiteral("sa copie en mémoire est illisible (%1)").arg(SystemError());
            return -1;
        }
        hash.addData(QByteArrayView(buffer, got));
        at += got;
    }
    if (hash.result().toHex() != expected.digest) {
        *why = QStringLiteral("son contenu n'est pas celui qui a été compilé");
        return -1;
    }
    *digest = expected.digest;
    return copy.Release();
}

} // namespace

QStringList ChartModuleFolders(const QString& programDir, const QString& relativeModuleDir)
{
    return {QDir::cleanPath(programDir), QDir::cleanPath(programDir + QLatin1Char('/') + relativeModuleDir)};
}

void SetBeforeChartModuleLoad(std::function<void(const QString&)> hook)
{
    BeforeLoadHook() = std::move(hook);
}

namespace {

// A module loaded for the life of the process (the views it makes use its
// code), and the file it was checked from, which messages name.
struct LoadedModule {
    QLibrary* library = nullptr;
    QString path;
};

QString Refusal(const QString& path, const QString& why)
{
    return QStringLiteral("Le module %1 ne peut pas être chargé : %2").arg(path, why);
}

// The modules loaded, by the SHA-256 of their bytes.
QHash<QByteArray, QLibrary*>& LoadedByDigest()
{
    static QHash<QByteArray, QLibrary*> loaded;
    return loaded;
}

// The module at `path` when it passes its check and loads; its library is
// null otherwise, and `why` says so in French.
LoadedModule LoadCheckedModule(const QString& path, QString* why)
{
    QByteArray digest;
    Descriptor copy(CheckedCopy(path, &digest, why));
    if (copy.Get() < 0)
        return {};
    if (BeforeLoadHook())
        BeforeLoadHook()(path);
    // The same bytes loaded already (from another folder, or asked for
    // again) are the same module: a second copy of its code would be a
    // second kind of chart view, which the first copy's entry points do not
    // take for theirs.
    if (QLibrary* library = LoadedByDigest().value(digest))
        return {library, path};
    // The loader opens the sealed copy again through its descriptor's name.
    // The descriptor stays open while the module is loaded, that is for
    // good: the system's loader knows a library by the name it was loaded
    // under, and that name must never come to stand for another file.
    const QString name = QStringLiteral("/proc/self/fd/%1").arg(copy.Get());
    auto* library = new QLibrary(name);
    if (library->load()) {
        copy.Release();
        LoadedByDigest().insert(digest, library);
        return {library, path};
    }
    *why = library->errorString().replace(name, path);
    delete library;
    return {};
}

// The module of the first of `folders` whose copy passes its check and
// loads: a copy that does not (left beside the program by an old build,
// say) does not hide a sound one further on. Null, with `error` saying why
// in French (each copy refused and its reason, or that there is none),
// when there is none.
LoadedModule LoadChartModule(const QStringList& folders, QString* error)
{
    const QString file = QString::fromLatin1(kChartModuleFile);
    QStringList refusals;
    QStringList looked;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (looked.contains(path))
            continue;
        looked << path;
        if (!QFileInfo(path).isFile())
            continue;
        QString why;
        const LoadedModule module = LoadCheckedModule(path, &why);
        if (module.library)
            return module;
        refusals << Refusal(path, why);
    }
    if (error)
        *error =
            refusals.isEmpty()
                ? QStringLiteral("Le module %1 est introuvable dans %2").arg(file, folders.join(QStringLiteral(", ")))
                : refusals.join(QLatin1Char('\n'));
    return {};
}

template <class Entry> Entry Resolve(const LoadedModule& module, const char* name, QString* error)
{
    if (!module.library)
        return nullptr;
    if (auto entry = reinterpret_cast<Entry>(module.library->resolve(name)))
        return entry;
    if (error)
        *error = Refusal(module.path, module.library->errorString().replace(module.library->fileName(), module.path));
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
        const LoadedModule module = LoadChartModule(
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
