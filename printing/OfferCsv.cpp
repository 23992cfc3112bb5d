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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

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

namespace {

QString& PairDocument()
{
    static QString pdf;
    return pdf;
}

void RemoveFile(const QString& name)
{
    if (QFile file(name); file.exists() && !file.remove())
        throw PrintError(MessageText("txt2580").arg(name, file.errorString()));
}

// FileNamePath of a PDF: its path without the extension.
QString PairPath(const QString& pdf)
{
    const qsizetype dot = pdf.lastIndexOf('.');
    return dot > pdf.lastIndexOf('/') ? pdf.left(dot) : pdf;
}

}  // namespace

CsvPairDocument::CsvPairDocument(const QString& pdf) : previous_(std::exchange(PairDocument(), pdf)) {}

CsvPairDocument::~CsvPairDocument() { PairDocument() = previous_; }

QString PendingOfferPdf(const QString& pdf)
{
    const QFileInfo info(pdf);
    return info.path() + "/." + info.fileName() + ".pending";
}

void CommitOfferPdf(const QString& pdf, bool pairWritten)
{
    if (!pairWritten) {
        const QString path = PairPath(pdf);
        RemoveFile(path + "_IdOption.csv");
        RemoveFile(path + "_IdBase.csv");
    }
    const QString pending = PendingOfferPdf(pdf);
    if (std::rename(QFile::encodeName(pending).constData(), QFile::encodeName(pdf).constData()) != 0)
        throw PrintError(MessageText("txt2774").arg(pdf, QString::fromLocal8Bit(std::strerror(errno))));
}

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
    // The PDF of the previous offer goes before its pair is touched: the new
    // PDF comes after the new pair.
    if (!PairDocument().isEmpty())
        RemoveFile(PairDocument());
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
