// The fans at the opening of the Orvex ZH and Lirena windows on the built
// data set: the model's fan table decides which makes are offered, a flow
// beyond what the offered fan reaches is told in the user's language and
// blocks nothing; the Lirena QV UMA and WT UMA keep their main fans.
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

namespace {

class FanRule : public ::testing::Test {
protected:
    FanRule()
        : previous(controls::SetMessageInterceptor([this](const controls::ShownMessage& m) {
              told << m.text;
              return controls::mrOk;
          }))
    {
    }
    ~FanRule() override { controls::SetMessageInterceptor(previous); }

    void Open(const ProgramProfile& profile, const zhlirena::Variant& variant, const QString& model, int flow,
              const std::function<void(zhlirena::TFrm_Main&, TDM1&, catalogue::CatalogueState&)>& user)
    {
        ProgramTree tree(profile, true);
        catalogue::CatalogueState state(*tree.dm);
        state.supplyFlow = state.extractFlow = flow;
        state.modelCode = model;
        zhlirena::TFrm_Main w(*tree.dm, state, variant);
        RunConfigWindow<zhlirena::TFrm_Main>(w, [&](zhlirena::TFrm_Main& main) { user(main, *tree.dm, state); });
    }

    QStringList told;
    controls::MessageInterceptor previous;
};

}  // namespace

// OVZH02 at the start window's default flow: its table offers the "ZA"
// fans, which the window chooses, and the unit is priced with them.
TEST_F(FanRule, TheOrvexZhTableOffersItsFanWhateverTheFlow)
{
    Open(profiles::OrvexZHcata(), profiles::OrvexZHcataVariant(), "OVZH02", 1000, [&](zhlirena::TFrm_Main& w, TDM1& dm, catalogue::CatalogueState& s) {
        EXPECT_TRUE(w.wwRadioGroupFAN->ItemEnabled(0));
        EXPECT_FALSE(w.wwRadioGroupFAN->ItemEnabled(1));
        EXPECT_EQ(w.Model().choices.fan, 0);
        EXPECT_EQ(w.wwRadioGroupFAN->ItemIndex(), 0);
        EXPECT_EQ(s.fanCode, "ZA");
        EXPECT_FALSE(w.Model().unitGrid.lines.isEmpty());
        // Whether told or not, nothing said is a refusal of the fan.
        for (const QString& text : told)
            EXPECT_TRUE(text == dm.Txt("txt2330") || text == dm.Txt("txt2300")) << text.toStdString();
        // The orientation keeps the fan the table offers in both hands.
        w.wwRadioGroupRL->SetItemIndex(0);
        EXPECT_EQ(w.Model().choices.fan, 0);
        w.wwRadioGroupRL->SetItemIndex(1);
        EXPECT_EQ(w.Model().choices.fan, 0);
    });
}

// A flow far beyond every fan of the unit: the Orvex ZH and both Lirena UMA
// programs open with a fan and tell the flow once in the user's language.
TEST_F(FanRule, AFlowBeyondTheFansIsToldAndBlocksNothing)
{
    const struct {
        const ProgramProfile& (*profile)();
        const zhlirena::Variant& (*variant)();
        const char* model;
    } cases[] = {{profiles::OrvexZHcata, profiles::OrvexZHcataVariant, "OVZH04"},
                 {profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, "LRQVu05"},
                 {profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, "LRWTu04"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.model);
        told.clear();
        Open(k.profile(), k.variant(), k.model, 20000, [&](zhlirena::TFrm_Main& w, TDM1& dm, catalogue::CatalogueState&) {
            EXPECT_EQ(w.Model().choices.fan, 0);
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told[0] == dm.Txt("txt2330") || told[0] == dm.Txt("txt2300")) << told[0].toStdString();
            EXPECT_FALSE(w.Model().unitGrid.lines.isEmpty());
        });
    }
}
