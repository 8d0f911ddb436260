#pragma once
#include "diary/balance.h"

#include <QDialog>

#include <array>

class QLabel;

// The balance sheet: one player of the roster on the left, the user's team
// on the right, with counts, ratios and percentages.
class Bilan : public QDialog {
    Q_OBJECT
public:
    static constexpr int kValueLabels = 35;
    static constexpr int kPercentLabels = 24;

    explicit Bilan(QWidget* parent = nullptr);

    // Walks the diary for the variant and roster slot, fills the sheet and
    // shows it (the diary window has saved its match and hidden itself).
    void Present(BalanceVariant variant, int slot);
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
