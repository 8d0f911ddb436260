#pragma once
#include "diary/balance.h"
#include "diary/diaryports.h"

#include <QDialog>

#include <array>

class QLabel;

// The balance sheet: one player of the roster on the left, the user's team
// on the right, with counts, ratios and percentages.
class Bilan : public QDialog, public BalancePort {
    Q_OBJECT
public:
    static constexpr int kValueLabels = 35;
    static constexpr int kPercentLabels = 24;

    explicit Bilan(QWidget* parent = nullptr);

    // Fills the sheet and shows it (the diary window has saved its match,
    // hidden itself and walked the diary).
    void Present(BalanceVariant variant, const QString& player, const QString& team,
                 const BalanceCounts& counts) override;
    void Retour();
    // Left only through "&Retour".
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::array<QLabel*, kValueLabels> values_{};
    std::array<QLabel*, kPercentLabels> percents_{};
    std::array<QLabel*, 2> names_{};
};
