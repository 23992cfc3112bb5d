/*
 * Supplies the answers that series of a catalogue program can share, as defaults of virtual
 * methods that a series' rules may override. Most of them turn a model into its size base or size
 * class through the pure virtual SizeBase and SmallGroup, then pass that to the box drawing
 * functions. Captions come from translation keys looked up through the caller's Txt. Nothing is
 * kept between calls; only Create changes the model it is handed.
 */
#include "catalogue/kit/rules/ConfigRules.h"

#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/kit/rules/CataloguePrices.h"
#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace catalogue {

QString PostHeatingCaption(int item, const Txt& txt)
{
    // Item 0 and any number outside 1 to 3 fall through to the text of "txt0519".
    switch (item) {
    case 1:
        return txt("txt0619");
    case 2:
        return txt("txt0620") + " - 3x400V";
    case 3:
        return txt("txt0620") + " - 3x230V";
    }
    return txt("txt0519");
}

QStringList ConfigRules::PostHeatingCaptions(const Txt& txt) const
{
    // The count is virtual: rules that raise it above four without overriding this method get the
    // "txt0519" text for the extra items.
    QStringList captions;
    for (int i = 0; i < PostHeatingItemCount(); ++i)
        captions << PostHeatingCaption(i, txt);
    return captions;
}

QString CoilApplicationCaption(int item, const Txt& txt)
{
    static const char* kKeys[] = {"txt0149", "txt0149", "txt0150", "txt0151", "txt0152", "txt0881", "txt0882"};
    // The bounds match the seven keys; items 0 and 1 share a key and differ only by the suffix
    // added below.
    if (item < 0 || item > 6)
        return {};
    QString caption = txt(kKeys[item]);
    if (item == 0)
        caption += " (2r)";
    else if (item == 1)
        caption += " (4r)";
    return caption;
}

QString ConfigRules::OptionListSize(const QString& model) const { return SizeText(model); }

OptionPickerSetup ConfigRules::OptionPicker(const QString& model, bool coilKitInBase, const QString& iconName) const
{
    OptionPickerSetup setup = OptionSetup(model, coilKitInBase);
    setup.sizeCode = OptionListSize(model);
    // The article code is dropped only when the rules ask for it and the icon matches, in upper or
    // lower case.
    setup.codeInLabel = !(PartnerLabelsAlone() && iconName.toUpper() == "DUSANO.ICO");
    return setup;
}

BoxDrawingLayout ConfigRules::BoxDrawing(const QString& model) const
{
    const bool small = SmallGroup(model);
    return {QRect(209, 250, 600, 262), BoxSidePanelWidth(small), BoxSideScale(small)};
}

int ConfigRules::CoilBoxCentreNumber(const QString& model, const Choices& c) const
{
    return CoilBoxCentreDrawing(SizeBase(model), c.coilApplication);
}

int ConfigRules::CoilBoxSideNumber(const QString& model, bool left, int item) const
{
    return BoxSideDrawing(SizeBase(model), left, item);
}

namespace {

QString Millimetres(float v) { return num::FloatToStrF(v, num::FloatFormat::Fixed, 6, 0); }

}  // namespace

QString ConfigRules::WidthLabel(const QString&, float length) const { return Millimetres(length) + " mm"; }

QString ConfigRules::PortsHeightLabel(const QString& model, const std::array<float, 4>& h) const
{
    if (SmallGroup(model))
        return "70 mm";
    // Each side shows its taller accessory: 200 and 250 on the left with none on the right read
    // "250 / 0 mm". The label is empty only when both sides are zero.
    const float left = std::max(h[PAV], h[AAF]), right = std::max(h[PAF], h[AAV]);
    if (left == 0 && right == 0)
        return {};
    return Millimetres(left) + " / " + Millimetres(right) + " mm";
}

ConfigRules::Creation ConfigRules::Create(const TDM1& dm, ConfigModel& m) const
{
    Creation shown;
    // The mounting kit is offered unless the machine says otherwise.
    shown.mountingKit = dm.CustomizeSwitch("PanelKitMontage.Visible").value_or(true);
    shown.climate = shown.fireBypass = false;
    // A kit whose panel is hidden must not stay chosen, since the user could no longer untick it.
    if (!shown.mountingKit)
        m.choices.mountingKit = false;
    return shown;
}

}  // namespace catalogue
