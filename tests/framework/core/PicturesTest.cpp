// The rendered-picture cache behind the start windows' pictures and logos.
#include "framework/Pictures.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <link.h>
#include <sys/time.h>

#include <cstring>
#include <ctime>

namespace {

void WriteSvg(const QString& file, const char* colour)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                      "<rect x='0' y='0' width='40' height='20' fill='%1'/></svg>").arg(colour).toUtf8());
}

QStringList Entries(const testenv::TempRoot& root)
{
    return QDir(root.file("cache/pictures")).entryList(QDir::Files);
}

}  // namespace

TEST(PictureCache, ASecondLoadReadsTheRenderedPixelsAndAChangedDrawingIsDrawnAgain)
{
    testenv::TempRoot root;  // the cache in its cache/
    const QString svg = root.file("logo.svg");
    WriteSvg(svg, "#ff0000");

    const QImage first = LoadFittedPicture(svg, QSize(20, 20));
    ASSERT_EQ(first.size(), QSize(20, 10));
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    const QStringList entries = Entries(root);
    ASSERT_EQ(entries.size(), 1);
    const QString entry = root.file("cache/pictures/" + entries[0]);

    // The entry's pixels are what a second load returns.
    QFile f(entry);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    QImage marked = first;
    marked.setPixelColor(0, 0, Qt::blue);
    bytes.replace(bytes.size() - marked.sizeInBytes(), marked.sizeInBytes(),
                  QByteArray(reinterpret_cast<const char*>(marked.constBits()), marked.sizeInBytes()));
    ASSERT_TRUE(f.seek(0));
    f.write(bytes);
    f.close();
    EXPECT_EQ(LoadFittedPicture(svg, QSize(20, 20)), marked);

    // Another box, the box filled instead of fitted into, and another
    // drawing are entries of their own.
    EXPECT_EQ(LoadFittedPicture(svg, QSize(80, 80)).size(), QSize(80, 40));
    EXPECT_EQ(LoadKeptPicture(svg, QSize(20, 20)).size(), QSize(20, 20));
    EXPECT_EQ(LoadKeptPicture(svg).size(), QSize(40, 20));
    WriteSvg(svg, "#00ff00");
    EXPECT_EQ(LoadFittedPicture(svg, QSize(20, 20)).pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(LoadKeptPicture(svg, QSize(20, 20)).pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(Entries(root).size(), 6);
}

TEST(PictureCache, ADamagedEntryOrAnUnusableFolderOnlyCostsTheDrawing)
{
    testenv::TempRoot root;
    const QString svg = root.file("logo.svg");
    WriteSvg(svg, "#ff0000");
    {
        const QImage drawn = LoadFittedPicture(svg, QSize(20, 20));
        const QString entry = root.file("cache/pictures/" + Entries(root).value(0));
        QFile kept(entry);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        const QByteArray whole = kept.readAll();
        kept.close();
        // Nothing, a bare magic, noise, a whole header with its last pixel
        // byte cut off, and a whole entry with a byte too many.
        for (const QByteArray& damage :
             {QByteArray(), QByteArray("VPIC"), QByteArray(64, '\xFF'), whole.left(whole.size() - 1), whole + 'x'}) {
            QFile f(entry);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
            f.close();
            EXPECT_EQ(LoadFittedPicture(svg, QSize(20, 20)), drawn) << damage.size();
        }
    }
    // A cache "folder" that is a file.
    QFile blocker(root.file("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    testenv::ScopedEnv cache("VELMORA_CACHE", root.file("blocked"));
    EXPECT_EQ(LoadFittedPicture(svg, QSize(20, 20)).pixelColor(5, 5), QColor(Qt::red));
    // A missing drawing is no picture, and leaves no entry.
    EXPECT_TRUE(LoadFittedPicture(root.file("missing.svg"), QSize(20, 20)).isNull());
}

// An opaque drawing is kept and read back as an opaque image with the same
// pixels; a drawing with transparent parts keeps its alpha. An entry of the
// earlier form, which held every picture with its alpha, is drawn again.
TEST(PictureCache, AnOpaqueDrawingIsKeptOpaque)
{
    testenv::TempRoot root;
    const QString opaque = root.file("opaque.svg");
    WriteSvg(opaque, "#ff0000");
    const QString clear = root.file("clear.svg");
    QFile out(clear);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
              "<rect x='0' y='0' width='20' height='20' fill='#0000ff'/></svg>");
    out.close();
    for (int pass = 0; pass < 2; ++pass) {  // drawn, then read from the cache
        const QImage shown = LoadFittedPicture(opaque, QSize(20, 20));
        EXPECT_EQ(shown.format(), QImage::Format_RGB32) << pass;
        EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0)) << pass;
        const QImage part = LoadFittedPicture(clear, QSize(20, 20));
        EXPECT_EQ(part.format(), QImage::Format_ARGB32_Premultiplied) << pass;
        EXPECT_EQ(part.pixel(2, 2), qRgb(0, 0, 255)) << pass;
        EXPECT_EQ(qAlpha(part.pixel(15, 5)), 0) << pass;
    }

    // The entries put back in the earlier form, with other pixels: they are
    // not read.
    const QImage drawnOpaque = LoadFittedPicture(opaque, QSize(20, 20));
    const QImage drawnPart = LoadFittedPicture(clear, QSize(20, 20));
    QImage earlier(drawnOpaque.size(), QImage::Format_ARGB32_Premultiplied);
    earlier.fill(Qt::green);
    const quint32 header[] = {1, quint32(earlier.width()), quint32(earlier.height())};
    const QStringList entries = Entries(root);
    ASSERT_EQ(entries.size(), 2);
    for (const QString& entry : entries) {
        QFile f(root.file("cache/pictures/" + entry));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("VPIC", 4);
        f.write(reinterpret_cast<const char*>(header), sizeof header);
        f.write(reinterpret_cast<const char*>(earlier.constBits()), earlier.sizeInBytes());
    }
    EXPECT_EQ(LoadFittedPicture(opaque, QSize(20, 20)), drawnOpaque);
    EXPECT_EQ(LoadFittedPicture(clear, QSize(20, 20)), drawnPart);
}

// A drawing is drawn once for all who ask for it with the same text and
// size; a changed drawing, or a bitmap file written anew, is drawn again.
TEST(KeptPictures, DrawnOnceWhileTheFileStaysTheSame)
{
    testenv::TempRoot root;
    const QString svg = root.file("layer.svg");
    WriteSvg(svg, "#ff0000");
    const QImage first = LoadPicture(svg);
    ASSERT_EQ(first.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(LoadPicture(svg).cacheKey(), first.cacheKey()) << "the same picture, not drawn again";
    EXPECT_EQ(LoadPicture(svg, QSize(80, 40)).size(), QSize(80, 40));
    WriteSvg(svg, "#0000ff");
    EXPECT_EQ(LoadPicture(svg).pixelColor(5, 5), QColor(Qt::blue));

    int made = 0;
    const auto make = [&made] {
        ++made;
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::green);
        return image;
    };
    const QByteArray key = PictureContentKey(svg) + "|test";
    KeptPicture(key, make);
    EXPECT_EQ(KeptPicture(key, make).pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(made, 1);
    // A picture that could not be made is asked for again.
    int failed = 0;
    KeptPicture("nothing", [&failed] { ++failed; return QImage(); });
    KeptPicture("nothing", [&failed] { ++failed; return QImage(); });
    EXPECT_EQ(failed, 2);

    // A bitmap is named by its file, its size and its time of change.
    const QString png = root.file("logo.png");
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save(png));
    const QByteArray before = PictureContentKey(png);
    EXPECT_FALSE(before.isEmpty());
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    file.close();
    EXPECT_NE(PictureContentKey(png), before);
    EXPECT_TRUE(PictureContentKey(root.file("missing.svg")).isEmpty());
}

// The names of a folder that has not changed for a while are listed once;
// a file put in afterwards is found all the same.
TEST(PictureNames, AFileAddedToAListedFolderIsFound)
{
    testenv::TempRoot root;
    const QString folder = root.file("drawings");
    ASSERT_TRUE(QDir().mkpath(folder));
    WriteSvg(folder + "/Frame.svg", "#ff0000");
    const auto age = [&folder] {
        const timeval old[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(folder).constData(), old), 0);
    };
    age();
    EXPECT_EQ(ResolvePicture(folder, "FRAME.WMF"), folder + "/Frame.svg");
    EXPECT_TRUE(ResolvePicture(folder, "LAYER.WMF").isEmpty());
    WriteSvg(folder + "/Layer.svg", "#0000ff");
    EXPECT_EQ(ResolvePicture(folder, "LAYER.WMF"), folder + "/Layer.svg");
    age();
    EXPECT_EQ(ResolvePicture(folder, "layer.wmf"), folder + "/Layer.svg");
    ASSERT_TRUE(QFile::rename(folder + "/Layer.svg", folder + "/Other.svg"));
    EXPECT_TRUE(ResolvePicture(folder, "LAYER.WMF").isEmpty());
    EXPECT_EQ(ResolvePicture(folder, "OTHER.WMF"), folder + "/Other.svg");
}

// The style's group box frame is in the picture cache before the first
// paint, so that the style's reading it loads no image plugin.
TEST(StylePictures, TheGroupBoxFrameIsReadWithoutTheImagePlugins)
{
    ASSERT_TRUE(QFile::exists(StyleGroupBoxPicture()));
    const auto pluginsLoaded = [] {
        bool loaded = false;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                    *static_cast<bool*>(data) = true;
                return 0;
            },
            &loaded);
        return loaded;
    };
    if (pluginsLoaded())
        GTEST_SKIP() << "an image plugin was loaded before the test";
    PrepareStylePictures();
    const QPixmap frame(StyleGroupBoxPicture());
    EXPECT_FALSE(frame.isNull());
    EXPECT_FALSE(pluginsLoaded());
}

// The frame's pixels are kept in the cache folder as the style's pixmap
// holds them: the picture read back from there is the one the PNG gives,
// and a changed entry is what the next start shows (it is read, not the
// PNG again).
TEST(StylePictures, TheGroupBoxFrameIsKeptAsThePixmapHoldsIt)
{
    testenv::TempRoot root;
    const auto prepared = [] {
        QPixmapCache::clear();
        PrepareStylePictures();
        return QPixmap(StyleGroupBoxPicture()).toImage();
    };
    QImageReader reader(StyleGroupBoxPicture(), "png");
    const QImage decoded = QPixmap::fromImage(reader.read()).toImage();
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(prepared(), decoded);
    ASSERT_EQ(Entries(root).size(), 1);
    EXPECT_EQ(prepared(), decoded);
    // The last pixel's bytes of the entry inverted.
    const QString entry = root.file("cache/pictures/" + Entries(root).value(0));
    QFile kept(entry);
    ASSERT_TRUE(kept.open(QIODevice::ReadWrite));
    QByteArray whole = kept.readAll();
    for (qsizetype i = whole.size() - 4; i < whole.size(); ++i)
        whole[i] = char(~whole[i]);
    kept.seek(0);
    kept.write(whole);
    kept.close();
    const QImage changed = prepared();
    EXPECT_NE(changed, decoded);
    EXPECT_EQ(changed.copy(0, 0, changed.width(), changed.height() - 1),
              decoded.copy(0, 0, decoded.width(), decoded.height() - 1));
    QPixmapCache::clear();
}
