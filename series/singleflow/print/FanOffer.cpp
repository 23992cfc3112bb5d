#include "singleflow/print/FanOffer.h"

#include "framework/DM1.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "printing/Impressions.h"
#include "printing/output/ImpressionsOutput.h"
#include "singleflow/DetailWindows.h"
#include "singleflow/SelectionState.h"

#include <QLabel>
#include <QRadioButton>

namespace singleflow {

namespace {

// The fan of the dialog that is open, and what its pages noted.
struct OpenDocument {
    const FanDocument* fan = nullptr;
    PageNotes notes;
};
OpenDocument& Current()
{
    static OpenDocument current;
    return current;
}

QString LabelText(const TFrm_Detail& w, const QString& name)
{
    const QLabel* label = w.Label(name);
    return label ? label->text() : QString();
}

}  // namespace

std::optional<FanDocument> FanDocumentOf(const TFrm_Detail& w)
{
    SelectionState& state = State();
    FanDocument doc;
    if (w.IsAc()) {
        const fanunits::VAZ_fans* r = fanunits::FindCandidate(state.AC_fans, w.Tnumb, w.codeid);
        if (!r)
            return std::nullopt;
        doc.ac = *r;
    } else {
        const fanunits::TECM_fans* r = fanunits::FindCandidate(state.ECM_fans, w.Tnumb, w.codeid);
        if (!r)
            return std::nullopt;
        doc.ec = *r;
    }
    doc.noDutyPoint = state.NoDutyPoint;
    doc.ls = DM1->DebitLS;
    SoundSheet& s = doc.sound;
    for (std::size_t g = 0; g < 4; ++g) {
        const controls::StringGrid* grid = w.Grids[g + 1];
        for (int col = 0; col < 9; ++col)
            s.grids[g] << grid->Cells(col, 0);
        s.titles[g] = w.SoundCaptions[2 * g]->text();
        s.totals[g] = w.SoundCaptions[2 * g + 1]->text();
    }
    s.designation = LabelText(w, "Label19");
    s.code = LabelText(w, w.IsAc() ? "Label20" : "Label44");
    // An AC fan's sound is that of the point its sound panel shows.
    const bool atC = !w.IsAc() || (w.RadioButton1 && w.RadioButton1->isChecked());
    s.flow = LabelText(w, atC ? "Label11" : "Label33");
    s.pressure = LabelText(w, atC ? "Label12" : "Label45");
    return doc;
}

void PrintFanDocuments(TFrm_Impressions& form, const FanDocument& fan, int nochoix, const QString& title,
                       PageNotes& notes)
{
    const auto kind = static_cast<FanDocumentKind>(std::clamp(nochoix, 0, 3));
    form.Properties.title = title;
    const printing::OfferContext offer{form.DM()};
    form.PrintDocument([&] {
        printing::PrintCanvas& c = form.Canvas();
        c.SetOrientation(printing::Orientation::Landscape);
        c.BeginDoc();
        PrintFanDocument(c, offer, fan, kind, notes);
        c.EndDoc();
    });
}

void InstallFanDocumentOutput()
{
    InstallImpressionsOutput(
        [](TFrm_Impressions& form, const QString& choix, int nochoix, bool, bool, bool, bool) {
            OpenDocument& open = Current();
            if (!open.fan)
                throw DocumentError(NoPrintingMessage());
            PrintFanDocuments(form, *open.fan, nochoix, choix, open.notes);
        },
        [](TFrm_Impressions&, const QString& FileNamePath) {
            if (const FanDocument* fan = Current().fan)
                ExportFanCSV(FileNamePath, *fan, QDateTime::currentDateTime());
        });
}

void OpenFanDocuments(TFrm_Detail& window)
{
    const std::optional<FanDocument> fan = FanDocumentOf(window);
    if (!fan)
        return;
    OpenDocument& open = Current();
    open.fan = &*fan;
    open.notes = {};
    // The pointer is this call's snapshot: it ends with the dialog.
    struct Reset {
        ~Reset() { Current().fan = nullptr; }
    } reset;
    RunOfferDialog(&window, QString(), {}, [&fan](OfferDialogBase& d) {
        d.SetFanDocumentChoices({"txt0078", "txt0451", "txt0027", "txt0043"}, fan->noDutyPoint ? 1 : -1);
    });
    if (!open.notes.warnings.isEmpty())
        controls::ShowMessage(&window, open.notes.warnings.join("\n"));
}

}  // namespace singleflow
