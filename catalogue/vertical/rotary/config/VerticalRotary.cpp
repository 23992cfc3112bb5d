/*
 * Holds the size-dependent rules of the unit as functions of the model name and the current
 * choices. The model is first reduced to a size base or to one of two size groups, and these
 * select drawings, port and coil side items, picture geometry and file names. The window's rules
 * and the price functions call in here, and the restoring of remembered choices uses the same item
 * tests as the lists on screen. Apart from constant tables built on first use no state is kept, so
 * results follow from the arguments and the series database.
 */
#include "catalogue/vertical/rotary/config/VerticalRotary.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "catalogue/kit/rules/ConfigurationKit.h"
#include "catalogue/kit/rules/OpeningItems.h"

namespace verticalrotary {

namespace {

// The models in the order of their size bases (1000, 2000, ...): 13 comes
// after 16.
const QStringList& ModelsByBase()
{
    // The position in this list is the size base, so a new model goes at the end: inserting one
    // earlier would shift the drawings and articles of those after it.
    static const QStringList models{"OVWTu 05", "OVWTu 08", "OVWTu 10", "OVWTu 12",
                                    "OVWTu 14", "OVWTu 16", "OVWTu 13"};
    return models;
}

}  // namespace

const QStringList& Models()
{
    // Rising sizes, unlike the list by base. Both lists must hold the same models, because
    // SizeText checks this one and SizeBase the other.
    static const QStringList models{"OVWTu 05", "OVWTu 08", "OVWTu 10", "OVWTu 12",
                                    "OVWTu 13", "OVWTu 14", "OVWTu 16"};
    return models;
}

int SizeBase(const QString& model)
{
    // "OVWTu 14" stands at index 4 and gives 5000, "OVWTu 13" at index 6 gives 7000. An unknown
    // name gives 0, which no model has.
    const qsizetype i = ModelsByBase().indexOf(model);
    return i < 0 ? 0 : static_cast<int>(i + 1) * 1000;
}

QString SizeText(const QString& model)
{
    if (!Models().contains(model))
        return {};
    // Takes what follows the space and drops one leading zero: "OVWTu 05" becomes "5", "OVWTu 12"
    // stays "12".
    const QString size = model.mid(model.indexOf(' ') + 1);
    return size.startsWith('0') ? size.mid(1) : size;
}

// Size 10 has round ports but is not a small unit, so this test and SmallUnit are not
// interchangeable. A name in neither list counts as a large unit without round ports.
bool RoundPorts(const QString& model) { return model == "OVWTu 05" || model == "OVWTu 08" || model == "OVWTu 10"; }

bool SmallUnit(const QString& model) { return model == "OVWTu 05" || model == "OVWTu 08"; }

// Must stay an item that PortItemEnabled accepts for the same model, since restoring falls back on
// it.
int DefaultPortItem(const QString& model) { return RoundPorts(model) ? 4 : 0; }

DrawingLayout DrawingLayoutFor(const QString& model)
{
    // BodyZone chooses its rectangles by the same test, so a change of picture size here needs new
    // rectangles there.
    if (SmallUnit(model))
        return {{356, 150, 306, 323}, 263, 153};
    return {{341, 135, 336, 353}, 293, 168};
}

PanelGeometry CoilPanelFor(const QString& model)
{
    // In all three cases the first number plus half the third is 509, and the second plus half the
    // fourth is 303. For 14 and 16 the fourth grows by 50 and the second drops by 25 to keep that:
    // 172 + 131 = 303.
    if (SmallUnit(model))
        return {259, 197, 500, 212};
    if (model == "OVWTu 14" || model == "OVWTu 16")
        return {209, 172, 600, 262};
    return {209, 197, 600, 212};
}

// ---- Ports -------------------------------------------------------------------

QString PortCaptionKey(Opening port, int orientation)
{
    // Lower left, upper left, upper right, lower right.
    static const char* kRight[] = {"txt0511", "txt0508", "txt0510", "txt0509"};
    // The right-hand table with entries 0 and 2, and 1 and 3, exchanged. The order is that of the
    // Opening values, which index both tables directly.
    static const char* kLeft[] = {"txt0510", "txt0509", "txt0511", "txt0508"};
    return orientation == 1 ? kLeft[port] : kRight[port];
}

QString PortCaption(Opening port, int orientation, const Txt& txt)
{
    return " " + txt(PortCaptionKey(port, orientation)) + " ";
}

void SwapPortsDiagonally(Choices& c)
{
    // These are the pairs the caption tables exchange. An item on PAV under "txt0511" with Right
    // lands on PAF, which carries "txt0511" with Left. A second call restores the first state.
    std::swap(c.openings[PAV], c.openings[PAF]);
    std::swap(c.openings[AAF], c.openings[AAV]);
}

bool PortItemEnabled(const QString& model, int item)
{
    if (item < 0 || item >= kPortItems)
        return false;
    // The two groups share no item: round ports take only item 4, the other sizes only 0 to 3. A
    // choice carried between them therefore never fits and has to be replaced.
    return RoundPorts(model) ? item == 4 : item < 4;
}

PortItems PortItemsFor(const QString& model, const Choices& c, const Txt& txt)
{
    PortItems items;
    // Items the size does not offer stay in the list and differ by their enabled flag. Captions
    // depend on the duct, so the list has to be built again when the duct changes.
    for (int i = 0; i < kPortItems; ++i)
        items[i] = {catalogue::OpeningCaption(i, c.duct, txt), PortItemEnabled(model, i), true,
                    catalogue::OpeningAccessoryText(i, c, txt, true)};
    return items;
}

int PortDrawing(const QString& model, Opening port, const Choices& c)
{
    return rotary::OpeningDrawingAt(SizeBase(model), port, c);
}

int UnitDrawing(const QString& model, const Choices& c) { return rotary::UnitDrawingAt(SizeBase(model), c); }

// ---- External coil box -----------------------------------------------------------

bool CoilSideItemEnabled(const QString& model, int duct, int item)
{
    // The small sizes ignore the duct. On the others a change of duct can disable the chosen item:
    // item 1 is valid with duct 0 but not with 1 or 2. A duct outside 0 to 2 enables nothing.
    if (SmallUnit(model))
        return item == 4;
    switch (duct) {
    case 0:
        return item == 0 || item == 1;
    case 1:
        return item == 3;
    case 2:
        return item == 0 || item == 2;
    }
    return false;
}

CoilSideItems CoilSideItemsFor(const QString& model, const Choices& c, const Txt& txt)
{
    // The null entry marks the one caption that is translated; it is fetched at each call because
    // the table is built only once and the language may differ.
    static const char* kCaptions[] = {nullptr, "MS", "MS30", "SC", "ER"};
    CoilSideItems items;
    for (int i = 0; i < kCoilSideItems; ++i)
        items[i] = {kCaptions[i] ? QString(kCaptions[i]) : txt("txt0519"), CoilSideItemEnabled(model, c.duct, i), true,
                    catalogue::BoxSideHint(i, c, txt)};
    return items;
}

int CoilCentreDrawing(const QString& model, int application)
{
    return catalogue::CoilBoxCentreDrawing(SizeBase(model), application);
}

int CoilSideDefault(const QString& model, int duct) { return catalogue::BoxSideDefault(SmallUnit(model), duct); }

// Tests for the two exceptions, so a model that is not listed counts as offering it.
bool CoilApplication0Offered(const QString& model) { return model != "OVWTu 14" && model != "OVWTu 16"; }

int CoilSideDrawing(const QString& model, bool leftSide, int item)
{
    return catalogue::BoxSideDrawing(SizeBase(model), leftSide, item);
}

// ---- Unit picture -------------------------------------------------------------------

int BodyZone(const QString& model, const Choices& c, int x, int y)
{
    // Rectangles by orientation (Right, Left) and unit size (05 and 08, the
    // others): zone, x range, y range.
    static const rotary::BodyZoneTables kTables{{{{1, 47, 101, 56, 138},
                                                  {2, 44, 123, 148, 216},
                                                  {3, 44, 55, 148, 216},
                                                  {4, 135, 177, 52, 220},
                                                  {5, 200, 220, 142, 217},
                                                  {6, 203, 286, 26, 102},
                                                  {7, 238, 291, 142, 225}}},
                                                {{{1, 48, 110, 53, 153},
                                                  {2, 65, 139, 160, 251},
                                                  {3, 58, 65, 160, 251},
                                                  {4, 149, 193, 52, 251},
                                                  {5, 223, 242, 147, 256},
                                                  {6, 214, 321, 26, 98},
                                                  {7, 261, 324, 155, 255}}},
                                                {{{1, 205, 259, 56, 138},
                                                  {2, 183, 262, 148, 216},
                                                  {3, 251, 262, 148, 216},
                                                  {4, 129, 171, 52, 220},
                                                  {5, 86, 106, 142, 217},
                                                  {6, 20, 103, 26, 102},
                                                  {7, 15, 68, 142, 225}}},
                                                {{{1, 226, 288, 53, 153},
                                                  {2, 197, 271, 160, 251},
                                                  {3, 271, 278, 160, 251},
                                                  {4, 143, 187, 52, 251},
                                                  {5, 94, 113, 147, 256},
                                                  {6, 15, 122, 26, 98},
                                                  {7, 12, 75, 155, 255}}}};
    // The Left tables mirror the Right ones: x becomes 306 - x for the small sizes and 336 - x for
    // the others, with y unchanged. Zone 1 of the small sizes, 47 to 101, thus becomes 205 to 259.
    // Zone 3 of the small sizes lies inside the x range of zone 2 at the same height, so a point
    // there fits both.
    return rotary::BodyZone(kTables, SmallUnit(model), c, x, y);
}

// ---- Remembered choices ---------------------------------------------------------------

const catalogue::SlotLayout& Slots()
{
    // One layout serves resetting, storing and restoring, so the three agree on where a choice
    // lies. Each field needs a slot of its own, and the ports take four in a row from
    // firstOpening: 1 to 4, with postHeating following at 5. A field without a slot is -1.
    static const catalogue::SlotLayout layout = [] {
        catalogue::SlotLayout l;
        l.antifreeze = 0;
        l.firstOpening = 1;
        l.postHeating = 5;
        l.fanControl = 6;
        l.mountingKit = 7;
        l.coilBox = 8;
        l.coilApplication = 9;
        l.coilLeft = 10;
        l.coilRight = 11;
        l.valveKit = 12;
        l.coilMounting = 13;
        l.duct = 14;
        l.orientation = 15;
        l.rotor = 16;
        l.fan = 17;
        l.prefilter = 18;
        l.servo = 19;
        // No outdoor mounting and no filter box on this unit.
        l.mounting = l.filterBox = l.filterKind = l.filterLeft = l.filterRight = -1;
        return l;
    }();
    return layout;
}

void ResetMemory(RememberedChoices& memory, int antifreezePreset, int ductPreset)
{
    rotary::ResetMemory(memory, antifreezePreset, ductPreset, Slots());
}

void StoreChoices(RememberedChoices& memory, const Choices& c) { catalogue::StoreChoices(memory, c, Slots()); }

Choices RestoreChoices(const RememberedChoices& memory, const Choices& start, const RestoreContext& ctx)
{
    rotary::RestoreRules rules;
    rules.layout = Slots();
    rules.openingItems = kPortItems;
    // The tests below capture this copy by value and so do not depend on the lifetime of ctx.
    const QString model = ctx.model;
    // Only the size decides, not the port. Item 2 remembered on "OVWTu 12" is refused on "OVWTu
    // 08", where the default is 4.
    rules.openingEnabled = [model](Opening, int item, const Choices&) { return PortItemEnabled(model, item); };
    rules.defaultOpening = DefaultPortItem(model);
    rules.postHeatingEnabled = [](int) { return true; };
    // The 2-row heating coil only where the size offers it.
    rules.applicationEnabled = [model](int item) { return item != 0 || CoilApplication0Offered(model); };
    // Has to pass the test above: 14 and 16 refuse 0, so they fall back on 1.
    rules.applicationFallback = CoilApplication0Offered(model) ? 0 : 1;
    rules.boxSideItems = kCoilSideItems;
    // The duct comes from the choices passed in, so it must already hold its restored value when
    // the sides are tested.
    rules.boxSideEnabled = [model](bool, int item, const Choices& c) { return CoilSideItemEnabled(model, c.duct, item); };
    // A side remembered on another size that this one does not offer takes
    // the side a box ticked here starts with ("ER" on 05 and 08).
    rules.boxSideFallback = [model](const Choices& c) { return CoilSideDefault(model, c.duct); };
    return rotary::RestoreChoices(memory, start, ctx, rules);
}

// ---- Top view -----------------------------------------------------------------------------

std::array<QString, 5> TopViewFiles(const QString& model, const Choices& c)
{
    // Size 10 takes the "1200" files although its picture layout is that of the larger sizes.
    // "OVWTu 12" with Left gives "UMAL2000CADRE.wmf" as the frame.
    const QString base = QString(c.orientation == 1 ? "UMAL" : "UMAR") + (RoundPorts(model) ? "1200" : "2000");
    // Same order as the Opening values, since one index picks both the corner and its choice. The
    // frame holds entry 0, so corner i goes to i + 1.
    static const char* kCorners[] = {"BL", "TL", "TR", "BR"};
    std::array<QString, 5> files{base + "CADRE.wmf"};
    for (int i = 0; i < 4; ++i)
        files[i + 1] = base + kCorners[i] + catalogue::SideViewCode(c.openings[i], c.duct, false, "ER") + ".wmf";
    return files;
}

std::array<QString, kDimensions> TopViewDimensions(QSqlDatabase series, const QString& model,
                                                   const QString& rotorType, const QString& fanCode)
{
    std::array<QString, kDimensions> dims;
    QSqlQuery q = catalogue::RunQuery(series,
                                      "SELECT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI, CoteJ, "
                                      "CoteK FROM HR WHERE MODELE = ? AND ROTORtype = ? AND FANtype = ? AND FLUX = ?",
                                      {model, rotorType, fanCode, catalogue::kSupplyFlux});
    // Only the first row is read, and the column order in the query sets the index: CoteA is 0,
    // CoteK is 10. Without a matching row all the texts stay empty.
    if (q.next())
        for (int i = 0; i < kDimensions; ++i)
            dims[i] = q.value(i).toString();
    return dims;
}

float UnitWeight(QSqlDatabase series, const QString& model, const Choices& c)
{
    // The choices affect the weight only through the drawing number they select.
    return catalogue::SumDimension(series, model, UnitDrawing(model, c), catalogue::Dimension::Poids);
}

}  // namespace verticalrotary
