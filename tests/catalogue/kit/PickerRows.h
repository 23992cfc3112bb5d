// The rows a catalogue window's option picker shows when its options
// button is clicked; the picker is closed as the user leaves it.
#pragma once

#include "framework/controls/Form.h"
#include "framework/DM1.h"
#include "framework/dialogs/OptionPicker.h"

#include <QVector>

#include <gtest/gtest.h>

#include <functional>

template <class Window>
QVector<OptionRow> PickerRows(Window& w)
{
    QVector<OptionRow> rows;
    controls::ScopedModalHandler user([&rows](controls::Form& f) {
        auto& picker = dynamic_cast<TFrm_Options&>(f);
        rows = picker.Rows();
        return int(controls::mrOk);
    });
    w.BitBtnWithColor2Click();
    return rows;
}

inline const OptionRow* RowOf(const QVector<OptionRow>& rows, const QString& id)
{
    for (const OptionRow& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

// Under the partner's icon (any case) the option `id` is labelled by its text
// alone, elsewhere by its code and text, in the picker and in the packed
// accessory list the offer prints. `open` shows the window and runs the
// check on it.
template <class Window>
void ExpectPartnerLabelsAlone(TDM1& dm, const QString& id,
                              const std::function<void(const std::function<void(Window&)>&)>& open)
{
    for (const QString& icon : {QString("velmora.ico"), QString("Dusano.ICO")}) {
        SCOPED_TRACE(icon.toStdString());
        dm.IconName = icon;
        dm.OptionsChosen = false;
        open([&](Window& w) {
            const QVector<OptionRow> rows = PickerRows(w);
            const OptionRow* row = RowOf(rows, id);
            ASSERT_NE(row, nullptr);
            const bool partner = icon != "velmora.ico";
            EXPECT_EQ(row->langue.startsWith(row->code + " "), !partner) << row->langue.toStdString();
            bool packed = false;
            for (const MyAccessories& a : dm.Accessoires2)
                if (a.id == id) {
                    packed = true;
                    EXPECT_EQ(a.libelle, row->langue);
                }
            EXPECT_TRUE(packed);
        });
    }
}
