#include "catalogue/kit/offer/OfferRoad.h"

#include "catalogue/kit/print/ProductSheet.h"
#include "framework/DM1.h"
#include "framework/MessageTexts.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlQuery>

namespace catalogue {

QString DocumentationFolder(const TDM1& dm) { return dm.Env().programFolder + "Cata/"; }

QString DocumentationFile(const TDM1& dm, const QString& pgm, const QString& model, int langueId)
{
    QSqlQuery q(dm.SharedDb());
    q.setForwardOnly(true);
    q.prepare("SELECT FICHIERPDF FROM Documentation "
              "WHERE (PGM = ?) AND ((MODELE IS NULL) OR (MODELE = '') OR (MODELE = ?)) "
              "AND ((LANGUEID = 0) OR (LANGUEID = ?)) "
              "ORDER BY COALESCE(MODELE, '') DESC, LANGUEID DESC");
    q.addBindValue(pgm);
    q.addBindValue(model);
    q.addBindValue(langueId);
    if (!q.exec() || !q.next())
        return {};
    // The name comes from the data set: it must stay a file of the folder.
    const QString name = q.value(0).toString().trimmed();
    if (name.contains('/') || name.contains('\\') || name == "." || name == "..")
        return {};
    return name;
}

std::optional<QString> CopyDocumentation(const QString& SourceFile, const QString& DestFile, const QDateTime& now)
{
    // A copy beside the target, renamed over it in one step, so that a
    // failed or killed copy leaves an earlier data sheet as it was. The
    // partial copies of an earlier version of this road, and the temporary
    // files of a copy killed on the way, are cleared first.
    QFile::remove(DestFile + ".part");
    platform::RemoveStaleTemporaryFiles(QFileInfo(DestFile).absolutePath());
    QFile source(SourceFile);
    if (!source.open(QIODevice::ReadOnly))
        return MessageText("txt1552");
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return MessageText("txt1552");
    // An empty sheet is damage of the data set, never a data sheet.
    if (content.isEmpty())
        return MessageText("txt2725").arg(SourceFile);
    if (!platform::WriteFileAtomically(DestFile, content).isEmpty())
        return MessageText("txt1552");
    // The copy carries the time it was made, not the source's.
    QFile copy(DestFile);
    if (!copy.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return MessageText("txt1553");
    if (!copy.setFileTime(now, QFileDevice::FileModificationTime))
        return MessageText("txt1554");
    return std::nullopt;
}

bool CopyAndOpenPDF(QWidget* owner, const QString& SourceFile, const QString& DestFile)
{
    if (const auto failure = CopyDocumentation(SourceFile, DestFile, QDateTime::currentDateTime())) {
        controls::ShowMessage(owner, MessageText("txt1551") + " " + *failure + "\n" + DestFile);
        return false;
    }
    ShowDocument(owner, DestFile);
    return true;
}

double OfferGrossTotal(const TDM1& dm, const offer::PriceGrid& unitGrid)
{
    float total = num::AsSingle(num::StrToFloatDef(unitGrid.total, 0));
    for (const MyAccessories& a : dm.Accessoires4)
        total += num::AsSingle(num::StrToFloatDef(a.total, 0));
    return total;
}

void PrepareOfferDialog(OfferDialogBase& dialog, int& documentationLanguage, const QString& pgm,
                        const QString& model, const OfferDialogOptions& options)
{
    // Every catalogue unticks the certificate under "BRANTEL.ICO"; a program's
    // profile names the partner icons that untick it too.
    const QStringList untickedIcons = QStringList{"BRANTEL.ICO"} + DM1->Profile().offerCertificateUntickedIcons;
    dialog.SetDocumentationLanguage(documentationLanguage);
    if (options.certificateInEveryLanguage)
        dialog.SetCertificateInEveryLanguage(untickedIcons);
    if (options.energyPerformance == EnergyPerformanceBox::SheetLanguages) {
        const bool shown = EnergySheetLanguage(DM1->LangueId);
        dialog.wwCheckBoxPEB->setVisible(shown);
        dialog.wwCheckBoxPEB->SetChecked(shown && !untickedIcons.contains(DM1->IconName.toUpper()) &&
                                         DM1->CustomizeSwitch("wwCheckBoxPEB.Checked").value_or(false));
    } else if (options.energyPerformance == EnergyPerformanceBox::None) {
        dialog.wwCheckBoxPEB->setVisible(false);
        dialog.wwCheckBoxPEB->SetChecked(false);
    }
    // The catalogue offers have no ecodesign or sound-pressure pages; most
    // are made as PDF files only, and their printer button is hidden.
    dialog.HideOptions(true, true);
    dialog.BitBtn1->setVisible(options.printer);
    AttachDocumentationCopy(dialog, pgm, model);
}

void AttachDocumentationCopy(OfferDialogBase& dialog, const QString& pgm, const QString& model)
{
    if (!qobject_cast<TFrm_Offert_a*>(&dialog))
        return;
    // Beside the offer PDF, the model's documentation in the user's language.
    QWidget* owner = &dialog;
    dialog.AfterPdfWritten = [owner, pgm, model](const QString& pdfFile) -> QStringList {
        const QString name = DocumentationFile(*DM1, pgm, model, DM1->LangueId);
        if (name.isEmpty())
            return {};
        const QString source = DocumentationFolder(*DM1) + name;
        // The model names a sheet: a missing or empty one is told, and no
        // copy is announced.
        const QFileInfo sheet(source);
        if (!sheet.isFile() || sheet.size() == 0) {
            controls::ShowMessage(owner, MessageText("txt2725").arg(source));
            return {};
        }
        const QFileInfo pdf(pdfFile);
        const QString copy = pdf.path() + "/" + pdf.completeBaseName() + "_Datasheet.pdf";
        // The copy is shown with the offer (one message for both when the
        // desktop has no viewer); a failed copy is told on its own.
        if (const auto failure = CopyDocumentation(source, copy, QDateTime::currentDateTime())) {
            controls::ShowMessage(owner, MessageText("txt1551") + " " + *failure + "\n" + copy);
            return {};
        }
        return {copy};
    };
}

void OpenOfferDialog(const OfferRoadSource& source, CatalogueState& state, const QString& pgm)
{
    const offer::PriceGrid& grid = *source.unitGrid;
    state.offerGrossTotal = OfferGrossTotal(*DM1, grid);
    const int decimals = num::StrToIntDef(
        platform::SettingsStore::User().ReadString(settingkeys::kUser, "decimales", "2"), 2);
    QVector<QStringList> detail;
    for (int r = 0; r < grid.RowCount(); ++r)
        detail.push_back(grid.Row(r));
    const QString model = state.modelCode;
    const OfferDialogOptions options = source.dialog;
    RunOfferDialog(source.owner, num::Fixed(state.offerGrossTotal, 8, decimals), detail,
                   [&state, &pgm, &model, options](OfferDialogBase& dialog) {
                       PrepareOfferDialog(dialog, state.documentationLanguage, pgm, model, options);
                   });
}

}  // namespace catalogue
