#include "series/singleflow/TranslationLook.h"

namespace singleflow {

CellLook HamoraTargetCellLook(int page, bool used, const QString& text, const QString& search)
{
    CellLook look = TargetCellLook(page, used, text, search);
    if (page <= TFrm_language::PageListeOptions)
        return look;
    // Pages without series column: one look for every cell; the search
    // colour stays.
    look.background = QColor(240, 240, 240);
    look.bold = page == TFrm_language::PageAbsorption;
    look.text = TargetCellLook(TFrm_language::PageLanguages, false, text, search).text;
    return look;
}

}  // namespace singleflow
