#include "store/ui/forms.h"

#include <QEvent>
#include <QHash>
#include <QPointer>

namespace {

QHash<QString, Forms::Factory>& Factories()
{
    static QHash<QString, Forms::Factory> map;
    return map;
}

QHash<QString, QPointer<QWidget>>& Instances()
{
    static QHash<QString, QPointer<QWidget>> map;
    return map;
}

QPointer<QWidget> gActiveForm;
// A window that refused to be left, while the program brings it back.
QPointer<QWidget> gKeptForm;
// True while a window settles what it shows before being left.
bool gLeaving = false;

#ifdef NDEBUG
bool gStrict = false;
#else
bool gStrict = true;
#endif

// Watches the program's windows for Qt's activation changes.
class ActivationWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ActivationChange || gLeaving)
            return false;
        auto* form = static_cast<QWidget*>(watched);
        if (!form->isActiveWindow())
            return false;
        // On the way back to a window that refused to be left, the windows
        // passed on the way take no step.
        if (gKeptForm && gKeptForm != form && gKeptForm->isVisible())
            return false;
        gKeptForm = nullptr;
        if (gActiveForm == form)
            return false;
        if (auto* leaving = dynamic_cast<Leavable*>(gActiveForm.data())) {
            // A message shown meanwhile moves the activation about; none of
            // it is a window change of the program's.
            gLeaving = true;
            const bool left = leaving->OnLeaving();
            gLeaving = false;
            if (!left) {
                gKeptForm = gActiveForm;
                Forms::Show(gKeptForm);
                return false;
            }
        }
        gActiveForm = form;
        if (auto* step = dynamic_cast<Activatable*>(form))
            step->OnActivated();
        return false;
    }
};

ActivationWatcher& Watcher()
{
    static ActivationWatcher watcher;
    return watcher;
}

} // namespace

void Forms::Register(const QString& name, Factory factory)
{
    Factories().insert(name, std::move(factory));
}

QWidget* Forms::Touch(const QString& name)
{
    if (QWidget* w = Loaded(name))
        return w;
    const auto f = Factories().constFind(name);
    if (f == Factories().constEnd()) {
        if (gStrict)
            qFatal("Fenêtre inconnue : %s", qUtf8Printable(name));
        qWarning("Fenêtre inconnue : %s", qUtf8Printable(name));
        return nullptr;
    }
    QWidget* w = (*f)();
    Instances().insert(name, w);
    w->installEventFilter(&Watcher());
    return w;
}

QWidget* Forms::Loaded(const QString& name)
{
    return Instances().value(name).data();
}

void Forms::Unload(const QString& name)
{
    if (QWidget* w = Instances().take(name).data()) {
        if (gActiveForm == w)
            gActiveForm = nullptr;
        w->hide();
        w->deleteLater();
    }
}

void Forms::UnloadAll()
{
    const auto names = Instances().keys();
    for (const QString& n : names) {
        if (QWidget* w = Instances().take(n).data())
            delete w;
    }
    gActiveForm = nullptr;
    gKeptForm = nullptr;
}

void Forms::SetStrict(bool strict)
{
    gStrict = strict;
}

void Forms::Show(QWidget* form)
{
    if (!form)
        return;
    form->show();
    form->raise();
    form->activateWindow();
}
