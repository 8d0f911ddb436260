// A program that starts, paints its first window and ends, built three
// times so that the whole start of each process, loading the libraries
// included, can be timed side by side:
// - START_PROBE_PROGRAM: Zorvane's own start;
// - START_PROBE_TEXTS: a plain Qt window of the same size with the first
//   window's texts in its fonts (what any first window showing them costs);
// - neither: an empty Qt window of the same size.
#ifdef START_PROBE_PROGRAM
#include "app/register_forms.h"
#endif

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

// Ends the event loop once the window's first paint is done: a paint of the
// window or of any control in it, the whole window being painted in one go.
class QuitAfterPaint : public QObject {
public:
    explicit QuitAfterPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == window_)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    QWidget* window_;
};

#ifdef START_PROBE_TEXTS
QLabel* Caption(QWidget* window, const QString& text, int top, int height)
{
    auto* label = new QLabel(text, window);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, window->width(), height);
    return label;
}

QFont Bold(const QString& family, double points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}
#endif

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
#ifdef START_PROBE_PROGRAM
    QWidget* first = StartProgram();
#elif defined(START_PROBE_TEXTS)
    QWidget texts;
    texts.resize(360, 280);
    Caption(&texts, QStringLiteral("Zorvane"), 14, 36)->setFont(Bold(QStringLiteral("Liberation Serif"), 18));
    Caption(&texts, QStringLiteral("Logiciel de gestion de championnats ."), 56, 18);
    Caption(&texts, QStringLiteral("Logiciel libre, écrit en C++ avec Qt."), 78, 16);
    Caption(&texts, QStringLiteral("Par les développeurs de Zorvane."), 96, 16);
    auto* ok = new QPushButton(QStringLiteral("OK"), &texts);
    ok->setFont(Bold(QStringLiteral("Liberation Sans"), 24));
    ok->setGeometry(130, 200, 100, 48);
    texts.show();
    QWidget* first = &texts;
#else
    QWidget empty;
    // The size of the program's first window.
    empty.resize(360, 280);
    empty.show();
    QWidget* first = &empty;
#endif
    QuitAfterPaint quit(first);
    app.installEventFilter(&quit);
    return app.exec();
}
