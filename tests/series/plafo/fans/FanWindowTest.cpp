// The fan windows on the built data set: debounce of the external pressure,
// the refusal to close while a rating is pending, the limit check, the
// hand-over to the selection, the printing's hidden run, and what a failed
// rating or a failing fan sound library leaves (nothing).
//
// "450 YK R" has the tabulated-curve window, "450 R" the EC window. Both
// sides deliver 400 m³/h against 180 Pa inside the unit (30 Pa of it the
// supply side's internal resistance).
#include "series/plafo/FanWindow.h"
#include "series/plafo/FanWindowEBM.h"
#include "series/plafo/MainState.h"

#include "framework/DM1.h"
#include "tests/support/TestEnv.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/NRCurves.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "programs/PlafoQV/Profile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using namespace plafo;

namespace {

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The linked library, counting its requests and keeping the last one.
struct CountingLibrary {
    int requests = 0;
    QString lastRequest;
    int failWith = 0;  // a result other than 0 makes every request fail
    FanSoundLibrary previous;

    CountingLibrary()
    {
        const FanSoundLibrary linked = LinkedFanSoundLibrary();
        previous = SetFanSoundLibrary({linked.setXmlPath, [this, linked](const char* request, char** reply) {
                                           ++requests;
                                           lastRequest = QString::fromLocal8Bit(request);
                                           return failWith ? failWith : linked.calculate(request, reply);
                                       }});
    }
    ~CountingLibrary() { SetFanSoundLibrary(previous); }
};

class FanWindowTest : public ::testing::Test {
protected:
    FanWindowTest()
    {
        const QString folder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        dm = std::make_unique<TDM1>(profiles::PlafoQV(), TDM1::Environment{folder, root.appDataDir(), true});
        dm->DataModuleCreate();
        dm->JKVOutput[0] = 1;
        dm->JKVOutput[1] = 1013;
        dm->JKVOutput[13] = 18.5;  // supply after the exchanger
        dm->JKVOutput[26] = 3.2;   // exhaust after the exchanger
        dm->SingTab[17].sing = dm->SingTab[18].sing = "INTERNE";
        dm->SingTab[17].PDC = 30;
        dm->SingTab[18].PDC = 28;
        Main().ClearFanChoices();
    }
    ~FanWindowTest() override { Main().ClearFanChoices(); }

    FanInputs inputs(const QString& modele, FanSide side = FanSide::Supply, const QString& flow = "400")
    {
        dm->ModeleCourant = modele;
        CalcIssues issues;
        const std::optional<FanInputs> in = FanInputsFor(*dm, side, flow, 180, issues);
        EXPECT_TRUE(in);
        return in.value_or(FanInputs{});
    }

    std::unique_ptr<FanWindowBase> window(const FanInputs& in)
    {
        std::unique_ptr<FanWindowBase> w;
        if (in.kind == FanKind::Ec)
            w = std::make_unique<TFrm_Detail_ZOVEBM>(*dm);
        else
            w = std::make_unique<TFrm_Detail_ZOV>(*dm);
        w->SetInputs(in, "fan");
        return w;
    }

    template <class T = QLabel>
    static T* child(QWidget& w, const char* name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString text(QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }
    static QLineEdit* edit(QWidget& w) { return child<QLineEdit>(w, "EditPDCExterne"); }
    static QPushButton* ok(QWidget& w) { return child<QPushButton>(w, "BitBtnWithColor2"); }

    // Shows the window modally and plays `user` on it (other modal windows
    // go to `others`, by object name).
    void play(controls::Form& w, const std::function<void()>& user,
              const std::function<void(controls::Form&)>& others = {})
    {
        controls::ScopedModalHandler handler([&](controls::Form& f) {
            if (&f == &w)
                user();
            else if (others)
                others(f);
            return controls::mrOk;
        });
        w.ShowModal();
    }

    testenv::TempRoot root;
    std::unique_ptr<TDM1> dm;
};

TEST_F(FanWindowTest, InputsOfTheOpener)
{
    const FanInputs zov = inputs("450 YK R");
    EXPECT_EQ(zov.kind, FanKind::Tabulated);
    EXPECT_EQ(zov.flow, "400");
    EXPECT_EQ(zov.flowLS, "111");
    EXPECT_EQ(zov.pdcInt, "180");
    dm->PDCExt = {"120", "80"};
    const FanInputs ec = inputs("450 R", FanSide::Exhaust);
    EXPECT_EQ(ec.kind, FanKind::Ec);
    EXPECT_EQ(ec.pdcInt, "152");  // less the exhaust side's internal resistance
    EXPECT_EQ(ec.pdcExt, "80");
    EXPECT_DOUBLE_EQ(ec.airTemp, 3.2);
    EXPECT_FLOAT_EQ(ec.internePdc, 28);
    EXPECT_EQ(inputs("450 R").pdcExt, "120");
    EXPECT_DOUBLE_EQ(inputs("450 R").airTemp, 18.5);
    for (const char* key : {"300T L", "400T R", "450 L OUT", "450 BE R", "450 BE L OUT"})
        EXPECT_TRUE(IsEcFanModel(key)) << key;
    for (const char* key : {"450T YK R", "450 YK R", "600 YK L OUT", "1000 YK R", ""})
        EXPECT_FALSE(IsEcFanModel(key)) << key;

    // The flow must be a whole number.
    CalcIssues issues;
    EXPECT_FALSE(FanInputsFor(*dm, FanSide::Supply, "4x0", 180, issues));
    ASSERT_EQ(issues.size(), 1);
    EXPECT_EQ(issues[0].kind, CalcIssue::Kind::BadNumber);
}

// Typing "250" rates the fan once, 250 ms after the last key; until then OK
// is disabled and closing is refused.
TEST_F(FanWindowTest, DebounceAndRefusalToClose)
{
    CountingLibrary library;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 R"));
    play(*w, [&] {
        EXPECT_EQ(library.requests, 1);  // the activation
        EXPECT_TRUE(ok(*w)->isEnabled());
        for (const char* typed : {"2", "25", "250"})
            edit(*w)->setText(typed);
        EXPECT_FALSE(ok(*w)->isEnabled());
        EXPECT_TRUE(w->Timer1->isActive());
        EXPECT_EQ(w->Run().pdcExt, "0");

        w->reject();  // the close icon
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(dm->PDCExt.PDCExtP.isEmpty());

        wait(400);
        EXPECT_EQ(library.requests, 2);
        EXPECT_FALSE(w->Timer1->isActive());
        EXPECT_TRUE(ok(*w)->isEnabled());
        EXPECT_EQ(w->Run().pdcExt, "250");
        EXPECT_EQ(w->Run().fan.pa_A, "250");
        w->reject();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(dm->PDCExt.PDCExtP, "250");
    EXPECT_TRUE(Main().FanPulsionChoisi);
}

// A pressure above what the fan delivers at the duty flow is refused and
// the fan rated with none; exactly that pressure is accepted (A = B).
TEST_F(FanWindowTest, ExternalPressureLimit)
{
    controls::MessageRecorder messages;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R"));
    play(*w, [&] {
        const QString available = text(*w, "Label33");
        const int limit = num::StrToInt(available);
        EXPECT_GT(limit, 200);
        EXPECT_FLOAT_EQ(AvailablePressure(dm->SharedDb(), dm->SeriesDb(), w->Inputs()), limit);

        edit(*w)->setText(num::IntToStr(limit + 1));
        w->Timer1Timer();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts()[0], num::IntToStr(limit + 1) + " Pa " + dm->Txt("txt0317"));
        EXPECT_TRUE(edit(*w)->text().isEmpty());
        EXPECT_TRUE(w->Timer1->isActive());  // rated with 0 a quarter of a second later
        EXPECT_FALSE(ok(*w)->isEnabled());
        w->Timer1Timer();
        EXPECT_TRUE(ok(*w)->isEnabled());
        EXPECT_EQ(text(*w, "Label33"), available);

        edit(*w)->setText(available);
        w->Timer1Timer();
        EXPECT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(text(*w, "Label33"), "0");
        EXPECT_EQ(w->Run().fan.padispo, "0");
        EXPECT_EQ(text(*w, "Label6"), dm->Txt("txt0214") + " (A)");
        EXPECT_TRUE(ok(*w)->isEnabled());
    });
    EXPECT_EQ(dm->PDCExt.PDCExtP, dm->FanPulsion.PstatExtFan);
    EXPECT_FALSE(dm->PDCExt.PDCExtP.isEmpty());
    EXPECT_TRUE(Main().FanPulsionChoisi);
}

// OK hands the shown result to the supply side: record, external pressure,
// flag; the exhaust side stays as it was.
TEST_F(FanWindowTest, HandOverOnClosing)
{
    MyFan exhaust;
    exhaust.id = "exhaust";
    dm->FanExtraction = exhaust;
    dm->PDCExt.PDCExtE = "55";
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R"));
    QStringList shown;
    play(*w, [&] {
        edit(*w)->setText("100");
        wait(400);
        shown = {text(*w, "Label19"), text(*w, "Label11"), text(*w, "Label44"), text(*w, "Label33"),
                 text(*w, "Label16"), text(*w, "Label14"), text(*w, "Label15"), text(*w, "Label13")};
        auto* g2 = child<controls::StringGrid>(*w, "StringGrid2");
        auto* g5 = child<controls::StringGrid>(*w, "StringGrid5");
        shown << g2->Cells(0, 0) << g2->Cells(7, 0) << g5->Cells(0, 0) << g5->Cells(7, 0) << text(*w, "Label42");
        ok(*w)->click();
    });
    const MyFan& f = dm->FanPulsion;
    EXPECT_EQ(f.modelefan, shown[0]);
    EXPECT_EQ(f.debitfan, "400");
    EXPECT_EQ(f.debitfan, shown[1]);
    EXPECT_EQ(f.PstatIntFan, shown[2]);
    EXPECT_EQ(f.PstatDispoFan, shown[3]);
    EXPECT_EQ(f.RPMFan, shown[4]);
    EXPECT_EQ(f.KWFan, shown[5]);
    EXPECT_EQ(f.AMPFan, shown[6]);
    EXPECT_EQ(f.VoltFan, shown[7]);
    EXPECT_EQ(f.dbL63, shown[8]);
    EXPECT_EQ(f.dbL8000, shown[9]);
    EXPECT_EQ(f.dbA63, shown[10]);
    EXPECT_EQ(f.dbA8000, shown[11]);
    EXPECT_TRUE(shown[12].endsWith(" : " + f.dbATot));
    EXPECT_EQ(f.id, "913004");
    EXPECT_EQ(f.nbrefan, "1");
    EXPECT_EQ(f.PstatExtFan, "100");
    EXPECT_EQ(dm->PDCExt.PDCExtP, "100");
    EXPECT_EQ(dm->FanCourant, f);
    EXPECT_TRUE(Main().FanPulsionChoisi);
    EXPECT_EQ(dm->FanExtraction, exhaust);
    EXPECT_EQ(dm->PDCExt.PDCExtE, "55");
    EXPECT_FALSE(Main().FanExtractionChoisi);

    // An empty edit is rated and stored as "0".
    const std::unique_ptr<FanWindowBase> again = window(inputs("450 YK R"));
    play(*again, [&] {
        EXPECT_EQ(edit(*again)->text(), "100");  // the remembered pressure
        edit(*again)->clear();
        wait(400);
        ok(*again)->click();
    });
    EXPECT_EQ(dm->PDCExt.PDCExtP, "0");
    EXPECT_EQ(dm->FanPulsion.PstatExtFan, "0");
}

// The printing's run gives what the window stores, and changes nothing.
TEST_F(FanWindowTest, HiddenRunEqualsTheVisibleOne)
{
    for (const char* modele : {"450 YK R", "450 R"}) {
        SCOPED_TRACE(modele);
        dm->PDCExt = {"100", "40"};
        dm->FanPulsion = dm->FanExtraction = dm->FanCourant = MyFan{};
        Main().ClearFanChoices();
        const FanInputs in = inputs(modele);
        const MyFan before = dm->FanPulsion;

        const FanRun hidden = RateFanHidden(*dm, in);
        ASSERT_TRUE(hidden.valid);
        EXPECT_TRUE(hidden.issues.isEmpty());
        EXPECT_EQ(hidden.working.PstatExtFan, "100");
        EXPECT_FALSE(hidden.working.KWFan.isEmpty());
        EXPECT_EQ(dm->FanPulsion, before);
        EXPECT_EQ(dm->FanCourant, MyFan{});
        EXPECT_EQ(dm->PDCExt, (MyPDCExt{"100", "40"}));
        EXPECT_FALSE(Main().FanPulsionChoisi);

        controls::ScopedModalHandler handler([&](controls::Form& f) {
            EXPECT_EQ(f.objectName(), IsEcFanModel(modele) ? "Frm_Detail_ZOVEBM" : "Frm_Detail_ZOV");
            wait(400);  // the remembered pressure is rated once more
            f.findChild<QPushButton*>("BitBtnWithColor2")->click();
            return controls::mrOk;
        });
        EXPECT_TRUE(RunFanWindow(*dm, FanSide::Supply, "400", 180, nullptr));
        EXPECT_EQ(dm->FanPulsion, hidden.working);
    }
}

// A duty point the fan cannot reach is never handed over: the side's
// record is emptied and its flag cleared, whatever was there before.
TEST_F(FanWindowTest, FailedRatingIsNotHandedOver)
{
    controls::MessageRecorder messages;
    dm->FanPulsion.KWFan = "123";
    Main().FanPulsionChoisi = true;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R", FanSide::Supply, "5000"));
    play(*w, [&] {
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].startsWith(dm->Txt("txt0988")));
        EXPECT_FALSE(w->Run().valid);
        EXPECT_EQ(text(*w, "Label14"), "0");
        EXPECT_TRUE(child<controls::StringGrid>(*w, "StringGrid2")->Cells(0, 0).isEmpty());
        ok(*w)->click();
    });
    EXPECT_EQ(dm->FanPulsion, MyFan{});
    EXPECT_FALSE(Main().FanPulsionChoisi);
    EXPECT_EQ(dm->PDCExt.PDCExtP, "0");
}

// A failing fan sound library: the user is told, the rating is shown, and
// the side stays unchosen with no sound stored.
TEST_F(FanWindowTest, FailingLibraryKeepsTheSideUnchosen)
{
    controls::MessageRecorder messages;
    CountingLibrary library;
    library.failWith = 5;
    dm->FanPulsion.dbL63 = "70,0";
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 R"));
    play(*w, [&] {
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_EQ(messages.Texts()[0],
                  dm->Txt("txt0994") + " VG-EC225-H (GET_CALCULATION_FAN_ALONE_PC 5)");
        EXPECT_TRUE(w->Run().rating.rated);
        EXPECT_NE(text(*w, "Label14"), "0");
        EXPECT_TRUE(child<controls::StringGrid>(*w, "StringGrid2")->Cells(0, 0).isEmpty());
        EXPECT_TRUE(ok(*w)->isEnabled());
        ok(*w)->click();
    });
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(dm->FanPulsion, MyFan{});
    EXPECT_FALSE(Main().FanPulsionChoisi);
    // The hidden run reports it too.
    const FanRun hidden = RateFanHidden(*dm, inputs("450 R"));
    EXPECT_FALSE(hidden.valid);
    ASSERT_FALSE(hidden.issues.isEmpty());
    EXPECT_EQ(hidden.issues.last().kind, CalcIssue::Kind::NoSoundData);
}

// The EC window of "450 R" with the fan sound library: the request, the
// two spectra summed, the room's sound pressure.
TEST_F(FanWindowTest, EcWindowShowsTheLibrarySpectra)
{
    CountingLibrary library;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 R"));
    play(*w, [&] {
        const FanRun& run = w->Run();
        ASSERT_TRUE(run.valid);
        EXPECT_EQ(run.fan.cosphi, "100");
        EXPECT_EQ(run.fan.pa_tot, "150");
        // ρ at 1013 hPa and 18.5 °C; 150 Pa rated and 30 Pa inside; 400 m³/h.
        EXPECT_EQ(library.lastRequest, "VG-EC225-H;0;0;1,21;0;18,50;180;0,111111111111111;0;0;0");
        EXPECT_EQ(text(*w, "Label46"), "SFP");
        EXPECT_FALSE(child<QPushButton>(*w, "BitBtnWithColor1")->isVisibleTo(w.get()));
        // Current at 230 V with a power factor of 1.
        EXPECT_NEAR(num::StrToFloat(text(*w, "Label15")), num::StrToFloat(text(*w, "Label14")) / 230, 0.006);

        const SoundSpectra& s = run.sound.spectra;
        auto* g2 = child<controls::StringGrid>(*w, "StringGrid2");
        auto* g4 = child<controls::StringGrid>(*w, "StringGrid4");
        const std::array<float, 8> d = {-8, -7, -1.5f, 3, 1.5f, 4.9f, 2.5f, 3.5f};
        for (size_t j = 0; j < 8; ++j) {
            EXPECT_EQ(g2->Cells(static_cast<int>(j), 0), num::Fixed(s.Lw[j], 4, 1));
            EXPECT_NEAR(s.Lp[j], s.Lw[j] - 3 - 20.4f + d[j], 1e-4);
        }
        EXPECT_EQ(g2->Cells(8, 0), "dBL");
        EXPECT_EQ(child<controls::StringGrid>(*w, "StringGrid5")->Cells(8, 0), "dBA");
        EXPECT_EQ(child<controls::StringGrid>(*w, "StringGrid1")->Cells(8, 0), "Hz");
        EXPECT_EQ(g4->Cells(8, 0), "dBL");
        EXPECT_GT(s.totalLwA, 55);
        EXPECT_LT(s.totalLwA, 80);
        EXPECT_EQ(text(*w, "Label38"), dm->Txt("txt0224") + " : " + run.sound.totalLwA);
        ok(*w)->click();
    });
    EXPECT_TRUE(Main().FanPulsionChoisi);
    EXPECT_EQ(dm->FanPulsion.dbATot, w->Run().sound.totalLpA);
}

// The room button: the room dialog clears both flags, and the window rates
// again with the room's attenuation. The NR button shows this spectrum.
TEST_F(FanWindowTest, RoomAndNoiseRatingDialogs)
{
    Main().FanPulsionChoisi = Main().FanExtractionChoisi = true;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R", FanSide::Exhaust));
    bool nrShown = false;
    play(
        *w,
        [&] {
            const float lp = w->Run().sound.spectra.Lp[4];
            child<QPushButton>(*w, "BitBtnWithColor3")->click();
            EXPECT_FALSE(Main().FanPulsionChoisi);
            EXPECT_FALSE(Main().FanExtractionChoisi);
            // The reference room: Z = -0,97 dB.
            const SoundSpectra& s = w->Run().sound.spectra;
            EXPECT_NEAR(s.Lp[4], s.Lw[4] - 3 + 0.97f + 1.5f, 1e-3);
            EXPECT_GT(s.Lp[4], lp + 20);
            child<QPushButton>(*w, "BitBtnWithColor4")->click();
            ok(*w)->click();
        },
        [&](controls::Form& f) {
            if (f.objectName() == "Frm_Test_Room") {
                f.findChild<QRadioButton*>("RadioButton2")->click();
                f.findChild<QPushButton*>("BitBtnWithColor2")->click();
            } else if (f.objectName() == "Frm_NR_Curves") {
                nrShown = true;
                const auto& nr = static_cast<TFrm_NR_Curves&>(f);
                EXPECT_FALSE(nr.Curves().isEmpty());
                ASSERT_TRUE(nr.Spectrum());
                for (int j = 0; j < 8; ++j)
                    EXPECT_NEAR((*nr.Spectrum())[static_cast<size_t>(j)],
                                w->Run().sound.spectra.Lp[static_cast<size_t>(j)], 0.051);
            }
        });
    EXPECT_TRUE(nrShown);
    EXPECT_TRUE(Main().FanExtractionChoisi);
    EXPECT_FALSE(Main().FanPulsionChoisi);
}

TEST_F(FanWindowTest, FlowInLitresPerSecond)
{
    dm->DebitLS = true;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R"));
    play(*w, [&] {
        EXPECT_TRUE(child<QLabel>(*w, "Label11LS")->isVisibleTo(w.get()));
        EXPECT_FALSE(child<QLabel>(*w, "Label11")->isVisibleTo(w.get()));
        EXPECT_EQ(text(*w, "Label11LS"), "111");
        EXPECT_EQ(text(*w, "Label21"), "l/s");
        EXPECT_FLOAT_EQ(w->FlowFactor(), 3.6f);
        ok(*w)->click();
    });
    EXPECT_EQ(dm->FanPulsion.debitfan, "400");  // the records keep m³/h
}

// The opener: a flow that is not a whole number opens no window; the
// configuration window hides while the fan window is open.
TEST_F(FanWindowTest, RunFanWindowFromTheConfigurationWindow)
{
    controls::MessageRecorder messages;
    QWidget config;
    config.show();
    dm->ModeleCourant = "450 YK R";
    int shown = 0;
    controls::ScopedModalHandler handler([&](controls::Form& f) {
        ++shown;
        EXPECT_FALSE(config.isVisible());
        EXPECT_EQ(f.Tag(), 3);
        EXPECT_EQ(f.windowTitle(), dm->Txt("txt0355"));
        return controls::mrOk;
    });
    EXPECT_FALSE(RunFanWindow(*dm, FanSide::Exhaust, "4x0", 180, &config));
    EXPECT_EQ(shown, 0);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], dm->Txt("txt0985") + " 4x0");
    EXPECT_TRUE(RunFanWindow(*dm, FanSide::Exhaust, "400", 180, &config));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(config.isVisible());
    EXPECT_TRUE(Main().FanExtractionChoisi);
    EXPECT_FALSE(dm->FanExtraction.KWFan.isEmpty());
}

// The drawing button shows the drawing whose number is the fan name; a name
// that is no whole number, or a drawing that is not installed, is reported
// and opens no viewer.
TEST_F(FanWindowTest, DrawingViewerTakesTheFanNameAsItsNumber)
{
    {
        QFile drawing(dm->DrawingsFolder() + "4711.svg");
        ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
        drawing.write("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 297 210\"/>");
    }
    struct Dialogs {
        FanWindowDialogs previous;
        ~Dialogs() { SetFanWindowDialogs(previous); }
    } dialogs;
    std::vector<int> viewed;
    FanWindowDialogs installed;
    installed.drawingViewer = [&](QWidget*, int drawing) { viewed.push_back(drawing); };
    dialogs.previous = SetFanWindowDialogs(installed);
    controls::MessageRecorder messages;
    for (const QString name : {"4711", "K4711", "4712"}) {
        QSqlQuery q(dm->SeriesDb());
        q.prepare("UPDATE HR SET VENTILO = ? WHERE MODELE = '450 YK R'");
        q.addBindValue(name);
        ASSERT_TRUE(q.exec());
        const std::unique_ptr<FanWindowBase> w = window(inputs("450 YK R"));
        play(*w, [&] {
            child<QPushButton>(*w, "BitBtnWithColor1")->click();
            EXPECT_TRUE(w->isVisible());
            ok(*w)->click();
        });
    }
    EXPECT_EQ(viewed, std::vector<int>{4711});
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Texts()[0], dm->Txt("txt0985") + " K4711");
    EXPECT_EQ(messages.Texts()[1], dm->Txt("txt1350") + " 4712");
}

// At the model's largest flow the system curve runs on beyond the flow
// axis: it is drawn up to the chart's frame, never across the margins.
TEST_F(FanWindowTest, TheSystemCurveStaysInsideTheFrame)
{
    const FanRun run = RateFanHidden(*dm, inputs("450 YK R", FanSide::Supply, "480"));
    ASSERT_TRUE(run.valid);
    ASSERT_TRUE(run.rating.rated);
    QImage image(548, 677, QImage::Format_RGB32);
    QPainter p(&image);
    DessinerCourbe(p, image.width(), image.height(), run.fan, true, 1);
    p.end();
    const QColor green(0, 128, 0);
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != green)
                continue;
            const bool inFrame = x >= 35 && x <= 548 - 35 && y >= 25 && y <= 677 - 25;
            (inFrame ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// The chart: the duty line at the duty flow, the fan's range in yellow.
TEST_F(FanWindowTest, ChartMarksTheDutyPoint)
{
    const FanRun run = RateFanHidden(*dm, inputs("450 YK R"));
    ASSERT_TRUE(run.valid);
    QImage image(548, 677, QImage::Format_RGB32);
    QPainter p(&image);
    DessinerCourbe(p, image.width(), image.height(), run.fan, true, 1);
    p.end();
    // Flow axis: 1.02 × 780 m³/h in 8 steps of 100.
    const int xQ = 35 + static_cast<int>(400 * 478.0 / 800);
    EXPECT_EQ(image.pixelColor(xQ, 40), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(240, 240, 240));
    int yellow = 0;
    for (int x = 35; x < 513; ++x)
        yellow += image.pixelColor(x, 640) == QColor(255, 255, 0);
    EXPECT_GT(yellow, 100);
}

}  // namespace

// An external pressure the field refuses (a pasted "-50", "1e9" whose
// refused "e" leaves "19", more than the field takes) is not rated; Close
// tells it with the field's range and stays open, and the side stores
// nothing.
TEST_F(FanWindowTest, ARefusedExternalPressureIsNeitherRatedNorStored)
{
    CountingLibrary library;
    controls::MessageRecorder messages;
    const std::unique_ptr<FanWindowBase> w = window(inputs("450 R"));
    play(*w, [&] {
        for (const char* typed : {"-50", "1e9", "100000"}) {
            SCOPED_TRACE(typed);
            edit(*w)->clear();
            if (*typed == '1' && typed[1] == 'e') {
                for (const char* c = typed; *c; ++c) {
                    QKeyEvent press(QEvent::KeyPress, QChar(*c).unicode(), Qt::NoModifier, QString(QChar(*c)));
                    QCoreApplication::sendEvent(edit(*w), &press);
                }
            } else
                edit(*w)->setText(typed);  // pasted
            const int before = library.requests;
            w->Timer1Timer();
            EXPECT_EQ(library.requests, before);
            EXPECT_EQ(w->Run().pdcExt, "0");
            EXPECT_TRUE(ok(*w)->isEnabled());
            messages.Clear();
            ok(*w)->click();
            EXPECT_TRUE(w->isVisible());
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].contains("from 0 to 99999")) << messages.Texts()[0].toStdString();
        }
    });
    EXPECT_TRUE(dm->PDCExt.PDCExtP.isEmpty());
    EXPECT_FALSE(Main().FanPulsionChoisi);
}
