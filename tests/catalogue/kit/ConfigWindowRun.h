// How the window tests of the catalogue programs open a configuration
// window: the machine values of the series' "Customize" key written before
// the program starts, and the window shown modally, handed to the test and
// left with its return button.
#pragma once

#include "framework/controls/Form.h"
#include "tests/support/ProgramTree.h"

#include <functional>
#include <map>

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
