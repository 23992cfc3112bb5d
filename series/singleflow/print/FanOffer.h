// The offer road of the single-flow program: from the offer button of a
// detail window to the fan's documents. The offer dialog (or the CRM offer
// dialog) offers the data sheet, the sound level page, the drawing and all
// three, with the sound level only after a rating with a duty point; the
// pages print a snapshot of the detail window taken when the dialog opens.
#pragma once

#include "series/singleflow/print/FanPages.h"

class TFrm_Impressions;

namespace singleflow {

class TFrm_Detail;

// What the documents print of the fan a detail window shows: its candidate
// record, the flow unit, whether the rating had a duty point, and the sound
// grids and captions as the window shows them (AC: at the point its sound
// panel is set to). Nothing for a window whose fan is not listed.
std::optional<FanDocument> FanDocumentOf(const TFrm_Detail& window);

// The document of choice `nochoix` (FanDocumentKind) of `fan` on the
// form's channel: one landscape document, its pages in order.
void PrintFanDocuments(TFrm_Impressions& form, const FanDocument& fan, int nochoix, const QString& title,
                       PageNotes& notes);

// Connects the offer dialogs' printing to the fan documents; the program
// calls it once at start.
void InstallFanDocumentOutput();

// The offer button of a detail window: the dialog for its fan, shown
// modally; what the pages left out is told once the dialog closes.
void OpenFanDocuments(TFrm_Detail& window);

}  // namespace singleflow
