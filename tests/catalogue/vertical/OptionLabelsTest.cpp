// The vertical plate catalogue's option labels: the partner's labels carry
// no article code, in the picker and in the offer's accessory lists.
#include "catalogue/vertical/MainWindow.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/catalogue/kit/PickerRows.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

TEST(VerticalOptions, ThePartnerLabelsOptionsByTheirTextAlone)
{
    ProgramTree tree(profiles::OrvexQVUMAcata(), true);
    catalogue::CatalogueState state(*tree.dm);
    state.supplyFlow = 1500;
    state.extractFlow = 1500;
    state.modelCode = "OVQVu10";
    ExpectPartnerLabelsAlone<vertical::TFrm_Main>(*tree.dm, "372194", [&](const auto& check) {
        vertical::TFrm_Main w(*tree.dm, state);
        RunConfigWindow<vertical::TFrm_Main>(w, check);
    });
}
