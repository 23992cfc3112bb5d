// Radio groups and check boxes: the click handler follows every change of
// the selection, from code or user, and nothing else.
#include "framework/controls/CheckBox.h"
#include "framework/controls/RadioGroup.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Drives the radio group and the check box through their own calls and through simulated mouse and
// key input, and compares what their click handlers saw. Each radio group test starts from a new
// shown window holding a group of three items, whose handler appends the index it reads to a
// shared list. Comparing that whole list catches a missed call as well as one too many. The check
// box test builds its own window and list in the same way.
class ControlsRadioGroup : public ::testing::Test {
protected:
    ControlsRadioGroup()
    {
        group = new RadioGroup(&window);
        group->setObjectName("wwRadioGroup1");
        group->SetCaption("Heating");
        for (const char* caption : {"None", "Electric", "Water"})
            group->AddItem(caption);
        // Reading the index inside the handler also proves that the new selection is already in
        // place when the handler runs.
        group->SetOnClick([this] { seen.push_back(group->ItemIndex()); });
        window.resize(300, 200);
        group->resize(300, 200);
        // A child widget reports itself visible only inside a shown window, which the item
        // visibility checks depend on.
        window.show();
    }

    // Finds the button by its object name, so it works only while the group keeps the name given
    // in the constructor. A failed assertion leaves this helper only; the calling test goes on.
    void Click(int item)
    {
        auto* button = window.findChild<QRadioButton*>("wwRadioGroup1_" + QString::number(item));
        ASSERT_NE(button, nullptr);
        // On the indicator: a stretched button only takes clicks on its
        // indicator and caption.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    QWidget window;
    // Owned by the window as its Qt parent, so the fixture does not delete it.
    RadioGroup* group;
    std::vector<int> seen;  // ItemIndex as the handler saw it, per call
};

TEST_F(ControlsRadioGroup, HandlerRunsOnEveryChangeFromCodeOrUser)
{
    EXPECT_EQ(group->ItemIndex(), -1);

    group->SetItemIndex(1);
    group->SetItemIndex(1);  // same index: nothing
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(group->Button(1)->isChecked());

    Click(2);
    Click(2);  // the selected item again: nothing
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_FALSE(group->Button(1)->isChecked());

    // Going from 2 to no selection is a change too: the handler runs and reads -1, and no button
    // may stay checked.
    group->SetItemIndex(-1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -1}));
    for (int i = 0; i < group->ItemCount(); ++i)
        EXPECT_FALSE(group->Button(i)->isChecked()) << i;

    Click(0);  // from no selection
    EXPECT_EQ(seen, (std::vector<int>{1, 2, -1, 0}));

    group->SetItemIndex(9);  // limited to the last item
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(seen.back(), 2);
}

TEST_F(ControlsRadioGroup, OneGroupSettingAnotherRunsItsHandlerToo)
{
    // Destroyed at the end of the test body, before its parent window, so it is not deleted twice.
    RadioGroup other(&window);
    other.SetItems({"Right", "Left"});
    int otherClicks = 0;
    other.SetOnClick([&] { ++otherClicks; });
    // Replaces the fixture's handler, so the shared list stays empty here. Indexes 0, 2 and 1 ask
    // the other group for 1, 0 and 0, which makes two changes out of three calls.
    group->SetOnClick([&] { other.SetItemIndex(group->ItemIndex() == 0 ? 1 : 0); });

    group->SetItemIndex(0);
    EXPECT_EQ(other.ItemIndex(), 1);
    group->SetItemIndex(2);
    EXPECT_EQ(other.ItemIndex(), 0);
    group->SetItemIndex(1);  // other already on 0: its handler does not run
    EXPECT_EQ(otherClicks, 2);
}

TEST_F(ControlsRadioGroup, ItemsEnabledHiddenAndRelabelledOneByOne)
{
    group->SetItemEnabled(1, false);
    Click(1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(group->ItemEnabled(1));
    EXPECT_TRUE(group->ItemEnabled(0));
    group->SetItemIndex(1);  // code may still select a disabled item
    EXPECT_EQ(seen, (std::vector<int>{1}));

    group->SetItemVisible(2, false);
    EXPECT_FALSE(group->ItemVisible(2));
    EXPECT_FALSE(group->Button(2)->isVisible());
    EXPECT_TRUE(group->ItemVisible(0));
    group->SetItemVisible(2, true);
    EXPECT_TRUE(group->Button(2)->isVisible());

    group->SetItemCaption(0, "Aucun");
    EXPECT_EQ(group->Items(), (QStringList{"Aucun", "Electric", "Water"}));
    EXPECT_EQ(group->Caption(), "Heating");

    // Out-of-range items are ignored.
    group->SetItemCaption(5, "x");
    group->SetItemEnabled(-1, false);
    EXPECT_EQ(group->ItemCaption(5), "");
    EXPECT_EQ(group->Button(3), nullptr);
}

TEST_F(ControlsRadioGroup, ButtonsAreNamedAfterTheGroup)
{
    // Renaming after the buttons exist must rename them as well, leaving none under the old name.
    group->setObjectName("wwRadioGroupVEX");
    EXPECT_NE(window.findChild<QRadioButton*>("wwRadioGroupVEX_2"), nullptr);
    EXPECT_EQ(window.findChild<QRadioButton*>("wwRadioGroup1_2"), nullptr);
}

TEST_F(ControlsRadioGroup, ItemsFillColumnsOneAfterTheOther)
{
    group->SetItems({"a", "b", "c", "d", "e"});
    group->SetColumns(2);
    // Lets pending layout events run before the positions are read.
    QCoreApplication::processEvents();
    // Three items in the first column, two in the second.
    const int left = group->Button(0)->x();
    EXPECT_EQ(group->Button(2)->x(), left);
    EXPECT_GT(group->Button(3)->x(), left);
    EXPECT_EQ(group->Button(3)->y(), group->Button(0)->y());
    EXPECT_EQ(group->Button(4)->x(), group->Button(3)->x());
}

TEST_F(ControlsRadioGroup, ReplacingItemsKeepsTheIndexWithoutHandler)
{
    group->SetItemIndex(2);
    seen.clear();
    group->SetItems({"x", "y", "z", "w"});
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_TRUE(group->Button(2)->isChecked());
    // Index 2 no longer exists among one item, so it drops to 0, and even this forced change
    // leaves the handler silent.
    group->SetItems({"x"});
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_TRUE(seen.empty());
    Click(0);  // already selected
    EXPECT_TRUE(seen.empty());
}

TEST(ControlsCheckBox, HandlerRunsOnEveryChangeOfStateOnly)
{
    QWidget window;
    CheckBox box("External coil", &window);
    box.resize(150, 30);
    window.show();
    std::vector<bool> seen;
    box.SetOnClick([&] { seen.push_back(box.Checked()); });

    box.SetChecked(false);  // already unchecked
    box.SetChecked(true);
    box.SetChecked(true);
    EXPECT_EQ(seen, (std::vector<bool>{true}));

    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));

    // The box is checked at this point, so unchecking it is a real change and adds the fourth
    // entry.
    box.setEnabled(false);
    box.SetChecked(false);  // code still changes a disabled box
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
