#include "series/singleflow/StartWindow.h"

#include "fanunits/windows/IdleSteps.h"
#include "framework/Captions.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/DealerBox.h"
#include "framework/unitwindows/StartFrame.h"
#include "series/singleflow/Maintenance.h"
#include "series/singleflow/import/UpdateFanWindows.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/SelectionWindows.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace singleflow {

int FanCount(const QString& table)
{
    if (!DM1)
        return -1;
    QSqlQuery q(DM1->SharedDb());
    // Only the two fan tables are counted: the name is never the user's.
    if (table != "Fan_ac" && table != "Fan_ecm")
        return -1;
    if (!q.exec("SELECT COUNT(*) FROM " + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

TFrm_Menu::TFrm_Menu(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Menu");
    unitwindows::ShapeStartWindow(*this);
    QFont bold("Tahoma");
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);
    QPalette text = palette();
    text.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    setPalette(text);

    Panel1 = controls::Make<QWidget>(this, "Panel1", QRect(0, 0, 1024, 768));
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    Label1 = controls::MakeLabel(Panel1, "Label1", QRect(460, 4, 100, 16));
    Label1->hide();
    Menus = MakeMenuRow(Panel1);
    using Handler = void (TFrm_Menu::*)();
    const std::pair<int, Handler> clicks[] = {
        {0, &TFrm_Menu::Menu1Click}, {1, &TFrm_Menu::Menu2Click}, {2, &TFrm_Menu::Menu3Click}, {4, &TFrm_Menu::Menu5Click}};
    for (const auto& [i, click] : clicks)
        connect(Menus[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, click] { controls::Guard(this, [this, click] { (this->*click)(); }); });
    Menus[3]->hide();
    Menus[5]->hide();
    wwDBLookupCombo1 = MakeLanguagePicker(Panel1, 896);

    wwDBComboBox2 = controls::Make<QComboBox>(Panel1, "wwDBComboBox2", QRect(710, 2, 180, 20));
    // Shown only for the exact setting "YES".
    wwDBComboBox2->setVisible(
        platform::SettingsStore::User().ReadString(settingkeys::kUser, "UpdateFan", "no") == "YES");
    connect(wwDBComboBox2, &QComboBox::activated, this,
            [this](int index) { controls::Guard(this, [this, index] { wwDBComboBox10Change(index); }); });

    Memo1 = controls::Make<QPlainTextEdit>(Panel1, "Memo1", QRect(10, 50, 60, 115));
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    unitwindows::ShowDealerInfo(Memo1);

    Image1 = controls::MakeLabel(Panel1, "Image1", QRect(359, 60, 300, 150));
    Image1->setAlignment(Qt::AlignCenter);
    ShowLogo(Image1, "logopathIntro", "logoIntro.bmp");
    const auto picture = [this](const QString& name, int left, const QString& file) {
        QLabel* image = controls::MakeLabel(Panel1, name, QRect(left, 320, 300, 300));
        // Shown at every start: drawn once, then read back from the cache.
        const QString path = ResolvePicture(DM1->DrawingsFolder(), file);
        if (!path.isEmpty())
            image->setPixmap(QPixmap::fromImage(LoadKeptPicture(path, image->size())));
        image->setCursor(Qt::PointingHandCursor);
        image->setMouseTracking(true);
        image->installEventFilter(this);
        return image;
    };
    Image6 = picture("Image6", 132, "HamoraAC.svg");
    Image7 = picture("Image7", 586, "HamoraEC.svg");
    Label7 = controls::MakeLabel(Panel1, "Label7", QRect(167, 564, 60, 16), "AC");
    Label9 = controls::MakeLabel(Panel1, "Label9", QRect(806, 364, 60, 16), "ZOV");
    Label7->hide();
    Label9->hide();
    // Outside the window: it only takes the keyboard focus.
    Button1 = controls::Make<QPushButton>(Panel1, "Button1", QRect(1030, 238, 75, 25));

    LabelTitle = controls::MakeLabel(Panel1, "LabelTitle", QRect(0, 0, 10, 10));
    LabelTitle->hide();
    LabelStatus = controls::MakeLabel(Panel1, "LabelStatus", QRect(10, 740, 600, 16));

    DM1->ReadUserValues();
    wwDBLookupCombo1->SetRows(LanguageRows(*DM1));
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1->SetRows(LanguageRows(*DM1)); });
    wwDBLookupCombo1->SetOnChange([this] { controls::Guard(this, [this] { wwDBLookupCombo1Change(); }); });
    DM1->DebitLS = false;
    DM1->DebitLSAffiche = false;
    // Everything in sight on a 768 pixel screen.
    unitwindows::RaiseUnderLogo(*this, *Panel1, *Image1);
    Langue();
    // The fan tables are read while the program waits for its user, so that
    // the first selection window opens as fast as the ones after it. A table
    // that cannot be read is read again, and told, when its window opens.
    const auto keep = [](fanunits::FanKind kind) {
        return [kind] {
            QStringList problems;
            if (DM1)
                fanunits::KeptSingleFlowFanData(*DM1, kind, problems);
        };
    };
    // Then the two windows are made, and what their first opening would
    // draw once is drawn.
    const auto prepare = [this](bool ac) {
        return [this, ac] {
            QStringList problems;
            if (DM1)
                Prepare(ac, problems);
        };
    };
    fanunits::AfterFirstIdle(*this, {keep(fanunits::FanKind::EC), keep(fanunits::FanKind::AC), prepare(false),
                                     prepare(true), [this] { return DrawAhead(false); }, [this] { RateAhead(false); },
                                     [this] { return DrawAhead(true); }, [this] { RateAhead(true); }});
}

TFrm_Menu::~TFrm_Menu() = default;

TFrm_Menu::Prepared* TFrm_Menu::Prepare(bool ac, QStringList& problems)
{
    Prepared& prepared = prepared_[ac ? 0 : 1];
    std::shared_ptr<const fanunits::FanData> kept =
        fanunits::KeptSingleFlowFanData(*DM1, ac ? fanunits::FanKind::AC : fanunits::FanKind::EC, problems);
    if (!kept)
        return nullptr;
    if (prepared.window && prepared.source == kept)
        return &prepared;
    // Made anew on tables read anew: the window goes before the copy it
    // lists.
    prepared.window.reset();
    prepared.fans = std::make_unique<fanunits::FanData>(*kept);
    prepared.source = std::move(kept);
    if (ac)
        prepared.window = std::make_unique<TFrm_Choix_AC>(*prepared.fans, nullptr);
    else
        prepared.window = std::make_unique<TFrm_Choix_ECM>(*prepared.fans, nullptr);
    // Polished now rather than as it first shows.
    prepared.window->ensurePolished();
    return &prepared;
}

bool TFrm_Menu::DrawAhead(bool ac)
{
    fanunits::SelectionWindow* window = prepared_[ac ? 0 : 1].window.get();
    return opened_ || !window || window->DrawAhead();
}

void TFrm_Menu::RateAhead(bool ac)
{
    // The rating fills the program's lists, which a window opened since
    // holds: only before the first opening.
    if (fanunits::SelectionWindow* window = prepared_[ac ? 0 : 1].window.get(); window && !opened_)
        window->Refresh();
}

void TFrm_Menu::FormActivate()
{
    Langue();
    DM1->DebitLS = platform::SettingsStore::User().ReadBool(settingkeys::kUser, "DebitL/S", false);
    DM1->DebitLSAffiche = !DM1->DebitLS;
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
}

void TFrm_Menu::Langue()
{
    DM1->RereadLanguage();
    const QString title = DM1->SeriesCaption();
    setWindowTitle(title + (DM1->Env().developmentRun ? " (PROGRAMMATION)" : ""));
    LabelTitle->setText(title);
    const int ac = FanCount("Fan_ac");
    const int ec = FanCount("Fan_ecm");
    LabelStatus->setText(ac < 0 || ec < 0 ? DM1->Txt("txt1821") : DM1->Txt("txt1820").arg(ac).arg(ec));
    Menus[0]->setText(DM1->Txt("txt0421"));
    Menus[1]->setText(DM1->Txt("txt0096"));
    Menus[2]->setText(DM1->Txt("txt0005"));
    Menus[4]->setText(DM1->Txt("txt0719"));
    {
        const int shown = wwDBComboBox2->currentIndex();
        wwDBComboBox2->clear();
        for (const char* key : {"txt0387", "txt0392", "txt0394", "txt0420"})
            wwDBComboBox2->addItem(WithoutHotKey(DM1->Txt(key)));
        wwDBComboBox2->setCurrentIndex(shown);
    }
    MAJMenu();
}

void TFrm_Menu::MAJMenu() { LayOutMenuRow(Menus, {1, 0, 4, 2}, Label1->font()); }

void TFrm_Menu::OpenSelection(bool ac)
{
    State().FanKind = ac ? "AC" : "ZOV";
    QStringList problems;
    // The window lists the fans it rates in its own copy of the kept tables
    // (the fans' curves stay shared with them).
    Prepared* prepared = Prepare(ac, problems);
    if (!prepared) {
        // Without its tables the window would show an empty range as if no
        // fan fitted.
        controls::ShowMessage(this, DM1->Txt("txt1780") + "\n" + problems.join('\n'));
        return;
    }
    opened_ = true;
    fanunits::TellUnreadableFans(this, *prepared->fans);
    // Shown as a window made now would be, whatever the user did in it the
    // time before.
    prepared->window->ShowAgainFor({});
    prepared->window->ShowModal();
}

void TFrm_Menu::Image6Click() { OpenSelection(true); }
void TFrm_Menu::Image7Click() { OpenSelection(false); }

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    for (auto [image, label, ac] : {std::tuple{Image6, Label7, true}, std::tuple{Image7, Label9, false}}) {
        if (watched != image)
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            controls::Guard(this, [this, ac = ac] { OpenSelection(ac); });
            return true;
        }
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            label->show();
            Button1->setFocus();
        }
    }
    if (watched == Panel1 && event->type() == QEvent::MouseMove) {
        Label7->hide();
        Label9->hide();
    }
    return Form::eventFilter(watched, event);
}

void TFrm_Menu::Menu1Click() { MenuDialog<TFrm_Company>(); }

void TFrm_Menu::Menu2Click()
{
    // The texts may have changed: the window is translated again.
    MenuDialog<TFrm_language>();
    Langue();
}

void TFrm_Menu::Menu3Click() { MenuDialog<TFrm_About>(WithoutHotKey(DM1->Txt("txt0005"))); }

void TFrm_Menu::Menu5Click() { MenuDialog<TFrm_Unit>(); }

void TFrm_Menu::wwDBComboBox10Change(int index)
{
    if (index == 0) {
        TFrm_UpdateFan_ECM window(this);
        window.ShowModal();
    } else if (index == 1) {
        TFrm_UpdateFan_AC window(this);
        window.ShowModal();
    } else if (index == 2) {
        TFrm_UpdateFan_AD window(this);
        window.ShowModal();
    } else if (index == 3) {
        TFrm_Liste_Plan window(this);
        window.ShowModal();
    }
}

void TFrm_Menu::wwDBLookupCombo1Change()
{
    if (TakePickedLanguage(*DM1, *wwDBLookupCombo1))
        Langue();
}

}  // namespace singleflow
