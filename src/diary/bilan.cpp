/*
 * Builds the balance sheet window once, then fills it for each sheet shown. The constructor lays
 * out both halves from the row list of empty counts, placing, colouring and storing each row's
 * value and percentage labels by the label indices the rows carry. Present recomputes the rows
 * from real counts, formats them through the sheet's report and writes each cell into the label
 * its row names. The window is left only through Retour, which brings back the diary's match
 * window; closing the window and Escape do nothing.
 */
#include "diary/bilan.h"

#include "diary/diaryreports.h"
#include "store/texts.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/pictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// The player's half starts at x 8 and the team's at 348, and the window is two halves wide.
constexpr int kHalfWidth = 340;
constexpr int kTop = 56;
constexpr int kRowHeight = 20;
constexpr int kGroupGap = 10;

// Background of each value label; an invalid colour keeps the window's.
QColor ValueColour(int label)
{
    // Colours are keyed by value-label index, so matching rows of the two halves share a colour.
    // Label 31, the opponents' own goals, is the only black one, and the constructor gives it
    // white text.
    switch (label) {
    case 0:
    case 12: return QColor(0xFF, 0xC0, 0xC0);
    case 1:
    case 13: return QColor(0xFF, 0xE0, 0xC0);
    case 21:
    case 33:
    case 32:
    case 15:
    case 16:
    case 17: return QColor(0xFF, 0xC0, 0x80);
    case 6:
    case 7:
    case 8:
    case 24:
    case 25:
    case 26: return QColor(0xFF, 0xC0, 0xFF);
    case 9:
    case 10:
    case 22:
    case 23: return QColor(0xC0, 0xFF, 0xFF);
    case 28:
    case 30: return QColor(0xFF, 0xFF, 0x80);
    case 27:
    case 29: return QColor(0xFF, 0x00, 0x00);
    case 3:
    case 4:
    case 5:
    case 11: return QColor(0xE0, 0xE0, 0xE0);
    case 18: return QColor(0xC0, 0xFF, 0xC0);
    case 19:
    case 20: return QColor(0xFF, 0xFF, 0xC0);
    case 31: return Qt::black;
    default: return {};
    }
}

QFrame* DoubleLine(QWidget* parent, const QRect& at, bool vertical)
{
    // A sunken frame with a mid line of width 1 draws as two parallel lines. The parent owns the
    // frame, so callers keep no pointer.
    auto* line = new QFrame(parent);
    line->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    line->setMidLineWidth(1);
    line->setGeometry(at);
    return line;
}

} // namespace

Bilan::Bilan(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::Balance);
    MakeToolWindow(this);
    const QFont bold = UiFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont plain = UiFont(QStringLiteral("MS Sans Serif"), 8.25, false);

    const char* nameTips[2] = {"Joueur", "Equipe"};
    const QColor nameColours[2] = {QColor(0xC0, 0xC0, 0xFF), QColor(0xFF, 0xFF, 0xC0)};
    for (int h = 0; h < 2; ++h) {
        auto* name = new QLabel(this);
        name->setObjectName(Indexed(QStringLiteral("Label1"), h));
        name->setToolTip(QString::fromLatin1(nameTips[h]));
        name->setFont(UiFont(QStringLiteral("MS Sans Serif"), 12, true));
        name->setAutoFillBackground(true);
        SetBackColour(name, nameColours[h]);
        name->move(h * kHalfWidth + 12, 8);
        names_[size_t(h)] = name;
        auto* percent = new QLabel(QStringLiteral("%"), this);
        percent->setObjectName(Indexed(QStringLiteral("Label6"), h));
        percent->setFont(bold);
        percent->setAlignment(Qt::AlignCenter);
        percent->setGeometry(h * kHalfWidth + 272, kTop - 20, 60, 16);
    }
    DoubleLine(this, QRect(kHalfWidth - 3, 4, 6, 500), true);

    // The rows of both halves, laid out from the sheet's own row list.
    int y[2] = {kTop, kTop};
    QString group[2];
    // Only the layout is taken from these rows, so the empty counts and the ',' decimal point
    // leave no trace, and each label reads "0" until Present. Row order sets the position from top
    // to bottom, in each half separately.
    for (const BalanceRow& row : BalanceRows(BalanceCounts{}, false, QLatin1Char(','))) {
        const int h = row.team ? 1 : 0;
        const int x = h * kHalfWidth + 8;
        // A double line between two groups of rows, the group's caption
        // beside its rows.
        if (row.group != group[h]) {
            // No line goes above a half's first group: y still at kTop means nothing has been
            // placed in that half yet.
            if (y[h] > kTop) {
                DoubleLine(this, QRect(x, y[h] + 1, kHalfWidth - 16, 6), false);
                y[h] += kGroupGap;
            }
            group[h] = row.group;
            if (!row.group.isEmpty()) {
                auto* caption = new QLabel(row.group, this);
                caption->setFont(bold);
                // A group caption gets three rows of height and 86 pixels of width, and the
                // captions of its rows start 88 pixels in, beside it.
                caption->setGeometry(x, y[h], 86, 3 * kRowHeight);
                caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
        }
        const int captionX = row.group.isEmpty() ? x : x + 88;
        auto* caption = new QLabel(row.caption, this);
        caption->setFont(row.group.isEmpty() ? bold : plain);
        // Caption height follows its line breaks: "Buts adverses contre \nleur camp" has two
        // lines, gets 38 pixels and moves y on by 40.
        const int lines = int(row.caption.count(QLatin1Char('\n'))) + 1;
        caption->setGeometry(captionX, y[h], x + 196 - captionX, lines * kRowHeight - 2);

        auto* value = new QLabel(QStringLiteral("0"), this);
        value->setObjectName(Indexed(QStringLiteral("Label4"), row.valueLabel));
        value->setFont(bold);
        value->setAlignment(Qt::AlignCenter);
        value->setFrameShape(QFrame::Box);
        value->setGeometry(x + 200, y[h], 60, kRowHeight - 2);
        const QColor colour = ValueColour(row.valueLabel);
        if (colour.isValid()) {
            value->setAutoFillBackground(true);
            SetBackColour(value, colour);
            if (colour == Qt::black)
                SetTextColour(value, Qt::white);
        }
        // The label is stored at its row's index so that Present reaches it by the same index.
        // Every slot of both arrays is filled only because BalanceRows uses each index once.
        values_[size_t(row.valueLabel)] = value;
        if (row.percentLabel >= 0) {
            auto* percent = new QLabel(QStringLiteral("0"), this);
            percent->setObjectName(Indexed(QStringLiteral("Label5"), row.percentLabel));
            percent->setFont(bold);
            percent->setAlignment(Qt::AlignCenter);
            percent->setGeometry(x + 264, y[h], 64, kRowHeight - 2);
            percents_[size_t(row.percentLabel)] = percent;
        }
        y[h] += lines * kRowHeight;
    }

    // The picture and button go below the longer half, and the fixed height leaves the 40-pixel
    // picture 12 pixels of margin under it.
    const int bottom = qMax(y[0], y[1]) + 12;
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(BallPicture(40));
    picture->setGeometry(12, bottom, 40, 40);
    auto* retour = new QPushButton(QStringLiteral("&Retour"), this);
    retour->setObjectName(QStringLiteral("Command1"));
    retour->setDefault(true);
    retour->setGeometry(64, bottom + 6, 110, 30);
    connect(retour, &QPushButton::clicked, this, &Bilan::Retour);
    setFixedSize(2 * kHalfWidth, bottom + 52);
    CentreForm(this);
}

void Bilan::Present(BalanceVariant variant, const QString& player, const QString& team, const BalanceCounts& counts)
{
    // Every label starts the sheet at "0" and takes its row's text when it
    // has one; each is set once, to its last text, so that a sheet like the
    // one before changes no label at all.
    std::array<QString, kValueLabels> valueTexts;
    std::array<QString, kPercentLabels> percentTexts;
    valueTexts.fill(QStringLiteral("0"));
    percentTexts.fill(QStringLiteral("0"));
    // The texts are those of the sheet's report, row for row; the rows say
    // which label shows each.
    const QList<BalanceRow> rows = BalanceRows(counts, variant == BalanceVariant::Player, SystemDecimalPoint());
    const Report sheet = BalanceReport(BalanceTitle(variant, player, team), player, team, rows);
    const qsizetype value = sheet.ColumnOf(QStringLiteral("valeur"));
    const qsizetype percent = sheet.ColumnOf(QStringLiteral("pourcentage"));
    // The title is the report's first title line, or empty if it has none.
    setWindowTitle(sheet.title.value(0));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList& cells = sheet.rows.at(r).cells;
        valueTexts[size_t(rows.at(r).valueLabel)] = cells.at(value);
        if (rows.at(r).percentLabel >= 0)
            percentTexts[size_t(rows.at(r).percentLabel)] = cells.at(percent);
    }
    for (int i = 0; i < kValueLabels; ++i)
        SetTextIfChanged(values_[size_t(i)], valueTexts[size_t(i)]);
    for (int i = 0; i < kPercentLabels; ++i)
        SetTextIfChanged(percents_[size_t(i)], percentTexts[size_t(i)]);
    // A name label is sized to its name; the same name keeps its size.
    const QString shownNames[2] = {player, team};
    for (int h = 0; h < 2; ++h) {
        QLabel* name = names_[size_t(h)];
        SetTextIfChanged(name, shownNames[h]);
        // adjustSize runs only when the size differs from the size hint, so an unchanged name
        // leaves the geometry alone.
        if (name->size() != name->sizeHint())
            name->adjustSize();
    }
    Forms::Show(this);
}

void Bilan::Retour()
{
    // The match window is shown before this one hides.
    Forms::Show(Forms::Touch(FormName::DiaryMatch));
    hide();
}

void Bilan::closeEvent(QCloseEvent* event)
{
    // Ignoring the close keeps the window open; since reject does nothing, Escape does not close
    // it either.
    event->ignore();
}
