/*
 * Builds the dialog that asks for the first match date, the interval in weeks, the breaks and the
 * restart choice. Request then hands these over as text to ReadDatesRequest, and the ReadRequest
 * it returns says why the input cannot be read when it can't. Request reads widgets that only the
 * constructor creates, so it needs a built dialog, and it is meant to be called once the user has
 * confirmed.
 */
#include "sheet/datesdialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

DatesDialog::DatesDialog(const QDate& first, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DatesJournees"));
    setWindowTitle(QStringLiteral("Dates des journées"));
    auto* form = new QFormLayout;

    start_ = new QDateEdit(first, this);
    start_->setObjectName(QStringLiteral("debut"));
    start_->setCalendarPopup(true);
    start_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Keeps the year at four digits, matching the dd/MM/yyyy display format.
    start_->setMaximumDate(QDate(9999, 12, 31));
    form->addRow(QStringLiteral("Première journée le :"), start_);

    weeks_ = new QSpinBox(this);
    weeks_->setObjectName(QStringLiteral("intervalle"));
    // The spin box counts weeks, so its top value is the largest whole number of weeks within
    // kMaxDateInterval days.
    weeks_->setRange(1, kMaxDateInterval / 7);
    weeks_->setValue(1);
    weeks_->setSuffix(QStringLiteral(" semaine(s)"));
    form->addRow(QStringLiteral("Une journée toutes les :"), weeks_);

    breaks_ = new QPlainTextEdit(this);
    breaks_->setObjectName(QStringLiteral("pauses"));
    breaks_->setTabChangesFocus(true);
    breaks_->setPlaceholderText(QStringLiteral("20/12/2026-03/01/2027"));
    // Leaves room for four text lines plus 12 pixels.
    breaks_->setFixedHeight(breaks_->fontMetrics().lineSpacing() * 4 + 12);
    form->addRow(QStringLiteral("Pauses (une par ligne,\nJJ/MM/AAAA-JJ/MM/AAAA) :"), breaks_);

    follow_ = new QCheckBox(QStringLiteral("Repartir de chaque date déjà saisie"), this);
    follow_->setObjectName(QStringLiteral("suivre"));
    form->addRow(QString(), follow_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("boutons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("annuler"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

ReadRequest DatesDialog::Request() const
{
    QStringList breaks;
    // Blank lines are skipped, and every other line loses all its spaces, so blanks around the
    // dash or inside a date never reach ReadDatesRequest.
    for (const QString& line : breaks_->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            breaks << line.trimmed().remove(QLatin1Char(' '));
    // The interval is passed as a count of days: two weeks become the text 14.
    return ReadDatesRequest(DayDateText(start_->date()), QString::number(weeks_->value() * 7), breaks,
                            follow_->isChecked());
}
