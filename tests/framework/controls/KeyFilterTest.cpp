// Key filters: only the allowed characters can be typed into an edit.
#include "framework/controls/KeyFilter.h"

#include <QLineEdit>
#include <QToolTip>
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
        {Allow::Digits | Allow::Minus | Allow::DecimalComma, "-2a0,5e", "-20,5"},  // temperatures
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

// The decimal-point key enters the decimal separator wherever decimals are
// taken; where they are not, the refused key is told, never dropped in
// silence (1.5 would become 15, -5 would become 5).
TEST(ControlsKeyFilter, TheDecimalKeyNeverChangesAValueSilently)
{
    const Allowed decimals = Allow::Digits | Allow::DecimalComma;
    struct Case {
        Allowed allowed;
        const char* typed;
        const char* result;
        bool hint;
    } cases[] = {
        {decimals, "0.86", "0,86", false},                      // an exchange rate
        {decimals, "1.2", "1,2", false},                        // a mark-up
        {decimals | Allow::Minus, "-5.5", "-5,5", false},       // a temperature
        {decimals, "12,5", "12,5", false},                      // the separator itself
        {Allow::Digits, "1.5", "15", true},                     // a flow takes no decimals
        {Allow::Digits, "1,5", "15", true},
        {decimals, "-5", "5", true},                            // a humidity takes no sign
        {Allow::Digits, "12a", "12", false},                    // a letter means nothing
    };
    for (const Case& c : cases) {
        QToolTip::hideText();
        QLineEdit edit;
        edit.show();
        AcceptOnly(&edit, c.allowed);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.result) << c.typed;
        EXPECT_EQ(!QToolTip::text().isEmpty(), c.hint) << c.typed;
    }

    // The keypad's decimal key, whatever character the layout gives it.
    for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
        QLineEdit edit;
        AcceptOnly(&edit, decimals);
        QTest::keyClicks(&edit, "3");
        QTest::keyClick(&edit, key, Qt::KeypadModifier);
        QTest::keyClicks(&edit, "25");
        EXPECT_EQ(edit.text(), "3,25");
    }
}

TEST(ControlsKeyFilter, RefusalHintsAreTranslatable)
{
    const RefusalHintText previous = SetRefusalHintText([](RefusalHint hint) {
        return hint == RefusalHint::WholeNumbersOnly ? QString("Nombres entiers seulement") : QString();
    });
    EXPECT_EQ(RefusalHintFor(RefusalHint::WholeNumbersOnly), "Nombres entiers seulement");
    EXPECT_FALSE(RefusalHintFor(RefusalHint::PositiveNumbersOnly).isEmpty());  // English without a text
    QLineEdit edit;
    edit.show();
    AcceptOnly(&edit, Allow::Digits);
    QTest::keyClicks(&edit, "7.");
    EXPECT_EQ(QToolTip::text(), "Nombres entiers seulement");
    SetRefusalHintText(previous);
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
