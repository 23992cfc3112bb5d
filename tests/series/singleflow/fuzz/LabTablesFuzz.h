// The body of the laboratory-table reader's fuzz harness, shared by the
// libFuzzer target and the corpus replay.
#pragma once

#include <cstddef>
#include <cstdint>

namespace labfuzz {

// One input: two bytes (little-endian) giving the length n of the `labo`
// table, then n bytes of `labo.dbf`, then the rest as `labodata.dbf`. Both
// are written to a folder of this process and read with ReadLabTests; the
// read must return (with the tests, or an error), whatever the bytes.
void RunInput(const std::uint8_t* data, std::size_t size);

}  // namespace labfuzz
