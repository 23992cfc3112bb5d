// A fan unit of the built data set in its detail window, as the offer road
// prints it: the window's snapshot, and the data sheet drawn from it on the
// recording canvas.
#pragma once

#include "fanunits/FanDataLoader.h"
#include "fanunits/windows/DataSheet.h"
#include "fanunits/windows/Detail.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "printing/RecordingCanvas.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

#include <memory>

namespace fanunits {

struct SheetFixture : ::testing::Test {
    SheetFixture(const ProgramProfile& profile, const FanProgram& fanProgram)
        : tree(profile), program(fanProgram), menu(std::make_unique<TFrm_Menu>(fanProgram))
    {
    }

    // The first unit the selection proposes at 1800 m³/h and 250 Pa among
    // the casings `type` (EC units, or AC units for "AC"), in a MONO casing.
    DataSheetSnapshot Snapshot(const QString& type)
    {
        const bool ac = type == "AC";
        QStringList problems;
        const FanData data = LoadFanData(DM1->SharedDb(), DM1->SeriesDb(), program.layout,
                                         ac ? FanKind::AC : FanKind::EC, problems);
        menu->TypeVentilo = type;
        menu->ConfigCaisson = program.configurations ? "MONO" : "";
        // The window of the motor kind on the first candidate of its list.
        const auto open = [&](auto& list, auto request, auto select) -> std::unique_ptr<TFrm_Detail> {
            request.duty = {"1800", "250"};
            request.typeVentilo = type;
            list = select(data, request, program.rules);
            EXPECT_FALSE(list.empty());
            std::unique_ptr<TFrm_Detail> w;
            if (ac)
                w = std::make_unique<TFrm_Detail_AC>(*menu, program);
            else
                w = std::make_unique<TFrm_Detail_ECM>(*menu, program);
            w->codeid = list[0].id;
            w->Tnumb = list[0].test;
            return w;
        };
        const std::unique_ptr<TFrm_Detail> w =
            ac ? open(menu->ACFans, AcRequest(), SelectAC) : open(menu->ECMFans, EcRequest(), SelectEC);
        w->show();
        return w->SheetSnapshot();
    }

    // The document on the recording canvas.
    const printing::RecordingCanvas& Print(const DataSheetSnapshot& sheet, int tag, bool lot6 = false)
    {
        form = std::make_unique<TFrm_Impressions>(*DM1);
        form->SetRecordingChannel();
        SetDataSheetSource([sheet] { return std::optional<DataSheetSnapshot>(sheet); });
        DataSheetDriver(*form, "Offer", tag, false, false, lot6, false);
        SetDataSheetSource({});
        return *form->Recording();
    }

    ProgramTree tree;
    const FanProgram& program;
    std::unique_ptr<TFrm_Menu> menu;
    std::unique_ptr<TFrm_Impressions> form;
};

}  // namespace fanunits
