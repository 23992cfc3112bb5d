/*
 * Builds a fixed-size window of two nine-column grids with a caption between them, and writes no
 * cell itself.
 */
#include "fanunits/windows/Verif.h"

#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"

#include <QLabel>

namespace fanunits {

TFrm_Verif::TFrm_Verif(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Verif");
    setWindowTitle(QString::fromUtf8("Vérification"));
    // Each column counts 46 pixels, its 45 plus one, and each row 21, with 4 more for the edges:
    // nine rows take 193, so the grid at 8 ends at 201, above the label at 210.
    const auto grid = [this](const char* name, int top, int rows) {
        auto* g = controls::Make<controls::StringGrid>(this, name, QRect(8, top, 9 * 46 + 4, rows * 21 + 4));
        g->SetColCount(9);
        g->SetRowCount(rows);
        g->SetDefaultColWidth(45);
        g->SetDefaultRowHeight(20);
        return g;
    };
    StringGrid1 = grid("StringGrid1", 8, 9);
    Label1 = controls::MakeLabel(this, "Label1", QRect(8, 210, 420, 16),
                                 QString::fromUtf8("Spectre de puissance sonore pondérée A (caisson gainé)"));
    StringGrid2 = grid("StringGrid2", 230, 2);
    setFixedSize(9 * 46 + 20, 290);
}

}  // namespace fanunits
