// The catalogue kit's offer road on a small configuration of its own, with
// no program's rules or driver: the configuration source the drivers read,
// the document around a technical part with its page totals, the
// component records the configuration computes when the offer asks, and
// the CSV pair.
#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "framework/DM1.h"
#include "printing/RecordingCanvas.h"
#include "tests/support/ProgramTree.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace catalogue::print;
using printing::CanvasCall;

namespace {

// The rotary program's data set under a profile of the test's own.
const ProgramProfile& SmallProfile()
{
    static const ProgramProfile p = [] {
        ProgramProfile p;
        p.program = "OrvexWTcata";
        p.programColumn = "OrvexWT";
        p.title = "Small catalogue";
        p.seriesKey = "Orvex WT Serie";
        p.seriesFolder = "Orvex WT Serie/Datas";
        p.seriesDatabase = "DatasOrvexWTcata";
        p.calculates = false;
        p.catalogue = true;
        return p;
    }();
    return p;
}

// A configuration that takes the start window's fan code and computes one
// damper record, counting how often it is asked.
struct SmallConfiguration : CatalogueConfiguration {
    QString fan;
    mutable int computed = 0;
    void Take(const catalogue::CatalogueState& state) override { fan = state.fanCode; }
    std::vector<MySING> ComponentRecords(const TDM1&) const override
    {
        ++computed;
        MySING damper;
        damper.sing = "CTtl";
        damper.Vitesse = static_cast<float>(supplyFlow) / 1000;
        return {damper};
    }
};
struct OtherConfiguration : CatalogueConfiguration {};

int NoDrawing(const QString&) { return 0; }
bool Small(const QString&) { return true; }
int NoUnit(const QString&, const catalogue::Choices&) { return 0; }
int NoOpening(const QString&, catalogue::Opening, const catalogue::Choices&) { return 0; }
double Scale(const QString&) { return 5; }
std::array<QString, 3> NoLayers(const QString&, const catalogue::Choices&, const QString&) { return {}; }

UnitDrawings SmallDrawings()
{
    UnitDrawings d;
    d.sizeBase = NoDrawing;
    d.smallSize = Small;
    d.unit = NoUnit;
    d.opening = NoOpening;
    d.openingScale = Scale;
    d.sideViewFiles = NoLayers;
    d.sideViewDivisor = 4;
    return d;
}

class CatalogueDocument : public ::testing::Test {
protected:
    CatalogueDocument()
    {
        form.SetRecordingChannel();
        config.modele = "OVWT08";
        config.unitGrid.lines = {{"010003", "OVWT08 small", "4200", "EUR", "6", "1"}};
        config.unitGrid.total = "4200";
        config.coilBoxGrid.lines = {{"555001", "BA OVWT08", "900", "EUR", "4", "1"}};
        config.coilBoxGrid.total = "900";
        config.supplyFlow = 1500;
    }

    ProgramTree tree{SmallProfile(), true};
    TFrm_Impressions form{*tree.dm};
    SmallConfiguration config;
};

}  // namespace

// The drivers find the open configuration through the one source: none
// open, another program's and one of the driver's own type.
TEST_F(CatalogueDocument, TheSourceGivesTheOpenConfigurationOfTheDriversType)
{
    const ConfigurationSource previous = SetConfigurationSource({});
    EXPECT_THROW(OpenConfiguration(), printing::PrintError);
    const OtherConfiguration other;
    SetConfigurationSource([&other] { return &other; });
    EXPECT_THROW(OpenConfiguration<SmallConfiguration>(), printing::PrintError);
    SetConfigurationSource([this] { return &config; });
    EXPECT_EQ(&OpenConfiguration<SmallConfiguration>(), &config);

    catalogue::CatalogueState state(*tree.dm);
    state.fanCode = "EBM";
    config.Take(state);
    EXPECT_EQ(config.fan, "EBM");

    config.unitGrid.lines.front().known = false;
    EXPECT_THROW(CheckPrices(config), printing::PrintError);
    SetConfigurationSource(previous);
}

// A driver that refuses to print says why in the user's language.
TEST_F(CatalogueDocument, ARefusedOfferSaysWhyInTheUsersLanguage)
{
    const ConfigurationSource previous = SetConfigurationSource({});
    const OtherConfiguration other;
    config.unitGrid.lines.front().known = false;
    const auto message = [](const std::function<void()>& print) {
        try {
            print();
        } catch (const printing::PrintError& e) {
            return e.message();
        }
        return QString("no error");
    };
    const struct {
        int language;
        const char* none;
        const char* foreign;
        const char* model;
        const char* price;
    } cases[] = {
        {1, "No configuration is open: there is nothing to print.",
         "The open configuration belongs to another program: there is nothing to print.",
         "The model \"OVWT99\" is unknown: the offer cannot be printed.",
         "A price of the unit is unknown: the offer cannot be printed."},
        {2, "Aucune configuration n'est ouverte : il n'y a rien à imprimer.",
         "La configuration ouverte appartient à un autre programme : il n'y a rien à imprimer.",
         "Le modèle « OVWT99 » est inconnu : l'offre ne peut pas être imprimée.",
         "Un prix du groupe est inconnu : l'offre ne peut pas être imprimée."},
        {4, "Es ist keine Konfiguration geöffnet: es gibt nichts zu drucken.",
         "Die geöffnete Konfiguration gehört zu einem anderen Programm: es gibt nichts zu drucken.",
         "Das Modell „OVWT99“ ist unbekannt: das Angebot kann nicht gedruckt werden.",
         "Ein Preis des Geräts ist unbekannt: das Angebot kann nicht gedruckt werden."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        tree.dm->LangueId = c.language;
        SetConfigurationSource({});
        EXPECT_EQ(message([] { OpenConfiguration(); }), QString::fromUtf8(c.none));
        SetConfigurationSource([&other] { return &other; });
        EXPECT_EQ(message([] { OpenConfiguration<SmallConfiguration>(); }), QString::fromUtf8(c.foreign));
        EXPECT_EQ(message([] { UnknownModel("OVWT99"); }), QString::fromUtf8(c.model));
        EXPECT_EQ(message([this] { CheckPrices(config); }), QString::fromUtf8(c.price));
    }
    SetConfigurationSource(previous);
}

// The document around the technical part: the commercial page, the coil box
// page with the box, every header counting the pages drawn; the offer
// reads the component records the configuration computes for it.
TEST_F(CatalogueDocument, TheDocumentCountsItsPagesAndReadsTheConfigurationsRecords)
{
    for (const bool coilBox : {false, true}) {
        SCOPED_TRACE(coilBox ? "with the coil box" : "without");
        config.choices.coilBox = coilBox;
        form.SetRecordingChannel();
        const CatalogueOffer offer(*tree.dm, config, SmallDrawings());
        EXPECT_TRUE(offer.Present("CTtl"));
        EXPECT_FLOAT_EQ(offer.Sing("CTtl").Vitesse, 1.5f);
        EXPECT_FALSE(offer.Present("CTbl"));

        DocumentParts parts;
        parts.technical = [&] {
            form.NoPage = 1;
            form.LigneSuivante = printing::layout::FirstLine;
            PrintOfferHeader(form, offer, "Offer", printing::layout::FirstLine);
            form.Canvas().TextOut(35, form.LigneSuivante, "the technical part");
        };
        PrintCatalogueDocument(form, offer, "Offer", Offer, false, parts);
        const printing::RecordingCanvas& r = *form.Recording();
        const int pages = static_cast<int>(r.Calls(CanvasCall::Kind::Page).size());
        EXPECT_EQ(pages, coilBox ? 3 : 2);
        const QStringList texts = r.Texts();
        EXPECT_TRUE(texts.contains("the technical part"));
        EXPECT_TRUE(texts.contains(QString("%1 / %2").arg(pages).arg(pages))) << texts.join(" | ").toStdString();
        EXPECT_FALSE(texts.contains(QString("%1 / %2").arg(pages + 1).arg(pages + 1)));
    }
    EXPECT_EQ(config.computed, 2);  // once per offer, when it is made
}

// The CSV pair of the open configuration, with the coil box's articles
// only when the box is chosen.
TEST_F(CatalogueDocument, TheCsvPairOfTheOpenConfiguration)
{
    const ConfigurationSource previous = SetConfigurationSource([this] { return &config; });
    const QString base = tree.root.file("out/offer");
    QDir().mkpath(tree.root.file("out"));
    for (const bool coilBox : {false, true}) {
        config.choices.coilBox = coilBox;
        OpenConfigurationCsv(form, base);
        QFile file(base + "_IdBase.csv");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        EXPECT_TRUE(csv.contains("010003;1;OVWT08 small;1")) << csv.toStdString();
        EXPECT_EQ(csv.contains("555001"), coilBox) << csv.toStdString();
        file.close();
        QFile::remove(base + "_IdBase.csv");
        QFile::remove(base + "_IdOption.csv");
    }
    SetConfigurationSource(previous);
}
