// How the fuzz harnesses turn bytes into the values of a call: numbers
// (plain, at the edges of the rules and tables, or any bit pattern), whole
// numbers and texts. An input that runs out reads zeros.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace coilab::fuzz {

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return size_ == 0; }

    std::uint8_t Byte()
    {
        if (size_ == 0)
            return 0;
        --size_;
        return *data_++;
    }

    std::uint64_t Bits(int bytes)
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < bytes; ++i)
            bits = bits << 8 | Byte();
        return bits;
    }

    double RawDouble()
    {
        const std::uint64_t bits = Bits(8);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    int RawInt() { return static_cast<int>(static_cast<std::uint32_t>(Bits(4))); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values where the rules and tables change.
inline constexpr double kEdges[] = {
    0, -0.0, 1, -1, 0.5, 2, 3, 4, 5, 6, 7, 8, 12, 13, 21, 24, 24.5, 25, 96, 97, 100, -100, 120, 500, 2400, 7000,
    7000.1, 7400, -500, -500.1, 999998500, 1e9, 1e-6, 1e-300, -1e-300, 1e300, -1e300, 0.99, 1.01, 2147483648.0,
    -2147483649.0, std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(), kInf, -kInf, kNaN,
};
inline constexpr int kIntEdges[] = {0, 1, 2, 3, 4, 5, -1, -2, 9, 10, 11, 12, 13, 14, 15, 17, 20, 21, 37, 38, 999, 1000,
                             INT_MAX, INT_MIN};

inline double Value(Reader& r)
{
    switch (r.Byte() % 6) {
    case 0:
        return static_cast<std::int8_t>(r.Byte());
    case 1:
        return kEdges[r.Byte() % std::size(kEdges)];
    case 2:
        return r.RawDouble();
    case 3:
        return r.Byte() / 100.0;
    case 4:
        return static_cast<std::int8_t>(r.Byte()) + r.Byte() / 256.0;
    default:
        return r.RawInt();
    }
}

inline int IntValue(Reader& r)
{
    switch (r.Byte() % 3) {
    case 0:
        return static_cast<std::int8_t>(r.Byte());
    case 1:
        return kIntEdges[r.Byte() % std::size(kIntEdges)];
    default:
        return r.RawInt();
    }
}

// A text of up to 63 characters: one of `known` (when given) with some of
// its characters replaced, or any bytes.
inline std::string Text(Reader& r, const std::string_view* known = nullptr, std::size_t knownCount = 0)
{
    const std::uint8_t how = r.Byte();
    std::string text;
    if (knownCount > 0 && how % 2 == 0) {
        text = known[r.Byte() % knownCount];
        for (int changes = how / 2 % 4; changes > 0 && !text.empty(); --changes) {
            const std::size_t at = r.Byte() % text.size();
            text[at] = static_cast<char>(r.Byte());
        }
        if (how & 0x80)
            text.resize(r.Byte() % (text.size() + 1));
        return text;
    }
    for (std::size_t n = r.Byte() % 64; n > 0; --n)
        text.push_back(static_cast<char>(r.Byte()));
    return text;
}

}  // namespace coilab::fuzz
