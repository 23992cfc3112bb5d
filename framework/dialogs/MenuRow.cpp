#include "framework/dialogs/MenuRow.h"

#include "framework/DM1.h"
#include "framework/controls/LookupCombo.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/dialogs/SettingsDialogs.h"

#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>

std::array<QPushButton*, 6> MakeMenuRow(QWidget* parent)
{
    std::array<QPushButton*, 6> menus{};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString("Menu%1").arg(i + 1));
        b->setFlat(true);
        b->setGeometry(0, 1, 60, 20);
        b->setFocusPolicy(Qt::NoFocus);
        menus[static_cast<size_t>(i)] = b;
    }
    return menus;
}

void LayOutMenuRow(const std::array<QPushButton*, 6>& menus, std::initializer_list<int> order, const QFont& font)
{
    const QFontMetrics metrics(font);
    int x = 0;
    for (int i : order) {
        QPushButton* b = menus[static_cast<size_t>(i)];
        const int w = metrics.horizontalAdvance(WithoutHotKey(b->text())) + 10;
        b->setGeometry(x, 1, w, 20);
        x += w;
    }
}

controls::LookupCombo* MakeLanguagePicker(QWidget* parent, int x)
{
    auto* picker = new controls::LookupCombo(parent);
    picker->setObjectName("wwDBLookupCombo1");
    picker->setGeometry(x, 2, 120, 19);
    picker->setMaxVisibleItems(15);
    return picker;
}

QList<controls::LookupRow> LanguageRows(const TDM1& dm)
{
    QList<controls::LookupRow> rows;
    for (const TDM1::Language& l : dm.Languages())
        rows.push_back({QString::number(l.id), l.name});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const controls::LookupRow& a, const controls::LookupRow& b) { return a.text < b.text; });
    return rows;
}

std::optional<int> TakePickedLanguage(TDM1& dm, const controls::LookupCombo& picker)
{
    const std::optional<int> id = num::TryStrToInt(picker.KeyValue());
    if (!id)
        return std::nullopt;
    platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, *id);
    dm.LangueId = *id;
    return id;
}
