#include "fanunits/RowText.h"

#include <QHash>

namespace fanunits {

namespace {

std::mutex& KeptMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The kept texts by their characters, and by the address of their
// characters (a view of a kept text, as the prepared data sets hold, is
// found by its address without hashing its characters). Never destroyed,
// nor any text in them: a handle or a view held by a static object stays
// valid to the end.
struct KeptTexts {
    QHash<QStringView, const QString*> byText;
    QHash<const QChar*, const QString*> byData;
};
KeptTexts& Kept()
{
    static auto* const kept = new KeptTexts;
    return *kept;
}

}  // namespace

const QString& RowText::Empty()
{
    static const QString empty(QLatin1StringView(""));
    return empty;
}

RowText::Keeper::Keeper() : lock_(KeptMutex()) {}
RowText::Keeper::~Keeper() = default;

RowText RowText::Keeper::Keep(const QString& text)
{
    if (text.isNull())
        return RowText();
    if (text.isEmpty())
        return RowText(&Empty());
    KeptTexts& kept = Kept();
    const bool own = text.data_ptr().isMutable();
    if (!own) {
        const auto at = kept.byData.constFind(text.constData());
        if (at != kept.byData.cend() && (*at)->size() == text.size())
            return RowText(*at);
    }
    const auto it = kept.byText.constFind(QStringView(text));
    if (it != kept.byText.cend())
        return RowText(*it);
    // A text with a buffer of its own is kept by holding it; a view (of
    // characters that may not last) or a literal is copied.
    auto* const copy = new QString(own ? text : QString(text.constData(), text.size()));
    kept.byText.insert(QStringView(*copy), copy);
    kept.byData.insert(copy->constData(), copy);
    return RowText(copy);
}

RowText RowText::Keeper::Share(QString& text)
{
    const RowText kept = Keep(text);
    if (!text.isEmpty() && kept.text_->constData() != text.constData())
        text = QString::fromRawData(kept.text_->constData(), kept.text_->size());
    return kept;
}

}  // namespace fanunits
