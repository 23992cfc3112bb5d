/*
 * Prices the unit of a detail window from the stored price and runs the offer dialog on it. The
 * data sheet is fed through a source that points at a snapshot local to the call, so the source
 * must be cleared before the snapshot goes.
 */
#include "fanunits/windows/FanOffer.h"

#include "fanunits/windows/DataSheet.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/FanProgram.h"
#include "framework/DM1.h"
#include "framework/controls/MessageDlg.h"
#include "framework/Money.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

namespace fanunits {

QString FanGrossPriceText(const QString& prix, const UserPrices& prices)
{
    // With a price of 100, coefficient 0.5, mark-up 1.2 and rate 1 the gross is 60.
    const double gross = num::StrToFloat(prix) * prices.coeff * prices.markup * prices.taux;
    return num::Fixed(gross, 8, prices.decimals);
}

void OpenFanOffer(TFrm_Detail& detail)
{
    const QString prix = platform::SettingsStore::User().ReadString(settingkeys::kLastOffre, "Prix", "0");
    QString gross;
    try {
        // Priced before the data sheet source is set, so a text that is no number ends here with
        // nothing to undo.
        gross = FanGrossPriceText(prix, UserPrices::Of(*DM1));
    } catch (const num::ConversionError& e) {
        controls::ShowMessage(&detail, QString::fromStdString(e.what()));
        return;
    }
    const DataSheetSnapshot sheet = detail.SheetSnapshot();
    SetDataSheetSource([&sheet] { return std::optional<DataSheetSnapshot>(sheet); });
    // The source points at this call's snapshot: it ends with the dialog.
    struct Reset {
        // Declared after the snapshot and so destroyed before it, also when the dialog throws.
        ~Reset() { SetDataSheetSource({}); }
    } reset;
    // The CRM archive records the unit (with its casing configuration) and
    // the dialog shows its shortest delivery time.
    const QString modele =
        FanProgram::For(sheet.program).configurations ? sheet.name + " / " + sheet.config : sheet.name;
    const QVector<QStringList> priceDetail{{sheet.codeid, modele, QString(), QString(), sheet.delaimin}};
    RunOfferDialog(&detail, gross, priceDetail, [&sheet](OfferDialogBase& d) {
        d.SetDataSheetChoices("txt0077", sheet.ec);
        if (auto* crm = dynamic_cast<TFrm_VMGsql*>(&d))
            crm->SetDelaiMinPrefix(sheet.name + " :");
    });
}

}  // namespace fanunits
