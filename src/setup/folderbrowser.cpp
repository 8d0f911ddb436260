/*
 * Builds the three lists used to pick a league: a combo of file-system roots, a folder list
 * showing the chain of parent folders above the current folder and its subfolders below, and a
 * list of the files in one folder matching a name pattern. A folder changes only through
 * FolderList::SetPath, which canonicalises the path, refills the list and emits PathChanged.
 * DriveList emits DriveChanged with the chosen root when the user picks one. FileList lists its
 * folder again on SetPath or Refresh. The signals let a window keep the three lists in step.
 */
#include "setup/folderbrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    QStringList roots;
    for (const QFileInfo& drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absoluteFilePath());
    // A drive and a mounted volume can name the same root, so both sources feed one list that is
    // then deduplicated and sorted into a stable order.
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            roots << QDir::toNativeSeparators(volume.rootPath());
    roots.removeDuplicates();
    roots.sort();
    addItems(roots);
    // activated fires only on a choice by the user, so a change made by code never emits
    // DriveChanged through this connection.
    connect(this, &QComboBox::activated, this, [this](int) { emit DriveChanged(Drive()); });
}

// The longest matching root wins. With roots "/" and "/home", the path "/home/x/a.zrv" selects
// "/home" (5 characters) over "/" (1). When no root prefixes the path, best stays -1 and the combo
// shows no selection.
void DriveList::SelectDriveOf(const QString& path)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        if (native.startsWith(root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    // Blocking also silences currentIndexChanged, so listeners see no change made by code.
    QSignalBlocker block(this);
    setCurrentIndex(best);
}

QString DriveList::Drive() const
{
    return QDir::fromNativeSeparators(currentText());
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    // Each item keeps its full path in UserRole. Activation uses that path, never the indented
    // text shown.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { SetPath(item->data(Qt::UserRole).toString()); });
}

bool FolderList::SetPath(const QString& path)
{
    const QDir dir(path);
    if (!dir.exists() || !dir.isReadable())
        return false;
    // canonicalPath resolves links and "..", so one folder reached two ways compares equal.
    // Reopening the current folder neither refills the list nor signals.
    const QString clean = dir.canonicalPath();
    if (clean == path_)
        return true;
    path_ = clean;
    Fill();
    emit PathChanged(path_);
    return true;
}

void FolderList::Fill()
{
    clear();
    QStringList chain;
    QDir dir(path_);
    chain.prepend(dir.absolutePath());
    // Prepending while cdUp succeeds orders the chain root first. For /home/x the chain is "/",
    // "/home", "/home/x" at depths 0, 1 and 2, and its subfolders go at depth 3 (six spaces).
    while (dir.cdUp())
        chain.prepend(dir.absolutePath());
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = QFileInfo(p).fileName().isEmpty() ? p : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        item->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        ++depth;
    }
    // Set before the subfolders are added, so the last row is the current folder itself.
    setCurrentRow(count() - 1);
    const QFileInfoList subs =
        QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subs) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub.fileName(), this);
        item->setData(Qt::UserRole, sub.absoluteFilePath());
        item->setIcon(style()->standardIcon(QStyle::SP_DirClosedIcon));
    }
}

FileList::FileList(const QString& pattern, QWidget* parent) : QListWidget(parent), pattern_(pattern) {}

void FileList::SetPath(const QString& path)
{
    path_ = path;
    Refresh();
}

void FileList::Refresh()
{
    clear();
    QDir dir(path_);
    dir.setNameFilters({pattern_});
    // Regular files only: a FIFO or a device named like a league would
    // freeze the program when opened. The pattern matches any case (ETE.ZRV).
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        if (entry.isFile())
            addItem(entry.fileName());
}
