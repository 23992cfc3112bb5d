// The plate catalogue's start window on the built data set: model buttons
// with their designations, the notice of discontinued models, the hint of
// the fans' maximum flows and the fan-availability query behind it.
#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/kit/StartWindow.h"
#include "catalogue/plate/StartButtons.h"
#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "tests/support/ProgramTree.h"
#include "tests/support/ScreenFit.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QApplication>
#include <QEvent>
#include <QImage>

#include <gtest/gtest.h>

using catalogue::TFrm_Menu;

namespace {

class PlateStart : public ::testing::Test {
protected:
    PlateStart() : tree(profiles::OrvexQVNcata(), true), w(std::make_unique<TFrm_Menu>())
    {
        w->ShowModelButtons(plate::StartButtons());
        w->show();
        w->FinishUnroll();
    }
    QPushButton* Button(const QString& size) const
    {
        auto* b = w->findChild<QPushButton*>("SpeedButton" + size);
        EXPECT_NE(b, nullptr) << size.toStdString();
        return b;
    }

    ProgramTree tree;
    std::unique_ptr<TFrm_Menu> w;
};

}  // namespace

TEST_F(PlateStart, ButtonsReadTheSeriesAndTheDesignation)
{
    ASSERT_EQ(w->SpeedButtons.size(), 13u);
    EXPECT_TRUE(Button("13")->isVisible());
    EXPECT_EQ(Button("13")->text(), "Orvex QVN\n13");
    EXPECT_EQ(Button("04")->text(), "Orvex QVN\n04");
    DM1->IconName = "dusano.ico";
    w->Langue();
    EXPECT_EQ(Button("13")->text(), "Orvex QVN\n2700");
    DM1->IconName = "BRANTEL.ICO";
    w->Langue();
    EXPECT_EQ(Button("26")->text(), "Orvex QVN\n7100");
}

// A model button clicked before the chart's first unroll step opens its
// model as it does later.
TEST_F(PlateStart, AModelButtonClickedAtOnceOpensItsModel)
{
    TFrm_Menu early;
    early.ShowModelButtons(plate::StartButtons());
    early.show();
    QStringList opened;
    early.OpenConfiguration = [&opened](TFrm_Menu& menu) { opened << menu.State().modelCode; };
    auto* button = early.findChild<QPushButton*>("SpeedButton13");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(opened, QStringList{"OVQV13"});
    EXPECT_TRUE(early.isVisible());
    early.FinishUnroll();
    EXPECT_TRUE(early.RowOf("OVQV13")->isVisible());
}

TEST_F(PlateStart, HoverShowsTheDiscontinuedNoticeOnlyForDiscontinuedModels)
{
    w->SpeedButton05MouseMove(Button("10"));
    EXPECT_EQ(w->State().modelCode, "OVQV10");
    EXPECT_FALSE(w->LabelModelDiscontinued->isHidden());
    EXPECT_EQ(w->LabelModelDiscontinued->text(), "Discontinued since 29/02/2024");
    w->SpeedButton05MouseMove(Button("12"));
    EXPECT_TRUE(w->LabelModelDiscontinued->isHidden());
    w->SpeedButton05MouseMove(Button("14"));
    EXPECT_FALSE(w->LabelModelDiscontinued->isHidden());
    // The notice goes when the pointer leaves the button.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Button("14"), &leave);
    EXPECT_TRUE(w->LabelModelDiscontinued->isHidden());
}

// The notice of a model no longer made is written in red.
TEST_F(PlateStart, TheDiscontinuedNoticeIsRed)
{
    w->SpeedButton05MouseMove(Button("10"));
    ASSERT_TRUE(w->LabelModelDiscontinued->isVisible());
    const QImage shown = w->LabelModelDiscontinued->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x)
            red = shown.pixelColor(x, y) == QColor(0xb0, 0x00, 0x00);
    EXPECT_TRUE(red);
}

// The notice writes its date as the documents of the user's language do.
TEST_F(PlateStart, TheDiscontinuedNoticeDatesInTheUsersLanguage)
{
    const char* expected[] = {"Discontinued since 29/02/2024", "29/02/2024", "29-02-2024", "29.02.2024"};
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        DM1->LangueId = language;
        w->SpeedButton05MouseMove(Button("10"));
        if (language == 1)
            EXPECT_EQ(w->LabelModelDiscontinued->text(), expected[0]);
        else
            EXPECT_TRUE(w->LabelModelDiscontinued->text().endsWith(QString(" ") + expected[language - 1]))
                << w->LabelModelDiscontinued->text().toStdString();
    }
}

TEST_F(PlateStart, TheHintGivesTheLargestFlowOfEachFanMake)
{
    w->SpeedButton05MouseEnter(Button("12"));
    EXPECT_EQ(Button("12")->toolTip(),
              QString::fromUtf8("Maximum flow: Fan type\nComposite impeller: 2700 m³/h - Aluminium impeller: 2450 m³/h"));
    // OVQV04 has no fan of the other make: the maximum over no rows is 0.
    DM1->DebitLS = true;
    w->SpeedButton05MouseEnter(Button("04"));
    EXPECT_EQ(Button("04")->toolTip(), "Maximum flow: Fan type\nComposite impeller: 250 l/s - Aluminium impeller: 0 l/s");
}

// The fan items of the configuration window follow the larger inlet flow:
// a make is offered when one of its supply fans reaches it.
TEST_F(PlateStart, FanAvailabilityFollowsTheFlow)
{
    const auto reaches = [](const QString& model, bool za, int flow) {
        return catalogue::SupplyFanReaches(DM1->SeriesDb(), DM1->SharedDb(), model, "ZA", za, QString(), flow);
    };
    EXPECT_TRUE(reaches("OVQV12", true, 2700));
    EXPECT_FALSE(reaches("OVQV12", true, 2701));
    EXPECT_TRUE(reaches("OVQV12", false, 2450));
    EXPECT_FALSE(reaches("OVQV12", false, 2451));
    EXPECT_FALSE(reaches("OVQV04", false, 1));
    EXPECT_TRUE(reaches("OVQV26", false, 7500));
}

TEST_F(PlateStart, FlowsAboveTheSeriesLimitAreRefusedAndTheMenuRowHasNoTranslationButton)
{
    controls::MessageRecorder messages;
    // Above the limit: the text stands as typed, gives no value and no flow in
    // the other unit, and is refused with the field's range.
    w->Edit4->setText("7300");
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(w->Edit4->text(), "7300");
    EXPECT_EQ(w->Edit4LS->text(), "");
    EXPECT_FALSE(controls::FieldValue(w->Edit4));
    EXPECT_FALSE(w->ConfirmFlowFields());
    EXPECT_EQ(messages.Texts(), QStringList{"Extract air inlet - Air flow: please enter a whole number from 1 to 7200."});

    EXPECT_TRUE(w->Menus[1]->isHidden());
    EXPECT_EQ(w->Menus[0]->x(), 0);
}

// On a 1366 x 768 screen with its taskbar the start window shows its menu
// row, inlet groups, chart, twelve model buttons and the notice of a
// discontinued model without scrolling, and cuts no caption, in the four
// languages.
TEST_F(PlateStart, TheWindowFitsALowScreenInTheFourLanguages)
{
    const screenfit::LowScreen screen;
    w->hide();
    w->show();
    EXPECT_FALSE(w->Scrolls());
    screenfit::ExpectFitInTheFourLanguages(*DM1, *w, [&] { w->Langue(); }, [&] {
        return screenfit::StartWindowControls(*w) << w->PanelModel << w->LabelModelDiscontinued << w->Labeldiffdebits;
    });
}
