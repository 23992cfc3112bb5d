// The passive modules in Kelto's assembly window on the built data set:
// each module's dialog from its marker, the heater's limit and its checked
// inlet temperature, the exhaust flow dialog (bounds, slider, a refused or
// cancelled entry keeps the flow), the offer button refused while a marker
// is red, and the special execution price that must be a number.
#include "programs/Kelto/Profile.h"
#include "series/modular/MainWindow.h"
#include "series/modular/ModuleDialogs.h"
#include "series/modular/StartWindow.h"

#include "framework/DM1.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/numbers/Numbers.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using controls::MessageRecorder;
using namespace modular;

namespace {

class PassiveModules : public ::testing::Test {
protected:
    PassiveModules() : tree(profiles::Kelto()), w(std::make_unique<TFrm_Menu>()) { w->show(); }

    // Opens the U3 assembly at `flow` and plays `main` in it; `dialog`
    // answers every other window the assembly opens.
    void Run(const QString& flow, const std::function<void(TFrm_Main&)>& main)
    {
        w->Edit1->setText(flow);
        controls::ScopedModalHandler user([&](controls::Form& f) {
            if (auto* m = dynamic_cast<TFrm_Main*>(&f)) {
                main(*m);
                return int(controls::mrOk);
            }
            return dialog ? dialog(f) : int(controls::mrOk);
        });
        for (size_t i = 0; i < SizeTable().size(); ++i)
            if (QString(SizeTable()[i].code) == "U3")
                w->SizeClick(static_cast<int>(i));
    }
    // Adds the first module of `family` whose first article has module code `sing`.
    static void AddModule(TFrm_Main& m, int family, const QString& sing)
    {
        m.BtnTypeClick(family);
        for (int step = 0; step < 12; ++step) {
            const DrawingRow* row = m.Current();
            ASSERT_NE(row, nullptr);
            const std::optional<Article> a = m.Data().FindArticle(row->cid[0]);
            if (a && a->sing == sing) {
                m.BitBtn1Click();
                return;
            }
            m.ChooserStep(1);
        }
        FAIL() << "no module " << sing.toStdString();
    }
    static int Position(TFrm_Main& m, const QString& sing)
    {
        for (int p = 1; p <= m.A().NbPrix; ++p)
            if (m.A().TabPrix[p].sing == sing)
                return p;
        return 0;
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
    std::function<int(controls::Form&)> dialog;
};

}  // namespace

// On a 1366 x 768 screen with its taskbar the assembly window scrolls; its
// total line, whole, and back button stay in view, in the four languages.
TEST_F(PassiveModules, TheTotalAndTheBackButtonStayInViewOnALowScreen)
{
    const screenfit::LowScreen screen;
    Run("2900", [&](TFrm_Main& m) {
        ASSERT_TRUE(m.Scrolls());
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(language);
            screenfit::InLanguage(*DM1, language, [&] { m.Langue(); });
            EXPECT_TRUE(m.StringGrid2->isVisibleTo(&m));
            EXPECT_TRUE(m.BitBtn4->isVisibleTo(&m));
            EXPECT_EQ(screenfit::OutOfView(m, {m.StringGrid2, m.BitBtn4}), QStringList());
            EXPECT_TRUE(screenfit::TotalInSight(*m.StringGrid2));
            const QRect total = m.StringGrid2->visualRect(m.StringGrid2->model()->index(0, 1));
            EXPECT_GE(total.height(), m.StringGrid2->fontMetrics().height());
        }
        screenfit::InLanguage(*DM1, 1, [&] { m.Langue(); });
    });
}

TEST_F(PassiveModules, EachModuleOpensItsDialogFromItsMarker)
{
    struct Case {
        int family;
        const char* sing;
        const char* dialogName;
        const char* flowLabel;  // the m³/h label, empty without flow
    };
    const Case cases[] = {
        {7, "CT", "Frm_detail_clapet", "Label2a"}, {6, "MK2", "Frm_detail_MK2", "Label2a"},
        {6, "GD", "Frm_Detail_GD", "Label6a"},     {8, "MS", "Frm_detail_ms", ""},
    };
    Run("2900", [&](TFrm_Main& m) {
        for (const Case& c : cases) {
            AddModule(m, c.family, c.sing);
            const int p = Position(m, c.sing);
            ASSERT_GT(p, 0) << c.sing;
            EXPECT_FALSE(m.PanelS[static_cast<size_t>(p - 1)]->isHidden());
            EXPECT_FALSE(m.PanelS[static_cast<size_t>(p - 1)]->property("red").toBool());
            QString shown;
            dialog = [&](controls::Form& f) {
                auto& d = dynamic_cast<ModuleDetailDialog&>(f);
                shown = d.objectName();
                EXPECT_FALSE(d.windowTitle().isEmpty());
                if (*c.flowLabel) {
                    EXPECT_EQ(d.Value(c.flowLabel)->text(), "2900");
                    EXPECT_EQ(d.Value(QString(c.flowLabel) + "LS")->text(), "806");
                    EXPECT_FALSE(d.Value("Label3a")->text().isEmpty());
                    EXPECT_FALSE(d.Value("Label4a")->text().isEmpty());
                } else {
                    EXPECT_EQ(d.Value("Label1a")->text(), m.A().TabMS[p].DimH);
                    EXPECT_FALSE(d.Value("Label1a")->text().isEmpty());
                    // The connection piece's drawing above its dimensions.
                    const QLabel* picture = d.findChild<QLabel*>("Image1");
                    EXPECT_TRUE(picture && !picture->pixmap().isNull());
                }
                return int(controls::mrOk);
            };
            m.panelS1Click(p);
            EXPECT_EQ(shown, c.dialogName);
            EXPECT_FALSE(m.A().TabPrix[p].pdc.isEmpty() && QString(c.sing) != "MS") << c.sing;
        }
    });
}

// Types `text` key by key, as the user does.
static void Type(QLineEdit* edit, const char* text)
{
    for (const char* c = text; *c; ++c) {
        const QChar key(*c);
        QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, QString(key));
        QApplication::sendEvent(edit, &press);
    }
}

TEST_F(PassiveModules, TheHeaterShowsItsLimitAndChecksItsInlet)
{
    MessageRecorder messages;
    Run("400", [&](TFrm_Main& m) {
        AddModule(m, 9, "ZOV");  // a fan section with its electric heater
        const int p = Position(m, "KW");
        ASSERT_GT(p, 0);
        bool shown = false;
        dialog = [&](controls::Form& f) {
            auto& d = dynamic_cast<TFrm_detail_kw&>(f);
            shown = true;
            EXPECT_EQ(d.Label5->text(), "9 kW");
            EXPECT_EQ(d.Edit1->text(), "-10");
            EXPECT_EQ(d.Label17->text(), "Max.50");  // 9 kW heat 400 m³/h beyond 50 °C
            EXPECT_EQ(d.Label18->text(), "(8,1 kW)");
            // Typing clears the result until OK.
            d.Edit1->setText("20");
            emit d.Edit1->textEdited("20");
            EXPECT_TRUE(d.Label17->text().isEmpty());
            for (const char* bad : {"abc", "", "1.5", "99", "49,95"}) {
                d.Edit1->setText(bad);
                EXPECT_FALSE(d.SpeedButton1Click()) << bad;
                // The message names the field and the range its hint gives.
                EXPECT_EQ(messages.Texts().value(messages.Texts().size() - 1),
                          controls::CaptionName(d.findChild<QLabel*>("Label13")->text()) +
                              ": please enter a number from -60 to 49,9.")
                    << bad;
            }
            // Typed: "1e9" stands as "1" after the refused letter, and is refused.
            d.Edit1->clear();
            Type(d.Edit1, "1e9");
            EXPECT_EQ(d.Edit1->text(), "1");
            EXPECT_FALSE(d.SpeedButton1Click());
            EXPECT_EQ(d.Edit1->text(), "1");  // kept for the user to correct
            EXPECT_EQ(m.A().TabKW[p].KWTin, "-10");  // the record keeps its values
            EXPECT_EQ(m.A().TabKW[p].KWTout, "Max.50");
            d.Edit1->setText("20");
            EXPECT_TRUE(d.SpeedButton1Click());
            EXPECT_EQ(d.Label17->text(), "Max.50");
            EXPECT_EQ(d.Label18->text(), "(4,0 kW)");  // 30 × 0.29 × 400 / 860
            d.Edit1->setText("5");
            d.Label2a->setText("1000");
            EXPECT_TRUE(d.SpeedButton1Click());
            EXPECT_EQ(d.Label17->text(), num::Fixed(9 * 860 / (1000 * 0.29) + 5, 4, 1));
            EXPECT_TRUE(d.Label18->text().isEmpty());
            // Return in the temperature computes as OK does.
            d.Edit1->setText("-5");
            emit d.Edit1->textEdited("-5");
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(d.Edit1, &enter);
            EXPECT_EQ(d.Label17->text(), num::Fixed(9 * 860 / (1000 * 0.29) - 5, 4, 1));
            d.Edit1->setText("5");
            QApplication::sendEvent(d.Edit1, &enter);
            return int(controls::mrOk);
        };
        messages.Clear();
        m.panelS1Click(p);
        EXPECT_TRUE(shown);
        EXPECT_EQ(messages.Texts().size(), 6);
        EXPECT_EQ(m.A().TabKW[p].KWTin, "5");
    });
}

TEST_F(PassiveModules, TheExhaustFlowKeepsItsLastValidValue)
{
    MessageRecorder messages;
    Run("1000", [&](TFrm_Main& m) {
        // The dialog on its own: slider and entry.
        {
            TFrm_DebitOut d(*DM1, 1000, 1000, &m);
            d.Activate();
            d.JvxSlider1->setValue(80);
            EXPECT_EQ(d.Edit1->text(), "800");
            // The slider follows a typed flow to its nearest whole percent and
            // leaves the typed flow as it is; OK takes it.
            for (const char* typed : {"1053", "833"}) {
                d.Edit1->setText(typed);
                EXPECT_EQ(d.Edit1->text(), typed);
            }
            EXPECT_EQ(d.JvxSlider1->value(), 83);
            d.Edit1->setText("1053");
            EXPECT_EQ(d.JvxSlider1->value(), 105);
            EXPECT_EQ(d.Edit1->text(), "1053");
            // Out of range.
            for (const char* refused : {"1300", "500", "0"}) {
                d.Edit1->setText(refused);
                d.BitBtn1Click();
                EXPECT_EQ(d.QExtraction(), 1000) << refused;
                EXPECT_EQ(d.ModalResult(), 0) << refused;
            }
            EXPECT_EQ(messages.Texts().size(), 3);
            // Typed: "1000,5" stands as "1000" after the refused comma, and is refused.
            d.Edit1->clear();
            Type(d.Edit1, "1000,5");
            EXPECT_EQ(d.Edit1->text(), "1000");
            d.BitBtn1Click();
            EXPECT_EQ(d.ModalResult(), 0);
            EXPECT_EQ(messages.Texts().size(), 4);
            // Pasted text that is no flow stands and is refused with the field's message.
            for (const char* pasted : {"12abc", "1e9", "-800", "99999999999"}) {
                messages.Clear();
                d.Edit1->selectAll();
                QApplication::clipboard()->setText(pasted);
                d.Edit1->paste();
                EXPECT_EQ(d.Edit1->text(), pasted);
                d.BitBtn1Click();
                EXPECT_EQ(messages.Texts(),
                          QStringList{controls::CaptionName(d.Label1->text()) +
                                      ": please enter a whole number from 700 to 1200."})
                    << pasted;
                EXPECT_EQ(d.Edit1->text(), pasted);
                EXPECT_EQ(d.ModalResult(), 0);
                EXPECT_EQ(d.QExtraction(), 1000);
            }
            d.Edit1->setText("");
            d.BitBtn1Click();  // empty: the supply flow
            EXPECT_EQ(d.QExtraction(), 1000);
            EXPECT_EQ(d.ModalResult(), int(controls::mrOk));
        }
        // A typed flow that is no whole percent of the supply is taken as typed.
        for (const char* typed : {"2500", "3333"}) {
            TFrm_DebitOut d(*DM1, 3000, 3000, &m);
            d.Activate();
            d.Edit1->setText(typed);
            d.BitBtn1Click();
            EXPECT_EQ(d.ModalResult(), int(controls::mrOk)) << typed;
            EXPECT_EQ(d.QExtraction(), QString(typed).toInt()) << typed;
        }
        AddModule(m, 6, "MK3");
        const int p = Position(m, "MK3");
        ASSERT_GT(p, 0);
        const int tag = m.A().TabPrix[p].dessinref.toInt();
        const int before = w->State().QExtraction;
        // Closed by the title bar after moving the slider: nothing changes.
        dialog = [&](controls::Form& f) {
            dynamic_cast<TFrm_DebitOut&>(f).JvxSlider1->setValue(120);
            return int(controls::mrCancel);
        };
        m.Image1DblClick(tag);
        EXPECT_EQ(w->State().QExtraction, before);
        dialog = [&](controls::Form& f) {
            auto& d = dynamic_cast<TFrm_DebitOut&>(f);
            d.JvxSlider1->setValue(90);
            d.BitBtn1Click();
            return d.ModalResult();
        };
        m.Image1DblClick(tag);
        EXPECT_EQ(w->State().QExtraction, 900);
        EXPECT_EQ(m.A().TabCTExt[p].debitCT, "900");
    });
}

// Adding an MK3 box asks for the exhaust flow; inserting one does not.
TEST_F(PassiveModules, OnlyAnAddedMk3BoxAsksForTheExhaustFlow)
{
    MessageRecorder messages;
    Run("1000", [&](TFrm_Main& m) {
        int asked = 0;
        dialog = [&](controls::Form& f) {
            asked += dynamic_cast<TFrm_DebitOut*>(&f) != nullptr;
            return int(controls::mrCancel);
        };
        AddModule(m, 1, "ZOV");
        ASSERT_EQ(asked, 0);
        AddModule(m, 6, "MK3");
        EXPECT_EQ(asked, 1);
        ASSERT_GT(Position(m, "MK3"), 0);
        // Remove it again and insert it before the fan section.
        m.A().ModuleSelect = m.A().NbDessin;
        m.BitBtn3Click();
        ASSERT_EQ(Position(m, "MK3"), 0);
        m.A().ModuleSelect = 1;
        m.BitBtn2Click();
        EXPECT_GT(Position(m, "MK3"), 0);
        EXPECT_EQ(asked, 1);
    });
}

TEST_F(PassiveModules, TheOfferButtonIsRefusedWhileAMarkerIsRed)
{
    MessageRecorder messages;
    Run("3000", [&](TFrm_Main& m) {
        AddModule(m, 1, "ZOV");
        int pickers = 0;
        dialog = [&](controls::Form& f) {
            pickers += dynamic_cast<TFrm_Options*>(&f) != nullptr;
            return int(controls::mrOk);
        };
        const int coil = [&m] {
            for (int p = 1; p <= m.A().NbPrix; ++p)
                if (IsCoil(m.A().TabPrix[p].sing))
                    return p;
            return 0;
        }();
        if (coil > 0) {
            // The fan waits for its coil.
            messages.Clear();
            m.panelS1Click(Position(m, "ZOV"));
            EXPECT_EQ(messages.Texts(), QStringList{DM1->Txt("txt0318")});
        }
        messages.Clear();
        EXPECT_FALSE(m.BitBtn6Click());
        EXPECT_EQ(pickers, 1);
        ASSERT_FALSE(messages.Texts().isEmpty());
        EXPECT_EQ(messages.Texts().last(), DM1->Txt("txt0320"));
        EXPECT_GT(m.A().TotalOffre, 0);
        // The picker opens once until the assembly changes.
        EXPECT_FALSE(m.BitBtn6Click());
        EXPECT_EQ(pickers, 1);
        // With every marker green the offer may go on.
        for (int p = 1; p <= m.A().NbPrix; ++p)
            if (IsCoil(m.A().TabPrix[p].sing))
                m.A().TabPrix[p].pdc = "0";
        m.MAJPanel();
        m.FanWindowClosed(Position(m, "ZOV"));
        // A new language re-translates only: the rated fan stays green, and
        // the offer follows without a message of its own.
        const QString total = m.StringGrid2->Cells(2, 0);
        m.wwDBLookupCombo1->SetKeyValue("2");
        EXPECT_EQ(m.StringGrid2->Cells(2, 0), total);
        EXPECT_FALSE(m.AnyRed(false));
        messages.Clear();
        EXPECT_TRUE(m.BitBtn6Click());
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('|').toStdString();
    });
}

// The accessories button opens the picker; what is picked there is the offer's
// choice, so the offer button does not ask again, and a second opening keeps it.
TEST_F(PassiveModules, TheAccessoriesButtonOpensThePickerAndTheOfferKeepsItsChoice)
{
    MessageRecorder messages;
    Run("3000", [&](TFrm_Main& m) {
        AddModule(m, 1, "ZOV");
        int pickers = 0;
        QStringList quantities;
        dialog = [&](controls::Form& f) {
            if (auto* picker = dynamic_cast<TFrm_Options*>(&f)) {
                ++pickers;
                QString picked;
                for (const OptionRow& r : picker->Rows())
                    if (r.id == "010007")
                        picked = r.qty;
                quantities << picked;
            }
            return int(controls::mrOk);
        };
        ASSERT_TRUE(m.BitBtn5->isEnabled());
        m.BitBtn5->click();
        EXPECT_EQ(pickers, 1);
        EXPECT_TRUE(m.A().OptionsChoisies);
        m.BitBtn6Click();
        EXPECT_EQ(pickers, 1);
        m.BitBtn5->click();
        EXPECT_EQ(pickers, 2);
        ASSERT_EQ(quantities.size(), 2);
        EXPECT_EQ(quantities[1], quantities[0]);
    });
}

// The option picker of the offer lists the series' articles under their
// captions in the user's language.
TEST_F(PassiveModules, TheOfferPickerListsTheSeriesArticlesWithItsCaptions)
{
    MessageRecorder messages;
    Run("3000", [&](TFrm_Main& m) {
        AddModule(m, 1, "ZOV");
        QStringList ids;
        QStringList captions;
        dialog = [&](controls::Form& f) {
            if (auto* picker = dynamic_cast<TFrm_Options*>(&f)) {
                for (const OptionRow& r : picker->Rows())
                    ids << r.id;
                captions << picker->windowTitle() << picker->BitBtnWithColor2->text();
                for (int c = 0; c < picker->wwDBGrid1->columnCount(); ++c)
                    captions << picker->wwDBGrid1->horizontalHeaderItem(c)->text();
            }
            return int(controls::mrOk);
        };
        m.BitBtn6Click();
        EXPECT_TRUE(ids.contains("370005")) << ids.join(",").toStdString();
        EXPECT_TRUE(ids.contains("010007")) << ids.join(",").toStdString();
        ASSERT_FALSE(captions.isEmpty());
        EXPECT_FALSE(captions.contains(QString())) << captions.join("|").toStdString();
        // The code and text columns under the series' upper-cased titles
        // (the price column takes the currency).
        ASSERT_GE(captions.size(), 4);
        EXPECT_EQ(captions.mid(2, 2), (QStringList{DM1->Txt("txt0312").toUpper(), DM1->Txt("txt0082").toUpper()}));
    });
}

TEST_F(PassiveModules, ASpecialPriceMustBeANumber)
{
    MessageRecorder messages;
    TFrm_Special d(*DM1);
    d.Activate();
    d.Edit1->setText("Stainless casing");
    for (const char* bad : {"12a", "1.250", "abc"}) {
        d.Edit2->setText(bad);
        EXPECT_FALSE(d.BitBtn1Click()) << bad;
        EXPECT_EQ(d.Edit2->text(), bad);  // the entry stays for correcting
    }
    EXPECT_EQ(messages.Texts().size(), 3);
    d.Edit2->setText(" 250,5 ");
    EXPECT_TRUE(d.BitBtn1Click());
    EXPECT_TRUE(d.Autre());
    EXPECT_EQ(d.Edit2->text(), "250,5");
    d.BitBtn2Click();  // cancel: empty, drawing printed, no special line
    EXPECT_FALSE(d.Autre());
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    EXPECT_TRUE(d.CheckBox1->isChecked());
}
