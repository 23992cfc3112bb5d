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

#include <functional>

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
// Writes the pair as one: both files are first written in full to
// temporary files beside their names; then an option file of an earlier
// export of the same name is removed, the base file takes its name and the
// option file (when there are option lines) comes last. A reader, or a
// writer killed on the way, never leaves a new base beside the options of
// another offer. With `optionsChosen` the option file is written even
// without lines (its header alone: options chosen with the quantity 0).
// Temporary files that killed writers left in the folder are removed
// first. Throws PrintError with the reason when a file cannot be written or
// removed (nothing replaced when a write fails).
void WriteCsvPair(const QString& FileNamePath, const QStringList& baseLines, const QStringList& optionLines,
                  bool optionsChosen = false);

// The offer PDF written with the pair, as one unit for a reader of the
// folder: while a CsvPairDocument is alive, WriteCsvPair removes the PDF
// `pdf` (the previous offer of that name) once both new files are written
// aside and before it touches the old pair; the new PDF is drawn aside
// (PendingOfferPdf) and put in place last (CommitOfferPdf). So a PDF in the
// folder always stands beside its own complete pair, or none; a pair
// without its PDF is incomplete.
class CsvPairDocument {
public:
    explicit CsvPairDocument(const QString& pdf);
    ~CsvPairDocument();
    CsvPairDocument(const CsvPairDocument&) = delete;
    CsvPairDocument& operator=(const CsvPairDocument&) = delete;

private:
    QString previous_;
};
// The hidden file beside `pdf` that its new version is drawn into.
QString PendingOfferPdf(const QString& pdf);
// Puts the pending PDF in place over `pdf`. Without a new pair
// (`pairWritten` false) the pair of the previous offer of that name is
// removed first. Throws PrintError naming the file when it cannot.
void CommitOfferPdf(const QString& pdf, bool pairWritten);

// The points between the steps of WriteCsvPair, at which a test may stop
// the writer (a null hook, the default, does nothing).
enum class CsvPairStep { Written, OldOptionRemoved, BaseReplaced };
void SetCsvPairStepHook(std::function<void(CsvPairStep)> hook);

}  // namespace printing
