// A catalogue configuration priced on the data set as its configuration
// window prices it: the model's price rows through the program's rules
// give the unit and coil box grids.
#pragma once

#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/kit/rules/ConfigRules.h"
#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/offer/PriceGrid.h"

#include <QString>
#include <QVector>

template <class Rules>
void PriceConfiguration(TDM1& dm, const Rules& rules, catalogue::print::CatalogueConfiguration& config,
                        const QString& model, const catalogue::Choices& c)
{
    const catalogue::Txt txt = [&dm](const QString& key) { return dm.Txt(key); };
    const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), model);
    config.modele = model;
    config.choices = c;
    config.unitGrid = rules.Prix(rows, model, c, UserPrices::Of(dm), txt);
    config.coilBoxGrid = rules.PrixBA(rows, model, c, UserPrices::Of(dm), txt);
}
