// Every coil of the delivered catalogue can be offered: each row of the shared
// coil table carries a number for its price.
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(CoilPrices, EveryDeliveredCoilHasANumberForItsPrice)
{
    builtdata::Open("coils", testenv::BuiltProgramsDir() + "/Common Files/DatasVelmoraGroup.sqlite");
    const std::vector<builtdata::Row> rows =
        builtdata::Rows("coils", "SELECT BA_TYPE, CODEID, PV, typeof(PV) FROM batterie ORDER BY CODEID");
    EXPECT_FALSE(rows.empty());
    for (const builtdata::Row& r : rows) {
        const QString type = r.value(3).toString();
        bool number = type == "integer" || type == "real";
        if (type == "text")
            r.value(2).toString().toDouble(&number);
        EXPECT_TRUE(number) << r.value(0).toString().toStdString() << " (" << r.value(1).toString().toStdString()
                            << "): price '" << r.value(2).toString().toStdString() << "'";
        if (number) {
            EXPECT_GT(r.value(2).toDouble(), 0) << r.value(0).toString().toStdString();
        }
    }
    builtdata::Close({"coils"});
}

}  // namespace
