#include "printing/SvgDrawing.h"

#include "framework/Pictures.h"

#include <QCryptographicHash>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>

namespace printing {

namespace {

// A length in user units: a plain number or one in "px".
std::optional<double> UserUnits(QStringView value)
{
    value = value.trimmed();
    if (value.endsWith(u"px"))
        value.chop(2);
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// A transform attribute ("translate(10 20) rotate(-90 5 5)", ...); nothing
// when it names a function this reader does not know or is malformed.
std::optional<QTransform> ParseTransform(const QString& value)
{
    static const QRegularExpression function(QStringLiteral(R"(\s*,?\s*([a-zA-Z]+)\s*\(([^)]*)\))"));
    static const QRegularExpression separators(QStringLiteral(R"([\s,]+)"));
    QTransform t;
    qsizetype at = 0;
    const QString text = value.trimmed();
    while (at < text.size()) {
        const QRegularExpressionMatch m = function.match(text, at, QRegularExpression::NormalMatch,
                                                         QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            return std::nullopt;
        at = m.capturedEnd();
        QVector<double> n;
        for (const QString& part : m.captured(2).split(separators, Qt::SkipEmptyParts)) {
            bool ok = false;
            n.append(part.toDouble(&ok));
            if (!ok)
                return std::nullopt;
        }
        const QString name = m.captured(1);
        if (name == u"translate" && (n.size() == 1 || n.size() == 2))
            t.translate(n[0], n.size() == 2 ? n[1] : 0);
        else if (name == u"scale" && (n.size() == 1 || n.size() == 2))
            t.scale(n[0], n.size() == 2 ? n[1] : n[0]);
        else if (name == u"rotate" && n.size() == 1)
            t.rotate(n[0]);
        else if (name == u"rotate" && n.size() == 3)
            t.translate(n[1], n[2]).rotate(n[0]).translate(-n[1], -n[2]);
        else if (name == u"matrix" && n.size() == 6)
            t = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) * t;
        else
            return std::nullopt;
    }
    return t;
}

// What a text element inherits from the groups around it, as far as the
// painter can set it the way the renderer would.
struct Inherited {
    QStringList families;
    std::optional<double> size;
    std::optional<int> weight;
    std::optional<QFont::Style> style;
    Qt::Alignment anchor = Qt::AlignLeft;
    QColor fill = Qt::black;
    bool noFill = false;
    double fillOpacity = 1;
    double opacity = 1;
    QTransform transform;
    bool stroked = false;
    // Something the painter would not reproduce: the text stays in the
    // document for the renderer.
    bool foreign = false;
};

// Applies the attributes of an element to what it passes on. The text's own
// attributes go through here too.
void Apply(Inherited& s, const QXmlStreamAttributes& attributes, bool text)
{
    // The attributes this reader knows; any other presentation attribute
    // on a text (a stroke, a spacing, a decoration) leaves it to the renderer.
    static const QSet<QString> known{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("id"),
                                     QStringLiteral("font-family"), QStringLiteral("font-size"),
                                     QStringLiteral("font-weight"), QStringLiteral("font-style"),
                                     QStringLiteral("text-anchor"), QStringLiteral("fill"),
                                     QStringLiteral("fill-opacity"), QStringLiteral("opacity"),
                                     QStringLiteral("transform"), QStringLiteral("stroke")};
    // Group attributes a text does not inherit or that do not change how it is set.
    static const QSet<QString> shapesOnly{QStringLiteral("stroke-width"), QStringLiteral("stroke-linejoin"),
                                          QStringLiteral("stroke-linecap"), QStringLiteral("stroke-dasharray"),
                                          QStringLiteral("stroke-opacity"), QStringLiteral("stroke-miterlimit"),
                                          QStringLiteral("vector-effect"), QStringLiteral("fill-rule"),
                                          QStringLiteral("width"), QStringLiteral("height"),
                                          QStringLiteral("viewBox"), QStringLiteral("version"),
                                          QStringLiteral("baseProfile"), QStringLiteral("preserveAspectRatio")};
    for (const QXmlStreamAttribute& a : attributes) {
        const QString name = a.qualifiedName().toString();
        const QString value = a.value().toString().trimmed();
        // Spaces kept as they stand are not what the painter sets.
        if (name == u"xml:space") {
            s.foreign = true;
            continue;
        }
        if (!a.namespaceUri().isEmpty() || name.startsWith(u"xmlns"))
            continue;
        if (!known.contains(name)) {
            if (text || !shapesOnly.contains(name))
                s.foreign = true;
            continue;
        }
        if (name == u"font-family") {
            // A list ("Liberation Sans, Arial, sans-serif") read as a list:
            // the first installed family sets the words, the one the
            // document's own words are set in (Arial is drawn with
            // Liberation Sans). Taken whole, it would name no family and fall
            // back to the system's sans serif, a face of its own in the PDF.
            s.families.clear();
            for (QString family : value.split(u',', Qt::SkipEmptyParts)) {
                family = family.trimmed();
                if (family.size() >= 2 && (family.front() == u'\'' || family.front() == u'"') &&
                    family.back() == family.front())
                    family = family.mid(1, family.size() - 2).trimmed();
                if (!family.isEmpty())
                    s.families.append(family);
            }
        } else if (name == u"font-size") {
            s.size = UserUnits(value);
            if (!s.size || *s.size <= 0)
                s.foreign = true;
        } else if (name == u"font-weight") {
            bool ok = false;
            const int weight = value.toInt(&ok);
            if (value == u"normal")
                s.weight = 400;
            else if (value == u"bold")
                s.weight = 700;
            else if (ok && weight >= 1 && weight <= 1000)
                s.weight = weight;
            else
                s.foreign = true;
        } else if (name == u"font-style") {
            if (value == u"normal")
                s.style = QFont::StyleNormal;
            else if (value == u"italic")
                s.style = QFont::StyleItalic;
            else if (value == u"oblique")
                s.style = QFont::StyleOblique;
            else
                s.foreign = true;
        } else if (name == u"text-anchor") {
            if (value == u"start")
                s.anchor = Qt::AlignLeft;
            else if (value == u"middle")
                s.anchor = Qt::AlignHCenter;
            else if (value == u"end")
                s.anchor = Qt::AlignRight;
            else
                s.foreign = true;
        } else if (name == u"fill") {
            s.noFill = value == u"none";
            if (!s.noFill) {
                s.fill = QColor::fromString(value);
                if (!s.fill.isValid())
                    s.foreign = true;
            }
        } else if (name == u"fill-opacity" || name == u"opacity") {
            bool ok = false;
            const double v = value.toDouble(&ok);
            if (!ok)
                s.foreign = true;
            else if (name == u"opacity")
                s.opacity *= std::clamp(v, 0.0, 1.0);
            else
                s.fillOpacity = std::clamp(v, 0.0, 1.0);
        } else if (name == u"stroke") {
            // A group's stroke is the text's too, unless the text has none.
            s.stroked = value != u"none";
        } else if (name == u"transform") {
            const std::optional<QTransform> t = ParseTransform(value);
            if (t)
                s.transform = *t * s.transform;
            else
                s.foreign = true;
        }
    }
}

// Elements whose content is not drawn where it stands.
bool Undrawn(QStringView name)
{
    return name == u"defs" || name == u"marker" || name == u"symbol" || name == u"clipPath" || name == u"mask" ||
           name == u"pattern" || name == u"switch" || name == u"a";
}

// ---- White left out ------------------------------------------------------------

// A paint as the white analysis sees it.
enum class PaintKind { None, White, Colour, Unknown };

PaintKind KindOf(QStringView value)
{
    value = value.trimmed();
    if (value == u"none" || value == u"transparent")
        return PaintKind::None;
    // An eight-digit colour reads differently in SVG and in QColor.
    if (value.startsWith(u'#') && value.size() == 9)
        return PaintKind::Unknown;
    const QColor colour = QColor::fromString(value);
    if (!colour.isValid())
        return PaintKind::Unknown;  // a gradient, currentColor, rgb(), ...
    if (colour.alpha() == 0)
        return PaintKind::None;
    return (colour.rgb() & 0xFFFFFFu) == 0xFFFFFFu && colour.alpha() == 255 ? PaintKind::White : PaintKind::Colour;
}

// The element's presentation properties, its style attribute over its
// attributes.
QHash<QString, QString> Properties(const QXmlStreamAttributes& attributes)
{
    QHash<QString, QString> out;
    for (const QXmlStreamAttribute& a : attributes)
        if (a.namespaceUri().isEmpty() && a.name() != u"style")
            out.insert(a.name().toString(), a.value().toString().trimmed());
    for (const QString& declaration : attributes.value(QLatin1String("style")).toString().split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon > 0)
            out.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed());
    }
    return out;
}

struct PaintState {
    QString fill = QStringLiteral("black");
    QString stroke = QStringLiteral("none");
    double opacity = 1;  // the product of the element's and its groups'
    double fillOpacity = 1;
    double strokeOpacity = 1;
};

std::optional<double> Fraction(const QString& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? std::optional<double>(std::clamp(v, 0.0, 1.0)) : std::nullopt;
}

// An element whose white paint is left out: where its start tag stands in
// the text, and whether its fill, its stroke or both are white.
struct WhiteOfElement {
    qsizetype tagStart = 0, tagEnd = 0;
    bool fill = false, stroke = false;
};

// The elements whose white paint is left out, in document order, when
// leaving it out takes out exactly the pixels a picture of the drawing would
// lose with its white: the white is opaque and painted before any other
// colour, so that it covers nothing of the drawing. Nothing when the drawing
// does not allow it to be told (a style sheet, an image, a reference, a
// gradient, a filter ...).
std::optional<QVector<WhiteOfElement>> WhiteToLeaveOut(const QString& text)
{
    static const QSet<QString> refused{QStringLiteral("style"), QStringLiteral("image"), QStringLiteral("use"),
                                       QStringLiteral("foreignObject"), QStringLiteral("switch")};
    static const QSet<QString> painting{QStringLiteral("rect"),     QStringLiteral("circle"),  QStringLiteral("ellipse"),
                                        QStringLiteral("line"),     QStringLiteral("polyline"), QStringLiteral("polygon"),
                                        QStringLiteral("path"),     QStringLiteral("text"),    QStringLiteral("tspan"),
                                        QStringLiteral("textPath")};
    static const QSet<QString> notPainted{QStringLiteral("defs"),           QStringLiteral("symbol"),
                                          QStringLiteral("clipPath"),       QStringLiteral("mask"),
                                          QStringLiteral("pattern"),        QStringLiteral("marker"),
                                          QStringLiteral("linearGradient"), QStringLiteral("radialGradient"),
                                          QStringLiteral("filter"),         QStringLiteral("title"),
                                          QStringLiteral("desc"),           QStringLiteral("metadata")};
    static const QStringList refusedProperties{QStringLiteral("filter"),       QStringLiteral("mask"),
                                               QStringLiteral("marker"),       QStringLiteral("marker-start"),
                                               QStringLiteral("marker-mid"),   QStringLiteral("marker-end"),
                                               QStringLiteral("paint-order"),  QStringLiteral("visibility"),
                                               QStringLiteral("mix-blend-mode"), QStringLiteral("color")};
    QVector<WhiteOfElement> leaveOut;
    bool coloured = false;
    QXmlStreamReader xml(text);
    QVector<PaintState> stack{PaintState{}};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartDocument && !xml.documentEncoding().isEmpty() &&
            xml.documentEncoding().compare(u"utf-8", Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (token == QXmlStreamReader::EndElement) {
            stack.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        if (refused.contains(name))
            return std::nullopt;
        const QHash<QString, QString> p = Properties(xml.attributes());
        for (const QString& property : refusedProperties)
            if (p.contains(property))
                return std::nullopt;
        if (notPainted.contains(name) || p.value(QStringLiteral("display")) == u"none") {
            xml.skipCurrentElement();
            continue;
        }
        PaintState s = stack.back();
        if (const auto it = p.find(QStringLiteral("fill")); it != p.end())
            s.fill = *it;
        if (const auto it = p.find(QStringLiteral("stroke")); it != p.end())
            s.stroke = *it;
        for (const auto& [property, value] : {std::pair{QStringLiteral("opacity"), &s.opacity},
                                              std::pair{QStringLiteral("fill-opacity"), &s.fillOpacity},
                                              std::pair{QStringLiteral("stroke-opacity"), &s.strokeOpacity}}) {
            if (const auto it = p.find(property); it != p.end()) {
                const std::optional<double> v = Fraction(*it);
                if (!v)
                    return std::nullopt;
                *value = property == u"opacity" ? s.opacity * *v : *v;
            }
        }
        stack.append(s);
        if (!painting.contains(name))
            continue;
        // Fill, then stroke, as the renderer paints them. A line has no area.
        const PaintKind fill = name == u"line" ? PaintKind::None : KindOf(s.fill);
        const PaintKind stroke = KindOf(s.stroke);
        WhiteOfElement out;
        const struct {
            PaintKind kind;
            double opacity;
            bool& leave;
        } paints[] = {{fill, s.opacity * s.fillOpacity, out.fill}, {stroke, s.opacity * s.strokeOpacity, out.stroke}};
        for (const auto& paint : paints) {
            if (paint.kind == PaintKind::Unknown)
                return std::nullopt;
            if (paint.kind == PaintKind::None || paint.opacity <= 0)
                continue;
            if (paint.kind == PaintKind::Colour) {
                coloured = true;
                continue;
            }
            // White: only opaque, and only over nothing of the drawing.
            if (coloured || paint.opacity < 1)
                return std::nullopt;
            paint.leave = true;
        }
        if (out.fill || out.stroke) {
            // The reader stands after the start tag; '<' cannot stand in
            // an attribute's value.
            out.tagEnd = xml.characterOffset();
            out.tagStart = text.lastIndexOf(u'<', out.tagEnd - 1);
            if (out.tagStart < 0)
                return std::nullopt;
            leaveOut.append(out);
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return leaveOut;
}

// The document with the white paint of WhiteToLeaveOut set to none: the
// start tags of those elements lose their fill or stroke, as an attribute or
// in their style, and say "none"; the rest of the text stays as it was.
std::optional<QByteArray> WithoutWhite(const QByteArray& source)
{
    QString text = QString::fromUtf8(source);
    const std::optional<QVector<WhiteOfElement>> leaveOut = WhiteToLeaveOut(text);
    if (!leaveOut)
        return std::nullopt;
    static const QRegularExpression attribute(QStringLiteral(R"(\s(fill|stroke|style)\s*=\s*("[^"]*"|'[^']*'))"));
    for (auto it = leaveOut->crbegin(); it != leaveOut->crend(); ++it) {
        const auto dropped = [&](QStringView property) {
            return (it->fill && property == u"fill") || (it->stroke && property == u"stroke");
        };
        QString tag = text.mid(it->tagStart, it->tagEnd - it->tagStart);
        QString edited;
        qsizetype at = 0;
        for (QRegularExpressionMatchIterator m = attribute.globalMatch(tag); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            edited += tag.mid(at, match.capturedStart() - at);
            at = match.capturedEnd();
            if (match.captured(1) != u"style") {
                if (!dropped(match.captured(1)))
                    edited += match.captured(0);
                continue;
            }
            const QString value = match.captured(2);
            QStringList kept;
            for (const QString& declaration : value.mid(1, value.size() - 2).split(u';')) {
                const qsizetype colon = declaration.indexOf(u':');
                if (!declaration.trimmed().isEmpty() && !(colon > 0 && dropped(declaration.left(colon).trimmed())))
                    kept.append(declaration.trimmed());
            }
            edited += QStringLiteral(" style=") + value.front() + kept.join(u';') + value.back();
        }
        edited += tag.mid(at);
        const qsizetype close = edited.endsWith(QStringLiteral("/>")) ? edited.size() - 2 : edited.size() - 1;
        QString none;
        if (it->fill)
            none += QStringLiteral(" fill=\"none\"");
        if (it->stroke)
            none += QStringLiteral(" stroke=\"none\"");
        edited.insert(close, none);
        text.replace(it->tagStart, it->tagEnd - it->tagStart, edited);
    }
    return text.toUtf8();
}

}  // namespace

// The captions in the user's language (Pictures.h).
SvgDrawing::SvgDrawing(const QString& file) : SvgDrawing(SvgSource(file), FromSource{}) {}

SvgDrawing::SvgDrawing(const QByteArray& source, FromSource)
{
    Read(source);
}

std::shared_ptr<const SvgDrawing> SvgDrawing::Kept(const QString& file)
{
    return KeptOf(file, false);
}

std::shared_ptr<const SvgDrawing> SvgDrawing::KeptWithoutWhite(const QString& file)
{
    return KeptOf(file, true);
}

std::shared_ptr<const SvgDrawing> SvgDrawing::KeptOf(const QString& file, bool withoutWhite)
{
    const QByteArray source = SvgSource(file);
    if (source.isEmpty())
        return nullptr;
    // Per thread: a renderer draws for one painter at a time.
    thread_local QHash<QByteArray, std::shared_ptr<const SvgDrawing>> kept[2];
    QHash<QByteArray, std::shared_ptr<const SvgDrawing>>& drawings = kept[withoutWhite];
    const QByteArray key = QCryptographicHash::hash(source, QCryptographicHash::Sha1);
    if (const auto it = drawings.constFind(key); it != drawings.cend())
        return *it;
    if (drawings.size() >= 64)
        drawings.clear();
    std::shared_ptr<const SvgDrawing> drawing;
    if (!withoutWhite) {
        drawing.reset(new SvgDrawing(source, FromSource{}));
    } else if (const std::optional<QByteArray> without = WithoutWhite(source)) {
        drawing.reset(new SvgDrawing(*without, FromSource{}));
        if (!drawing->IsValid())
            drawing.reset();
    }
    drawings.insert(key, drawing);
    return drawing;
}

void SvgDrawing::Read(const QByteArray& source)
{
    // First the text elements that can be set as text: their number in
    // document order and what they are.
    QHash<int, Text> taken;
    bool styled = false;
    {
        QXmlStreamReader xml(source);
        QVector<Inherited> stack{Inherited{}};
        int number = -1;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                if (name == u"style")
                    styled = true;
                if (name != u"text") {
                    Inherited s = stack.back();
                    if (Undrawn(name) || (stack.size() == 1 && xml.attributes().hasAttribute(QLatin1String("transform"))))
                        s.foreign = true;
                    Apply(s, xml.attributes(), false);
                    stack.append(s);
                    continue;
                }
                ++number;
                Inherited s = stack.back();
                Apply(s, xml.attributes(), true);
                const QXmlStreamAttributes attributes = xml.attributes();
                const auto coordinate = [&attributes](const char* name) {
                    const QStringView value = attributes.value(QLatin1String(name));
                    return value.isNull() ? std::optional<double>(0) : UserUnits(value);
                };
                const std::optional<double> x = coordinate("x");
                const std::optional<double> y = coordinate("y");
                // Its content: characters only (no spans).
                QString content;
                bool plain = true;
                int depth = 1;
                while (depth > 0 && !xml.atEnd()) {
                    const QXmlStreamReader::TokenType inner = xml.readNext();
                    if (inner == QXmlStreamReader::StartElement) {
                        plain = false;
                        ++depth;
                    } else if (inner == QXmlStreamReader::EndElement) {
                        --depth;
                    } else if (inner == QXmlStreamReader::Characters) {
                        content += xml.text();
                    }
                }
                if (s.foreign || !plain || !x || !y || !s.size || s.stroked)
                    continue;
                Text t;
                t.text = content.simplified();
                t.at = QPointF(*x, *y);
                t.transform = s.transform;
                t.families = s.families;
                t.size = *s.size;
                t.weight = s.weight;
                t.style = s.style;
                t.anchor = s.anchor;
                t.color = s.noFill ? QColor(Qt::transparent) : s.fill;
                t.opacity = s.opacity * s.fillOpacity;
                taken.insert(number, t);
            } else if (token == QXmlStreamReader::EndElement) {
                if (stack.size() > 1)
                    stack.removeLast();
            }
        }
        if (xml.hasError())
            taken.clear();
    }
    // A style sheet may reach any text: then all stay with the renderer.
    if (styled)
        taken.clear();

    if (taken.isEmpty()) {
        shapes_ = std::make_unique<QSvgRenderer>(source);
        return;
    }

    // Then the document without them.
    QByteArray shapes;
    {
        QXmlStreamReader xml(source);
        QXmlStreamWriter out(&shapes);
        int number = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == u"text" && taken.contains(++number)) {
                xml.skipCurrentElement();
                continue;
            }
            out.writeCurrentToken(xml);
        }
        if (xml.hasError()) {
            shapes = source;
            taken.clear();
        }
    }
    shapes_ = std::make_unique<QSvgRenderer>(shapes);
    if (!shapes_->isValid()) {
        taken.clear();
        shapes_ = std::make_unique<QSvgRenderer>(source);
        return;
    }
    QList<int> order = taken.keys();
    std::sort(order.begin(), order.end());
    texts_.reserve(order.size());
    for (int number : order)
        if (!taken[number].text.isEmpty() && taken[number].color.alpha() > 0 && taken[number].opacity > 0)
            texts_.append(taken[number]);
}

SvgDrawing::~SvgDrawing() = default;

bool SvgDrawing::IsValid() const
{
    return shapes_->isValid();
}

void SvgDrawing::Draw(QPainter& painter, const QRectF& target) const
{
    shapes_->render(&painter, target);
    const QRectF source = shapes_->viewBoxF();
    if (texts_.isEmpty() || target.isEmpty() || source.isEmpty())
        return;
    // The renderer stretches the view box into the target.
    const double sx = target.width() / source.width();
    const double sy = target.height() / source.height();
    const QTransform toTarget = QTransform::fromTranslate(target.x() - source.x() * sx, target.y() - source.y() * sy);
    const QTransform document = QTransform::fromScale(sx, sy) * toTarget * painter.worldTransform();
    // The text is laid out at 100 pixels and scaled to its size, as the
    // renderer does: small sizes keep their exact advances.
    static constexpr double LayoutSize = 100;
    painter.save();
    const double opacity = painter.opacity();
    // What a text does not say of its font is the painter's, as with the renderer.
    const QFont base = painter.font();
    for (const Text& t : texts_) {
        QFont font = base;
        if (!t.families.isEmpty())
            font.setFamilies(t.families);
        if (t.weight)
            font.setWeight(static_cast<QFont::Weight>(*t.weight));
        if (t.style)
            font.setStyle(*t.style);
        font.setPixelSize(static_cast<int>(LayoutSize));
        const double k = t.size / LayoutSize;
        QTransform at = t.transform * document;
        at.scale(k, k);
        painter.setWorldTransform(at);
        painter.setFont(font);
        painter.setPen(t.color);
        painter.setOpacity(opacity * t.opacity);
        double x = t.at.x() / k;
        if (t.anchor != Qt::AlignLeft) {
            const double advance = QFontMetricsF(font, painter.device()).horizontalAdvance(t.text);
            x -= t.anchor == Qt::AlignHCenter ? advance / 2 : advance;
        }
        painter.drawText(QPointF(x, t.at.y() / k), t.text);
    }
    painter.restore();
}

}  // namespace printing
