// The exchanger calculation of the data module: the model's row of HR, the
// atmospheric pressure setting and the six air conditions go to the
// exchanger library, whose result the windows and the printing read.
#include "framework/exchanger/Exchanger.h"

#include "framework/DM1.h"
#include "framework/LibraryOnDemand.h"

#include "JKV_VMG.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The compact units are rated by the library's K variant.
bool RatedByKVariant(const QString& modelKey)
{
    static const QStringList keys = {"300T R", "400T R", "300T L", "400T L"};
    return keys.contains(modelKey);
}

}  // namespace

namespace exchanger {

void CalculJKV(TDM1& dm, const QString& DebitExt, const QString& TExt, const QString& HRExt,
               const QString& DebitInt, const QString& TInt, const QString& HRInt)
{
    TJKV_INPUT& JKVInput = dm.JKVInput;
    TJKV_OUTPUT& JKVOutput = dm.JKVOutput;
    // Whatever happens below, the previous result is no longer the current
    // one: a calculation that is not made leaves "no result", never a stale
    // result that would be shown and printed as current.
    JKVOutput = TJKV_OUTPUT{};
    JKVOutput[0] = TJKV_OUTPUT::NoResult;

    // An empty (or damaged) pressure setting means the standard atmosphere.
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString patm = store.ReadString(dm.Profile().Section("InitialValues"), "Patm", "1013");
    JKVInput = TJKV_INPUT{};
    JKVInput[0] = num::StrToFloatDef(patm, 1013.0);
    const QString* conditions[] = {&DebitExt, &TExt, &HRExt, &DebitInt, &TInt, &HRInt};
    for (int i = 0; i < 6; ++i)
        JKVInput[i + 1] = num::StrToFloat(*conditions[i]);

    QSqlQuery* row = dm.SeriesStatement("SELECT JKV, DEBITMAX, DEBITMIN, LARGEUR FROM HR WHERE MODELE = ?");
    if (!row)
        return;
    row->bindValue(0, dm.ModeleCourant);
    if (!row->exec() || !row->next())
        return;  // a model the table does not know has no exchanger
    const QString jkvType = row->value(0).toString(), width = row->value(3).toString();
    const double debitMax = num::StrToFloat(row->value(1).toString());
    const double debitMin = num::StrToFloat(row->value(2).toString());
    row->finish();
    const double q1 = JKVInput[1], q4 = JKVInput[4];
    if (!(debitMax >= q1 && debitMax >= q4 && debitMin <= q1 && debitMin <= q4))
        return;
    JKVInput[7] = num::StrToFloat(jkvType);
    JKVInput[8] = num::StrToFloat(width);

    int32_t options = 0, reserved = 0, status = 0, reason = 0;
    const char* entry = RatedByKVariant(dm.ModeleCourant) ? "JKV_K_CALCULATION" : "JKV_CALCULATION";
    const auto calculation = ondemand::Function<decltype(JKV_CALCULATION)>(QStringLiteral(VELMORA_JKV_LIBRARY), entry);
    calculation(&options, &reserved, JKVInput.e.data(), &status, &reason, JKVOutput.e.data());
}

}  // namespace exchanger
