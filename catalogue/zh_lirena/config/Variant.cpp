/*
 * Looks up models and drawing groups in a program's rules object and builds from it the offer
 * pages and the program profile.
 */
#include "catalogue/zh_lirena/config/Variant.h"

namespace zhlirena {

const Model* Variant::Find(const QString& code) const
{
    // The pointer refers into the models list, so it holds only while that list is unchanged;
    // callers must expect null for an unknown code.
    for (const Model& m : models)
        if (m.code == code)
            return &m;
    return nullptr;
}

const Variant::DrawingGroup* Variant::DrawingOf(const QString& code) const
{
    // The first group naming the model wins.
    for (const DrawingGroup& g : drawings)
        if (g.models.contains(code))
            return &g;
    return nullptr;
}

QStringList Variant::ModelCodes() const
{
    QStringList codes;
    for (const Model& m : models)
        codes << m.code;
    return codes;
}

OfferPages LirenaOfferPages()
{
    OfferPages o;
    o.controlBoxKey = "CB_Lirena";
    o.preHeaterKey = "KWin_Lirena";
    o.postHeaterKey = "KWout_Lirena";
    o.waterCoilKey = "NV_Lirena";
    o.filterKey = "GF_Lirena";
    o.unitPump = false;
    o.accessoryNotes = false;
    o.energyPerformance = false;
    return o;
}

ProgramProfile MakeProfile(const ProgramNames& names, const Variant& v)
{
    ProgramProfile p;
    p.program = names.program;
    p.programColumn = names.column;
    p.title = names.title;
    p.seriesKey = names.seriesKey;
    // The title "Orvex ZH Catalog" gives the folder "Orvex ZH Catalog/Datas", so changing a title
    // also moves the data path.
    p.seriesFolder = names.title + "/Datas";
    p.seriesDatabase = "Datas" + names.program;
    p.captionKey = names.captionKey;
    p.captionSuffix = " Catalog";
    p.calculates = false;
    p.catalogue = true;
    p.flowLimit = 3720;
    p.componentSlots = 20;
    p.chartModels = v.ModelCodes();
    p.hiddenChartModels = v.hiddenModels;
    return p;
}

}  // namespace zhlirena
