#pragma once
#include "diary/diaryports.h"

#include <QDialog>

#include <array>

class QLineEdit;

// The roster: the names of the (at most) 20 players of the user's team, in
// two columns of ten. The first box is the user's own name when he plays.
class Form1 : public QDialog, public RosterPort {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    QString RosterBox(int i) const override;
    void SetRosterBox(int i, const QString& text) override;
    bool HasNames() const override;
    void ClearRoster() override;

    // "&Suite": checks the names, stores them as the diary's roster and
    // brings the diary window back with them.
    void OnSuite();

    // The roster window keeps its close box: closing it drops the names
    // typed without applying them.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QLineEdit*, kRosterSize> noma_{};
};
