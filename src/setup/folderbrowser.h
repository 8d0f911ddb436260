#pragma once
#include <QComboBox>
#include <QListWidget>

// The three lists of the league selection: drives, folders, league files.

// File-system roots and mounted volumes.
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Selects the volume that holds `path`, without signalling a change.
    void SelectDriveOf(const QString& path);
    QString Drive() const;

signals:
    void DriveChanged(const QString& root);
};

// The folders: the chain of parents down to the current folder, then its
// subfolders, indented. A double click (or Enter) opens the folder.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);
    QString Path() const { return path_; }
    // Changes the folder; false (and nothing changed) when it cannot be read.
    bool SetPath(const QString& path);

signals:
    void PathChanged(const QString& path);

private:
    void Fill();
    QString path_;
};

// The files of one folder matching a name pattern.
class FileList : public QListWidget {
    Q_OBJECT
public:
    FileList(const QString& pattern, QWidget* parent = nullptr);
    QString Path() const { return path_; }
    void SetPath(const QString& path);
    // Lists the folder again.
    void Refresh();

private:
    QString pattern_;
    QString path_;
};
