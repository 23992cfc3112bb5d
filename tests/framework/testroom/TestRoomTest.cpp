// The room acoustics: R and Z of a room, the largest listener distance, and
// the dialog on the built data set.
#include "framework/dialogs/TestRoom.h"

#include "framework/DM1.h"
#include "tests/support/TestEnv.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "programs/PlafoQV/Profile.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The settings section in which the dialog keeps both the user room and the room used last.
const QString kSection = "Plafo QV Serie\\SoundTestRoom";

// A cube of 100 m with full absorption on all six faces and a source of Q = 1. The tests change
// single values of it, so a refusal can come only from the value changed.
RoomInput freeField(std::optional<float> l)
{
    RoomInput r;
    r.AB = r.AD = r.AE = 100;
    r.alpha.fill(1);
    r.Q = 1;
    r.L = l;
    return r;
}

// Everything absorbed: k = 0.0001, R = 600000000 m² and
// Z = 10·lg(4π · 98.01) − 10.5 = 20.40 dB, the settings' defaults.
TEST(TestRoomCalculTest, FreeField)
{
    const std::optional<RoomFigures> f = TestRoomCalcul(freeField(3.0f));
    ASSERT_TRUE(f);
    // Six faces of 10000 m² make 60000 m² of absorbing surface; divided by k = 0.0001 that is
    // 600000000.
    EXPECT_EQ(RoomRText(f->R), "600000000");
    EXPECT_EQ(RoomZText(f->Z), "20,40");
    EXPECT_NEAR(f->Z, 10 * std::log10(4 * M_PI * 98.01) - 10.5, 1e-5);  // 4/R' adds 3e-6 dB
    // An empty distance is 3 m.
    const std::optional<RoomFigures> empty = TestRoomCalcul(freeField(std::nullopt));
    ASSERT_TRUE(empty);
    EXPECT_NEAR(empty->Z, f->Z, 1e-9);
}

// The reference test room (3.9 × 4.4 × 2.3 m, tiles 0.03 on the floor,
// plaster 0.05 elsewhere, Q = 4, L = 3 m), by an independent computation.
TEST(TestRoomCalculTest, ReferenceRoom)
{
    RoomInput r;
    r.AB = 3.9f;
    r.AD = 4.4f;
    r.AE = 2.3f;
    // R is the absorbed area divided by one minus the mean absorption. The floor absorbs 17.16 ·
    // 0.03 = 0.515 m² and the other 55.34 m² absorb 2.767, together 3.282 of 72.5 m². The mean is
    // 0.0453, and 3.282 / 0.9547 gives 3.437.
    r.alpha = {0.03f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
    r.Q = 4;
    r.L = 3;
    const std::optional<RoomFigures> f = TestRoomCalcul(r);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->R, 3.43740, 1e-4);
    EXPECT_NEAR(f->Z, -0.96711, 1e-4);
}

TEST(TestRoomCalculTest, RoomsThatCannotBeComputed)
{
    RoomInput zeroDim = freeField(3.0f);
    zeroDim.AE = 0;
    EXPECT_FALSE(TestRoomCalcul(zeroDim));
    RoomInput noAbsorption = freeField(3.0f);
    noAbsorption.alpha.fill(0);
    EXPECT_FALSE(TestRoomCalcul(noAbsorption));
    // Zero is refused, unlike an empty distance, which counts as 3 m.
    EXPECT_FALSE(TestRoomCalcul(freeField(0.0f)));
    RoomInput tooMuch = freeField(3.0f);
    tooMuch.alpha.fill(1.5f);  // more than everything absorbed
    EXPECT_FALSE(TestRoomCalcul(tooMuch));
}

TEST(TestRoomCalculTest, LargestDistance)
{
    // The limit depends on Q. For Q = 2 it is the diagonal over the full AB and half of AE: √(3.9²
    // + 1.15²) = 4.066. Q = 1 takes half of both, Q = 8 the full AB and half of AD, and Q = 4 or 0
    // plain AB. Another value such as 3 gives 0.
    EXPECT_NEAR(RoomLMax(2, 3.9, 4.4, 2.3), 4.066, 1e-3);
    EXPECT_DOUBLE_EQ(RoomLMax(4, 3.9, 4.4, 2.3), 3.9);
    EXPECT_DOUBLE_EQ(RoomLMax(0, 3.9, 4.4, 2.3), 3.9);
    EXPECT_NEAR(RoomLMax(1, 3.9, 4.4, 2.3), std::sqrt(1.95 * 1.95 + 1.15 * 1.15), 1e-12);
    EXPECT_NEAR(RoomLMax(8, 3.9, 4.4, 2.3), std::sqrt(3.9 * 3.9 + 2.2 * 2.2), 1e-12);
    EXPECT_DOUBLE_EQ(RoomLMax(3, 3.9, 4.4, 2.3), 0);
}

// ---- The dialog -------------------------------------------------------------------

class TestRoomDialogTest : public ::testing::Test {
protected:
    TestRoomDialogTest()
    {
        // The dialog works on a copy of the tree under the temporary root, so nothing it stores
        // reaches the development files.
        const QString folder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        dm = std::make_unique<TDM1>(profiles::PlafoQV(), TDM1::Environment{folder, root.appDataDir(), true});
        // Start-up also writes the default room settings, which the tests below read or overwrite;
        // it has to run before a dialog is made.
        dm->DataModuleCreate();
    }

    // Finds a control by type and object name at any depth below w and reports a missing one by
    // its name.
    template <class T>
    T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // The fallback tells a value that was never written from one saved as an empty text.
    QString setting(const QString& name) { return store().ReadString(kSection, name, "<none>"); }
    static platform::SettingsStore store() { return platform::SettingsStore::User(); }

    // Declared before dm, so that it is destroyed after it: the data module works in folders below
    // this root.
    testenv::TempRoot root;
    std::unique_ptr<TDM1> dm;
};

TEST_F(TestRoomDialogTest, ChangingASurfaceShowsTheNewFigures)
{
    int closed = 0;
    TFrm_Test_Room dialog(*dm);
    dialog.SetOnClose([&closed] { ++closed; });
    // ShowModal runs this function while the dialog is shown and takes its return value as the
    // result, so the handler must exist before ShowModal is called.
    controls::ScopedModalHandler handler([&](controls::Form&) {
        // Start-up stored the free field as the room used last.
        EXPECT_TRUE(child<QRadioButton>(dialog, "RadioButton1")->isChecked());
        EXPECT_EQ(child<QLabel>(dialog, "Label27")->text(), "600000000");
        EXPECT_EQ(child<QLabel>(dialog, "Label28")->text(), "20,40");
        // The dimensions can be edited only in the user room, so the panel is disabled until
        // RadioButton3 is chosen.
        EXPECT_FALSE(child<QWidget>(dialog, "Panel3")->isEnabled());
        EXPECT_TRUE(child<QWidget>(dialog, "wwDBNavigator1")->isVisibleTo(&dialog));  // two free-field positions
        EXPECT_FALSE(child<QLabel>(dialog, "Image2")->pixmap().isNull());
        child<QWidget>(dialog, "wwDBNavigator1")->findChild<QToolButton*>("Next")->click();
        EXPECT_EQ(child<QLineEdit>(dialog, "DBEdit7")->text(), "2");
        EXPECT_NE(child<QLabel>(dialog, "Label28")->text(), "20,40");  // Q = 2 doubles the direct sound
        child<QWidget>(dialog, "wwDBNavigator1")->findChild<QToolButton*>("Prior")->click();

        child<QRadioButton>(dialog, "RadioButton3")->click();
        EXPECT_TRUE(child<QWidget>(dialog, "Panel3")->isEnabled());
        EXPECT_EQ(child<QLineEdit>(dialog, "Edit1")->text(), "3,9");
        EXPECT_EQ(child<QLineEdit>(dialog, "DBEdit7")->text(), "1");  // the saved Q of the defaults
        const QString before = child<QLabel>(dialog, "Label28")->text();

        // Mineral wool on the floor.
        child<controls::LookupCombo>(dialog, "wwDBLookupCombo1")->SetKeyValue("14");
        EXPECT_EQ(child<QLineEdit>(dialog, "Edit10")->text(), "0,9");
        EXPECT_EQ(child<QLineEdit>(dialog, "Edit16")->text(), "Mineral wool panel 50 mm");
        // The same room worked out directly: only the first coefficient, the floor's, differs from
        // the reference room. Comparing texts from RoomRText and RoomZText checks the rounding on
        // the labels as well.
        RoomInput expected;
        expected.AB = 3.9f;
        expected.AD = 4.4f;
        expected.AE = 2.3f;
        expected.alpha = {0.9f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
        expected.Q = 1;
        expected.L = 3;
        const std::optional<RoomFigures> f = TestRoomCalcul(expected);
        EXPECT_EQ(child<QLabel>(dialog, "Label27")->text(), RoomRText(f->R));
        EXPECT_EQ(child<QLabel>(dialog, "Label28")->text(), RoomZText(f->Z));
        EXPECT_NE(child<QLabel>(dialog, "Label28")->text(), before);

        child<QPushButton>(dialog, "BitBtnWithColor2")->click();
        return controls::mrOk;
    });
    dialog.ShowModal();
    // The close button and the handler's result both end the dialog, yet OnClose may run only
    // once.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(setting("LAST"), "3");
    EXPECT_EQ(setting("ABCD"), "14");
    EXPECT_EQ(setting("Q"), "1");
    EXPECT_EQ(setting("R"), dialog.findChild<QLabel*>("Label27")->text());
    // The name is written z here and Z in other tests; both reach the same value, because the
    // store ignores letter case in names.
    EXPECT_EQ(setting("z"), dialog.findChild<QLabel*>("Label28")->text());
    EXPECT_NE(setting("z"), "20,40");
}

TEST_F(TestRoomDialogTest, ClosingInTheReferenceRoomKeepsTheUserRoom)
{
    store().DeleteValue(kSection, "LAST");  // a missing value loads the reference room
    // Both values differ from the reference room's 3,9 and 3, so a close that wrote the shown room
    // over the user room would be noticed below.
    store().WriteString(kSection, "AB", "5");
    store().WriteString(kSection, "L", "2,5");
    TFrm_Test_Room dialog(*dm);
    controls::ScopedModalHandler handler([&](controls::Form&) {
        EXPECT_TRUE(child<QRadioButton>(dialog, "RadioButton2")->isChecked());
        EXPECT_EQ(child<QLineEdit>(dialog, "DBEdit7")->text(), "4");
        EXPECT_FALSE(child<QWidget>(dialog, "wwDBNavigator1")->isVisibleTo(&dialog));
        // The −0.96711 dB of the reference room, rounded to two places and shown with a decimal
        // comma.
        EXPECT_EQ(child<QLabel>(dialog, "Label28")->text(), "-0,97");
        dialog.BitBtnWithColor2Click();
        return controls::mrOk;
    });
    dialog.ShowModal();
    EXPECT_EQ(setting("LAST"), "2");
    EXPECT_EQ(setting("Config"), "4");
    // The room used last has its distance in d, which becomes the reference room's 3, while L
    // holds the user room's and stays 2,5.
    EXPECT_EQ(setting("d"), "3");
    EXPECT_EQ(setting("Z"), "-0,97");
    EXPECT_EQ(setting("AB"), "5");
    EXPECT_EQ(setting("L"), "2,5");
}

// Saving the user room changes the room used last (what the offers print
// and the fan windows read) only when the user room is that room, and then
// with its figures: a dialog closed without its close button never leaves
// the new distance beside the old attenuation.
TEST_F(TestRoomDialogTest, SavingTheUserRoomKeepsTheRoomUsedLastWhole)
{
    // The room used last is the free field in the first pass and the user room in the second; only
    // the second may change d and Z.
    for (const char* last : {"1", "3"}) {
        SCOPED_TRACE(last);
        store().WriteString(kSection, "LAST", last);
        // Both passes start from the same stored distance and attenuation, so what the first pass
        // leaves cannot decide the second.
        store().WriteString(kSection, "d", "3");
        store().WriteString(kSection, "Z", "20,40");
        TFrm_Test_Room dialog(*dm);
        QString shownZ;
        controls::ScopedModalHandler handler([&](controls::Form&) {
            child<QRadioButton>(dialog, "RadioButton3")->click();
            QLineEdit* l = child<QLineEdit>(dialog, "Edit4");
            // Entering and leaving are called directly, in the order the focus would cause them:
            // the entry comes before the new text, the exit after it.
            dialog.EditEnter(l);
            l->setText("2");
            dialog.Edit4Exit();
            shownZ = child<QLabel>(dialog, "Label28")->text();
            // Saves the user room but leaves the dialog open; the handler then ends it without the
            // close button.
            dialog.BitBtnWithColor1Click();
            return controls::mrCancel;  // the close icon
        });
        dialog.ShowModal();
        EXPECT_EQ(setting("L"), "2");  // the user room is saved
        const bool userRoomUsed = QString(last) == "3";
        EXPECT_EQ(setting("d"), userRoomUsed ? "2" : "3");
        EXPECT_EQ(setting("z"), userRoomUsed ? shownZ : "20,40");
        EXPECT_NE(shownZ, "20,40");
    }
}

// A source at Q = 2 in the 3.9 × 2.3 m user room allows 4.07 m.
TEST_F(TestRoomDialogTest, DistanceBeyondTheRoomIsRefused)
{
    store().WriteString(kSection, "LAST", "3");
    store().WriteString(kSection, "Q", "2");
    TFrm_Test_Room dialog(*dm);
    controls::MessageRecorder messages;
    controls::ScopedModalHandler handler([&](controls::Form&) {
        QLineEdit* l = child<QLineEdit>(dialog, "Edit4");
        EXPECT_EQ(child<QLineEdit>(dialog, "DBEdit7")->text(), "2");
        dialog.EditEnter(l);
        // Within the 4.066 m allowed for Q = 2, so the text stays and no message appears.
        l->setText("4");
        dialog.Edit4Exit();
        EXPECT_EQ(l->text(), "4");
        EXPECT_TRUE(messages.Messages().isEmpty());

        // The entry notes the text to go back to: 4,1 lies beyond the room, and leaving the field
        // brings back 4 together with one message.
        dialog.EditEnter(l);
        l->setText("4,1");
        dialog.Edit4Exit();
        EXPECT_EQ(l->text(), "4");
        EXPECT_EQ(messages.Texts(), QStringList{dm->Txt("txt0854")});

        // Not a number, or zero: refused with the field's message, the text
        // stays as typed and nothing is computed with it.
        for (const char* bad : {"", "0", ","}) {
            messages.Clear();
            l->setText(bad);
            dialog.Edit4Exit();
            // Leaving the field and confirming it both meet the bad text, but together they may
            // give exactly one message.
            EXPECT_FALSE(controls::ConfirmField(l)) << bad;
            EXPECT_EQ(l->text(), bad);
            EXPECT_EQ(messages.Texts(), QStringList{"Listener distance (m): please enter a number from 0,1 to 1000."})
                << bad;
        }
        return controls::mrCancel;
    });
    dialog.ShowModal();
}

TEST_F(TestRoomDialogTest, DimensionsBeingTypedOrZero)
{
    store().WriteString(kSection, "LAST", "3");
    TFrm_Test_Room dialog(*dm);
    controls::MessageRecorder messages;
    controls::ScopedModalHandler handler([&](controls::Form&) {
        QLineEdit* ab = child<QLineEdit>(dialog, "Edit1");
        QLabel* z = child<QLabel>(dialog, "Label28");
        const QString shown = z->text();
        dialog.EditEnter(ab);
        // A lone decimal comma may be the start of a number, so the figures stay. A plain 0 is a
        // complete number that no room can have, so it clears them.
        ab->setText(",");  // not a number yet: the figures stay
        EXPECT_EQ(z->text(), shown);
        ab->setText("0");  // a room without length: no figures, and the reason
        EXPECT_FALSE(dialog.FiguresValid());
        EXPECT_TRUE(z->text().isEmpty());
        EXPECT_EQ(child<QLabel>(dialog, "LabelStatus")->text(), dm->Txt("txt0990"));
        dialog.BitBtnWithColor2Click();  // refused: the dialog stays, the field says why
        EXPECT_EQ(messages.Texts(), QStringList{"Dimensions AB: please enter a number from 0,1 to 1000."});
        EXPECT_TRUE(dialog.isVisible());
        dialog.Edit1Exit(ab);  // the refused dimension stays as typed, computing nothing
        EXPECT_EQ(ab->text(), "0");
        EXPECT_TRUE(z->text().isEmpty());
        // A valid dimension brings back the same figures as before, so the refused 0 has left
        // nothing behind.
        ab->setText("3,9");
        dialog.Edit1Exit(ab);
        EXPECT_EQ(z->text(), shown);
        return controls::mrCancel;
    });
    dialog.ShowModal();
    // The refused close must not have saved: R is still the free field's value from start-up.
    EXPECT_EQ(setting("R"), "600000000");  // untouched
}

TEST_F(TestRoomDialogTest, ARefusedDistanceShowsNoFiguresButWhy)
{
    store().WriteString(kSection, "LAST", "3");
    store().WriteString(kSection, "Q", "2");
    TFrm_Test_Room dialog(*dm);
    controls::MessageRecorder messages;
    controls::ScopedModalHandler handler([&](controls::Form&) -> int {
        QLineEdit* l = child<QLineEdit>(dialog, "Edit4");
        QLabel* r = child<QLabel>(dialog, "Label27");
        QLabel* z = child<QLabel>(dialog, "Label28");
        QLabel* status = child<QLabel>(dialog, "LabelStatus");
        // Only the text is set, without entering or leaving the field: the figures follow each
        // change of the text.
        l->setText("4");
        EXPECT_TRUE(dialog.FiguresValid());
        const QString shownR = r->text(), shownZ = z->text();
        struct Case {
            const char* distance;
            QString why;
        };
        // 2000 exceeds the limit of the room too, but the message is the one for the field's own
        // range from 0,1 to 1000.
        const Case cases[] = {
            {"0", "Listener distance (m): please enter a number from 0,1 to 1000."},
            {"2000", "Listener distance (m): please enter a number from 0,1 to 1000."},
            {"1e9", "Listener distance (m): please enter a number from 0,1 to 1000."},
            {"4 m", "Listener distance (m): please enter a number from 0,1 to 1000."},
        };
        for (const Case& c : cases) {
            l->setText(c.distance);
            EXPECT_FALSE(dialog.FiguresValid()) << c.distance;
            EXPECT_TRUE(r->text().isEmpty()) << c.distance;
            EXPECT_TRUE(z->text().isEmpty()) << c.distance;
            EXPECT_EQ(status->text(), c.why) << c.distance;
        }
        // Going back to a good distance must restore both figures and clear the reason, or the
        // dialog would show figures beside an old refusal.
        l->setText("4");
        EXPECT_TRUE(dialog.FiguresValid());
        EXPECT_EQ(r->text(), shownR);
        EXPECT_EQ(z->text(), shownZ);
        EXPECT_TRUE(status->text().isEmpty());
        return controls::mrCancel;
    });
    dialog.ShowModal();
}

}  // namespace
