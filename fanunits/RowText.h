// The texts a candidate record copies from the rows of its data set (its
// unit's name, its fan's code and catalogue values): each a handle to the
// program's kept copy of the text. A rating copies some forty of them into
// each of a thousand records; a handle is eight bytes, copied and dropped
// without counting holders or freeing anything.
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <mutex>

namespace fanunits {

// A text kept for the life of the program: the same kept copy for equal
// texts, so the texts kept stay as many as the distinct texts the program
// reads (the rows of its tables, the few texts it writes itself). Reads
// like a const QString; assigning a text keeps it (once). A null text stays
// null and an empty one empty.
class RowText {
public:
    constexpr RowText() noexcept = default;
    // Explicit, so that a choice between a text and a RowText reads a text.
    explicit RowText(const QString& text) : text_(Find(text)) {}
    explicit RowText(const char* text) : RowText(QString::fromUtf8(text)) {}
    RowText& operator=(const QString& text)
    {
        text_ = Find(text);
        return *this;
    }
    RowText& operator=(const char* text) { return *this = QString::fromUtf8(text); }

    const QString& text() const noexcept { return text_ ? *text_ : Null(); }
    operator const QString&() const noexcept { return text(); }

    // The null text.
    void clear() noexcept { text_ = nullptr; }

    // What readers ask of the text.
    bool isEmpty() const noexcept { return text().isEmpty(); }
    bool isNull() const noexcept { return text().isNull(); }
    qsizetype size() const noexcept { return text().size(); }
    qsizetype length() const noexcept { return text().size(); }
    const QChar* constData() const noexcept { return text().constData(); }
    const ushort* utf16() const { return text().utf16(); }
    QChar at(qsizetype i) const { return text().at(i); }
    QChar operator[](qsizetype i) const { return text()[i]; }
    QChar front() const { return text().front(); }
    QString left(qsizetype n) const { return text().left(n); }
    QString mid(qsizetype from, qsizetype n = -1) const { return text().mid(from, n); }
    QString right(qsizetype n) const { return text().right(n); }
    QString trimmed() const { return text().trimmed(); }
    QString toUpper() const { return text().toUpper(); }
    bool startsWith(const QString& s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const { return text().startsWith(s, cs); }
    bool startsWith(QLatin1StringView s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const { return text().startsWith(s, cs); }
    bool endsWith(const QString& s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const { return text().endsWith(s, cs); }
    bool contains(const QString& s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const { return text().contains(s, cs); }
    bool contains(QLatin1StringView s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const { return text().contains(s, cs); }
    double toDouble(bool* ok = nullptr) const { return text().toDouble(ok); }
    int toInt(bool* ok = nullptr, int base = 10) const { return text().toInt(ok, base); }
    std::string toStdString() const { return text().toStdString(); }
    QByteArray toLatin1() const { return text().toLatin1(); }
    QByteArray toUtf8() const { return text().toUtf8(); }

    friend bool operator==(const RowText& a, const RowText& b) { return a.text_ == b.text_ || a.text() == b.text(); }
    friend bool operator==(const RowText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const RowText& a, QStringView b) { return a.text() == b; }
    friend bool operator==(const RowText& a, QLatin1StringView b) { return a.text() == b; }
    friend bool operator==(const RowText& a, const char* b) { return a.text() == QLatin1StringView(b); }
    friend bool operator<(const RowText& a, const RowText& b) { return a.text() < b.text(); }
    friend QString operator+(const RowText& a, const QString& b) { return a.text() + b; }
    friend QString operator+(const QString& a, const RowText& b) { return a + b.text(); }
    friend QString operator+(const RowText& a, const char* b) { return a.text() + QLatin1StringView(b); }
    friend QString operator+(const char* a, const RowText& b) { return QLatin1StringView(a) + b.text(); }
    friend QString operator+(const RowText& a, QChar b) { return a.text() + b; }
    friend QString operator+(const RowText& a, const RowText& b) { return a.text() + b.text(); }

    // Texts kept under one lock: a data set's, all at once.
    class Keeper {
    public:
        Keeper();
        ~Keeper();
        Keeper(const Keeper&) = delete;
        Keeper& operator=(const Keeper&) = delete;
        // The kept copy of `text`, kept now if it was not yet.
        RowText Keep(const QString& text);
        // `text` a view of its kept copy, which it gives: the data sets'
        // texts are views, whose copies count no holders either.
        RowText Share(QString& text);

    private:
        std::lock_guard<std::mutex> lock_;
    };

private:
    explicit RowText(const QString* kept) noexcept : text_(kept) {}
    static const QString* Find(const QString& text)
    {
        if (text.isNull())
            return nullptr;
        if (text.isEmpty())
            return &Empty();
        return Keeper().Keep(text).text_;
    }
    static const QString& Null()
    {
        static const QString null;
        return null;
    }
    static const QString& Empty();
    const QString* text_ = nullptr;
};

// A row's text kept (RowText) with the characters it was kept from, which
// tell whether the row's text is still that one without reading the kept
// copy: the rows of a thousand fans keep theirs all over the memory.
class KeptRowText {
public:
    KeptRowText() = default;
    KeptRowText(const RowText& kept, const QString& from)
        : kept_(kept), from_(from.data_ptr().data()), size_(from.size())
    {
    }
    // The kept text while `text` is the very text it was kept from (the
    // same characters, or none for a null text), else `text` kept now.
    [[gnu::always_inline]] RowText For(const QString& text) const
    {
        if (Is(text)) [[likely]]
            return kept_;
        return RowText(text);
    }
    // True when `text` is the very text this one was kept from.
    [[gnu::always_inline]] bool Is(const QString& text) const
    {
        return text.data_ptr().data() == from_ && text.size() == size_;
    }

private:
    RowText kept_;
    const char16_t* from_ = nullptr;
    qsizetype size_ = 0;
};

}  // namespace fanunits
