#include "series/coils/CoilWindow.h"

#include "series/coils/VerifWindow.h"
#include "series/coils/rules/RuvoSettings.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/coilclient/Catalogue.h"
#include "framework/controls/Controls.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace coils {

using coilclient::Application;

namespace {

// The top bar: the menu row above the application group.
constexpr int kMenuRowHeight = 26;


}  // namespace

CoilCatalogue CoilCatalogue::Read(TDM1& dm)
{
    CoilCatalogue catalogue;
    try {
        catalogue.coils = coilclient::ReadCatalogue(dm.SharedDb());
    } catch (const std::exception& e) {
        catalogue.failure = QString::fromStdString(e.what());
    }
    std::stable_sort(
        catalogue.coils.begin(), catalogue.coils.end(),
        [](const coilclient::CatalogueCoil& a, const coilclient::CatalogueCoil& b) { return a.TRI < b.TRI; });
    return catalogue;
}

TFrm_detail_batteries::TFrm_detail_batteries(TDM1& dm, CoilCatalogue catalogue, QWidget* owner)
    : TFrm_HRplBA_batteries(dm, plafo::CoilModuleContext{}, owner, SpecialCoilPanel::WhenOpened)
{
    setObjectName("Frm_detail_batteries");
    setWindowFlags(Qt::Window);
    SetCentreOnOwner(false);
    // The coil window's controls move down under the program's menu row.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->move(w->x(), w->y() + kMenuRowHeight);
    setFixedSize(width() + 6, height() + kMenuRowHeight + 15);
    move(0, 0);

    Menus = MakeMenuRow(this);
    for (int i = 0; i < 6; ++i)
        connect(Menus[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { controls::Guard(this, [this, i] { MenuClick(i + 1); }); });
    wwDBLookupCombo1 = MakeLanguagePicker(this, 560);
    wwDBLookupCombo1->move(560, 2);
    wwDBLookupCombo1->SetOnBeforeDropDown([this, &dm] { wwDBLookupCombo1->SetRows(LanguageRows(dm)); });
    wwDBLookupCombo1->SetOnChange([this] { wwDBLookupCombo1Change(); });
    // The close button ends the program.
    connect(BitBtnWithColor1, &QPushButton::clicked, this, &QWidget::close);

    // Creation: the special mode, the whole catalogue, the first coil.
    crm_ = SpecialMode(dm.Profile().seriesKey);
    SpeedButton2->setVisible(crm_);
    all_ = std::move(catalogue.coils);
    if (!catalogue.failure.isEmpty())
        controls::ShowMessage(this, catalogue.failure);
    FilterCatalogue();
    const auto first = std::find_if(all_.begin(), all_.end(), [](const auto& c) { return c.BA_TYPE == "KYR 7-2"; });
    SelectCoilType(first != all_.end() ? first->BA_TYPE : catalogue_.empty() ? QString() : catalogue_.front().BA_TYPE);

    // The fields start from the defaults of heating.
    const platform::SettingsStore store = platform::SettingsStore::User();
    Edit33->setText(store.ReadString(DefaultValues(), "SeaLevel", "0"));
    const std::pair<QLineEdit*, const char*> fields[] = {
        {Edit4, "TAirInHeating"}, {Edit5, "HRAirInHeating"}, {Edit6, "TFluidInHeating"}, {Edit7, "TFluidOutHeating"}};
    for (const auto& [edit, name] : fields)
        edit->setText(store.ReadString(DefaultValues(), name, QString()));
    dm.DebitLS = false;
    dm.DebitLSAffiche = false;
    Edit32->setText("1000");
}

// ---- Activation and closing -------------------------------------------------------------

void TFrm_detail_batteries::FormActivate() { Activation(); }

void TFrm_detail_batteries::Activation()
{
    wwDBLookupCombo1->SetRows(LanguageRows(dm_));
    wwDBLookupCombo1->SetKeyValue(QString::number(dm_.LangueId));
    Langue();
    wwRadioGroup1->setFocus();
    if (wwRadioGroup1->ItemIndex() < 0)
        wwRadioGroup1->SetItemIndex(0);
    else
        wwRadioGroup1Click();
    dm_.DebitLS = platform::SettingsStore::User().ReadBool(settingkeys::kUser, settingkeys::kDebitLS, false);
    dm_.DebitLSAffiche = !dm_.DebitLS;
    RefreshUniteDebit();
    ShowHideBtnCalcul();
}

void TFrm_detail_batteries::FormClose()
{
    // The defaults of the fields are the user's settings: the window keeps
    // no values of its own.
}

// ---- Texts -------------------------------------------------------------------------------------

void TFrm_detail_batteries::Langue()
{
    TFrm_HRplBA_batteries::Langue();
    QString caption = dm_.SeriesCaption();
    if (dm_.Env().developmentRun)
        caption += " (PROGRAMMATION)";
    setWindowTitle(caption);
    const char* const keys[] = {"txt0004", "txt0096", "txt0006", "txt0005", "txt0719", "txt0789"};
    for (int i = 0; i < 6; ++i)
        Menus[static_cast<size_t>(i)]->setText(Txt(keys[i]));
    LayOutMenuRow(Menus, {1, 0, 2, 4, 5, 3}, font());
}

void TFrm_detail_batteries::wwDBLookupCombo1Change()
{
    if (TakePickedLanguage(dm_, *wwDBLookupCombo1)) {
        Langue();
        TranslateFluids();
    }
}

// ---- Application and catalogue ------------------------------------------------------------------

void TFrm_detail_batteries::FilterCatalogue()
{
    const Application a = CurrentApplication();
    catalogue_.clear();
    for (const coilclient::CatalogueCoil& c : all_)
        if (CoilOffered(c.ROWS, a))
            catalogue_.push_back(c);
    FillCoilList();
}

void TFrm_detail_batteries::wwRadioGroup1Click()
{
    // The coil stays chosen when the application offers it.
    const coilclient::CatalogueCoil* row = CurrentCatalogueRow();
    if (row)
        lastTri_ = row->TRI;
    // Without a coil chosen (the last application did not offer it), the
    // last one chosen comes back where it is offered again.
    const QString tri = row ? row->TRI : crm_ ? QString() : lastTri_;
    const QString before = JvDBLookupCombo1->KeyValue();
    FilterCatalogue();
    const auto kept = std::find_if(catalogue_.begin(), catalogue_.end(), [&tri](const coilclient::CatalogueCoil& c) {
        return !tri.isEmpty() && c.TRI == tri;
    });
    if (kept != catalogue_.end())
        SelectCoilType(kept->BA_TYPE);
    else if (crm_)
        SelectCoilType(kOtherCoil);  // the free geometry keeps the last coil's values
    else if (!before.isEmpty() || tri.isEmpty())
        SelectCoilType(QString());
    const int modeBefore = plafo::CoilModuleSession().args.MODE;
    TFrm_HRplBA_batteries::wwRadioGroup1Click();
    // The fluid temperatures mean another thing in another application (the
    // water's, the condensing or the evaporating temperature): they take the
    // new application's defaults, never the last one's values.
    if (plafo::CoilModuleSession().args.MODE != modeBefore)
        for (QLineEdit* edit : {Edit6, Edit7}) {
            edit->clear();
            DefaultByApplication(edit);
        }
}

// ---- Menus --------------------------------------------------------------------------------------

void TFrm_detail_batteries::MenuClick(int menu)
{
    // Each menu shows its dialog modally and releases it.
    const auto show = [](auto&& dialog, const std::function<void(decltype(dialog)&)>& prepare = {}) {
        if (prepare)
            prepare(dialog);
        dialog.ShowModal();
    };
    const QString caption =
        menu >= 1 && menu <= 6 ? WithoutHotKey(Menus[static_cast<size_t>(menu - 1)]->text()) : QString();
    switch (menu) {
    case 1:
        show(TFrm_Company(this), [&caption](TFrm_Company& d) { d.SetCaption(caption); });
        break;
    case 2:
        show(TFrm_language(this));
        dm_.InvalidateTexts();
        break;
    case 3: show(TFrm_devise(this)); break;
    case 4: show(TFrm_About(this), [&caption](TFrm_About& d) { d.setWindowTitle(caption); }); break;
    case 5: show(TFrm_Unit(this)); break;
    case 6: show(TFrm_MarkUp(nullptr)); break;
    default: return;
    }
    // Closing a dialog activates the window again.
    Activation();
}

// ---- Results, verification and offer --------------------------------------------------------------

void TFrm_detail_batteries::RenderResults()
{
    // A development run shows the library's code with the catalogue row's
    // article code and type, also for a catalogue coil.
    if (calculation_ && dm_.Env().developmentRun)
        for (coilclient::ResultSection& section : shown_)
            for (coilclient::ResultRow& row : section.rows)
                if (row.labelKey == "txt0018")
                    row.value = DevelopmentCodeText(*calculation_);
    TFrm_HRplBA_batteries::RenderResults();
    Label51 = nullptr;
    BitBtnPrint = nullptr;
    if (shown_.isEmpty())
        return;
    // The coil heading is the first section title.
    Label51 = PanelResultat->findChild<QLabel*>("Label8", Qt::FindDirectChildrenOnly);
    if (Label51) {
        Label51->setObjectName("Label51");
        Label51->installEventFilter(this);
        Label51->setCursor(Qt::PointingHandCursor);
    }
    BitBtnPrint = new QPushButton(Txt("txt0028"), PanelResultat);
    BitBtnPrint->setObjectName("BitBtnPrint");
    BitBtnPrint->setGeometry(PanelResultat->width() - 160, PanelResultat->height() - 40, 150, 30);
    connect(BitBtnPrint, &QPushButton::clicked, this,
            [this] { controls::Guard(this, [this] { BitBtnPrintClick(); }); });
    BitBtnPrint->show();
}

bool TFrm_detail_batteries::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label51 && event->type() == QEvent::MouseButtonDblClick) {
        controls::Guard(this, [this] { Label51DblClick(); });
        return true;
    }
    return TFrm_HRplBA_batteries::eventFilter(watched, event);
}

void TFrm_detail_batteries::Label51DblClick()
{
    TFrm_Verif verification(this);
    verification.ShowModal();
}

QString TFrm_detail_batteries::DevelopmentCodeText(const coilclient::CoilCalculation& c)
{
    const QString type = c.catalogue ? c.coilType : QString();
    return c.results.out_CODE + " id " + c.codeId + "/" + type;
}

QString TFrm_detail_batteries::GrossPriceText() const
{
    const coilclient::CatalogueCoil* row = CurrentCatalogueRow();
    return row ? GrossPrice(dm_, row->PV) : QString();
}

std::optional<CoilDocument> TFrm_detail_batteries::Document() const
{
    if (!calculation_)
        return std::nullopt;
    CoilDocument d;
    d.args = calculation_->args;
    d.results = calculation_->results;
    if (const coilclient::CatalogueCoil* row = CurrentCatalogueRow())
        d.coil = *row;
    d.applicationText = wwRadioGroup1->ItemCaption(wwRadioGroup1->ItemIndex());
    return d;
}

void TFrm_detail_batteries::BitBtnPrintClick()
{
    // Only the results on show are offered: a failed calculation shows none.
    if (!Document())
        return;
    ReadPriceSettings(dm_);
    // The catalogue coil is the offer's one article: the CRM dialog shows
    // its shortest delivery time.
    QVector<QStringList> detail;
    if (const coilclient::CatalogueCoil* row = CurrentCatalogueRow())
        detail.push_back({row->CODEID, row->BA_TYPE, GrossPriceText(), dm_.Devise, row->DelaiMin, "0"});
    // The CRM dialog's delivery line names the catalogue coil; a special
    // coil, which is no article, the catalogue coil it was started from.
    const coilclient::CatalogueCoil* named = CurrentCatalogueRow() ? CurrentCatalogueRow() : LastCatalogueRow();
    // The coil documents are the offer and the technical sheet, no more.
    RunOfferDialog(this, GrossPriceText(), detail, [&](OfferDialogBase& d) {
        d.SetDocumentChoices(false, false);
        if (auto* crm = qobject_cast<TFrm_VMGsql*>(&d); crm && named) {
            crm->SetDelaiMinPrefix(named->BA_TYPE + " :");
            crm->SetDelaiMinDetail({{named->CODEID, named->BA_TYPE, QString(), dm_.Devise, named->DelaiMin, "0"}});
        }
    });
}

}  // namespace coils
