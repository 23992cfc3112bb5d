// The vertical unit's top view and the strip over its picture without
// widgets: the frame and the four port layers by size, orientation, duct
// connection and accessory, the corner names, the nine strip pictures by
// size, and the post-heaters the coil box leaves.
#include "catalogue/vertical/config/TopViewLayers.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"

#include <gtest/gtest.h>

using namespace vertical;
using catalogue::AAF;
using catalogue::AAV;
using catalogue::PAF;
using catalogue::PAV;

TEST(VerticalTopView, FrameAndPortLayers)
{
    struct Case {
        const char* model;
        int orientation, duct;
        std::array<int, 4> ports;  // PAV, AAF, PAF, AAV
        std::array<const char*, 5> files;
    };
    const Case cases[] = {
        // Size 14 shows the size-12 drawings.
        {"OVQVu14", 0, 0, {2, 1, 0, 3},
         {"QVUMAR12_CADRE", "QVUMAR12_2g_MS", "QVUMAR12_4g_CT", "QVUMAR12_4d_CTMS", "QVUMAR12_2d_NONE"}},
        // A left-hand unit: its own frame, the same right-hand layers.
        {"OVQVu14", 1, 0, {2, 1, 0, 3},
         {"QVUMAL12_CADRE", "QVUMAR12_2g_MS", "QVUMAR12_4g_CT", "QVUMAR12_4d_CTMS", "QVUMAR12_2d_NONE"}},
        {"OVQVu08", 0, 1, {4, 4, 0, 3},
         {"QVUMAR05_CADRE", "QVUMAR05_2g_ER", "QVUMAR05_4g_ER", "QVUMAR05_4d_CTMSSC", "QVUMAR05_2d_SC"}},
        {"OVQVu10", 1, 2, {1, 3, 2, 0},
         {"QVUMAL10_CADRE", "QVUMAR10_2g_CTMS30", "QVUMAR10_4g_MS30", "QVUMAR10_4d_NONE", "QVUMAR10_2d_CT"}},
        {"OVQVu18", 0, 1, {1, 2, 0, 0},
         {"QVUMAR12_CADRE", "QVUMAR12_2g_CTSC", "QVUMAR12_4g_MSSC", "QVUMAR12_4d_SC", "QVUMAR12_2d_SC"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.model) + " " + std::to_string(k.orientation) + " " + std::to_string(k.duct));
        Choices c;
        c.orientation = k.orientation;
        c.duct = k.duct;
        c.openings = k.ports;
        const std::array<QString, 5> files = TopViewFiles(k.model, c);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(files[i], QString(k.files[i]) + ".wmf") << i;
    }
    // An accessory outside the table leaves its layer empty; an unknown
    // model has no drawing at all.
    Choices c;
    c.openings = {9, 0, 0, 0};
    EXPECT_TRUE(TopViewFiles("OVQVu12", c)[2].isEmpty());
    EXPECT_EQ(TopViewFiles("OVQVu99", c), (std::array<QString, 5>{}));
}

TEST(VerticalTopView, CornerNamesFollowTheOrientation)
{
    // Top left, top right, bottom left, bottom right.
    EXPECT_EQ(TopViewCornerKeys(0), (std::array<QString, 4>{"txt0508", "txt0510", "txt0511", "txt0509"}));
    EXPECT_EQ(TopViewCornerKeys(1), (std::array<QString, 4>{"txt0509", "txt0511", "txt0510", "txt0508"}));
}

TEST(VerticalTopView, TheStripOfNinePicturesBySize)
{
    for (const char* model : {"OVQVu05", "OVQVu12"}) {
        SCOPED_TRACE(model);
        const catalogue::TopStripLayout strip = TopStrip(model);
        ASSERT_EQ(strip.pictures.size(), 9u);
        QStringList names;
        int width = 0;
        for (const catalogue::StripPicture& p : strip.pictures) {
            names << p.name;
            width += p.width;
        }
        EXPECT_EQ(names.join(' '), "Image1g Image2g Image3g Image4g Image5 Image4d Image3d Image2d Image1d");
        const bool small = QString(model) == "OVQVu05";
        EXPECT_EQ(width, small ? 314 : 318);
        EXPECT_EQ(strip.bodyWidth, width);
        EXPECT_EQ(strip.bodyHeight, small ? 274 : 280);
        EXPECT_EQ(strip.pictures[1].opening, AAF);
        EXPECT_EQ(strip.pictures[3].opening, PAV);
        EXPECT_EQ(strip.pictures[5].opening, AAV);
        EXPECT_EQ(strip.pictures[7].opening, PAF);
        const QString prefix = small ? "05_" : "12_";
        QStringList files;
        for (const catalogue::StripPicture& p : strip.pictures)
            files << p.file;
        // The port pictures come from the drawing numbers, the pieces between
        // them by size.
        EXPECT_EQ(files, QStringList({prefix + "1_PE.wmf", "", prefix + "3_PE.wmf", "", prefix + "5_PE.wmf", "",
                                      prefix + "3_PE.wmf", "", prefix + "1_PE.wmf"}));
    }
    EXPECT_EQ(TopStrip("OVQVu10").pictures[4].file, "05_5_PE.wmf");
}

TEST(VerticalTopView, TheCoilBoxLeavesThePostHeatersTheAntifreezeAllows)
{
    struct Case {
        bool heats;
        int antifreeze, before;
        bool dusano;
        int after;
        bool withdrawn;
        std::vector<bool> items;
    };
    const Case cases[] = {
        {true, 0, 2, false, 0, true, {true, false, false, false, false}},
        {true, 0, 0, false, 0, false, {true, false, false, false, false}},
        {false, 0, 4, false, 4, false, {true, true, true, true, true}},
        {false, 1, 4, false, 3, true, {true, true, true, true, false}},
        {false, 0, 1, true, 1, false, {true, true, true, true, false}},
    };
    for (const Case& k : cases) {
        std::vector<bool> items(5, true);
        int post = k.before;
        EXPECT_EQ(PostHeatingAfterCoilBox(k.heats, k.antifreeze, k.dusano, items, post), k.withdrawn);
        EXPECT_EQ(post, k.after);
        EXPECT_EQ(items, k.items);
    }
}
