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

}  // namespace

// The captions in the user's language (Pictures.h).
SvgDrawing::SvgDrawing(const QString& file) : SvgDrawing(SvgSource(file), FromSource{}) {}

SvgDrawing::SvgDrawing(const QByteArray& source, FromSource)
{
    Read(source);
}

std::shared_ptr<const SvgDrawing> SvgDrawing::Kept(const QString& file)
{
    const QByteArray source = SvgSource(file);
    if (source.isEmpty())
        return nullptr;
    // Per thread: a renderer draws for one painter at a time.
    thread_local QHash<QByteArray, std::shared_ptr<const SvgDrawing>> kept;
    const QByteArray key = QCryptographicHash::hash(source, QCryptographicHash::Sha1);
    if (const auto it = kept.constFind(key); it != kept.cend())
        return *it;
    if (kept.size() >= 64)
        kept.clear();
    auto drawing = std::shared_ptr<const SvgDrawing>(new SvgDrawing(source, FromSource{}));
    kept.insert(key, drawing);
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
