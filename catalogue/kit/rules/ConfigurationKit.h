// The machinery every catalogue configuration window shares: the remembered
// choices with their presets, the drawing table `dessins` (a picture by
// drawing number and zone, its width on screen), the dimensions of an
// article from table `prix`, and the hit-test of a picture's zones.
#pragma once

#include "framework/PictureZones.h"

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <span>

class TDM1;

namespace catalogue {

// ---- Remembered choices ----------------------------------------------------

// One byte per slot: the item index of a control, 1 or 0 for a check box.
using RememberedChoices = std::array<quint8, 30>;

// A machine-wide preset read as an item index: a missing or non-numeric text
// (or a negative number) gives `fallback`, so a damaged preset never keeps
// the window from opening.
int PresetItem(const QString& text, int fallback);

// The item a radio group gets back at activation: the remembered item when
// the group has it and it is enabled, else `fallback`.
int RestoredItem(int remembered, int itemCount, const std::function<bool(int)>& enabled, int fallback);

// ---- Drawings ----------------------------------------------------------------

// The row of `dessins` of a drawing number and zone: the picture name
// without extension and its width in drawing units. `found` is false when
// there is no row (the caller then keeps the picture it shows).
struct DrawingRow {
    bool found = false;
    QString dessin;
    int larg = 0;
};
// Throws CatalogueDataError when the query fails.
DrawingRow LookupDrawing(QSqlDatabase series, int number, int zone);
// LookupDrawing on the data module's series database, each number and zone
// read once and kept while the databases stay the same (TDM1::Kept): the
// documents ask for the same drawings in their counting and drawing runs,
// and every offer again.
DrawingRow KeptDrawing(const TDM1& dm, int number, int zone);

// Width in pixels of a picture `larg` drawing units wide shown at `scale`
// units per pixel: the integer part, never rounded up (470 at 4.6964 is 100).
int PictureWidth(int larg, double scale);

// ---- Dimensions --------------------------------------------------------------

enum class Dimension { Long, Haut, Poids };
// The sum over the rows of `prix` of model `model` and article `number` of
// their LONG (or HAUT, or the weight POIDS), in single precision; empty and non-numeric values add
// nothing, rows of other models (also "ALL") are not counted.
float SumDimension(QSqlDatabase series, const QString& model, int number, Dimension which);

// ---- Zones ------------------------------------------------------------------

// The zone rectangles of the pictures and their hit test are the
// framework's, shared with the calculating programs' windows.
using ::HitZone;
using ::ZoneRect;

}  // namespace catalogue
