// The CSV pair of an offer, beside its PDF, for the outside ordering
// program: FileNamePath + "_IdBase.csv" with the unit's articles, its base
// accessories and the external coil module's articles, and FileNamePath +
// "_IdOption.csv" with the options. Every program that writes the pair
// writes it through these functions.
//
// Format: Windows-1252 without byte-order mark (AnsiText.h), every line
// ended by CR LF, the header "Codeid; Qty; Description; Mounted", then one
// line per piece of an article: id, "1", description and mounted flag,
// joined by ";" without quotes. A ";" inside a field would split the
// record, and a line break would end it: both are written as "," and " ".
#pragma once

#include "framework/Records.h"
#include "framework/offer/PriceGrid.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace printing {

inline constexpr const char* kCsvHeader = "Codeid; Qty; Description; Mounted";

// One piece of an article: "id;1;description;mounted".
QString CsvLine(const QString& id, const QString& description, const QString& mounted);
// The pieces of an accessory whose quantity is the text `quantity`
// (none for 0 or less). Throws PrintError when the quantity is not a
// whole number.
QStringList CsvPieces(const QString& id, const QString& quantity, const QString& description,
                      const QString& mounted);
// One line per article row of a price grid (rows with an article code):
// its code as the ordering program reads it at `now`, its label and its
// mounted flag.
QStringList CsvGridLines(const offer::PriceGrid& grid, const QDateTime& now);
// The pieces of the entries of an accessory list that are in use (with a
// quantity), in list order.
QStringList CsvAccessoryLines(const QVector<MyAccessories>& list, const QDateTime& now);
// A file of the pair: the header, then the lines, in the pair's encoding.
QByteArray CsvFile(const QStringList& lines);
// Writes the pair, each file through a temporary file renamed over its
// name: the base file always; the option file when there are option
// lines, else an option file left by an earlier export of the same name is
// removed, so that the pair on disk is always this offer's. With
// `optionsChosen` the option file is written even without lines (its
// header alone: options chosen with the quantity 0). Throws PrintError
// with the reason when a file cannot be written or removed.
void WriteCsvPair(const QString& FileNamePath, const QStringList& baseLines, const QStringList& optionLines,
                  bool optionsChosen = false);

}  // namespace printing
