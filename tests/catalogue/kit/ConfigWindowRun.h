// How the window tests of the catalogue programs open a configuration
// window: the machine values of the series' "Customize" key written before
// the program starts, and the window shown modally, handed to the test and
// left with its return button.
#pragma once

#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Form.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "tests/support/ProgramTree.h"

#include <QAbstractButton>
#include <QLabel>

#include <functional>
#include <map>

#include <gtest/gtest.h>

// The start hook of a ProgramTree that writes `values` into the series'
// "Customize" key of the machine settings.
inline std::function<void(ProgramTree&)> WithCustomize(const QString& seriesKey,
                                                       const std::map<QString, QString>& values)
{
    return [seriesKey, values](ProgramTree& t) {
        platform::SettingsStore machine = t.Machine();
        for (const auto& [name, value] : values)
            machine.WriteString("Velmora Group\\" + seriesKey + "\\Customize", name, value);
    };
}

// Shows `w` modally, runs `user` on it and leaves it with its return button.
template <class Window>
void RunConfigWindow(Window& w, const std::function<void(Window&)>& user)
{
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        auto& main = static_cast<Window&>(f);
        user(main);
        main.BitBtnWithColor3Click();
        return main.ModalResult();
    });
    w.ShowModal();
}

// Chooses item `item` (0 m³/h, 1 l/s) in the flow-unit dialog that a click
// on `unitsMenu` opens, and leaves it with OK.
inline void ChooseFlowUnit(QAbstractButton* unitsMenu, int item)
{
    controls::ScopedModalHandler user([item](controls::Form& f) {
        static_cast<TFrm_Unit&>(f).wwRadioGroup1->SetItemIndex(item);
        return int(controls::mrOk);
    });
    unitsMenu->click();
}


// In both orientations of the open window `w`: l/s chosen through its Units
// menu turns the quality-control code's orientation digit from 1 or 3 (m³/h)
// into 2 or 4, on screen and in the data module's code, and m³/h turns it
// back.
template <class Window>
void ExpectFlowUnitInCode(Window& w)
{
    for (int orientation : {0, 1}) {
        w.wwRadioGroupRL->SetItemIndex(orientation);
        const QString m3h = w.Label3->text();
        ASSERT_EQ(m3h.size(), 23);
        EXPECT_EQ(m3h[18], orientation == 0 ? u'1' : u'3');
        QString ls = m3h;
        ls[18] = orientation == 0 ? u'2' : u'4';
        ChooseFlowUnit(w.Menus[4], 1);
        EXPECT_TRUE(DM1->DebitLS);
        EXPECT_EQ(w.Label3->text(), ls);
        EXPECT_EQ(DM1->CodeQC, ls);
        ChooseFlowUnit(w.Menus[4], 0);
        EXPECT_EQ(w.Label3->text(), m3h);
    }
}
