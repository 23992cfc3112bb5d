/*
 * Builds the panels, option groups, buttons and picture labels of a configuration window, and
 * supplies the texts it shows. The Make functions create widgets under a parent, which owns them
 * through Qt, and return plain pointers for the window to keep. Captions are set apart from
 * creation: the Translate functions write them by item index, so they need the groups already
 * filled, in the same order. The remaining functions word failures, price errors and totals for
 * the user; PictureCache keeps loaded pictures, and the list of price errors already reported
 * belongs to the caller.
 */
#include "framework/unitwindows/ConfigParts.h"

#include "framework/unitwindows/PriceGrids.h"

#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/Pictures.h"
#include "framework/controls/CheckBox.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/Captions.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace unitwindows {

MainPanel MakeMainPanel(QWidget* window, QSize size, QObject* filter)
{
    MainPanel m;
    m.panel = new QWidget(window);
    m.panel->setObjectName("Panel1");
    m.panel->setGeometry(QRect(QPoint(0, 0), size));
    m.panel->setAutoFillBackground(true);
    // Without tracking, Qt sends mouse moves only while a button is held; with it the filter also
    // sees plain hovering over the panel.
    m.panel->setMouseTracking(true);
    m.panel->installEventFilter(filter);
    m.label0 = new QLabel(m.panel);
    m.label0->setObjectName("Label0");
    m.label0->hide();
    m.editZone = new QLineEdit(m.panel);
    m.editZone->setObjectName("EditZoneImage0");
    m.editZone->hide();
    m.menus = MakeMenuRow(m.panel);
    // The language list ends near the window's right side.
    m.languages = MakeLanguagePicker(m.panel, size.width() - 122);
    m.languages->setFrame(false);
    return m;
}

CoilBoxPanel MakeCoilBoxPanel(QWidget* window, const char* name)
{
    CoilBoxPanel b;
    b.panel = new QWidget(window);
    b.panel->setObjectName(name);
    // The width is read once, here, so the window must have its final width before the call.
    b.panel->setGeometry(0, 30, window->width(), 710);
    b.panel->setAutoFillBackground(true);
    // These captions are placeholders that TranslateCoilBoxGroups replaces; what counts here is
    // that there are five items, one for each column.
    b.application = MakeGroup(b.panel, "wwRadioGroupBAC", {45, 20, 920, 50},
                              {"Radio1", "Radio2", "Radio3", "Radio4", "Radio5"});
    b.application->SetColumns(5);
    b.valveKit = MakeGroup(b.panel, "wwRadioGroupBAV3V", {45, 100, 200, 95},
                           {"Aucun", "Kit V3V+SMO+SAT", "Kit SAT ZOV5 BA/KW"});
    b.valveKit->SetCaption("Kit V3V");
    b.left = MakeGroup(b.panel, "wwRadioGroupBAL", {45, 290, 150, 95}, {"Aucun", "MS", "ER"});
    b.right = MakeGroup(b.panel, "wwRadioGroupBAR", {815, 290, 150, 95}, {"Aucun", "MS", "ER"});
    b.mounting = MakeGroup(b.panel, "wwRadioGroupBAVEX", {815, 100, 150, 65}, {"Intérieure", "Extérieure"});
    // These three option groups and the mounting start on their first item. The application group
    // is left out, so its choice has to come from elsewhere.
    for (controls::RadioGroup* g : {b.valveKit, b.left, b.right, b.mounting})
        g->SetItemIndex(0);
    b.grid = new controls::StringGrid(b.panel);
    b.grid->setObjectName("StringGridBA");
    b.grid->setGeometry(209, 570, 600, 107);
    b.close = new QPushButton(b.panel);
    b.close->setObjectName("BitBtnWithColor5");
    b.close->setGeometry(814, 642, 150, 35);
    return b;
}

void TranslateMenusAndCommands(TDM1& dm, const std::array<QPushButton*, 6>& menus,
                               const std::array<QAbstractButton*, 4>& commands)
{
    // Keys pair with buttons by position, here and for the commands below: reordering either array
    // puts the wrong text on a button.
    static const char* const menuKeys[] = {"txt0468", "txt0006", "txt0004", "txt0005", "txt0719", "txt0789"};
    for (size_t i = 0; i < menus.size(); ++i)
        menus[i]->setText(dm.Txt(menuKeys[i]));
    static const char* const commandKeys[] = {"txt0028", "txt0467", "txt0530", "txt0027"};
    for (size_t i = 0; i < commands.size(); ++i)
        commands[i]->setText(WithoutHotKey(dm.Txt(commandKeys[i])));
}

void TranslateGroup(TDM1& dm, controls::RadioGroup* g, const char* caption, std::initializer_list<const char*> items)
{
    g->SetCaption(" " + dm.Txt(caption) + " ");
    int i = 0;
    // Items are numbered from 0 in the order given, so the list must follow the order in which
    // MakeGroup added them.
    for (const char* item : items)
        g->SetItemCaption(i++, dm.Txt(item));
}

void TranslateCoilBoxGroups(TDM1& dm, const CoilBoxGroups& b)
{
    TranslateGroup(dm, b.mounting, "txt0535", {"txt0528", "txt0529"});
    // Only item 0, "Aucun", is translated in these groups; their other items are product names and
    // codes that keep the text they were made with.
    for (controls::RadioGroup* g : {b.valveKit, b.left, b.right})
        g->SetItemCaption(0, dm.Txt("txt0519"));
    b.application->SetCaption(dm.Txt("txt0148"));
    // The first two applications share one text and differ only by the suffix, (2r) or (4r). The
    // five entries match the five items made in MakeCoilBoxPanel.
    const QStringList applications = {dm.Txt("txt0149") + " (2r)", dm.Txt("txt0149") + " (4r)", dm.Txt("txt0150"),
                                      dm.Txt("txt0151"), dm.Txt("txt0152")};
    for (int i = 0; i < applications.size(); ++i)
        b.application->SetItemCaption(i, applications[i]);
    b.close->setText(dm.Txt("txt0029"));
}

controls::RadioGroup* MakeGroup(QWidget* parent, const char* name, QRect geometry, const QStringList& items)
{
    auto* g = new controls::RadioGroup(parent);
    g->setObjectName(name);
    g->setGeometry(geometry);
    for (const QString& item : items)
        g->AddItem(item);
    g->layout()->setContentsMargins(2, 2, 0, 2);
    return g;
}

controls::CheckBox* MakeBoxPanel(QWidget* parent, const char* panelName, const char* boxName, QRect geometry,
                                 QWidget** panel)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(panelName);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(geometry);
    auto* box = new controls::CheckBox(frame);
    // A frame of 200 by 50 gets a box of 196 by 30 at (2, 10). The position is relative to the
    // frame, not to `parent`.
    box->setObjectName(boxName);
    // The box takes the frame's width but its border: room for the longer translations.
    box->setGeometry(2, 10, geometry.width() - 4, geometry.height() - 20);
    *panel = frame;
    return box;
}

QToolButton* MakeCommand(QWidget* parent, const char* name, QRect geometry, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(28, 28));
    return b;
}

QLabel* MakePicture(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    // The pixmap is stretched to the label's size without keeping its proportions, so the label's
    // geometry decides how the picture looks.
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

QPixmap PictureCache::Get(const QString& file, QSize size)
{
    // The size is part of the key, as in "name@120x80": the same file asked for at two sizes is
    // loaded and kept twice.
    const QString key = file + QString("@%1x%2").arg(size.width()).arg(size.height());
    if (const auto it = pictures_.constFind(key); it != pictures_.constEnd())
        return *it;
    const QPixmap picture = QPixmap::fromImage(LoadPicture(file, size));
    // Whatever the load gave is kept, an empty picture included, so a file that changes later is
    // not read again for this size.
    pictures_.insert(key, picture);
    return picture;
}

QString FailureMessage(TDM1& dm, const std::exception& e, const QWidget* window)
{
    if (const auto* bad = dynamic_cast<const num::ConversionError*>(&e)) {
        // The ruled field holding the text names itself and its range: the
        // one with the focus first, then any other.
        QList<const QLineEdit*> fields;
        if (window) {
            // Two fields may hold the same text; putting the focused one first makes its message
            // win. It comes up again in the search below, which does no harm.
            if (const auto* focused = qobject_cast<const QLineEdit*>(window->focusWidget()))
                fields << focused;
            for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
                fields << edit;
        }
        for (const QLineEdit* edit : std::as_const(fields))
            if (edit->text().trimmed() == bad->text().trimmed())
                if (const QString message = controls::RefusalMessageOf(edit); !message.isEmpty())
                    return message;
        // Reached when no field holds the text, or when those that do have no message of their
        // own.
        return dm.Txt("txt0985") + " '" + bad->text() + "'";
    }
    return QString::fromStdString(e.what());
}

void ReportPriceErrors(TDM1& dm, QWidget* owner, const QVector<offer::PriceDataError>& errors,
                       QVector<offer::PriceDataError>& reported)
{
    if (errors == reported)
        return;
    // An empty list is recorded too: errors that disappear and then return are shown again, while
    // an unchanged list stays silent. Recording comes before the message, so a call made while it
    // is open finds the list already reported.
    reported = errors;
    if (errors.isEmpty())
        return;
    QStringList lines{dm.Txt("txt1351")};
    // An error without a codeid shows its detail alone after the general text; otherwise the line
    // starts with the codeid and quotes the detail.
    for (const offer::PriceDataError& e : errors)
        lines << (e.codeid.isEmpty() ? dm.Txt("txt1352") + " " + e.detail
                                     : e.codeid + ": " + dm.Txt("txt1353") + " '" + e.detail + "'");
    controls::ShowMessage(owner, lines.join("\n"));
}

QString OfferTotalText(double total)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    // The setting is read at each call, so a change shows in the next total. A missing or
    // unreadable value gives 2 decimals.
    const int decimals = num::StrToIntDef(store.ReadString(settingkeys::kUser, "decimales", "2"), 2);
    return MoneyText(total, decimals);
}

}  // namespace unitwindows
