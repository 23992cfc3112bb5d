#include "printing/OfferCsv.h"

#include "printing/AnsiText.h"
#include "printing/PrintCanvas.h"
#include "printing/blocks/OfferContext.h"

#include "framework/DM1.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/System.h"
#include "framework/MessageTexts.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace printing {

namespace {

QString Field(QString text)
{
    text.replace(';', ',');
    text.replace("\r\n", " ");
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    return text;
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
        throw PrintError(MessageText("txt2579").arg(quantity, id));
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

namespace {

std::function<void(CsvPairStep)>& StepHook()
{
    static std::function<void(CsvPairStep)> hook;
    return hook;
}

void Step(CsvPairStep step)
{
    if (StepHook())
        StepHook()(step);
}

}  // namespace

void SetCsvPairStepHook(std::function<void(CsvPairStep)> hook) { StepHook() = std::move(hook); }

void WriteCsvPair(const QString& FileNamePath, const QStringList& baseLines, const QStringList& optionLines,
                  bool optionsChosen)
{
    const QString base = FileNamePath + "_IdBase.csv";
    const QString option = FileNamePath + "_IdOption.csv";
    // What a writer killed here before left in this folder.
    platform::RemoveStaleTemporaryFiles(QFileInfo(base).absolutePath());

    // Both files are written in full before either is replaced.
    platform::PendingFile newBase(base, CsvFile(baseLines));
    if (!newBase.Error().isEmpty())
        throw PrintError(newBase.Error());
    std::optional<platform::PendingFile> newOption;
    if (!optionLines.isEmpty() || optionsChosen) {
        newOption.emplace(option, CsvFile(optionLines));
        if (!newOption->Error().isEmpty())
            throw PrintError(newOption->Error());
    }
    Step(CsvPairStep::Written);
    // The order program reads the base file with the option file beside it:
    // the old option file goes first, so that the new base never stands
    // beside options of another offer, and the new option file comes last.
    if (QFile file(option); file.exists() && !file.remove())
        throw PrintError(MessageText("txt2580").arg(option, file.errorString()));
    Step(CsvPairStep::OldOptionRemoved);
    if (const QString error = newBase.Commit(); !error.isEmpty())
        throw PrintError(error);
    Step(CsvPairStep::BaseReplaced);
    if (newOption)
        if (const QString error = newOption->Commit(); !error.isEmpty())
            throw PrintError(error);
}

}  // namespace printing
