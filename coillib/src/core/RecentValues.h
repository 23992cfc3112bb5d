// The last values of a function of doubles whose arguments repeat from one
// call to the next: powers of a fluid's Prandtl number over the trials of a
// search, terms of a coil's geometry. Arguments are compared bit for bit (a
// NaN matches the same bits only, -0 and +0 differ), so that a value kept is
// exactly the one the function gives. One instance per thread (thread_local).
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace coilab {

template <class Value, std::size_t Arity, std::size_t Size = 2>
class RecentValues {
public:
    using Key = std::array<double, Arity>;

    // The value of `compute()` for `key`: kept from an earlier call, or
    // computed now and kept in place of the oldest.
    template <class Compute>
    Value Get(const Key& key, Compute&& compute)
    {
        for (std::size_t i = 0; i < count_; ++i) {
            if (std::memcmp(keys_[i].data(), key.data(), sizeof(Key)) == 0)
                return values_[i];
        }
        const std::size_t i = next_;
        next_ = (next_ + 1) % Size;
        if (count_ < Size)
            ++count_;
        keys_[i] = key;
        values_[i] = compute();
        return values_[i];
    }

private:
    std::array<Key, Size> keys_{};
    std::array<Value, Size> values_{};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

}  // namespace coilab
