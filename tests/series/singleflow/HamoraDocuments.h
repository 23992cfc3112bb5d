// The single-flow program's fans of the built data set, rated at a duty
// point in their detail window, and their documents on the recording
// canvas.
#pragma once

#include "fanunits/FanDataLoader.h"
#include "framework/DM1.h"
#include "framework/units/StartRules.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"
#include "series/singleflow/print/FanOffer.h"
#include "tests/support/ProgramTree.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace singleflow {

class HamoraDocuments : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};

    // Rates the AC or EC fans at a duty point (none: without) and opens the
    // first candidate's detail window.
    std::unique_ptr<TFrm_Detail> Opened(bool ac, const QString& flow, const QString& pressure)
    {
        QStringList problems;
        const fanunits::FanKind kind = ac ? fanunits::FanKind::AC : fanunits::FanKind::EC;
        fanunits::FanData fans = fanunits::LoadSingleFlowFanData(tree.dm->SharedDb(), kind, problems);
        std::unique_ptr<TFrm_Detail> w;
        if (ac) {
            TFrm_Choix_AC choice(fans);
            Choose(choice, flow, pressure);
            w = std::make_unique<TFrm_Detail_AC>();
            w->codeid = State().AC_fans.at(0).id;
            w->Tnumb = State().AC_fans.at(0).test;
        } else {
            TFrm_Choix_ECM choice(fans);
            Choose(choice, flow, pressure);
            w = std::make_unique<TFrm_Detail_ECM>();
            w->codeid = State().ECM_fans.at(0).id;
            w->Tnumb = State().ECM_fans.at(0).test;
        }
        State().FanKind = ac ? "AC" : "ZOV";
        w->show();
        w->Refresh();
        return w;
    }

    // The snapshot of the first candidate's detail window.
    FanDocument Rated(bool ac, const QString& flow, const QString& pressure)
    {
        const std::unique_ptr<TFrm_Detail> w = Opened(ac, flow, pressure);
        std::optional<FanDocument> doc = FanDocumentOf(*w);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(FanDocument{});
    }

    template <class Window>
    static void Choose(Window& choice, const QString& flow, const QString& pressure)
    {
        choice.show();
        choice.Refresh();
        // As the user types it: in the field of the user's unit (`flow` is
        // in m³/h).
        if (DM1->DebitLS)
            choice.Edit1LS->setText(units::FlowInOtherUnit(flow, true));
        else
            choice.Edit1->setText(flow);
        choice.Edit2->setText(pressure);
        choice.Timer1Timer();
    }

    // The document of choice `kind` on the recording canvas.
    std::unique_ptr<TFrm_Impressions> Print(const FanDocument& doc, FanDocumentKind kind, PageNotes& notes)
    {
        auto form = std::make_unique<TFrm_Impressions>(*tree.dm);
        form->SetRecordingChannel();
        PrintFanDocuments(*form, doc, static_cast<int>(kind), "Test", notes);
        return form;
    }

    // The sound page of the first AC candidate at 1200 m³/h and 150 Pa as a
    // PDF in `language` (the user's language from then on).
    QString SoundPdf(int language, const QString& name)
    {
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        tree.dm->RereadLanguage();
        const FanDocument doc = Rated(true, "1200", "150");
        const QString pdf = tree.root.path() + QString("/%1%2.pdf").arg(name).arg(language);
        TFrm_Impressions form(*tree.dm);
        form.SetPdfChannel(pdf, false);
        PageNotes notes;
        PrintFanDocuments(form, doc, static_cast<int>(FanDocumentKind::Sound), "Test", notes);
        return pdf;
    }

    static int Pages(const TFrm_Impressions& form) { return form.Recording()->PageCount(); }
    static bool Has(const TFrm_Impressions& form, const QString& text, int page)
    {
        return form.Recording()->FindText(text, page) != nullptr;
    }
};

}  // namespace singleflow
