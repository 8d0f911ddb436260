#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Window sizes and positions are reckoned in twips (1/1440 inch); the screen
// has 15 twips to the pixel.
constexpr int kTwipsPerPixel = 15;
inline int Px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Height in twips of the frame above a window's client area (its title bar);
// a window's twips height counts it, as its width counts nothing but the
// client area.
constexpr int kCaptionTwips = 390;

// Sets a window's outer size in twips and keeps it fixed. The values set are
// kept as the properties "twipsWidth" and "twipsHeight".
void SetFormSizeTwips(QWidget* form, int widthTwips, int heightTwips);
void SetFormHeightTwips(QWidget* form, int heightTwips);
void SetFormWidthTwips(QWidget* form, int widthTwips);
int FormHeightTwips(const QWidget* form);
int FormWidthTwips(const QWidget* form);

// A fixed-size tool window without minimise, maximise or close box, not shown
// in the task bar.
void MakeToolWindow(QWidget* form);

// Places a window in the middle of the screen.
void CentreForm(QWidget* form);

// A report shows the league open when it was asked for: once that league is
// left (back to the selection, another league opened or made), the window
// is hidden rather than left on screen over a league it does not show. The
// report's command on the next league's sheet computes that league afresh.
void HideWhenLeagueLeft(QWidget* report);

// The 16 colours of the standard palette, by number (0 black ... 15 white);
// store/palette.h names them.
QColor PaletteColour(int index);

// Colours outside the palette, named once.
inline const QColor kPanelGrey{224, 224, 224};     // heading band, day panel names
inline const QColor kDayButtonCyan{192, 255, 255}; // the sheet's day buttons

// A font of the classic Windows faces, mapped to the metric-compatible
// Liberation faces ("MS Sans Serif" and "Arial" to Liberation Sans, "Times
// New Roman" to Liberation Serif).
QFont UiFont(const QString& family, double points, bool bold);

// A control that paints its text in a colour of its own instead of its
// palette's: changing a palette makes Qt re-polish a control and, for a
// drop-down list, its popup, which costs more than a day move's work.
class OwnTextColour {
public:
    virtual ~OwnTextColour() = default;
    virtual void SetOwnTextColour(const QColor& colour) = 0;
    virtual QColor OwnTextColourNow() const = 0;
};

// Text and background colour of a control.
void SetTextColour(QWidget* control, const QColor& colour);
void SetBackColour(QWidget* control, const QColor& colour);
QColor TextColour(const QWidget* control);
QColor BackColour(const QWidget* control);

// Bold or not, and a label's text: set only when they change, since a
// window refreshed often would otherwise pay for every unchanged cell.
void SetBold(QWidget* control, bool bold);
void SetTextIfChanged(QLabel* label, const QString& text);

// Refuses, as they are typed, characters that a text field of the league
// files (one Windows-1252 byte a character) cannot hold.
void KeepToAnsi(QLineEdit* box);

// Object name of the control `index` of a control array: "club(3)".
QString Indexed(const QString& name, int index);
