#include "app/register_forms.h"

#include "setup/code.h"
#include "setup/feuille1.h"
#include "sheet/feuille3.h"
#include "store/forms.h"

void RegisterAllForms()
{
    Forms::Register(QStringLiteral("code"), [] { return new Code; });
    Forms::Register(QStringLiteral("feuille1"), [] { return new Feuille1; });
    Forms::Register(QStringLiteral("feuille3"), [] { return new Feuille3; });
}
