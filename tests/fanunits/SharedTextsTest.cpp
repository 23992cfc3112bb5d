// The texts of a prepared data set are shared with every record rated on
// it: a record, and a text taken from one, keep reading their texts after
// the data set is gone, and preparing the data again changes no text.
#include "fanunits/Selection.h"
#include "tests/fanunits/FanFixture.h"

#include <gtest/gtest.h>

#include <optional>

using namespace fanunits;

TEST(SharedTexts, RecordsAndTheirTextsOutliveTheDataSet)
{
    std::optional<FanData> data = fanfixture::Data({fanfixture::Fan("F1"), fanfixture::Fan("F2")});
    // A text made at run time, so that nothing but the data holds it.
    data->fans["F2"].libelle = QString("Axial fan ") + QString::number(7);
    PrepareFanData(*data);
    PrepareFanData(*data);  // prepared again: the same texts
    EXPECT_EQ(data->fans["F2"].libelle, "Axial fan 7");

    EcRequest request;
    request.duty = {"700", "200"};
    request.typeVentilo = "ZOV3";
    std::optional<ECM_fans> list = SelectEC(*data, request, RatingRules::Kvadra());
    data.reset();
    ASSERT_EQ(list->size(), 2u);
    const TECM_fans* f2 = FindCandidate(*list, "T-F2", "F2");
    ASSERT_NE(f2, nullptr);
    EXPECT_EQ(f2->nom, "Axial fan 7");
    EXPECT_EQ(f2->kvadra, "Kvadra 6 U-F2");
    EXPECT_EQ(f2->TensionAlim, "230 V");

    QString name = f2->nom;
    list.reset();
    EXPECT_EQ(name, "Axial fan 7");
    name += " (kept)";  // a written copy is its own
    EXPECT_EQ(name, "Axial fan 7 (kept)");
}
