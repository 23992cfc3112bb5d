// Key filters: only the allowed characters can be typed into an edit.
#include "framework/controls/KeyFilter.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace controls;

namespace {

struct TypingCase {
    Allowed allowed;
    const char* typed;
    const char* result;
};

TEST(ControlsKeyFilter, OnlyAllowedCharactersAreTyped)
{
    const TypingCase cases[] = {
        {Allow::Digits, "10a5-0,5. x", "10505"},                                      // flows
        {Allow::Digits | Allow::Minus | Allow::DecimalComma, "-2a0,5.e", "-20,5"},  // temperatures
        {Allow::Digits | Allow::DecimalComma, "-9,5%", "9,5"},                       // humidities
        {Allowed(), "12", ""},
    };
    for (const TypingCase& c : cases) {
        QLineEdit edit;
        AcceptOnly(&edit, c.allowed);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.result) << c.typed;
    }
}

TEST(ControlsKeyFilter, EditingAndDialogKeysPass)
{
    QLineEdit edit;
    AcceptOnly(&edit, Allow::Digits);
    QSignalSpy returned(&edit, &QLineEdit::returnPressed);
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_EQ(edit.text(), "2");
    EXPECT_EQ(returned.count(), 1);
    EXPECT_TRUE(KeyAccepted(u'\t', Allowed()));
    EXPECT_TRUE(KeyAccepted(u'\b', Allowed()));
}

TEST(ControlsKeyFilter, InstallingAgainReplacesTheFilter)
{
    QLineEdit edit;
    AcceptOnly(&edit, Allow::Digits);
    AcceptOnly(&edit, Allow::Minus);
    QTest::keyClicks(&edit, "-1-");
    EXPECT_EQ(edit.text(), "--");
}

}  // namespace
