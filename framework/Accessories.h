// The data module's accessory lists, labelled from the option catalogue.
// The lists' packing itself is offer::CalculAccessoires.
#pragma once

#include "framework/offer/Accessories.h"

#include <QHash>
#include <QString>

class TDM1;

// The labels of the option catalogue (listeoptions00) in the user's
// language: catalogue number -> code, a blank and the translated name.
QHash<int, QString> AccessoryLabels(TDM1& dm);

// offer::CalculAccessoires on the data module's four lists, labelled from
// its catalogue, with the user's number of decimals.
void CalculAccessoires(TDM1& dm);
