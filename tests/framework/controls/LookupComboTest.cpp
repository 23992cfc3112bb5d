// Lookup combos: rows of (key, text), set and read by key.
#include "framework/controls/LookupCombo.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(ControlsLookupCombo, KeyRoundTripAndChangeHandler)
{
    LookupCombo combo;
    QStringList changes;  // KeyValue as the handler saw it
    combo.SetOnChange([&] { changes << combo.KeyValue(); });

    combo.SetRows({{"1", "English"}, {"2", "Français"}, {"3", "Nederlands"}});
    combo.AddRow("4", "Deutsch");
    EXPECT_EQ(combo.RowCount(), 4);
    EXPECT_EQ(combo.KeyValue(), "");  // rows alone select nothing
    EXPECT_TRUE(changes.isEmpty());

    combo.SetKeyValue("2");
    combo.SetKeyValue("2");
    EXPECT_EQ(combo.KeyValue(), "2");
    EXPECT_EQ(combo.Text(), "Français");
    EXPECT_EQ(changes, QStringList{"2"});

    // The user moves down the list.
    combo.show();
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.KeyValue(), "3");
    EXPECT_EQ(changes, (QStringList{"2", "3"}));

    // Reordered rows keep the key, without a change.
    combo.SetRows({{"4", "Deutsch"}, {"1", "English"}, {"2", "Français"}, {"3", "Nederlands"}});
    EXPECT_EQ(combo.KeyValue(), "3");
    EXPECT_EQ(combo.Text(), "Nederlands");
    EXPECT_EQ(changes.size(), 2);

    // A key no row holds selects nothing.
    combo.SetKeyValue("9");
    EXPECT_EQ(combo.KeyValue(), "");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(changes, (QStringList{"2", "3", ""}));

    // Rows that lose the selected key clear it.
    combo.SetKeyValue("1");
    combo.SetRows({{"2", "Français"}});
    EXPECT_EQ(combo.KeyValue(), "");
    EXPECT_EQ(changes, (QStringList{"2", "3", "", "1", ""}));
}

TEST(ControlsLookupCombo, BeforeDropDownRunsBeforeTheListOpens)
{
    LookupCombo combo;
    combo.SetRows({{"2", "b"}, {"1", "a"}});
    combo.SetKeyValue("1");
    int count = 0;
    combo.SetOnBeforeDropDown([&] {
        ++count;
        combo.SetRows({{"1", "a"}, {"2", "b"}});
    });
    combo.show();
    combo.showPopup();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(combo.itemText(0), "a");
    EXPECT_EQ(combo.KeyValue(), "1");
    combo.hidePopup();
}

}  // namespace
