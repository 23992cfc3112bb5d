#include "series/modular/print/OfferWiring.h"

#include "catalogue/kit/offer/OfferRoad.h"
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

// The program key of the catalogue edition's documentation files.
const QString kDocumentationProgram = "OrvexKelto";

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

}  // namespace

// The modular documents: the offer (titled "txt0077"), the technical data
// sheet, the order form and the plan, under the series' caption; none of
// the extra pages (the ecodesign box stays hidden and unticked). The CRM
// dialog archives the unit with its details and flow; the catalogue
// edition's plain dialog copies the model's documentation beside its PDF.
void PrepareModularOfferDialog(OfferDialogBase& dialog, const print::ModularUnit& unit)
{
    dialog.wwRadioGroup1->SetColumns(4);
    dialog.wwRadioGroup1->AddItem(WithoutHotKey(DM1->Txt("txt0027")));
    dialog.SetDataSheetChoices("txt0077", false);
    dialog.SetDocumentChoices(true, false);
    dialog.HideOptions(true, true);
    if (auto* crm = qobject_cast<TFrm_VMGsql*>(&dialog))
        crm->SetArchivedModele(print::ArchiveModele(unit));
    if (unit.catalogue)
        catalogue::AttachDocumentationCopy(dialog, kDocumentationProgram, unit.model);
}

void InstallModularOffer(TFrm_Menu& menu)
{
    InstallImpressionsOutput(print::ModularOfferDriver, print::ModularOfferCsv);
    print::SetUnitSource([&menu]() -> std::optional<print::ModularUnit> { return UnitOf(menu); });
    menu.SetOnPrint([&menu](TFrm_Main& window) {
        const print::ModularUnit unit = UnitOf(menu);
        const print::ModularOffer offer(*DM1, unit);
        const offer::PriceGrid grid = offer.UnitGrid();
        QVector<QStringList> detail;
        for (int r = 0; r < grid.RowCount(); ++r)
            detail.push_back(grid.Row(r));
        RunOfferDialog(&window, num::Fixed(unit.assembly.TotalOffre, 15, DM1->NbDecimales), detail,
                       [&unit](OfferDialogBase& dialog) { PrepareModularOfferDialog(dialog, unit); });
    });
}

}  // namespace modular
