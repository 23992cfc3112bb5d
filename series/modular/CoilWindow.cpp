/*
 * Lets the user rate the coil of one assembly position in a specialised Plafo coil window and
 * writes the outcome back on closing. The constructor copies the position's record and reads the
 * whole catalogue once. Activation then takes the application from that record, or from the
 * module's code when nothing was rated, and choosing an application filters the catalogue into the
 * list before a coil is selected. The base class works on the window's own copy through Record(),
 * so the assembly stays untouched until FormClose passes that copy to StoreCoilResult.
 */
#include "series/modular/CoilWindow.h"

#include "series/coils/VerifWindow.h"
#include "series/coils/rules/RuvoSettings.h"

#include "framework/DM1.h"
#include "framework/coilclient/Catalogue.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "framework/numbers/Numbers.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace modular {

using coilclient::Application;

std::optional<CoilKind> CoilKindOf(const QString& sing)
{
    // A code shorter than three characters comes back whole from right(3), so an empty code
    // matches no kind and gives nullopt.
    const QString end = sing.right(3);
    if (end == "-2-" || end == "-4-")
        return CoilKind{{true, true, true, false}, Application::Cooling};
    if (end == "DX-")
        return CoilKind{{false, false, true, true}, Application::Evaporating};
    if (end == "-2+" || end == "-4+")
        return CoilKind{{true, false, true, false}, Application::Heating};
    return std::nullopt;
}

// chopped() needs a count no larger than the text, hence the min: "X-4-" gives "X-4", and an empty
// code stays empty.
QString CoilTypeOf(const QString& sing) { return sing.chopped(std::min<qsizetype>(1, sing.size())); }

CoilKind RestoredKind(Application stored)
{
    switch (stored) {
    case Application::Heating: return {{true, false, true, false}, stored};
    case Application::Cooling: return {{true, true, true, false}, stored};
    // CoilKindOf offers condensing for all three kinds of coil, so this stored value does not tell
    // which kind it was. Heating and evaporating are offered with it, cooling is not.
    case Application::Condensing: return {{true, false, true, true}, stored};
    case Application::Evaporating: break;
    }
    return {{false, false, true, true}, Application::Evaporating};
}

bool ModuleCoilOffered(const QString& rows, Application a)
{
    // The coil program lists only 4-row coils for condensing; a module's
    // 2-row coil can condense as well.
    if (a == Application::Condensing)
        return rows != "0";
    return coils::CoilOffered(rows, a);
}

QString TitleKey(Application a)
{
    // The enum value is the index, so the keys must keep the order heating, cooling, condensing,
    // evaporating.
    static const char* const keys[] = {"txt0286", "txt0292", "txt0295", "txt0328"};
    return keys[static_cast<int>(a)];
}

QString TitleSuffix(Application a) { return a == Application::Heating || a == Application::Condensing ? " - NV" : " - FR"; }

bool StoreCoilResult(Assembly& a, int tag, const Mybatterie& record)
{
    if (tag < 1 || tag > kMaxPositions || record.NVapplication.isEmpty())
        return false;
    // All tests come before the first write, so the coil record and the pressure drop change
    // together or not at all. Text that is no number, zero and negative values are refused.
    const std::optional<double> pdc = num::TryStrToFloat(record.NVPDCAir);
    if (!pdc || *pdc <= 0)
        return false;
    a.TabBatterie[tag] = record;
    // PathPressureDrop later adds up this text for the fan's duty point, where one unreadable
    // entry voids the whole sum.
    a.TabPrix[tag].pdc = record.NVPDCAir;
    return true;
}

TFrm_detail_batteries::TFrm_detail_batteries(TDM1& dm, Assembly& assembly, int tag, const QString& flowM3h,
                                             const QString& flowLs, QWidget* owner)
    : TFrm_HRplBA_batteries(dm, plafo::CoilModuleContext{QString(), 1, flowM3h, flowLs}, owner),
      assembly_(assembly), tag_(tag)
{
    setObjectName("Frm_detail_batteries");
    SpeedButton2->hide();
    if (tag_ >= 1 && tag_ <= kMaxPositions)
        record_ = assembly_.TabBatterie[tag_];
    try {
        // When reading fails, the message is shown and all_ stays empty: the window still opens,
        // with no coils to list.
        all_ = coilclient::ReadCatalogue(dm.SharedDb());
    } catch (const std::exception& e) {
        controls::ShowMessage(this, QString::fromStdString(e.what()));
    }
}

void TFrm_detail_batteries::FormActivate()
{
    Edit32->setText(context_.flowM3h);
    Edit32LS->setText(context_.flowLs);
    RefreshUniteDebit();

    const QString sing = tag_ >= 1 && tag_ <= kMaxPositions ? assembly_.TabPrix[tag_].sing : QString();
    Application stored = Application::Heating;
    const bool rated = coilclient::ApplicationOfName(record_.NVapplication, stored);
    // A rated record wins over the module's code, since the user may have chosen another
    // application than the code's default.
    const std::optional<CoilKind> kind = rated ? RestoredKind(stored) : CoilKindOf(sing);
    if (kind) {
        for (int i = 0; i < 4; ++i)
            wwRadioGroup1->SetItemEnabled(i, kind->enabled[static_cast<size_t>(i)]);
        const int item = static_cast<int>(kind->selected);
        // The click handler fills the coil list, so it has to run even when the wanted item is
        // already selected.
        if (wwRadioGroup1->ItemIndex() == item)
            wwRadioGroup1Click();
        else
            wwRadioGroup1->SetItemIndex(item);
    }
    if (rated) {
        RestoreInputs();  // calculates again when the inputs allow it
        return;
    }
    // A coil not rated yet: the module's coil, empty conditions.
    SelectCoilType(CoilTypeOf(sing));
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7})
        e->clear();
    // The default fluid depends on the application, so this must follow the radio group's
    // selection above.
    SelectFluid(coilclient::DefaultFluidItem(CurrentApplication()));
    Edit33->setText("0");
    HideResults();
}

void TFrm_detail_batteries::FormClose()
{
    stored_ = StoreCoilResult(assembly_, tag_, record_);
}

void TFrm_detail_batteries::Langue()
{
    TFrm_HRplBA_batteries::Langue();
    // An index of -1 means no application is selected yet, so there is no title to build and the
    // base class's stays.
    if (wwRadioGroup1->ItemIndex() >= 0) {
        const Application a = CurrentApplication();
        setWindowTitle(Txt(TitleKey(a)) + TitleSuffix(a));
    }
}

void TFrm_detail_batteries::wwRadioGroup1Click()
{
    // The coil list holds the coils the application takes; the coil chosen
    // stays when it is one of them.
    const QString before = JvDBLookupCombo1->KeyValue();
    const Application a = CurrentApplication();
    // Filtering starts from all_ each time, because the last selection may have dropped coils that
    // this application takes.
    catalogue_.clear();
    std::copy_if(all_.begin(), all_.end(), std::back_inserter(catalogue_),
                 [a](const coilclient::CatalogueCoil& c) { return ModuleCoilOffered(c.ROWS, a); });
    FillCoilList();
    TFrm_HRplBA_batteries::wwRadioGroup1Click();
    // On the first fill no coil is chosen yet, so the stored record's model is tried instead.
    const QString wanted = before.isEmpty() ? record_.NVmodele : before;
    if (!wanted.isEmpty())
        SelectCoilType(wanted);
}

void TFrm_detail_batteries::RenderResults()
{
    TFrm_HRplBA_batteries::RenderResults();
    // Every section heading of the results opens the verification window.
    for (QLabel* heading : PanelResultat->findChildren<QLabel*>("Label8", Qt::FindDirectChildrenOnly)) {
        // Rendering may meet the same label again; Qt keeps a filter object only once per watched
        // object, so a double click still opens one window.
        heading->installEventFilter(this);
        heading->setCursor(Qt::PointingHandCursor);
    }
}

bool TFrm_detail_batteries::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the events of every object it is installed on, so both name and parent are
    // checked and the rest goes to the base class.
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName() == "Label8" &&
        watched->parent() == PanelResultat) {
        controls::Guard(this, [this] { Label8DblClick(); });
        return true;
    }
    return TFrm_HRplBA_batteries::eventFilter(watched, event);
}

void TFrm_detail_batteries::Label8DblClick()
{
    coils::TFrm_Verif verification(this);
    verification.setWindowTitle(QString::fromUtf8("V\u00e9rification"));
    verification.ShowModal();
}

}  // namespace modular
