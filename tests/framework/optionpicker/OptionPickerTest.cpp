// The option picker on the built data set: the rows of a size with their
// prices, the preselected articles, the picks kept between showings, and the
// copy into the first accessory list on every way of closing.
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include "framework/controls/Controls.h"
#include "framework/numbers/Numbers.h"
#include "framework/dialogs/OptionPicker.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QSqlQuery>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

const QStringList kPreselected = {"510042", "510096", "510097", "370005"};

int RowOf(const TFrm_Options& p, const QString& id)
{
    for (int i = 0; i < p.Rows().size(); ++i)
        if (p.Rows()[i].id == id)
            return i;
    return -1;
}

// The catalogue rows of a size code as the data set has them.
QSet<int> NumbersOfSize(const QString& size)
{
    QSet<int> nums;
    QSqlQuery q(DM1->SharedDb());
    q.prepare("SELECT NUM FROM listeoptions00 WHERE PlafoQV = '1' AND (TAILLE = ? OR TAILLE = '')");
    q.addBindValue(size);
    q.exec();
    while (q.next())
        nums << q.value(0).toInt();
    return nums;
}

}  // namespace

TEST(OptionPrices, NetPriceExample)
{
    UserPrices p;
    p.taux = 1;
    p.coeffNet = 0.8f;
    p.coeff = 1.2f;
    p.markup = 1;
    EXPECT_EQ(MoneyText(PriceInCurrency(100, p, true), 2), "96,00");
    EXPECT_EQ(MoneyText(PriceInCurrency(100, p, false), 2), "120,00");
    EXPECT_DOUBLE_EQ(SumMoney({"96,00", "", "4,01"}), 100.01);
    EXPECT_THROW(SumMoney({"1.000,00"}), num::ConversionError);
}

TEST(OptionPicker, TheRowsOfTheSizeWithPricesAndThePreselectedArticles)
{
    ProgramTree tree;
    DM1->CoeffNetPrix = 0.8f;
    DM1->TauxDevise = 1.5f;
    TFrm_Options p(*DM1, {"6", kPreselected});
    p.Activate();
    const QSet<int> expected = NumbersOfSize("6");
    ASSERT_EQ(p.Rows().size(), expected.size());
    for (const OptionRow& r : p.Rows())
        EXPECT_TRUE(expected.contains(r.num)) << r.num;
    // Ordered by code.
    for (int i = 1; i < p.Rows().size(); ++i)
        EXPECT_LE(p.Rows()[i - 1].code, p.Rows()[i].code);
    EXPECT_EQ(p.wwDBGrid1->rowCount(), p.Rows().size());
    EXPECT_EQ(p.wwDBGrid1->horizontalHeaderItem(2)->text(), "EUR");
    EXPECT_EQ(p.windowTitle(), "Accessories / Options");

    for (const OptionRow& r : p.Rows()) {
        SCOPED_TRACE(r.id.toStdString());
        EXPECT_EQ(r.qty, kPreselected.contains(r.id) ? "1" : "");
        EXPECT_FALSE(r.base);
    }
    const OptionRow& net = p.Rows()[RowOf(p, "370005")];  // 250, net
    EXPECT_EQ(net.prixdev, "300,00");
    EXPECT_EQ(net.net, "Net");
    EXPECT_EQ(net.langue, "COMMISSIONING Commissioning on site");
    const OptionRow& list = p.Rows()[RowOf(p, "510096")];  // 38,50
    EXPECT_EQ(list.prixdev, "57,75");
    EXPECT_EQ(list.net, "");
    EXPECT_EQ(p.Rows()[RowOf(p, "510042")].url, "https://docs.velmora.example/plafo/en/rc-touch");
    // Every article code is shown in full.
    for (int row = 0; row < p.wwDBGrid1->rowCount(); ++row)
        EXPECT_GE(p.wwDBGrid1->columnWidth(0),
                  p.wwDBGrid1->fontMetrics().horizontalAdvance(p.wwDBGrid1->item(row, 0)->text()) + 8);
}

// French descriptions are the longest: each is read in full, on a wider
// column or on more lines, and the links beside them stay whole.
TEST(OptionPicker, FrenchDescriptionsAndLinksAreReadInFull)
{
    ProgramTree tree;
    ProgramTree::User().WriteString("Commun\\User", "Languageid", "2");
    TFrm_Options p(*DM1, {"4", kPreselected});
    p.show();
    p.Activate();
    const QTableWidget& grid = *p.wwDBGrid1;
    const QFontMetrics metrics = grid.fontMetrics();
    const int roof = RowOf(p, "540452");
    ASSERT_GE(roof, 0);
    EXPECT_EQ(grid.item(roof, 1)->text(), QString::fromUtf8("IRS-200-1400 Traversée de toiture isolée 2 x ø200, hauteur 1400 mm"));
    // The fixture has a description wider than the designed column and a link.
    EXPECT_GT(metrics.horizontalAdvance(grid.item(roof, 1)->text()), 50 * metrics.horizontalAdvance('0'));
    const int designed = 50 * metrics.horizontalAdvance('0') + 8;
    const bool widened = grid.columnWidth(1) > designed;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const QString text = grid.item(row, 1)->text();
        SCOPED_TRACE(text.toStdString());
        const QRect needed = metrics.boundingRect(QRect(0, 0, grid.columnWidth(1) - 8, 1000), Qt::TextWordWrap, text);
        EXPECT_LE(needed.height(), grid.rowHeight(row));
        EXPECT_EQ(grid.item(row, 1)->toolTip(), text);
        // The description takes no room a link needs.
        if (const QWidget* link = grid.cellWidget(row, 6); link && widened) {
            EXPECT_GE(grid.columnWidth(6), link->sizeHint().width());
        }
    }
    // The roof duct's description goes on a second line where the links leave no room.
    EXPECT_GT(grid.rowHeight(roof), grid.verticalHeader()->defaultSectionSize());
}

// On the low screen, in the four languages: the column heads are the
// language's, the base-unit head too, each whole in its column, and a
// description that wraps has the lines it needs in the room its cell gives
// the text (the cell's width less the text margins).
TEST(OptionPicker, TheHeadsAndTheWrappedDescriptionsAreWholeInTheFourLanguages)
{
    ProgramTree tree;
    const screenfit::LowScreen screen;
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        TFrm_Options p(*DM1, {"4", kPreselected});
        p.show();
        p.Activate();
        QApplication::processEvents();
        const QTableWidget& grid = *p.wwDBGrid1;
        const QHeaderView& heads = *grid.horizontalHeader();
        EXPECT_EQ(grid.horizontalHeaderItem(5)->text(), DM1->Txt("txt2430").toUpper());
        const int headMargin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &heads);
        for (int c = 0; c < grid.columnCount() - 1; ++c) {
            const QString head = grid.horizontalHeaderItem(c)->text();
            EXPECT_LE(heads.fontMetrics().horizontalAdvance(head) + 2 * headMargin, grid.columnWidth(c))
                << head.toStdString();
        }
        const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
        for (int row = 0; row < grid.rowCount(); ++row) {
            const QString text = grid.item(row, 1)->text();
            const QRect needed = grid.fontMetrics().boundingRect(QRect(0, 0, grid.columnWidth(1) - 2 * margin, 1000),
                                                                 Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), grid.rowHeight(row) - 1) << text.toStdString();
        }
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
}

TEST(OptionPicker, SelectAllAndTheBaseRule)
{
    ProgramTree tree;
    TFrm_Options p(*DM1, {"4", kPreselected});
    p.Activate();
    const int sensor = RowOf(p, "510110");
    p.SetBase(sensor, true);  // no quantity: not part of the base unit
    EXPECT_FALSE(p.Rows()[sensor].base);
    p.SetQuantity(sensor, "2");
    p.SetBase(sensor, true);
    EXPECT_TRUE(p.Rows()[sensor].base);
    const int net = RowOf(p, "370005");
    p.SetBase(net, true);  // a net price is never part of the base unit
    EXPECT_FALSE(p.Rows()[net].base);
    EXPECT_EQ(p.wwDBGrid1->item(net, 5)->checkState(), Qt::Unchecked);
    p.SetQuantity(sensor, "0");  // no longer picked
    EXPECT_EQ(p.Rows()[sensor].qty, "");
    EXPECT_FALSE(p.Rows()[sensor].base);

    p.SetQuantity(sensor, "3");
    p.BitBtnWithColor2Click();
    for (const OptionRow& r : p.Rows())
        EXPECT_EQ(r.qty, r.id == "510110" ? "3" : "1");
}

TEST(OptionPicker, PicksStayUntilTheConfigurationChanges)
{
    ProgramTree tree;
    DM1->OptionsChosen = false;
    {
        TFrm_Options p(*DM1, {"4", kPreselected});
        p.Activate();
        p.SetQuantity(RowOf(p, "510111"), "4");
        p.BitBtnWithColor1Click();
    }
    DM1->OptionsChosen = true;
    DM1->TauxDevise = 2;
    {
        TFrm_Options p(*DM1, {"4", kPreselected});
        p.Activate();
        const OptionRow& r = p.Rows()[RowOf(p, "510111")];
        EXPECT_EQ(r.qty, "4");
        EXPECT_EQ(r.prixdev, "336,00");  // the prices follow the settings
    }
    DM1->OptionsChosen = false;  // e.g. the currency changed
    TFrm_Options p(*DM1, {"4", kPreselected});
    p.Activate();
    EXPECT_EQ(p.Rows()[RowOf(p, "510111")].qty, "");
}

TEST(OptionPicker, EveryWayOfClosingCopiesIntoTheFirstList)
{
    ProgramTree tree;
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "button");
        DM1->OptionsChosen = false;
        DM1->Accessoires1.fill(MyAccessories{}, 2);  // shorter than the list: it grows
        DM1->Accessoires3 = QVector<MyAccessories>(20);
        DM1->Accessoires3[0].id = "stale";
        TFrm_Options p(*DM1, {"4", kPreselected});
        p.show();
        p.SetQuantity(RowOf(p, "510111"), "2");
        if (closeBox)
            p.close();
        else
            p.BitBtnWithColor1Click();
        ASSERT_EQ(DM1->Accessoires1.size(), p.Rows().size());
        const MyAccessories& a = DM1->Accessoires1[RowOf(p, "510111")];
        EXPECT_EQ(a.id, "510111");
        EXPECT_EQ(a.quantite, "2");
        EXPECT_EQ(a.prix, "168,00");
        EXPECT_EQ(a.libelle, "SENS-RH Humidity room sensor");
        EXPECT_EQ(a.monte, "0");
        EXPECT_EQ(DM1->Accessoires3[0].id, "");
        EXPECT_EQ(DM1->Accessoires3.size(), 20);
    }
}

TEST(OptionPicker, APriceThatIsNoNumberStopsTheList)
{
    ProgramTree tree;
    QSqlQuery q(DM1->SharedDb());
    ASSERT_TRUE(q.exec("UPDATE listeoptions00 SET PRIX = '12x' WHERE ID = '510110'"));
    controls::MessageRecorder messages;
    TFrm_Options p(*DM1, {"4", kPreselected});
    p.Activate();
    ASSERT_EQ(messages.Messages().size(), 1);
    EXPECT_EQ(messages.Texts().front(), "This value is not a number: '12x'");
    EXPECT_EQ(RowOf(p, "510110"), -1);
    EXPECT_GE(RowOf(p, "510042"), 0);  // RC-TOUCH comes before SENS-CO2
}

// The catalogue programs' setup: options without a list price, or with one
// that is no number, are priced on request and the list goes on; a fixed row
// can be proposed as part of the base unit.
TEST(OptionPicker, PriceOnRequestAndPreselectedBaseRows)
{
    ProgramTree tree;
    QSqlQuery q(DM1->SharedDb());
    ASSERT_TRUE(q.exec("UPDATE listeoptions00 SET PRIX = 'abc' WHERE ID = '510096'"));
    ASSERT_TRUE(q.exec("UPDATE listeoptions00 SET PRIX = '0' WHERE ID = '510042'"));
    OptionPickerSetup setup{"6", {"510097", "370005"}, {"510097"}, true};
    TFrm_Options p(*DM1, setup);
    p.Activate();
    ASSERT_EQ(p.Rows().size(), NumbersOfSize("6").size());
    const QString onRequest = DM1->Txt("txt0715").left(7);
    EXPECT_EQ(p.Rows()[RowOf(p, "510096")].prixdev, onRequest);
    EXPECT_EQ(p.Rows()[RowOf(p, "510042")].prixdev, onRequest);
    EXPECT_EQ(p.Rows()[RowOf(p, "510097")].qty, "1");
    EXPECT_TRUE(p.Rows()[RowOf(p, "510097")].base);
    // A net-priced row is never part of the base unit, preselected or not.
    EXPECT_EQ(p.Rows()[RowOf(p, "370005")].qty, "1");
    EXPECT_FALSE(p.Rows()[RowOf(p, "370005")].base);
}

// The quantity cell takes what is typed or refuses it with a message: "2,5"
// is refused from the comma on with a hint (2, never 25), 0 and a quantity beyond 9999 are told
// and not stored, an emptied cell is no piece.
TEST(OptionPicker, TypedQuantitiesAreTakenAsTypedOrRefused)
{
    ProgramTree tree;
    OptionPickerSetup setup;
    setup.sizeCode = "4";
    setup.preselected = kPreselected;
    TFrm_Options p(*DM1, setup);
    p.show();
    p.Activate();
    controls::MessageRecorder messages;
    const int sensor = RowOf(p, "510110");
    QTableWidget* grid = p.wwDBGrid1;
    const QModelIndex cell = grid->model()->index(sensor, 4);
    const QString refusal = "Qty: please enter a whole number from 1 to 9999, or leave it empty for none.";
    struct Case {
        const char* typed;
        const char* stored;
        bool told;
    } cases[] = {{"3", "3", false},  {"0", "3", true},   {"999999999", "3", true},
                 {"2,5", "3", true}, {"", "", false}, {"7", "7", false}};
    for (const Case& c : cases) {
        messages.Clear();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
        ASSERT_NE(editor, nullptr) << c.typed;
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, c.typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(p.Rows()[sensor].qty, c.stored) << c.typed;
        EXPECT_EQ(messages.Texts(), c.told ? QStringList{refusal} : QStringList()) << c.typed;
        if (c.told) {
            // What was typed stands for the user to mend ("2,5" refused at its comma stands as "2").
            EXPECT_EQ(qobject_cast<QLineEdit*>(grid->indexWidget(cell))->text(),
                      QString(c.typed).left(QString(c.typed).indexOf(',') < 0 ? -1 : QString(c.typed).indexOf(',')))
                << c.typed;
            // The cell is still being edited: OK waits for a right quantity.
            messages.Clear();
            p.BitBtnWithColor1Click();
            EXPECT_TRUE(p.isVisible()) << c.typed;
            EXPECT_EQ(messages.Texts(), QStringList{refusal}) << c.typed;
            QTest::keyClick(grid->indexWidget(cell), Qt::Key_Escape);
        }
    }
}
