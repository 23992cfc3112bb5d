// The rules object of the Orvex ZH catalogue and of its three Lirena
// variants: what one program of this code base differs in, as plain values
// that the program's profile fills (models, post-heating and antifreeze
// lists, labelling, coil box, fan rule and the start window's chart). No
// routine of the code base asks which program it runs in; it reads these.
#pragma once

#include "framework/Profile.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zhlirena {

// The kind of heater a post-heating item stands for.
enum class Heating { None = 0, HotWater = 1, Electric = 2 };

// One model of the program's model table.
struct Model {
    Model(QString code_, int sizeBase_, bool smallPorts_ = false, QString mainFanCode_ = {})
        : code(std::move(code_)), sizeBase(sizeBase_), smallPorts(smallPorts_), mainFanCode(std::move(mainFanCode_))
    {
    }
    QString code;        // HR.MODELE
    int sizeBase = 0;    // the thousands of its article numbers
    bool smallPorts = false;  // the quality-control code's port pairs read 02 02 01 01
    QString mainFanCode;      // the fan type of fan item 0 when it is not the program's
};

// Where the text of a price label's marker comes from.
enum class MarkerText { AntifreezeItem, PostHeatingItem, Nothing };
// A label that holds `marker` reads label + " " + the text (none: the label
// alone); the first rule of the list a label holds wins.
struct MarkerRule {
    MarkerRule(QString marker_, MarkerText source_ = MarkerText::Nothing, int item_ = 0, bool withCaption_ = false)
        : marker(std::move(marker_)), source(source_), item(item_), withCaption(withCaption_)
    {
    }
    QString marker;
    MarkerText source = MarkerText::Nothing;
    int item = 0;  // the item whose text is written
    bool withCaption = false;  // the post-heating caption, then "(" item ")"
};

// Which fan item 1 (the other make) is offered.
enum class OtherFans {
    ByFlow,    // when a fan of another type reaches the flow, unless excluded
    Never,     // never offered
    LeftOnly,  // only with orientation Left
};

// What the program's offer prints besides the series description: the
// description records of its technical blocks (empty: no such block) and
// the blocks and options only some programs have.
struct OfferPages {
    QString controlBoxKey = "CBOrvexZH";
    QString preHeaterKey = "KWin";    // antifreeze item 1
    QString postHeaterKey = "KWout";  // the electric post-heating item
    QString waterCoilKey = "HR_NVr";  // the hot-water post-heating items
    QString filterKey = "OVZH_GF";
    // A rotary exchanger ("HR_ROT"), whose antifreeze items other than 0
    // are the wheel's speed modulation ("ANTIFREEZEWTStandard").
    bool rotaryExchanger = false;
    bool unitPump = true;         // the unit's condensate pump block
    bool accessoryNotes = true;   // the fixed notes after the filters (damper block)
    // The production block lists only labelled rows and counts the heaters
    // as the supply table of the vertical units does.
    bool labelledProduction = false;
    // The offer dialogs' energy-performance box: shown in the languages of
    // the energy sheet, else hidden and unticked.
    bool energyPerformance = true;
    // Screen pixels of a coil box picture per grid unit of its drawing, by
    // model; a model without one takes `boxPictureDivisor`.
    std::vector<std::pair<QString, double>> boxPictureDivisors;
    double boxPictureDivisor = 2.55;
};
// The offer pages of the three Lirena programs: their own records of the
// control box, heaters, water coil and filters, no unit pump, no fixed
// notes and no energy-performance page.
OfferPages LirenaOfferPages();

struct Variant {
    QString descriptionKey;   // the record of the series description
    QString mainFanCode;      // HR.FANtype of fan item 0: "ZA", "A"
    QString otherFanCode;     // of fan item 1 ("B"; empty: any other type)
    std::vector<Model> models;    // in the order of the chart, top to bottom
    QStringList hiddenModels;     // rows of the chart nobody sees
    std::vector<Heating> postHeating;  // kind of each post-heating item
    int antifreezeItems = 4;
    // Step of the unit's article number by antifreeze item and post-heating
    // item (a missing entry: the choice lies outside the table).
    std::vector<std::vector<int>> unitSteps;
    // Quality-control character of each antifreeze item.
    QStringList antifreezeCodes;
    // Label forms of the unit's price rows, in the order they are tried.
    std::vector<MarkerRule> markers;
    // The cold-climate line with by-pass modulation and a hot-water
    // post-heater is the kit with the by-pass heating (100003).
    bool bypassColdClimateKit = false;
    // The coil box has a valve kit line.
    bool valveKit = false;
    OtherFans otherFans = OtherFans::ByFlow;
    QStringList otherFanExcluded;  // models without the other make
    // A hover over the start window's chart chooses the main fans and the
    // supply side.
    bool chartChoosesFan = false;
    // Top left corner of the start window's chart panel.
    QPoint chartPosition{600, 275};
    OfferPages offer;

    // ---- The configuration window ----
    // The groups in view (the others keep their values only): mounting,
    // fan make, external coil, condensate pump.
    bool mountingShown = true, fanShown = true, externalCoilShown = true, pumpShown = true;
    // The antifreeze item of the electric pre-heater (-1: none).
    int electricPreheater = 1;
    // By-pass modulation (antifreeze item 3) hands its click on to a chosen
    // hot-water post-heater, then to a chosen heating external coil.
    bool bypassRedirect = false;
    // The fan code of fan item 1 on most models and on those listed.
    QString otherFanName;
    QStringList otherFanEbmModels;
    // The orientation and fan-make rules by model code: Right not offered;
    // the other make offered on the left-hand unit only; models the rules
    // leave as the flows have them.
    QStringList rightDisabledModels, otherFanLeftModels, orientationFreeModels;
    // The orientation when none is remembered or it is not offered.
    int orientationFallback = 0;
    // The fans are restored at activation (else they stay on item 0).
    bool fansRestored = true;
    // The vertical mounting is withdrawn once the window is active.
    bool verticalWithdrawn = false;
    // The coil box takes "ER" on both sides on these models (round
    // connections); the others never offer it.
    QStringList erSideModels;
    // An external post-heating coil on these models has no 2-row coil.
    QStringList largeCoilModels;
    // How the four corner captions are laid out.
    enum class Corners { OrvexZH, LirenaQV, LirenaWT } corners = Corners::OrvexZH;
    // The title under the partner icon DUSANO.ICO names the mounting.
    bool dusanoMountingTitle = false;
    // The unit drawing's width by model (its height is 300 pixels), its
    // hover-zone blocks (Right and Left, -1: none) and the coil-box drawing.
    struct DrawingGroup {
        QStringList models;
        int width = 394;
        int rightBlock = -1, leftBlock = -1;
        QRect coilBox{259, 250, 500, 172};
    };
    std::vector<DrawingGroup> drawings;

    const DrawingGroup* DrawingOf(const QString& code) const;
    const Model* Find(const QString& code) const;
    QStringList ModelCodes() const;
};

// The profile of a program of this code base: its names, the series
// folder and database named after them, the flow limit of the start window
// (3720 m³/h, 1033 l/s) and the chart rows of its models.
struct ProgramNames {
    QString program;     // "OrvexZHcata"
    QString column;      // its column in the shared key tables: "OrvexZH"
    QString title;       // "Orvex ZH Catalog", also the series folder
    QString seriesKey;   // settings section: "Orvex ZH Serie"
    QString captionKey;  // text key of the series name
};
ProgramProfile MakeProfile(const ProgramNames& names, const Variant& v);

}  // namespace zhlirena
