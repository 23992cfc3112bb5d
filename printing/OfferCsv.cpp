#include "printing/OfferCsv.h"

#include "printing/AnsiText.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/OfferContext.h"

#include "framework/DM1.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/System.h"

#include <QCoreApplication>
#include <QFile>

namespace printing {

namespace {

// A field never carries the separator: a ";" in a label becomes "," so that
// the reader of the pair finds the same columns on every line.
QString Field(QString text)
{
    text.replace(';', ',');
    text.replace("\r\n", " ");
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("printing::OfferCsv", text);
}

}  // namespace

QString CsvLine(const QString& id, const QString& description, const QString& mounted)
{
    return Field(id) + ";1;" + Field(description) + ";" + Field(mounted);
}

QStringList CsvPieces(const QString& id, const QString& quantity, const QString& description, const QString& mounted)
{
    const std::optional<int> count = num::TryStrToInt(quantity);
    if (!count)
        throw PrintError(Tr("The quantity \"%1\" of article %2 is not a whole number.").arg(quantity, id));
    QStringList lines;
    for (int i = 0; i < *count; ++i)
        lines << CsvLine(id, description, mounted);
    return lines;
}

QStringList CsvGridLines(const offer::PriceGrid& grid, const QDateTime& now)
{
    QStringList lines;
    for (const QStringList& row : ArticleRows(grid))
        lines << CsvLine(TDM1::IdM3forCSV(row[0], now), row[1], row[5]);
    return lines;
}

QStringList CsvAccessoryLines(const QVector<MyAccessories>& list, const QDateTime& now)
{
    QStringList lines;
    for (const MyAccessories& a : ChosenEntries(list, list.size()))
        lines << CsvPieces(TDM1::IdM3forCSV(a.id, now), a.quantite, a.libelle, a.monte);
    return lines;
}

QByteArray CsvFile(const QStringList& lines)
{
    QString text = QString(kCsvHeader) + "\r\n";
    for (const QString& line : lines)
        text += line + "\r\n";
    return ToWindows1252(text);
}

void WriteCsvPair(const QString& FileNamePath, const QStringList& baseLines, const QStringList& optionLines)
{
    const QString base = FileNamePath + "_IdBase.csv";
    const QString option = FileNamePath + "_IdOption.csv";
    if (const QString error = platform::WriteFileAtomically(base, CsvFile(baseLines)); !error.isEmpty())
        throw PrintError(error);
    if (!optionLines.isEmpty()) {
        if (const QString error = platform::WriteFileAtomically(option, CsvFile(optionLines)); !error.isEmpty())
            throw PrintError(error);
    } else if (QFile file(option); file.exists() && !file.remove()) {
        // An offer without options leaves no option file of an earlier offer
        // of the same name beside its base file: the pair would not match.
        throw PrintError(Tr("The earlier option file \"%1\" cannot be removed: %2").arg(option, file.errorString()));
    }
}

}  // namespace printing
