// SPDX-License-Identifier: GPL-2.0-or-later
// Rows of bytes repeating an 8-byte period (the rows of a patterned fill),
// written as fast as the library's memset writes one byte: aligned stores of
// the widest vector the processor has, the first and the last of a row
// overlapping their neighbours. Pure, no screen.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace platform {

// The narrowest row RepeatRows takes.
constexpr std::size_t kRepeatMinimum = 32;

// A period of eight bytes as one word, its first byte the lowest (as a
// little-endian load of the bytes gives it). Phased(word, k) is the period
// begun at its byte k: the word that goes k bytes (mod 8) further on.
constexpr uint64_t Phased(uint64_t word, std::size_t k) {
  return std::rotr(word, static_cast<int>(8 * (k & 7)));
}

// Writes `rows` rows of n >= kRepeatMinimum bytes, the first at `to` and each
// `stride` bytes after the one before; row r repeats periods[r % 8] from its
// first byte on (only periods[0] is read for a single row).
void RepeatRows(uint8_t* to, std::ptrdiff_t stride, std::size_t n, std::size_t rows,
                const uint64_t* periods);
// The same in 16-byte stores, which every processor has: what RepeatRows does
// where there are no wider ones.
void RepeatRowsPlain(uint8_t* to, std::ptrdiff_t stride, std::size_t n, std::size_t rows,
                     const uint64_t* periods);

}  // namespace platform
