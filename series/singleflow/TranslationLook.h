// How the translation editor colours a cell of its target-language grid in
// the single-flow program: on the pages with a series column (languages,
// description, option list) as every program does it; the absorption page
// light grey in bold, the delivery and payment pages light grey in normal
// style, whether the cell holds a text or not.
#pragma once

#include "framework/dialogs/TranslationEditor.h"

namespace singleflow {

CellLook HamoraTargetCellLook(int page, bool used, const QString& text, const QString& search);

}  // namespace singleflow
