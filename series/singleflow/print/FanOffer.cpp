/*
 * Takes the fan of a detail window to its printed pages or its CSV file. OpenFanDocuments makes a
 * snapshot of the fan, puts a pointer to it in one static slot and runs the offer dialog. The
 * output callbacks, which must have been installed before, read the fan from that slot and refuse
 * one whose article has a fault. Warnings from the pages gather in the same slot and are shown
 * after the dialog. The slot holds a single fan, so this relies on one such dialog being open at a
 * time.
 */
#include "series/singleflow/print/FanOffer.h"

#include "fanunits/FanOfferCheck.h"
#include "framework/DM1.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "printing/Impressions.h"
#include "printing/output/ImpressionsOutput.h"
#include "series/singleflow/DetailRows.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/FanSound.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/print/FanArchive.h"

#include <QRadioButton>

namespace singleflow {

namespace {

// The fan of the dialog that is open, and what its pages noted.
struct OpenDocument {
    // Not owned: it points to a local of OpenFanDocuments and is null when no fan is open.
    const FanDocument* fan = nullptr;
    PageNotes notes;
};
// A single slot for the program, because the callbacks installed at start have no parameter that
// could carry the fan.
OpenDocument& Current()
{
    static OpenDocument current;
    return current;
}

}  // namespace

std::optional<FanDocument> FanDocumentOf(const TFrm_Detail& w)
{
    SelectionState& state = State();
    const fanunits::TextOf txt = [](const QString& key) { return DM1->Txt(key); };
    const float z = SoundTestRoom(DM1->Profile().Section("SoundTestRoom")).z;
    // An AC fan's sound is that of the point its sound panel shows.
    const bool atA = w.IsAc() && w.RadioButton2 && w.RadioButton2->isChecked();
    FanDocument doc;
    doc.noDutyPoint = state.NoDutyPoint;
    doc.ls = DM1->DebitLS;
    DetailContent content;
    std::optional<FanSound> sound;
    if (w.IsAc()) {
        const fanunits::VAZ_fans* r = fanunits::FindCandidate(state.AC_fans, w.Tnumb, w.codeid);
        if (!r)
            return std::nullopt;
        // Copied, so the snapshot does not depend on the candidate list after this call.
        doc.ac = *r;
        content = AcDetail(*r, w.FacteurDebit, txt);
        if (!doc.noDutyPoint)
            sound = FanSoundOf(*r, atA, z, DM1->SharedDb());
    } else {
        const fanunits::TECM_fans* r = fanunits::FindCandidate(state.ECM_fans, w.Tnumb, w.codeid);
        if (!r)
            return std::nullopt;
        doc.ec = *r;
        content = EcDetail(*r, w.FacteurDebit, txt);
        if (!doc.noDutyPoint)
            sound = FanSoundOf(*r, z, DM1->SharedDb());
    }
    SoundSheet& s = doc.sound;
    for (std::size_t g = 0; g < 4; ++g) {
        // The keys alternate between title and total: grid 2 takes keys 4 and 5.
        s.titles[g] = txt(kSoundCaptionKeys[2 * g]);
        s.totals[g] = txt(kSoundCaptionKeys[2 * g + 1]);
        // Nine blank cells and a bare total caption remain when there is no sound, so the sheet
        // still has four complete grids.
        s.grids[g] = QStringList(9, QString());
    }
    if (sound) {
        // The order Lw, LwA, Lp, LpA must be the same here, in the totals, in the caption keys and
        // in the index given to SpectrumCells.
        const std::array<const fanunits::Bands*, 4> spectra = {&sound->Lw, &sound->LwA, &sound->Lp, &sound->LpA};
        const std::array<float, 4> totals = {sound->LwTotal, sound->LwATotal, sound->LpTotal, sound->LpATotal};
        for (std::size_t g = 0; g < 4; ++g) {
            s.grids[g] = fanunits::SpectrumCells(*spectra[g], static_cast<int>(g));
            s.totals[g] = fanunits::TotalCaption(s.totals[g], totals[g]);
        }
    }
    // These texts come from the detail content built above and not from the record, so the page
    // reads like the window. AC and EC content keep the code under different labels.
    s.designation = LabelTextOf(content, "Label19");
    s.code = LabelTextOf(content, w.IsAc() ? "Label20" : "Label44");
    s.flow = LabelTextOf(content, atA ? "Label33" : "Label11");
    s.pressure = LabelTextOf(content, atA ? "Label45" : "Label12");
    return doc;
}

void PrintFanDocuments(TFrm_Impressions& form, const FanDocument& fan, int nochoix, const QString& title,
                       PageNotes& notes)
{
    // An index out of range is pulled to the nearer end: -1 is taken as 0 and 7 as 3.
    const auto kind = static_cast<FanDocumentKind>(std::clamp(nochoix, 0, 3));
    form.Properties.title = title;
    const printing::OfferContext offer{form.DM()};
    form.PrintDocument([&] {
        printing::PrintCanvas& c = form.Canvas();
        // Set before the document begins, so that its first page is already landscape when the
        // page grid is computed from the page's width and height.
        c.SetOrientation(printing::Orientation::Landscape);
        c.BeginDoc();
        PrintFanDocument(c, offer, fan, kind, notes);
        c.EndDoc();
    });
}

namespace {

// The fan of the open dialog, refused when its article is damaged in the
// fan table: no document and no file then.
const FanDocument* CheckedFan(const TDM1& dm)
{
    const FanDocument* fan = Current().fan;
    if (!fan)
        return nullptr;
    const fanunits::FanKind kind = fan->ac ? fanunits::FanKind::AC : fanunits::FanKind::EC;
    // An empty text means no fault. Throwing here stops both printing and export before they
    // produce anything.
    if (const QString fault = fanunits::FanArticleFault(dm, kind, fan->Code()); !fault.isEmpty())
        throw printing::PrintError(fault);
    return fan;
}

}  // namespace

void InstallFanDocumentOutput()
{
    InstallImpressionsOutput(
        [](TFrm_Impressions& form, const QString& choix, int nochoix, bool, bool, bool, bool) {
            const FanDocument* fan = CheckedFan(form.DM());
            if (!fan)
                throw DocumentError(NoPrintingMessage());
            // The notes are passed from the slot itself, which is where OpenFanDocuments looks for
            // warnings afterwards.
            PrintFanDocuments(form, *fan, nochoix, choix, Current().notes);
        },
        [](TFrm_Impressions& form, const QString& FileNamePath) {
            // Without an open fan the export ends quietly, whereas printing raises an error.
            if (const FanDocument* fan = CheckedFan(form.DM()))
                ExportFanCSV(FileNamePath, *fan, QDateTime::currentDateTime());
        });
}

void OpenFanDocuments(TFrm_Detail& window)
{
    const std::optional<FanDocument> fan = FanDocumentOf(window);
    if (!fan)
        return;
    OpenDocument& open = Current();
    // The address holds through the dialog because the snapshot is a local of this call.
    open.fan = &*fan;
    // Drops the warnings left by an earlier dialog.
    open.notes = {};
    // The pointer is this call's snapshot: it ends with the dialog.
    struct Reset {
        // Declared after the snapshot and so destroyed before it, on return as well as on an
        // exception; the slot is never left pointing to a dead fan.
        ~Reset() { Current().fan = nullptr; }
    } reset;
    RunOfferDialog(&window, QString(), {}, [&fan](OfferDialogBase& d) {
        // Without duty point no sound page, without drawing no drawing page.
        QList<int> disabled;
        if (fan->noDutyPoint)
            disabled << static_cast<int>(FanDocumentKind::Sound);
        if (FanDrawingFile(*DM1, *fan).isEmpty())
            disabled << static_cast<int>(FanDocumentKind::Drawing);
        // The captions must stand in the order of FanDocumentKind, because the disabled indexes
        // are values of that enum.
        d.SetFanDocumentChoices({"txt0078", "txt0451", "txt0027", "txt0043"}, disabled);
        PrepareFanArchive(d, fan->sound.designation);
    });
    // The notes are still there, since Reset clears only the pointer.
    if (!open.notes.warnings.isEmpty())
        controls::ShowMessage(&window, open.notes.warnings.join("\n"));
}

}  // namespace singleflow
