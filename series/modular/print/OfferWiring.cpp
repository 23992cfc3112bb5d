#include "series/modular/print/OfferWiring.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/RadioGroup.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/numbers/Numbers.h"
#include "printing/output/ImpressionsOutput.h"
#include "series/modular/MainWindow.h"
#include "series/modular/StartWindow.h"
#include "series/modular/print/ModularOffer.h"

#include <QLineEdit>

namespace modular {

namespace {

print::ModularUnit UnitOf(TFrm_Menu& menu)
{
    print::ModularUnit unit;
    unit.assembly = menu.State().assembly;
    unit.model = menu.State().ModeleChoisi;
    unit.flowM3h = menu.Edit1->text();
    unit.flowLS = menu.Edit1LS->text();
    unit.catalogue = menu.EditionInUse().catalogue;
    return unit;
}

// The modular documents: the offer, the technical data sheet, the order
// form and the plan; of the extra pages only the ecodesign sheet.
void PrepareDialog(OfferDialogBase& dialog)
{
    dialog.wwRadioGroup1->SetColumns(4);
    dialog.wwRadioGroup1->AddItem(WithoutHotKey(DM1->Txt("txt0027")));
    for (controls::CheckBox* box : {dialog.wwCheckBoxPEB, dialog.wwCheckBoxNS}) {
        box->SetChecked(false);
        box->setVisible(false);
    }
}

}  // namespace

void InstallModularOffer(TFrm_Menu& menu)
{
    InstallImpressionsOutput(print::ModularOfferDriver, print::ModularOfferCsv);
    print::SetUnitSource([&menu]() -> std::optional<print::ModularUnit> { return UnitOf(menu); });
    menu.Main().OnPrint = [&menu](TFrm_Main& window) {
        const print::ModularUnit unit = UnitOf(menu);
        const print::ModularOffer offer(*DM1, unit);
        const offer::PriceGrid grid = offer.UnitGrid();
        QVector<QStringList> detail;
        for (int r = 0; r < grid.RowCount(); ++r)
            detail.push_back(grid.Row(r));
        RunOfferDialog(&window, num::Fixed(unit.assembly.TotalOffre, 15, DM1->NbDecimales), detail, PrepareDialog);
    };
}

}  // namespace modular
