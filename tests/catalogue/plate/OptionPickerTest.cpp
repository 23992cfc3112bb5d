// The plate catalogue's option picker: commissioning in the base unit with a
// heating coil, and the partner's option labels without the article code,
// in the picker and in the offer's accessory lists.
#include "catalogue/plate/MainWindow.h"
#include "framework/controls/Controls.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/kit/PickerRows.h"
#include "tests/support/ProgramTree.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using plate::TFrm_Main;

namespace {

const QString kCommissioning = "370005";

class PlateOptions : public ::testing::Test {
protected:
    PlateOptions() : tree(profiles::OrvexQVNcata(), true), state(*tree.dm)
    {
        state.supplyFlow = 500;
        state.extractFlow = 500;
        state.modelCode = "OVQV12";
    }

    void Open(const std::function<void(TFrm_Main&)>& user)
    {
        TFrm_Main w(*tree.dm, state);
        RunConfigWindow(w, user);
    }

    // The base-unit list's record of an option, or nullptr.
    const MyAccessories* InBase(const QString& id) const
    {
        for (const MyAccessories& a : tree.dm->Accessoires4)
            if (a.id == id)
                return &a;
        return nullptr;
    }

    ProgramTree tree;
    catalogue::CatalogueState state;
};

}  // namespace

// Commissioning is proposed with quantity 1 and joins the base unit with a
// heating coil. The data list it net-priced, which the picker's base rule
// keeps out of the base unit; a list-priced copy shows the proposal.
TEST_F(PlateOptions, CommissioningJoinsTheBaseUnitWithAHeatingCoil)
{
    ASSERT_TRUE(QSqlQuery(tree.dm->SharedDb()).exec("UPDATE listeoptions00 SET NET = 0 WHERE ID = '370005'"));
    struct Case {
        const char* name;
        int postHeating;
        bool coilBox;
        int application;
        bool inBase;
    };
    const Case cases[] = {
        {"nothing heats", 0, false, 1, false},
        {"hot-water post-heating", 1, false, 1, true},
        {"electric post-heating", 2, false, 1, false},
        {"box heating coil", 0, true, 1, true},
        {"box reversible", 0, true, 3, true},
        {"box cooling", 0, true, 2, false},
        {"box cooling only", 0, true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.SetOptionsPicked(false);
        Open([&](TFrm_Main& w) {
            w.wwRadioGroup8->SetItemIndex(c.postHeating);
            if (c.coilBox) {
                w.wwCheckBox1->SetChecked(true);
                w.wwRadioGroupBAC->SetItemIndex(c.application);
                ASSERT_EQ(w.wwRadioGroupBAC->ItemIndex(), c.application);
            }
            ASSERT_EQ(w.wwRadioGroup8->ItemIndex(), c.postHeating);
            const QVector<OptionRow> rows = PickerRows(w);
            const OptionRow* row = RowOf(rows, kCommissioning);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->qty, "1");
            EXPECT_EQ(row->base, c.inBase);
            // The offer prices the base unit with the base list's records.
            const MyAccessories* base = InBase(kCommissioning);
            EXPECT_EQ(base != nullptr, c.inBase);
            if (base) {
                EXPECT_EQ(base->total, row->prixdev);
            }
        });
    }
}

TEST_F(PlateOptions, ThePartnerLabelsOptionsByTheirTextAlone)
{
    ExpectPartnerLabelsAlone<TFrm_Main>(*tree.dm, kCommissioning, [this](const auto& check) { Open(check); });
}
