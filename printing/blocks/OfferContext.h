// What every shared block of an offer reads besides its own arguments: the
// data module (offer header, print settings, texts, the chosen-article
// lists, the series tables) and the clock of the document (today's date
// in the page header, the ordering system's article ids of the CSV pair).
//
// A series' offer extends it with its own configuration and hands it to
// the shared blocks together with the grid, model key or code a block
// prints; the blocks never see the series.
#pragma once

#include "framework/Records.h"
#include "framework/offer/PriceGrid.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QVector>

class TDM1;

namespace printing {

struct OfferContext {
    TDM1& dm;
    QDateTime now = QDateTime::currentDateTime();
    // The picture files the document's pages print (the logos), looked up
    // once per document: bitmap name -> file (DocumentPicture, PrintLogo).
    mutable QHash<QString, QString> pictureFiles = {};
    // The header's contact with first name, fax and telephone: in the
    // programs that choose it by the user's CRM alias (a non-empty
    // "AliasPath" in CRM\Commun), else by the CRM link switch.
    bool contactByCrmAlias = false;
    // The energy-performance sheet marks its flow-measurement rows " (**)"
    // and explains them in a second footnote (the catalogue programs).
    bool flowMeasurementNote = false;
};

// The rows of a price grid that hold an article code, in grid order, as
// six cells each (code, label, price, currency, delay, mounted flag).
QVector<QStringList> ArticleRows(const offer::PriceGrid& grid);
// The entries of a chosen-article list that are in use (non-empty
// quantity), looked for among the first `length` entries.
QVector<MyAccessories> ChosenEntries(const QVector<MyAccessories>& list, qsizetype length);

// The electric heaters of a configuration as the supply lines count them:
// how many the configuration chose, and which of the two are fitted.
struct ElectricHeaters {
    int count = 0;
    bool preFitted = false;
    bool postFitted = false;
    // The marks the supply lines give each heater (the partner icons name
    // them differently).
    QString preMark = " KWin", postMark = " KWout";
    // Where the supply table also tells supplies apart by fan type and
    // heater voltage; empty: not filtered on it.
    QString fanType, voltage;
};
// The marks of the fitted heaters after the heater text: both joined with
// `joint` (" + " in the supply block, "/" in the production list).
QString HeaterMarks(const ElectricHeaters& heaters, const QString& joint);

}  // namespace printing
