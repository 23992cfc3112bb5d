// The noise-rating page of the single-flow program: the test room's
// surfaces with the materials the user chose, and the noise-rating chart's
// level lines, which stop short of the curves' names.
#include "tests/series/singleflow/HamoraDocuments.h"
#include "tests/printing/PrintingFixture.h"

#include "framework/DM1.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace singleflow;
using printing::CanvasCall;
using Kind = printing::CanvasCall::Kind;

namespace {

const char* const kSurfaces[] = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};

// A room of the user's own: a material per surface, among them the longest
// names of the absorption table.
void ChooseOwnRoom(const QString& section)
{
    platform::SettingsStore user = ProgramTree::User();
    user.WriteString(section, "LAST", "3");
    for (const char* s : {"AB", "AE", "AD"})
        user.WriteString(section, s, "5");
    const char* const materials[] = {"1", "2", "12", "3", "4", "5"};
    for (int i = 0; i < 6; ++i)
        user.WriteString(section, kSurfaces[i], materials[i]);
}

}  // namespace

// Each surface line reads its name, the arrow and the material the user
// chose, as three words apart (never "DCGH =>Open"), the whole material
// text printed, in the four languages.
TEST_F(HamoraDocuments, EachSurfaceLineShowsItsNameArrowAndTheChosenMaterialApart)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString section = tree.dm->Profile().Section("SoundTestRoom");
    ChooseOwnRoom(section);
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const std::vector<PdfWord> words = PdfWords(SoundPdf(language, "room"));
        ASSERT_FALSE(words.empty());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(kSurfaces[i]);
            const auto name = std::find_if(words.begin(), words.end(),
                                           [&](const PdfWord& w) { return w.page == 1 && w.text == kSurfaces[i]; });
            ASSERT_NE(name, words.end());
            // The words right of the name on its line, in reading order.
            std::vector<PdfWord> line;
            for (const PdfWord& w : words)
                if (w.page == 1 && std::abs(w.y1 - name->y1) < 1 && w.x1 > name->x1 && w.x1 < 126 * 72 / 25.4)
                    line.push_back(w);
            std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.x1 < b.x1; });
            ASSERT_GE(line.size(), 2u);
            EXPECT_EQ(line[0].text, "=>");
            EXPECT_GE(line[0].x1 - name->x2, 2.0);  // points
            EXPECT_GE(line[1].x1 - line[0].x2, 2.0);
            QStringList material;
            for (std::size_t k = 1; k < line.size(); ++k)
                material << line[k].text;
            const QString chosen = ProgramTree::User().ReadString(section, kSurfaces[i], QString());
            EXPECT_EQ(material.join(' '), tree.dm->Text(TextFamily::Absorption, chosen));
        }
    }
    ProgramTree::User().WriteInteger("Commun\\User", "Languageid", 1);
    tree.dm->RereadLanguage();
}

// No level line of the noise-rating chart runs through a curve's name: at a
// name's height the dotted line stops at the outer band on that side.
TEST_F(HamoraDocuments, TheNoiseRatingLevelLinesRunClearOfTheCurvesNames)
{
    const FanDocument doc = Rated(true, "1200", "150");
    PageNotes notes;
    const auto form = Print(doc, FanDocumentKind::Sound, notes);
    const printing::RecordingCanvas& rec = *form->Recording();
    const int middle = rec.PageWidth() / 2;
    const int halfLine = rec.Grid().Y(1.5) - rec.Grid().Y(0);
    std::vector<const CanvasCall*> levels;
    for (const CanvasCall* l : rec.Calls(Kind::Line, 1))
        if (l->pen.style == printing::PenStyle::Dot && l->rect.y1 == l->rect.y2 && l->rect.x1 > middle)
            levels.push_back(l);
    ASSERT_EQ(levels.size(), 10u);
    int names = 0;
    for (const CanvasCall* t : rec.Calls(Kind::Text, 1)) {
        if (!t->text.startsWith("NR ") || t->rect.x1 < middle)
            continue;
        ++names;
        const bool right = t->h == printing::HAlign::Left;  // the names beside the 8000 Hz ends
        for (const CanvasCall* l : levels) {
            if (std::abs(l->rect.y1 - t->rect.y1) > halfLine)
                continue;
            SCOPED_TRACE(t->text.toStdString());
            if (right)
                EXPECT_LT(l->rect.x2, t->rect.x1);
            else
                EXPECT_GT(l->rect.x1, t->rect.x1);
        }
    }
    EXPECT_GT(names, 20);
}
