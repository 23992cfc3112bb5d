// The modular documents written as PDF and read back with pdftotext and
// pdfinfo: the offer on its two pages with its sheets, and the plan on one
// landscape page with the MS drawings.
#include "tests/series/modular/print/ModularPrintFixture.h"
#include "tests/printing/PrintingFixture.h"

#include <QRegularExpression>

using namespace modular;
using namespace modular::print;

namespace {

// What the PDF tools read from `pdf`: its text (with the layout kept) and its information.
struct PdfRead {
    QString text, info;
    explicit PdfRead(const QString& pdf)
        : text(QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}).value_or(""))),
          info(QString::fromUtf8(RunTool("pdfinfo", {pdf}).value_or("")))
    {
    }
    bool Has(const QString& pattern) const { return text.contains(QRegularExpression(pattern)); }
};

void Unit(ModularPrint& f)
{
    f.Module(1, 300, 200, 300);
    f.Module(2, 200, 200, 200);
    f.Line(1, "ZOV", "410001", "/ZOV fan section");
    f.Line(2, "KYR 7-4+", "410002", "/heating coil");
    f.Line(3, "MS", "MS", "/MS KBS");
    f.a().TabMS[3] = MyMS{"MS7", "400", "600", ""};
    f.a().TabBatterie[2].NVapplication = "HEATING";
    f.a().TabBatterie[2].NVmodele = "KYR 7-4";
    f.a().Toiture = true;
    f.a().Socle = true;
}

TEST(ModularPdf, OfferAndPlanAsTheyAreWritten)
{
    if (!HasTools({"pdftotext", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    ModularPrint f;
    Unit(f);
    const ModularOffer offer = f.Offer();
    const QString folder = f.tree.root.path();

    f.form.SetPdfChannel(folder + "/offer.pdf");
    PrintOffrePDF(f.form, offer, "Offer", Offer, false);
    const PdfRead doc(folder + "/offer.pdf");
    EXPECT_TRUE(doc.info.contains(QRegularExpression("Pages:\\s+2"))) << doc.info.toStdString();
    // (pdftotext may close up the blanks of "1 / 2".)
    EXPECT_TRUE(doc.Has("1 ?/ ?2") && doc.Has("2 ?/ ?2"));
    for (const QString& expected : {f.dm().Txt("txt0378"), f.dm().Txt("txt0286") + " - NV", f.dm().Txt("txt0300"),
                                    f.dm().Txt("txt0354"), f.dm().Txt("txt0353") + " - VEX", QString("KYR 7-4")})
        EXPECT_TRUE(doc.Has(QRegularExpression::escape(expected))) << expected.toStdString();

    f.form.SetPdfChannel(folder + "/plan.pdf");
    PrintOffrePDF(f.form, offer, "Plan", Plan, true);
    const PdfRead plan(folder + "/plan.pdf");
    EXPECT_TRUE(plan.info.contains(QRegularExpression("Pages:\\s+1\\b")));
    EXPECT_TRUE(plan.info.contains(QRegularExpression("Page size:\\s+84[12](\\.\\d+)? x 595"))) << plan.info.toStdString();
    EXPECT_TRUE(plan.Has("mm \\(H\\)"));
    EXPECT_TRUE(plan.Has(QRegularExpression::escape(f.dm().Txt("txt0300"))));
}

// Captions are long in German and Dutch ("Wasserseitiger Druckverlust",
// "Medium Eintritt / Austritt"): on the written pages, in every language,
// whatever stands left of a value on its line ends before the value begins,
// and the validity's caption is printed whole.
TEST(ModularPdf, LongCaptionsEndBeforeTheirValues)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    // The offer's validity, the coil's medium temperatures, its medium
    // pressure drop and its air inlet temperature.
    const QStringList values = {"VALID42", "70,0", "18,05", "5,5"};
    for (const int language : {1, 2, 3, 4}) {
        ModularPrint f;
        Unit(f);
        ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
        f.dm().RereadLanguage();
        f.dm().Conditions.validite = "VALID42";
        Mybatterie& coil = f.a().TabBatterie[2];
        std::tie(coil.NVEauTIn, coil.NVEauTOut, coil.NVPDCEau, coil.NVTAirIn) = std::tuple{"70,0", "50,0", "18,05", "5,5"};
        const QString pdf = f.tree.root.path() + "/offer.pdf";
        f.form.SetPdfChannel(pdf);
        PrintOffrePDF(f.form, f.Offer(), "Offer", Offer, false);
        const std::vector<PdfWord> words = PdfWords(pdf);
        for (const QString& text : values) {
            SCOPED_TRACE(QString("language %1, %2").arg(language).arg(text).toStdString());
            const auto value = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
            ASSERT_NE(value, words.end());
            const std::vector<PdfWord> left = WordsLeftOf(words, *value);
            ASSERT_FALSE(left.empty());
            QStringList caption;
            for (const PdfWord& w : left) {
                EXPECT_LT(w.x2, value->x1) << w.text.toStdString();
                EXPECT_FALSE(w.text.contains(QChar(0x2026))) << w.text.toStdString();  // set smaller, not shortened
                caption << w.text;
            }
            // The validity's caption is whole, not shortened.
            if (text == "VALID42") {
                EXPECT_EQ(caption.join(' '), f.dm().Txt("txt0076") + " :");
            }
        }
    }
}

// The words of the unit's offer written as PDF in `language`, the unit
// changed first by `change`.
std::vector<PdfWord> OfferWords(int language, const std::function<void(ModularPrint&)>& change = {})
{
    ModularPrint f;
    Unit(f);
    if (change)
        change(f);
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
    f.dm().RereadLanguage();
    const QString pdf = f.tree.root.path() + "/offer.pdf";
    f.form.SetPdfChannel(pdf);
    PrintOffrePDF(f.form, f.Offer(), "Offer", Offer, false);
    return PdfWords(pdf);
}

// The offer in the four languages: no word runs over another.
TEST(ModularPdf, NoWordOfTheOfferRunsOverAnother)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        const std::vector<PdfWord> words = OfferWords(language);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(OverlappingWords(words), QStringList());
    }
}

// The user's web address on the ecodesign page prints whole: a short one
// as one word, a long one broken after a slash onto two lines of its cell,
// never split with blanks or cut with "…".
TEST(ModularPdf, TheWebAddressPrintsWholeOnTheEcodesignPage)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    for (const QString& web : {QString("https://www.velmora.example/kelto"),
                               QString("https://www.velmora-group.example/products/kelto/documentation")}) {
        SCOPED_TRACE(web.toStdString());
        ModularPrint f;
        Unit(f);
        ProgramTree::User().WriteString("Commun\\User", "Web", web);
        const QString pdf = f.tree.root.path() + "/offer.pdf";
        f.form.SetPdfChannel(pdf);
        PrintOffrePDF(f.form, f.Offer(), "Offer", Offer, true);
        const std::vector<PdfWord> words = PdfWords(pdf);
        const auto first = std::find_if(words.begin(), words.end(),
                                        [](const PdfWord& w) { return w.text.startsWith("https:"); });
        ASSERT_NE(first, words.end());
        QString read = first->text;
        for (auto next = first + 1; read.size() < web.size() && next != words.end(); ++next)
            read += next->text;  // the address's second line
        EXPECT_EQ(read, web);
        EXPECT_EQ(OverlappingWords(words), QStringList());
    }
}

// The production list prints each section's code and label whole, in
// its column, ending before the next one, in the four languages.
TEST(ModularPdf, TheProductionListPrintsEachEntryWholeInItsColumn)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    for (const int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        const std::vector<PdfWord> words = OfferWords(language, [](ModularPrint& f) {
            f.Line(1, "ZOV", "410001", "/ZOV Ventilatorteil mit EC-Motor Fertig");
            f.Line(2, "KYR 7-4+", "410002", "/Heizregister Warmwasser vierreihig Ende");
        });
        const auto third = std::find_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == "MS/MS"; });
        ASSERT_NE(third, words.end());
        QStringList line;
        for (const PdfWord& w : WordsLeftOf(words, *third)) {
            EXPECT_LT(w.x2, third->x1) << w.text.toStdString();
            line << w.text;
        }
        EXPECT_EQ(line.join(' '), "410001/ZOV Ventilatorteil mit EC-Motor Fertig 410002/Heizregister Warmwasser "
                                  "vierreihig Ende");
        const auto second = std::find_if(words.begin(), words.end(),
                                         [](const PdfWord& w) { return w.text == "410002/Heizregister"; });
        ASSERT_NE(second, words.end());
        for (const PdfWord& w : WordsLeftOf(words, *second))
            EXPECT_LT(w.x2, second->x1) << w.text.toStdString();
    }
}

}  // namespace
