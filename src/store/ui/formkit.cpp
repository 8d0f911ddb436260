/*
 * Holds helpers shared by the windows: twips sizing, centring, palette colours and faces,
 * recolouring, an input validator and change-only setters. SetFormSizeTwips stores its twips
 * values as widget properties, and FormWidthTwips and FormHeightTwips read them back. The
 * single-dimension setters therefore keep the other dimension as last set, or 0 if it was never
 * set. The colour setters compare before touching a palette, and they get a new palette from
 * Recoloured, which hands out one shared QPalette per base, colour and role set. Controls that
 * implement OwnTextColour take their text colour without any palette.
 */
#include "store/ui/formkit.h"

#include "store/ansi.h"
#include "store/leaguesession.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>
#include <QWidget>

#include <unordered_map>

void SetFormSizeTwips(QWidget* form, int widthTwips, int heightTwips)
{
    // The fixed size is the client area, so the caption comes off the height: 6000 by 4500 twips
    // gives Px(6000) = 400 by Px(4110) = 274 pixels.
    const QSize size(Px(widthTwips), Px(heightTwips - kCaptionTwips));
    // The early return needs both the stored twips and the min and max sizes to match, so a size
    // changed elsewhere is still set again.
    if (FormWidthTwips(form) == widthTwips && FormHeightTwips(form) == heightTwips && form->minimumSize() == size &&
        form->maximumSize() == size)
        return; // already so: no layout to redo
    form->setProperty("twipsWidth", widthTwips);
    form->setProperty("twipsHeight", heightTwips);
    form->setFixedSize(Px(widthTwips), Px(heightTwips - kCaptionTwips));
}

void SetFormHeightTwips(QWidget* form, int heightTwips)
{
    // The width kept is the stored property; on a form never sized it reads 0, giving a 0 px
    // width.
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
    // Qt hides a widget whose flags change, so a form already visible must be shown again
    // afterwards.
    form->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void HideWhenLeagueLeft(QWidget* report)
{
    LeagueSession& session = LeagueSession::Get();
    // The report hides whether the league is closed or another one is opened. The connections end
    // when the report is destroyed.
    QObject::connect(&session, &LeagueSession::Closed, report, &QWidget::hide);
    QObject::connect(&session, &LeagueSession::Opened, report, &QWidget::hide);
}

void CentreForm(QWidget* form)
{
    // With neither the form's screen nor a primary screen, the form is not moved.
    const QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    // int() truncates: a 401-wide frame on a 1920-wide screen gives 960 - 200.5 = 759.5, which
    // becomes 759.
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
    // Only the low four bits choose the colour, so 17 gives 1 and -1 gives 15.
    return colours[index & 15];
}

QFont UiFont(const QString& family, double points, bool bold)
{
    QString face = QStringLiteral("Liberation Sans");
    // Every other family, named in the header or not, falls back to Liberation Sans.
    if (family == QLatin1String("Times New Roman"))
        face = QStringLiteral("Liberation Serif");
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

namespace {

// `base` with its text (or background) roles in `colour`. The palettes made
// are kept and handed out again: controls of one colour then share one
// palette, and the style's drawing cache, keyed by palette, keeps hitting
// instead of drawing every recoloured control from scratch.
QPalette Recoloured(const QPalette& base, const QColor& colour, bool text)
{
    // A palette is identified by its base's cacheKey, the colour's ARGB value and which role set
    // is changed.
    struct Key {
        qint64 base;
        QRgb colour;
        bool text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const
        {
            // A hash collision only costs an operator== comparison.
            return std::hash<qint64>()(k.base) ^ (size_t(k.colour) * 31u) ^ size_t(k.text);
        }
    };
    static std::unordered_map<Key, QPalette, KeyHash> made;
    const Key key{base.cacheKey(), colour.rgba(), text};
    const auto found = made.find(key);
    if (found != made.end())
        return found->second;
    if (made.size() > 1024)
        made.clear(); // never reached by the program's few colours
    QPalette p = base;
    // Row 0 holds the background roles and row 1 the text roles; one call sets the three roles of
    // one row.
    const QPalette::ColorRole roles[2][3] = {{QPalette::Base, QPalette::Window, QPalette::Button},
                                             {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}};
    for (QPalette::ColorRole role : roles[text ? 1 : 0])
        p.setColor(role, colour);
    made.emplace(key, p);
    return p;
}

} // namespace

void SetTextColour(QWidget* control, const QColor& colour)
{
    // Such controls keep their palette untouched.
    if (auto* own = dynamic_cast<OwnTextColour*>(control)) {
        own->SetOwnTextColour(colour);
        return;
    }
    // Setting a palette costs far more than comparing one: a day move or the
    // standings set hundreds of colours, most of them already right.
    const QPalette& current = control->palette();
    if (current.color(QPalette::Text) == colour && current.color(QPalette::WindowText) == colour &&
        current.color(QPalette::ButtonText) == colour)
        return;
    control->setPalette(Recoloured(current, colour, true));
}

void SetBackColour(QWidget* control, const QColor& colour)
{
    const QPalette& current = control->palette();
    // Auto-fill must already be on as well. A palette that matches on a control without auto-fill
    // still goes through, so that the background gets painted.
    if (control->autoFillBackground() && current.color(QPalette::Base) == colour &&
        current.color(QPalette::Window) == colour && current.color(QPalette::Button) == colour)
        return;
    control->setPalette(Recoloured(current, colour, false));
    control->setAutoFillBackground(true);
}

QColor TextColour(const QWidget* control)
{
    if (auto* own = dynamic_cast<const OwnTextColour*>(control))
        return own->OwnTextColourNow();
    // WindowText is one of the three roles that SetTextColour sets to the same colour.
    return control->palette().color(QPalette::WindowText);
}

QColor BackColour(const QWidget* control)
{
    // Base is set together with Window and Button by SetBackColour.
    return control->palette().color(QPalette::Base);
}

namespace {

class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text is checked and the cursor is ignored: any character FitsAnsi rejects refuses
    // the edit outright, with no Intermediate state.
    State validate(QString& input, int&) const override { return FitsAnsi(input) ? Acceptable : Invalid; }
};

} // namespace

void KeepToAnsi(QLineEdit* box)
{
    // The validator is parented to the box and is deleted with it.
    box->setValidator(new AnsiValidator(box));
}

void SetBold(QWidget* control, bool bold)
{
    if (control->font().bold() == bold)
        return;
    QFont f = control->font();
    f.setBold(bold);
    control->setFont(f);
}

void SetTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

QString Indexed(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}
