// The fixed tables of the coil windows: the four applications, the fluids and grades the windows
// offer with their codes in the coil library, and the lists of the
// special-coil panel.
#pragma once

#include <QString>
#include <QStringList>

class TDM1;

namespace coilclient {

// ---- Applications -----------------------------------------------------------

// The application item of the coil window; the library's MODE is item + 1.
enum class Application { Heating = 0, Cooling = 1, Condensing = 2, Evaporating = 3 };

// Heating and cooling run water or a brine, condensing and evaporating a
// refrigerant.
inline bool IsWater(Application a) { return a == Application::Heating || a == Application::Cooling; }
inline int ModeOf(Application a) { return static_cast<int>(a) + 1; }
// Item 0..3; any other item gives nothing.
bool ApplicationOfItem(int item, Application& application);

// "HEATING", "COOLING", "CONDENSING", "EVAPORATING": the coil result's
// NVapplication.
QString ApplicationName(Application a);
// The application a stored name stands for; false for any other text.
bool ApplicationOfName(const QString& name, Application& application);

// ---- Fluids -----------------------------------------------------------------

// The fluid list of an application: water and brines for heating and
// cooling, refrigerants for condensing and evaporating.
const QStringList& FluidItems(Application a);
// The key of the user's-language name of a fluid the list names in English
// (water and the two glycols); empty for brands and refrigerants, whose
// names stand as they are.
QString FluidNameKey(const QString& fluid);
// A fluid's name as a document prints it: water and the glycols in the
// data module's language, any other name as it stands.
QString FluidName(TDM1& dm, const QString& fluid);
// The item selected when the list has no selection: "Water" or "R410A".
int DefaultFluidItem(Application a);

// What a fluid needs besides its code.
enum class FluidExtra { None, Share, Grade };

struct FluidChoice {
    int code = 1;  // the library's FLUID
    FluidExtra extra = FluidExtra::None;
};
// The fluid of list item `item`; an item outside the list gives nothing
// (code 0).
FluidChoice FluidOfItem(Application a, int item);
// The list item of a library fluid code, or -1.
int ItemOfFluid(Application a, int code);

// The grades of a graded brine (Tyfoxit, Tyfoxit F, Hycool), by the fluid's
// list item; empty for every other fluid. FLUIDSPECIFICATION is the grade's
// item number.
QStringList GradeItems(Application a, int fluidItem);

// ---- Special-coil panel -----------------------------------------------------

// Lists of the panel; the library's index is item + 1 unless said otherwise.
const QStringList& GeometryItems();     // GEOMETRY
const QStringList& TubeItems();         // TUBESTYPE
const QStringList& FinSpacingItems();   // FINSPACING
const QStringList& FinItems();          // FINTYPE
const QStringList& CircuitTypeItems();  // CIRCUITSTYPE
const QStringList& HeaderConfigurationItems();  // HEADERCONFIGURATION = item
const QStringList& AirPropertyItems();          // AIRPROPERTIES = item
// The translation key of an item of AirPropertyItems; empty outside it.
QString AirPropertyKey(int item);
// HEADER_MAT: water "Cu", "Fe" (HEADERVALUE1 = item + 1); refrigerants the
// header diameters (HEADERVALUE1 = item).
const QStringList& HeaderMaterialItems(Application a);
// HEADER_TYPE, the connection size: water the pipe sizes, refrigerants the
// header diameters (HEADERVALUE2 = item).
const QStringList& ConnectionItems(Application a);
// HEADERVALUE1 of an item of HeaderMaterialItems and back.
int HeaderValue1OfItem(Application a, int item);
int ItemOfHeaderValue1(Application a, int value);

// The connection text of the coil result (NVRaccordement): item HEADERVALUE2
// of the application's connection list; empty outside the list.
QString ConnectionText(Application a, int headerValue2);

// Item `index` of a list, empty outside it.
QString ItemText(const QStringList& items, int index);

}  // namespace coilclient
