#include "app/register_forms.h"

#include "reports/feuille4.h"
#include "setup/code.h"
#include "setup/feuille1.h"
#include "setup/feuille2.h"
#include "setup/nouveauchamp.h"
#include "setup/parametr.h"
#include "sheet/feuille3.h"
#include "store/forms.h"

void RegisterAllForms()
{
    Forms::Register(QStringLiteral("code"), [] { return new Code; });
    Forms::Register(QStringLiteral("feuille1"), [] { return new Feuille1; });
    Forms::Register(QStringLiteral("feuille2"), [] { return new Feuille2; });
    Forms::Register(QStringLiteral("nouveauChamp"), [] { return new NouveauChamp; });
    Forms::Register(QStringLiteral("parametr"), [] { return new Parametr; });
    Forms::Register(QStringLiteral("feuille3"), [] { return new Feuille3; });
    Forms::Register(QStringLiteral("Feuille4"), [] { return new Feuille4; });
}
