#include "printing/PdfFaces.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

// The engine's private classes are read as Qt 6.4 lays them out, where the
// documents were compared with and without the lookups and the kept JPEGs;
// another Qt embeds its faces and encodes its pictures on its own.
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#define VELMORA_REUSE_FACE_LOOKUPS 1
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qfontsubset_p.h>
#include <QtGui/private/qpdf_p.h>
#endif

#include <list>
#include <memory>
#include <mutex>
#include <vector>

namespace printing {

#ifdef VELMORA_REUSE_FACE_LOOKUPS

namespace {

// What the process has asked of one face: the glyph of every code of the
// basic plane, and the unscaled outline and metrics of each glyph embedded so
// far. The codes are read whole at the first document that embeds the face;
// the outlines as documents need them.
class FaceLookups
{
public:
    explicit FaceLookups(QFontEngine& face) : glyphs_(0x10000)
    {
        for (uint code = 0; code < 0x10000; ++code)
            glyphs_[code] = face.glyphIndex(code);
    }

    glyph_t Glyph(uint code) const { return glyphs_[code]; }

    void Outline(QFontEngine& face, glyph_t glyph, QPainterPath* path, glyph_metrics_t* metrics)
    {
        const std::lock_guard lock(mutex_);
        auto it = outlines_.find(glyph);
        if (it == outlines_.end()) {
            Kept kept;
            face.getUnscaledGlyph(glyph, &kept.path, &kept.metrics);
            it = outlines_.insert(glyph, kept);
        }
        *path = it->path;
        *metrics = it->metrics;
    }

private:
    struct Kept {
        QPainterPath path;
        glyph_metrics_t metrics;
    };
    std::vector<glyph_t> glyphs_;
    std::mutex mutex_;
    QHash<glyph_t, Kept> outlines_;
};

std::mutex facesMutex;

FaceLookups& LookupsOf(QFontEngine& face)
{
    static QHash<QFontEngine::FaceId, std::shared_ptr<FaceLookups>> faces;
    const std::lock_guard lock(facesMutex);
    std::shared_ptr<FaceLookups>& lookups = faces[face.faceId()];
    if (!lookups)
        lookups = std::make_shared<FaceLookups>(face);
    return *lookups;
}

// The engine a subset embeds through: the face's glyph look-ups and unscaled
// outlines come from the process's lookups of that face, all else from the
// face's own engine, which it keeps alive.
class ReusingEngine final : public QFontEngine
{
public:
    ReusingEngine(QFontEngine* face, FaceLookups& lookups) : QFontEngine(face->type()), face_(face), lookups_(lookups)
    {
        face_->ref.ref();
        fontDef = face_->fontDef;
        fsType = face_->fsType;
        symbol = face_->symbol;
        isSmoothlyScalable = face_->isSmoothlyScalable;
    }
    ~ReusingEngine() override
    {
        if (!face_->ref.deref())
            delete face_;
    }

    glyph_t glyphIndex(uint ucs4) const override
    {
        return ucs4 < 0x10000 ? lookups_.Glyph(ucs4) : face_->glyphIndex(ucs4);
    }
    void getUnscaledGlyph(glyph_t glyph, QPainterPath* path, glyph_metrics_t* metrics) override
    {
        lookups_.Outline(*face_, glyph, path, metrics);
    }

    Properties properties() const override { return face_->properties(); }
    bool getSfntTableData(uint tag, uchar* buffer, uint* length) const override
    {
        return face_->getSfntTableData(tag, buffer, length);
    }
    FaceId faceId() const override { return face_->faceId(); }
    int synthesized() const override { return face_->synthesized(); }
    QFixed emSquareSize() const override { return face_->emSquareSize(); }
    bool stringToCMap(const QChar* str, int len, QGlyphLayout* glyphs, int* nglyphs, ShaperFlags flags) const override
    {
        return face_->stringToCMap(str, len, glyphs, nglyphs, flags);
    }
    void recalcAdvances(QGlyphLayout* glyphs, ShaperFlags flags) const override { face_->recalcAdvances(glyphs, flags); }
    glyph_metrics_t boundingBox(const QGlyphLayout& glyphs) override { return face_->boundingBox(glyphs); }
    glyph_metrics_t boundingBox(glyph_t glyph) override { return face_->boundingBox(glyph); }
    QFixed ascent() const override { return face_->ascent(); }
    QFixed capHeight() const override { return face_->capHeight(); }
    QFixed descent() const override { return face_->descent(); }
    QFixed leading() const override { return face_->leading(); }
    QFixed xHeight() const override { return face_->xHeight(); }
    QFixed averageCharWidth() const override { return face_->averageCharWidth(); }
    QFixed lineThickness() const override { return face_->lineThickness(); }
    QFixed underlinePosition() const override { return face_->underlinePosition(); }
    qreal maxCharWidth() const override { return face_->maxCharWidth(); }
    qreal minLeftBearing() const override { return face_->minLeftBearing(); }
    qreal minRightBearing() const override { return face_->minRightBearing(); }
    int glyphCount() const override { return face_->glyphCount(); }

private:
    QFontEngine* face_;
    FaceLookups& lookups_;
};

// The engine's private data: a protected member of every paint engine.
struct PaintEngineAccess : QPaintEngine {
    static QPaintEnginePrivate* Private(QPaintEngine* engine) { return (engine->*(&PaintEngineAccess::d_ptr)).data(); }
};

// The engine keeps its table of written images and its image writer
// private. The names of an explicit instantiation are not checked for
// access, so one hands their addresses to a friend function here.
template <class Member, typename Member::Type address>
struct PrivateMember {
    friend typename Member::Type AddressOf(Member) { return address; }
};
struct ImageTable {
    using Type = QHash<qint64, uint> QPdfEnginePrivate::*;
    friend Type AddressOf(ImageTable);
};
struct ImageWriter {
    using Type = int (QPdfEnginePrivate::*)(const QByteArray&, int, int, int, int, int, bool, bool);
    friend Type AddressOf(ImageWriter);
};
template struct PrivateMember<ImageTable, &QPdfEnginePrivate::imageCache>;
template struct PrivateMember<ImageWriter, &QPdfEnginePrivate::writeImage>;

// The JPEGs made of the last pictures a document showed, by the image's
// cache key (which Qt changes whenever the image's pixels may have
// changed), so that the documents that show the same view share one.
class KeptJpegs
{
public:
    QByteArray Of(const QImage& image)
    {
        const qint64 key = image.cacheKey();
        {
            const std::lock_guard lock(mutex_);
            for (auto it = kept_.begin(); it != kept_.end(); ++it)
                if (it->first == key) {
                    kept_.splice(kept_.end(), kept_, it);
                    return kept_.back().second;
                }
        }
        // Encoded as Qt's engine encodes a picture it writes as JPEG.
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        if (!writer.write(image))
            return {};
        const std::lock_guard lock(mutex_);
        kept_.emplace_back(key, jpeg);
        bytes_ += jpeg.size();
        while (bytes_ > kLimit && kept_.size() > 1) {
            bytes_ -= kept_.front().second.size();
            kept_.pop_front();
        }
        return jpeg;
    }

private:
    static constexpr qsizetype kLimit = 8 * 1024 * 1024;
    std::mutex mutex_;
    std::list<std::pair<qint64, QByteArray>> kept_;
    qsizetype bytes_ = 0;
};

QPdfEnginePrivate* PdfEngineOf(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf)
        return nullptr;
    return static_cast<QPdfEnginePrivate*>(PaintEngineAccess::Private(engine));
}

}  // namespace

void ReuseJpegOf(QPainter& painter, const QRectF& target, const QImage& image)
{
    // What the engine writes as JPEG: a colour picture with no alpha channel,
    // in a document that is neither grey nor lossless. An empty target, which
    // the engine draws nothing for, is left to it too.
    static const bool jpegWritable = QImageWriter::supportedImageFormats().contains("jpeg");
    if (!jpegWritable || image.format() != QImage::Format_RGB32 || !(target.width() > 0 && target.height() > 0) ||
        painter.testRenderHint(QPainter::LosslessImageRendering))
        return;
    QPdfEnginePrivate* pdf = PdfEngineOf(painter);
    if (!pdf || pdf->grayscale)
        return;
    QHash<qint64, uint>& written = pdf->*AddressOf(ImageTable{});
    if (written.contains(image.cacheKey()))
        return;
    static KeptJpegs kept;
    const QByteArray jpeg = kept.Of(image);
    if (jpeg.isEmpty())
        return;
    const auto write = AddressOf(ImageWriter{});
    written.insert(image.cacheKey(), (pdf->*write)(jpeg, image.width(), image.height(), 32, 0, 0, true, false));
}

void ReuseFaceLookups(QPainter& painter)
{
    QPdfEnginePrivate* pdf = PdfEngineOf(painter);
    if (!pdf)
        return;
    for (QFontSubset* subset : std::as_const(pdf->fonts)) {
        QFontEngine* face = subset->fontEngine;
        // Only FreeType's faces, read from a file: what this was measured
        // and compared on. A subset already given a reusing engine keeps it.
        if (face->type() != QFontEngine::Freetype || face->faceId().filename.isEmpty() ||
            dynamic_cast<ReusingEngine*>(face))
            continue;
        auto* reusing = new ReusingEngine(face, LookupsOf(*face));
        reusing->ref.ref();
        subset->fontEngine = reusing;
        face->ref.deref();  // the subset's reference, now held by the reusing engine
    }
}

#else

void ReuseFaceLookups(QPainter&) {}
void ReuseJpegOf(QPainter&, const QRectF&, const QImage&) {}

#endif

}  // namespace printing
