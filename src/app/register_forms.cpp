#include "app/register_forms.h"

#include "diary/bilan.h"
#include "diary/form1.h"
#include "diary/listematch.h"
#include "diary/matche.h"
#include "diary/playerlist.h"
#include "reports/feuille4.h"
#include "reports/form2.h"
#include "reports/form3.h"
#include "reports/form5.h"
#include "reports/stat.h"
#include "setup/code.h"
#include "setup/feuille1.h"
#include "setup/feuille2.h"
#include "setup/nouveauchamp.h"
#include "setup/parametr.h"
#include "sheet/feuille3.h"
#include "store/ui/formnames.h"
#include "store/ui/forms.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

void RegisterAllForms()
{
    Forms::Register(FormName::Splash, [] { return new Code; });
    Forms::Register(FormName::Selection, [] { return new Feuille1; });
    Forms::Register(FormName::TeamList, [] { return new Feuille2; });
    Forms::Register(FormName::NewLeague, [] { return new NouveauChamp; });
    Forms::Register(FormName::Description, [] { return new Parametr; });
    Forms::Register(FormName::Sheet, [] { return new Feuille3; });
    Forms::Register(FormName::Standings, [] { return new Feuille4; });
    Forms::Register(FormName::TeamChoice, [] { return new Form2; });
    Forms::Register(FormName::TeamResults, [] { return new Form3; });
    Forms::Register(FormName::Evolution, [] { return new Form5; });
    Forms::Register(FormName::Statistics, [] { return new Stat; });
    Forms::Register(FormName::DiaryMatch, [] { return new Matche; });
    Forms::Register(FormName::Roster, [] { return new Form1; });
    Forms::Register(FormName::MatchList, [] { return new ListeMatch; });
    Forms::Register(FormName::Scorers, [] { return new PlayerList(PlayerList::Which::Scorers); });
    Forms::Register(FormName::Cards, [] { return new PlayerList(PlayerList::Which::Cards); });
    Forms::Register(FormName::Injured, [] { return new PlayerList(PlayerList::Which::Injured); });
    Forms::Register(FormName::Balance, [] { return new Bilan; });
}

bool LoadQtFrenchTexts()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QWidget* StartProgram(const QStringList& arguments)
{
    // The window class the desktop entry names (StartupWMClass).
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    // The desktop entry the window belongs to, for its icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvane.Zorvane"));
    // Windows are hidden rather than closed; the program ends through
    // "&Quitter" only.
    QApplication::setQuitOnLastWindowClosed(false);
    LoadQtFrenchTexts();
    RegisterAllForms();
    if (!arguments.isEmpty()) {
        // A name without a folder is the user's, from where he started the
        // program: resolved before the selection window makes the program's
        // folder the current one.
        const QString league = QFileInfo(arguments.first()).absoluteFilePath();
        auto* selection = Forms::Get<SelectionPort>(FormName::Selection);
        // A leagues' folder that cannot be used has been named and the
        // program is stopping: no league opens.
        if (!Forms::Loaded(FormName::Selection)->isEnabled())
            return Forms::Loaded(FormName::Selection);
        if (selection->OpenLeagueAt(league))
            return Forms::Loaded(FormName::Sheet);
        QWidget* form = Forms::Loaded(FormName::Selection);
        Forms::Show(form);
        return form;
    }
    QWidget* first = Forms::Touch(FormName::Splash);
    Forms::Show(first);
    return first;
}
