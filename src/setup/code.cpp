/*
 * Builds the splash dialog at a fixed size in twips. It shows a red title over a dark copy of
 * itself, three lines of text, an empty label, a ball picture and an OK button, all placed from
 * the dialog's width and height. Four one-pixel box lines frame its edges. OK shows the league
 * selection and then unloads the splash.
 */
#include "setup/code.h"

#include "store/palette.h"
#include "store/ui/formkit.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"
#include "store/ui/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// A Box frame one pixel thick in one direction draws as a single line along that edge.
QFrame* EdgeLine(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::Box);
    line->setGeometry(geometry);
    return line;
}

} // namespace

Code::Code(QWidget* parent) : QDialog(parent)
{
    setObjectName(FormName::Splash);
    setWindowTitle(QStringLiteral("Zorvane"));
    MakeToolWindow(this);
    SetFormSizeTwips(this, 5400, 4200);
    // The width and height are read only after the twip size is set, so every geometry below
    // follows from it.
    const int w = width();
    const int h = height();

    auto* shadow = new QLabel(QStringLiteral("Zorvane"), this);
    shadow->setObjectName(Indexed(QStringLiteral("Label1"), 0));
    shadow->setFont(UiFont(QStringLiteral("Times New Roman"), 18, true));
    shadow->setAlignment(Qt::AlignCenter);
    shadow->setGeometry(0, 14, w, 36);

    // The red title lies 15 twips left of and 30 twips above the dark one.
    auto* title = new QLabel(QStringLiteral("Zorvane"), this);
    title->setObjectName(Indexed(QStringLiteral("Label1"), 1));
    // Same font and alignment as the dark label, so the two texts are the same shape and differ
    // only by the offset.
    title->setFont(shadow->font());
    title->setAlignment(Qt::AlignCenter);
    // Without a translucent background the red label would paint over the dark one and hide the
    // shadow.
    title->setAttribute(Qt::WA_TranslucentBackground);
    SetTextColour(title, PaletteColour(kLightRed));
    title->setGeometry(shadow->geometry().translated(-1, -2));

    auto* label2 = new QLabel(QStringLiteral("Logiciel de gestion de championnats ."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignCenter);
    label2->setGeometry(0, 56, w, 18);

    auto* label3 = new QLabel(QStringLiteral("Logiciel libre, écrit en C++ avec Qt."), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignCenter);
    label3->setGeometry(0, 78, w, 16);

    auto* label4 = new QLabel(QStringLiteral("Par les développeurs de Zorvane."), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setAlignment(Qt::AlignCenter);
    label4->setGeometry(0, 96, w, 16);

    auto* label5 = new QLabel(QString(), this);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setGeometry(0, 114, w, 12);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setPixmap(BallPicture(56));
    // The ball's top is 86 pixels above the bottom edge; with its 56-pixel height that leaves 30
    // pixels below it.
    picture->setGeometry(24, h - 86, 56, 56);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setFont(UiFont(QStringLiteral("MS Sans Serif"), 24, true));
    ok->setDefault(true);
    // Placed at half the width less half its 100-pixel width, the button is centred across the
    // dialog.
    ok->setGeometry(w / 2 - 50, h - 80, 100, 48);
    connect(ok, &QPushButton::clicked, this, &Code::OnOk);

    EdgeLine(this, QStringLiteral("Line1"), QRect(0, 0, w, 1));
    // The right and bottom lines sit at w - 1 and h - 1, so all four lines stay inside the dialog.
    EdgeLine(this, QStringLiteral("Line2"), QRect(w - 1, 0, 1, h));
    EdgeLine(this, QStringLiteral("Line3"), QRect(0, h - 1, w, 1));
    EdgeLine(this, QStringLiteral("Line4"), QRect(0, 0, 1, h));

    // Centred last, once its size is final.
    CentreForm(this);
}

void Code::OnOk()
{
    // The selection is looked up by its form name, loaded if needed, and shown before the splash
    // is unloaded.
    Forms::Show(Forms::Touch(FormName::Selection));
    Forms::Unload(FormName::Splash);
}
