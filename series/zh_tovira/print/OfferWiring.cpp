#include "series/zh_tovira/print/OfferWiring.h"

#include "framework/controls/CheckBox.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "printing/output/ImpressionsOutput.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/print/OrvexOffer.h"
#include "series/zh_tovira/print/ToviraOffer.h"

#include <QScopeGuard>

namespace zh {

void ConnectOffer(bool tovira)
{
    SetOfferDialog([tovira](QWidget* window, const ConfigModel& model) {
        // The offer dialogs print the configuration of the window that opened them.
        // Its quality-control code follows the documentation language the
        // dialog's list may change.
        auto* config = dynamic_cast<TFrm_Main*>(window);
        ConfigModel printed = model;
        const print::ConfigurationSource previous =
            print::SetConfigurationSource([&model, &printed, config]() -> const ConfigModel* {
                printed = model;
                if (config && !printed.codeQC.isEmpty())
                    printed.codeQC = config->GetBarCode();
                return &printed;
            });
        const auto restore = qScopeGuard([&previous] { print::SetConfigurationSource(previous); });
        QVector<QStringList> detail;
        for (int r = 0; r < model.unitGrid.RowCount(); ++r)
            detail.push_back(model.unitGrid.Row(r));
        // The archive names the unit by the series and the model code
        // ("Orvex ZH 1000 YK R", "Tovira QV UMA 1000 VDI"), whatever the
        // colour or options of its first article.
        if (!detail.isEmpty() && detail[0].size() > 1)
            detail[0][1] = (tovira ? QStringLiteral("Tovira QV ") : QStringLiteral("Orvex ZH ")) + model.modele;
        RunOfferDialog(window, model.offerTotalText, detail, [tovira, config](OfferDialogBase& dialog) {
            // The Orvex ZH dialogs carry the documentation-language list.
            if (!tovira && config)
                dialog.SetDocumentationLanguage(config->OfferDocumentationLanguage());
            // Neither program prints the sound-pressure detail page.
            dialog.wwCheckBoxNS->SetChecked(false);
            dialog.wwCheckBoxNS->hide();
            if (auto* crm = dynamic_cast<TFrm_VMGsql*>(&dialog); crm && tovira) {
                crm->wwCheckBox1->SetChecked(true);
                crm->wwCheckBox1->hide();
            }
        });
    });
    if (tovira)
        InstallImpressionsOutput(print::ToviraOfferDriver, print::ToviraOfferCsv);
    else
        InstallImpressionsOutput(print::OrvexOfferDriver, print::OrvexOfferCsv);
}

}  // namespace zh
