// The price lines of a catalogue configuration: the lines of one article
// number with the descriptions of the choice that calls for it and the
// heater forms of their labels, the external coil box and filter box with
// their article and drawing numbers, valve kit and application rules, and
// the accessories picked in the option picker.
#pragma once

#include "framework/DM1.h"
#include "framework/offer/PriceGrid.h"

#include <QString>
#include <QVector>

#include <array>

namespace catalogue {

// Up to five description texts of a choice; the p-th line of an article
// gets the p-th text after its label.
using Descriptions = std::array<QString, 5>;

// A label form by a marker word of the article's label: a line whose label
// holds `marker` reads label + " " + `text` instead of its description (the
// electric and water heaters name the chosen heater). The first marker of a
// list that a label holds wins.
struct LabelMarker {
    QString marker;
    QString text;
};

// One article number a choice of a program's `Part` kind calls for.
template <class Part>
struct ArticleCallOf {
    Part part;
    int idx;     // the choice's item index
    int number;  // article number; offer::kNoDrawing (-1) for none
    bool operator==(const ArticleCallOf&) const = default;
};

// Appends the lines of article `nodessin` (nothing for offer::kNoDrawing or a
// number without rows): lines 1 to `described` get the description of their
// position, a line with a marker its marker's form; the others keep their
// label alone. The first article of a grid (`out` empty) is the unit or the
// box itself and is required (offer::RequiredArticle).
void DetailPrix(const QVector<offer::PriceRow>& rows, int nodessin, const offer::PriceSettings& settings,
                QVector<offer::PriceLine>& out, const Descriptions& descriptions,
                const QVector<LabelMarker>& markers = {}, int described = 5);

// Labels, packs and splits the accessory lists of the data module from the
// option catalogue of the model (`sizeText`): a quantity or price that is
// not a number gives that accessory the total "0". A label is the option's
// article code and text, or the text alone without `codeInLabel`.
void CalculAccessoires(TDM1& dm, const QString& sizeText, bool codeInLabel = true);

// ---- External coil box and filter box -----------------------------------------

// The lines of a box's price grid, in the order of the grid.
enum class BoxLine { Centre, Left, Right, Roof, ValveKit };
struct BoxArticle {
    BoxLine line;
    int idx;     // item index of the line's choice group
    int number;  // article number; offer::kNoDrawing for none
    bool operator==(const BoxArticle&) const = default;
};
struct BoxChoices {
    int centre = 1;    // coil box: application (wwRadioGroupBAC); filter box: wwRadioGroupGFC
    int left = 0;      // connection groups: none, MS, MS30, SC, ER, ECAc
    int right = 0;
    int mounting = 0;  // 0 indoor, 1 outdoor (roof)
    int valveKit = 0;  // coil box: none, "Kit V3V+SMO+kit EBA", "Kit EBA control"
};

// The application code of an application item (0 to 6 give 0, 1, 2, 3, 4, 2, 3).
int CoilApplicationCode(int item);
int CoilBoxCentreDrawing(int sizeBase, int application);
// Filter box: size base + 600 for item 0, the size base alone otherwise.
int FilterBoxCentreDrawing(int sizeBase, int item);
// Size base + 550 (left) or 560 (right) + item.
int BoxSideDrawing(int sizeBase, bool left, int item);
// The valve kit's article: none for item 0; item 1 size base + 510 plus 1,
// 4, 3 or 2 for applications 0, 1, 2, 5; item 2 the "Kit EBA control" 100001.
int ValveKitArticle(int sizeBase, int application, int kit);
// Centre, left, right, roof and valve kit of a coil box.
QVector<BoxArticle> CoilBoxArticles(int sizeBase, const BoxChoices& c);
// Centre (size base + 600 whatever the item), left, right and roof.
QVector<BoxArticle> FilterBoxArticles(int sizeBase, const BoxChoices& c);

// Pictures of a box: drawing units per pixel of the connection pictures and
// the width of the connection panels.
inline double BoxSideScale(bool smallClass) { return smallClass ? 2.788 : 3.088; }
inline int BoxSidePanelWidth(bool smallClass) { return smallClass ? 180 : 191; }

// The valve kit an application calls for: the applications 3, 4 and 6 take
// the "Kit EBA control" (item 2) and do not offer item 1; the others offer
// item 1 and choose it.
struct ValveKitRule {
    int item;
    bool kitOffered;  // item 1 enabled
};
ValveKitRule ValveKitFor(int application);
// Whether application `item` is offered with the unit's post-heating
// (0 none): items 1 to 6 without post-heating, only 2 and 4 with one.
bool CoilApplicationOffered(int item, int postHeating);
// The application after the rule: one not offered becomes 1 (no
// post-heating) or 2.
int CoilApplicationFor(int item, int postHeating);
// Whether the unit's post-heating may stay with an application: 2, 4, 5, 6
// heat after the box, 0, 1 and 3 do not.
bool PostHeatingWithApplication(int application);
// A box's connection sides when it is switched on: "ER" (4) on the small
// class; on the others "SC" (3) with slip clamps (duct item 1), none
// otherwise.
int BoxSideDefault(bool smallClass, int duct);

}  // namespace catalogue
