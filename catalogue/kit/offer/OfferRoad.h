// The catalogue programs' offer road: from the configuration window's offer
// button through the option picker to the offer dialogs (the framework's
// plain and CRM dialogs, with the documentation-language list bound to the
// program's documentation language), and after a PDF the copy of the
// model's documentation beside it ("_Datasheet.pdf"), opened for the user.
//
// The programs differ only in their offer driver, which each installs with
// InstallImpressionsOutput, and in the program key of the documentation
// table, which is the series column of their profile.
#pragma once

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/Guard.h"
#include "framework/offer/PriceGrid.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class OfferDialogBase;
class TDM1;

namespace catalogue {

// The documentation file of `model` for program key `pgm` in language
// `langueId`, from table Documentation: a row of the model before a row for
// every model, a row of the language before one for every language (0).
// Empty when there is none or the name is not a plain file name.
QString DocumentationFile(const TDM1& dm, const QString& pgm, const QString& model, int langueId);
// Where the documentation files lie: the folder Cata of the program.
QString DocumentationFolder(const TDM1& dm);

// Copies `SourceFile` over `DestFile` and gives the copy the time `now` as
// its last-write time. The reason for the user when a step fails (a copy
// that succeeded stays when only the time fails), else none.
std::optional<QString> CopyDocumentation(const QString& SourceFile, const QString& DestFile, const QDateTime& now);
// CopyDocumentation at the current time, then opens the copy in the PDF
// viewer. A failure is shown to the user on `owner`; false then.
bool CopyAndOpenPDF(QWidget* owner, const QString& SourceFile, const QString& DestFile);

// The offer dialogs' energy-performance box.
enum class EnergyPerformanceBox {
    // The framework's: shown in the languages of the certificate countries.
    Framework,
    // Shown in the languages of the energy sheet (EnergySheetLanguage),
    // ticked from the series switch unless the installation's icon is
    // BRANTEL.ICO or DUSANO.ICO; hidden and unticked in the others.
    SheetLanguages,
    // Hidden and unticked: the program's offers carry no such page.
    None,
};
// How a program's offer dialogs start.
struct OfferDialogOptions {
    OfferDialogOptions(bool everyLanguage = false) : certificateInEveryLanguage(everyLanguage) {}
    // The certificate box in every language (WindowFeatures).
    bool certificateInEveryLanguage = false;
    EnergyPerformanceBox energyPerformance = EnergyPerformanceBox::Framework;
    // The printer button of both dialogs: shown in a program whose offers
    // also go to a printer, hidden in those made as PDF files only.
    bool printer = false;
    // Why the window's choices cannot be offered, in the user's language
    // (empty when they can): the offer button then tells it and stops
    // before the option picker and the dialogs.
    std::function<QString(const Choices&)> refusal;
};

// What the road needs of the open configuration.
struct OfferRoadSource {
    QWidget* owner = nullptr;
    const offer::PriceGrid* unitGrid = nullptr;
    OfferDialogOptions dialog;
};

// The offer gross total: the unit total (the grid's total) plus the totals
// of the base-unit accessories (list 4), summed in single precision; a
// total that is no number counts 0.
double OfferGrossTotal(const TDM1& dm, const offer::PriceGrid& unitGrid);

// Binds an offer dialog to the catalogue road: the documentation-language
// list on `documentationLanguage`, no ecodesign or sound-pressure options
// (the catalogue offers print neither), the printer button only where
// `options` ask for it, and, for the plain dialog, the
// documentation copy after its PDF for `model` with program key `pgm`;
// the certificate and energy-performance boxes as `options` say.
void PrepareOfferDialog(OfferDialogBase& dialog, int& documentationLanguage, const QString& pgm,
                        const QString& model, const OfferDialogOptions& options = {});

// After the plain dialog's PDF, the copy of the documentation of `model`
// (program key `pgm`, the user's language) beside it as "_Datasheet.pdf",
// opened for the user; nothing when the data set names no existing file.
void AttachDocumentationCopy(OfferDialogBase& dialog, const QString& pgm, const QString& model);

// Shows the offer dialog for the configuration (the CRM dialog when the
// user's setting links the program to the customer database) with the gross
// total in its gross-price field, and writes what the user asks for.
void OpenOfferDialog(const OfferRoadSource& source, CatalogueState& state, const QString& pgm);

// The offer button of a configuration window: the quality-control code is
// computed and held, the accessories priced, the option picker shown when
// the options were not picked yet (the window's options button does that),
// then the offer dialog.
// A failure on the way is shown on the window.
// The program's dialog `options` join the window's features.
template <class Window>
void OfferButtonClick(Window& window, CatalogueState& state, const QString& pgm, OfferDialogOptions options = {})
{
    controls::Guard(&window, [&] {
        if (options.refusal) {
            if (const QString reason = options.refusal(window.Model().choices); !reason.isEmpty()) {
                controls::ShowMessage(&window, reason);
                return;
            }
        }
        state.qcCode = window.GetBarCode();
        window.CalculAccessoires();
        if (!state.OptionsPicked())
            window.BitBtnWithColor2Click();
        options.certificateInEveryLanguage =
            options.certificateInEveryLanguage || window.Features().certificateInEveryLanguage;
        OpenOfferDialog({&window, &window.Model().unitGrid, options}, state, pgm);
    });
}

}  // namespace catalogue
