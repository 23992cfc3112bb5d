// The configuration window's menus and command buttons, the offer road, and
// the routines that price the configuration and compute its pressure drops.
#include "series/plafo/MainWindow.h"

#include "series/plafo/Drawings.h"
#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/config/Accessories.h"
#include "series/plafo/config/ModelKeys.h"
#include "series/plafo/config/QualityCode.h"

#include "framework/controls/Controls.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/unitwindows/ConfigParts.h"

#include <QLineEdit>
#include <QSqlQuery>

namespace plafo {

namespace {

using settingkeys::kUser;

}  // namespace

// ---- Menus ----------------------------------------------------------------------------

void TFrm_Main::FlowUnitChanged()
{
    // The quality-control code carries the flow unit.
    model_.codeQC = dm_.CodeQC = GetBarCode();
}

// Clearing OptionsChosen makes the next offer open the option picker again, since accessories
// picked under the old prices no longer count as chosen.
void TFrm_Main::Reprice()
{
    dm_.OptionsChosen = false;
    Prix();
    PrixBA();
}

// ---- Command buttons --------------------------------------------------------------------

void TFrm_Main::BitBtnWithColor2Click()
{
    // The accessories are worked out before the picker opens and once more in RunOptionPicker
    // after it closes.
    CalculAccessoires();
    RunOptionPicker();
}

void TFrm_Main::RunOptionPicker()
{
    {
        // The inner block destroys the picker before the accessories are recomputed below.
        TFrm_Options picker(dm_, {config::SizeCode(model_.modele), config::PreselectedOptions()}, this);
        picker.ShowModal();
    }
    // The result of ShowModal is not looked at, so however the picker is closed the options count
    // as chosen until Reprice, a heating change or another reset clears the flag.
    dm_.OptionsChosen = true;
    CalculAccessoires();
}

void TFrm_Main::BitBtnWithColor3Click()
{
    dm_.RememberChoices = true;
    InitNV();
    SetModalResult(controls::mrOk);
}

void TFrm_Main::BitBtnWithColor4Click()
{
    // The viewer shows the drawing of the unit's article.
    const auto& hook = InstalledConfigurationHooks().drawingViewer;
    if (!hook)
        return;
    // The article is read from the first cell of the unit's grid as displayed, so this depends on
    // Prix having filled the grid and on the code staying in that cell.
    const int article = num::StrToInt(StringGridDetail->Cells(0, 0));
    if (DrawingInstalled(dm_, this, article))
        hook(*this, article);
}

// ---- The offer road ---------------------------------------------------------------------

void RunSideFanWindow(TDM1& dm, int side, const QString& flow, double pdc, QWidget* window)
{
    const auto& hook = InstalledConfigurationHooks().fanWindow;
    // Returning before hide() keeps the window on screen when there is nothing to open.
    if (!hook)
        return;
    window->hide();
    try {
        hook(dm, side, flow, static_cast<float>(pdc), window);
    } catch (...) {
        // Without this branch an exception from the hook would leave the user with a hidden
        // window. The exception itself goes on to the caller.
        window->show();
        throw;
    }
    window->show();
}

void TFrm_Main::RunFanWindow(int side)
{
    // The hook is tested here as well as in RunSideFanWindow, so that without one no pressure drop
    // is computed and no message appears.
    if (!InstalledConfigurationHooks().fanWindow)
        return;
    // The pressure drop and the flow text must belong to the same side: 3 takes the exhaust path
    // with Edit4, 6 the supply path with Edit1.
    const double pdc = side == 3 ? CalculPDCAirVicie(false) : CalculPDCAirNeuf(false);
    ReportPathIssues();
    RunSideFanWindow(dm_, side, side == 3 ? menu_.Edit4->text() : menu_.Edit1->text(), pdc, this);
}

// Runs the offer road in a fixed order: prices known, code refreshed, missing fans, accessories
// and options, then the total. Each step uses what the ones before it left in the data module or
// the model.
void TFrm_Main::BitBtnWithColor1Click()
{
    // An offer with an unknown price is not made (the data error was reported
    // when the grid was filled).
    if (!config::OfferPricesKnown(model_, !dm_.Batterie.NVapplication.isEmpty())) {
        controls::ShowMessage(this, dm_.Txt("txt1355"));
        return;
    }
    model_.codeQC = dm_.CodeQC = GetBarCode();
    // Issues left by earlier calculations are dropped, so the fan steps below report only what
    // they meet themselves.
    pendingIssues_.clear();
    if (!Main().FanPulsionChoisi)
        RunFanWindow(6);
    if (!Main().FanExtractionChoisi)
        RunFanWindow(3);
    CalculAccessoires();
    if (!dm_.OptionsChosen)
        RunOptionPicker();

    // The total must follow the accessory calculation and the picker, because both can change the
    // accessory lists. Accessoires1 only supplies the number of entries.
    const double total = config::OfferTotal(model_.unitGrid.total, dm_.Accessoires4,
                                            static_cast<int>(dm_.Accessoires1.size()));
    const platform::SettingsStore store = platform::SettingsStore::User();
    // The model and the data module receive the total even when no offer dialog is installed.
    model_.offerTotal = total;
    model_.offerTotalText = unitwindows::OfferTotalText(total);
    dm_.TotalOffre = total;
    OfferRequest request;
    request.grossPrice = model_.offerTotalText;
    // Only the value 1 selects the CRM dialog; a missing setting reads as 0 and gives the ordinary
    // one.
    request.crm = store.ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0) == 1;
    if (const auto& hook = InstalledConfigurationHooks().offerDialog)
        hook(*this, request);
}

void ReportCalcIssues(TDM1& dm, QWidget* owner, CalcIssues& pending)
{
    // Duplicates are dropped in the order of first appearance: A, B, A is told as A, B. They are
    // common, because one user action often computes the same path more than once.
    CalcIssues unique;
    for (const CalcIssue& issue : pending)
        if (!unique.contains(issue))
            unique << issue;
    pending.clear();
    if (!unique.isEmpty())
        controls::ShowMessage(owner, IssueMessage(unique, [&dm](const QString& key) { return dm.Txt(key); }));
}

void TFrm_Main::ReportPathIssues() { ReportCalcIssues(dm_, this, pendingIssues_); }

void TFrm_Main::ReportPriceErrors(const QVector<offer::PriceDataError>& errors)
{
    // Prix and PrixBA both report through here and share reportedPriceErrors_, the memory of what
    // the user has already been told.
    unitwindows::ReportPriceErrors(dm_, this, errors, reportedPriceErrors_);
}

// ---- Prices, code and accessories -----------------------------------------------------------

void TFrm_Main::Prix()
{
    // The passive-house package comes with electric pre-heating.
    if (config::IsTModel(model_.modele) && model_.choices.passiveHouse && model_.choices.preHeating != 1)
        wwRadioGroup1->SetItemIndex(1);
    // The choices are read for pricing only from here on, so a pre-heating switched on just above
    // is already in the price.
    QVector<offer::PriceDataError> errors;
    const config::UnitPrice price = config::Prix(config::LoadPriceRows(dm_.SeriesDb(), model_.modele, &errors),
                                                 config::UnitChoicesOf(model_.modele, model_.choices),
                                                 UserPrices::Of(dm_));
    model_.unitGrid = price.grid;
    model_.poids = price.poids;
    ShowGrid(StringGridDetail, model_.unitGrid);
    // The code contains the first article of the unit grid, so it must be built after the new grid
    // is in the model.
    model_.codeQC = dm_.CodeQC = GetBarCode();
    ReportPriceErrors(errors);
}

void TFrm_Main::PrixBA()
{
    config::ModuleTexts texts;
    texts.forModule = dm_.Txt("txt0803");
    texts.applicationCaption = wwRadioGroupBAC->ItemCaption(model_.choices.application);
    texts.valveKit = dm_.Txt("txt0802");
    QVector<offer::PriceDataError> errors;
    // The module is priced from the same model's price rows as the unit, loaded afresh, but with
    // its own choices and into its own grid. The unit's total stays untouched.
    model_.moduleGrid = config::PrixBA(config::LoadPriceRows(dm_.SeriesDb(), model_.modele, &errors),
                                       config::ModuleChoicesOf(model_.modele, model_.choices), UserPrices::Of(dm_),
                                       texts);
    ShowGrid(StringGridBA, model_.moduleGrid);
    ReportPriceErrors(errors);
}

QString TFrm_Main::GetBarCode()
{
    config::QcInput in;
    // The code is enabled unless the user's setting holds something other than 1, because a
    // missing setting reads as 1.
    in.enabled = platform::SettingsStore::User().ReadInteger(kUser, "BarCodeQC", 1) == 1;
    in.unitArticle = model_.unitGrid.FirstCode();
    in.key = model_.modele;
    in.mounting = model_.choices.mounting;
    in.fanControl = model_.choices.fanControl;
    in.language = dm_.LangueId;
    in.flowLs = dm_.DebitLS;
    return config::BarCode(in);
}

// The leading :: is needed: without it the name would find this member, which takes no argument.
void TFrm_Main::CalculAccessoires() { ::CalculAccessoires(dm_); }

// ---- Pressure drops -------------------------------------------------------------------------

void TFrm_Main::PrepareComponents()
{
    // The components are refilled before each path calculation, so a changed key, heating choice
    // or inlet edit takes effect without any further call.
    comp_.modele = model_.modele;
    comp_.inlet = {menu_.Edit1->text(), menu_.Edit2->text(), menu_.Edit3->text(),
                   menu_.Edit4->text(), menu_.Edit5->text(), menu_.Edit6->text()};
    comp_.preElectric = model_.choices.preHeating == 1;
    comp_.postElectric = model_.choices.postHeating == 1;
    // The model keeps the inlet texts of the latest calculation for readers that must not touch
    // the widgets.
    model_.inlet = comp_.inlet;
}

double TFrm_Main::CalculPDCAirNeuf(bool PourLOT6)
{
    PrepareComponents();
    const PathResult result = comp_.CalculPDCAirNeuf(PourLOT6);
    // Issues are only collected here. The caller decides when to clear them and when to report
    // them.
    pendingIssues_ += result.issues;
    return result.pdc;
}

double TFrm_Main::CalculPDCAirVicie(bool PourLOT6)
{
    PrepareComponents();
    const PathResult result = comp_.CalculPDCAirVicie(PourLOT6);
    pendingIssues_ += result.issues;
    return result.pdc;
}

void TFrm_Main::InitAll()
{
    // A heating change resets the components and drops both fan choices, since the fans were
    // picked for the old pressure drops.
    comp_.InitAll(dm_.FanPulsion, dm_.FanExtraction);
    Main().ClearFanChoices();
}

// The member hides the free function of the same name, hence the qualification.
void TFrm_Main::InitNV() { plafo::InitNV(dm_.Batterie); }

}  // namespace plafo
