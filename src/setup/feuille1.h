#pragma once
#include "store/ui/forms.h"

#include <QDialog>

class DriveList;
class FileList;
class FolderList;
class QLabel;
class QPushButton;

// The league selection: a folder browser listing the league files, "&Nouveau"
// for a new league and "&Suite" to open the chosen one.
class Feuille1 : public QDialog, public SelectionPort {
    Q_OBJECT
public:
    explicit Feuille1(QWidget* parent = nullptr);

    void RefreshFiles() override;
    bool OpenLeagueAt(const QString& path) override;

    DriveList* Drive1() const { return drive1_; }
    FolderList* Dir1() const { return dir1_; }
    FileList* File1() const { return file1_; }

protected:
    // Escape presses "&Suite".
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnFileClicked(const QString& fileName);
    bool OnFileDoubleClicked(const QString& fileName);
    void OnSuite();
    void OnNouveau();
    void ClearDiaryMatch();
    bool OpenChosenLeague();
    bool OpenLeague();
    void RefuseLeague(const QString& fileName);

    DriveList* drive1_;
    FolderList* dir1_;
    FileList* file1_;
    QLabel* nomfichier_;
    QPushButton* suite_;
};
