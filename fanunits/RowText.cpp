#include "fanunits/RowText.h"

#include <QHash>

namespace fanunits {

namespace {

std::mutex& KeptMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The kept texts by their characters. Never destroyed, nor any text in it:
// a handle or a view held by a static object stays valid to the end.
QHash<QStringView, const QString*>& Kept()
{
    static auto* const kept = new QHash<QStringView, const QString*>;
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
    QHash<QStringView, const QString*>& kept = Kept();
    const auto it = kept.constFind(QStringView(text));
    if (it != kept.cend())
        return RowText(*it);
    // A text with a buffer of its own is kept by holding it; a view (of
    // characters that may not last) or a literal is copied.
    auto* const copy = new QString(text.data_ptr().isMutable() ? text : QString(text.constData(), text.size()));
    kept.insert(QStringView(*copy), copy);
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
