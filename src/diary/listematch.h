#pragma once
#include "diary/diaryports.h"

#include <QMainWindow>
#include <QStringList>

class ColumnLines;
class QListWidget;
class QListWidgetItem;

// The diary's matches, one line each: the whole diary, or the matches of one
// player. A double click opens the match in the diary window.
class ListeMatch : public QMainWindow, public MatchListPort {
    Q_OBJECT
public:
    explicit ListeMatch(QWidget* parent = nullptr);

    // Adds the listing's lines (in its order), each with its match number,
    // and shows the window.
    void ShowListing(const MatchListing& listing, const QString& caption = {}) override;
    QListWidget* List() const { return list_; }

    void OpenLine(QListWidgetItem* item);
    void Retour();
    void ShowHelp();
    static QString HelpText();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* list_;
    // The match number of each line, row for row: a number per item would
    // cost each of a long diary's lines a value of its own.
    QList<int> numbers_;
    ColumnLines* lines_;
    QStringList headingKeys_; // the column of each heading label
};
