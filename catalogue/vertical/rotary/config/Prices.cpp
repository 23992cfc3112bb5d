/*
 * Binds the rotary unit's price engine to this unit: each call builds a fresh rule set from the
 * model and passes it on with the caller's rows and choices.
 */
#include "catalogue/vertical/rotary/config/Prices.h"

namespace verticalrotary {

rotary::PriceRules PriceRules(const QString& model)
{
    rotary::PriceRules r;
    r.sizeBase = SizeBase(model);
    // The orientation is read when a name is asked for, so one rule set serves both orientations.
    r.openingName = [](Opening port, const Choices& c, const Txt& txt) { return PortCaption(port, c.orientation, txt); };
    r.mountingKitArticle = 10000;
    r.outdoorRoof = false;
    return r;
}

QVector<ArticleCall> UnitArticles(const QString& model, const Choices& c)
{
    return rotary::UnitArticles(PriceRules(model), c);
}

catalogue::Descriptions LineDescriptions(Part part, int idx, const Choices& c, const Txt& txt)
{
    // No model reaches this call, so the size base is 0; the port names do not depend on it.
    return rotary::GetDescription(part, idx, c, txt, PriceRules(QString()));
}

offer::PriceGrid Prix(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                      const offer::PriceSettings& settings, const Txt& txt)
{
    return rotary::Prix(rows, PriceRules(model), c, settings, txt);
}

offer::PriceGrid PrixBA(const QVector<offer::PriceRow>& rows, const QString& model, const Choices& c,
                        const offer::PriceSettings& settings, const Txt& txt)
{
    return rotary::PrixBA(rows, PriceRules(model), c, settings, txt);
}

QString GetBarCode(const Choices& c, const BarCodeInput& in)
{
    // The fields are filled by position, so their order must match the rotary input type.
    return rotary::GetBarCode(c, {in.enabled, in.firstArticle, in.documentationLanguage, in.flowLs}, PortCaptionKey);
}

}  // namespace verticalrotary
