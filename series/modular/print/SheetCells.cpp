/*
 * Turns a table of cells into one framed sheet of the technical part: each cell is placed relative
 * to the sheet's top, and the form's two line cursors are left below the frame, where the next
 * block starts.
 */
#include "series/modular/print/SheetCells.h"

#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "printing/blocks/SharedOfferBlocks.h"

namespace modular::print {

using namespace printing;

Cell Caption(TDM1& dm, const char* key, double x, int dy)
{
    return Cell{Cell::Left, x, dy, LabelOf(dm, key)};
}

void DrawSheet(TFrm_Impressions& form, int start, int height, int advance, const QString& title, const Cells& cells)
{
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = start;
    form.SetBlockFont();
    c.Rectangle(30, start, 450, start + height);
    form.SetBlockFont(true);
    c.TextOut(35, start + 3, title);
    form.SetBlockFont();
    for (const Cell& cell : cells) {
        switch (cell.kind) {
        case Cell::Left:
            if (cell.end > cell.x)
                c.FittedText(cell.x, start + cell.dy, cell.end, cell.text);
            else
                c.TextOut(cell.x, start + cell.dy, cell.text);
            break;
        case Cell::Right:
            RightText(c, cell.x, start + cell.dy, cell.text);
            break;
        case Cell::RightUnderlined:
            c.Font.underline = true;
            RightText(c, cell.x, start + cell.dy, cell.text);
            c.Font.underline = false;
            break;
        }
    }
    // Both cursors move together. With height 76 and advance 78, a sheet started at 100 has its
    // frame end at 176 and the next block start at 178.
    form.LigneSuivante = form.LigneBloc = start + advance;
}

}  // namespace modular::print
