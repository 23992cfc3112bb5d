// Look-ups in the library's constant tables.
#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace coilab {

// The first row of `table` whose member `key` equals `value`; nullptr when
// no row holds it.
template <std::ranges::contiguous_range Table, class Key, class Value>
const std::ranges::range_value_t<Table>* FindRow(const Table& table, Key key, const Value& value)
{
    const auto row = std::ranges::find(table, value, key);
    return row == std::ranges::end(table) ? nullptr : &*row;
}

// A copy of a row FindRow found; nullopt for none.
template <class Row>
std::optional<Row> CopyOfRow(const Row* row)
{
    return row ? std::optional<Row>(*row) : std::nullopt;
}

}  // namespace coilab
