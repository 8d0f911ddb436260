#include "store/ui/formkit.h"

#include "store/ansi.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>
#include <QWidget>

void SetFormSizeTwips(QWidget* form, int widthTwips, int heightTwips)
{
    form->setProperty("twipsWidth", widthTwips);
    form->setProperty("twipsHeight", heightTwips);
    form->setFixedSize(Px(widthTwips), Px(heightTwips - kCaptionTwips));
}

void SetFormHeightTwips(QWidget* form, int heightTwips)
{
    SetFormSizeTwips(form, FormWidthTwips(form), heightTwips);
}

void SetFormWidthTwips(QWidget* form, int widthTwips)
{
    SetFormSizeTwips(form, widthTwips, FormHeightTwips(form));
}

int FormHeightTwips(const QWidget* form)
{
    return form->property("twipsHeight").toInt();
}

int FormWidthTwips(const QWidget* form)
{
    return form->property("twipsWidth").toInt();
}

void MakeToolWindow(QWidget* form)
{
    form->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void CentreForm(QWidget* form)
{
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    const double left = area.width() / 2.0 - size.width() / 2.0;
    const double top = area.height() / 2.0 - size.height() / 2.0;
    form->move(area.x() + int(left), area.y() + int(top));
}

QColor PaletteColour(int index)
{
    static const QColor colours[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    return colours[index & 15];
}

QFont UiFont(const QString& family, double points, bool bold)
{
    QString face = QStringLiteral("Liberation Sans");
    if (family == QLatin1String("Times New Roman"))
        face = QStringLiteral("Liberation Serif");
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    control->setPalette(p);
}

void SetBackColour(QWidget* control, const QColor& colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour);
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

QColor TextColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

QColor BackColour(const QWidget* control)
{
    return control->palette().color(QPalette::Base);
}

namespace {

class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return FitsAnsi(input) ? Acceptable : Invalid; }
};

} // namespace

void KeepToAnsi(QLineEdit* box)
{
    box->setValidator(new AnsiValidator(box));
}

QString Indexed(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}
