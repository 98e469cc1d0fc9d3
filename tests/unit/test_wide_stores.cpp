// SPDX-License-Identifier: GPL-2.0-or-later
// Repeated rows, in the processor's widest stores and in plain ones, against
// the byte-by-byte rule: every start address of a 32-byte block, widths from
// the narrowest on, a few rows apart, and not a byte written outside them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/wide_stores.h"

namespace {

using platform::RepeatRows;
using platform::RepeatRowsPlain;

constexpr std::ptrdiff_t kStride = 200;
constexpr uint8_t kUntouched = 0xEE;

// Eight different periods with no two bytes alike, so a row shifted by any
// amount or given another row's period shows.
uint64_t Period(size_t r) {
  uint64_t word = 0;
  for (size_t k = 0; k < 8; ++k) word |= uint64_t{(r * 8 + k + 1) & 0xFF} << (8 * k);
  return word;
}

using Repeat = void (*)(uint8_t*, std::ptrdiff_t, size_t, size_t, const uint64_t*);

TEST(WideStores, RowsRepeatTheirPeriodAtEveryAlignmentAndWidth) {
  uint64_t periods[8];
  for (size_t r = 0; r < 8; ++r) periods[r] = Period(r);
  for (Repeat repeat : {static_cast<Repeat>(RepeatRows), static_cast<Repeat>(RepeatRowsPlain)}) {
    for (size_t start = 0; start < 32; ++start) {
      for (size_t n = platform::kRepeatMinimum; n <= 170; n += n < 80 ? 1 : 7) {
        for (size_t rows : {size_t{1}, size_t{10}}) {
          std::vector<uint8_t> buffer(static_cast<size_t>(kStride) * 12 + 64, kUntouched);
          // The buffer's own alignment aside: start counts from a 32-byte boundary.
          const size_t base = 32 - (reinterpret_cast<std::uintptr_t>(buffer.data()) & 31);
          repeat(buffer.data() + base + start, kStride, n, rows, periods);
          std::vector<uint8_t> expected(buffer.size(), kUntouched);
          for (size_t r = 0; r < rows; ++r)
            for (size_t i = 0; i < n; ++i)
              expected[base + start + r * kStride + i] =
                  static_cast<uint8_t>(periods[r % 8] >> (8 * (i % 8)));
          ASSERT_EQ(buffer, expected) << "start " << start << " width " << n << " rows " << rows
                                      << (repeat == RepeatRows ? "" : " (plain stores)");
        }
      }
    }
  }
}

TEST(WideStores, PhasedIsThePeriodBegunFurtherOn) {
  const uint64_t word = 0x0807060504030201ULL;  // bytes 1..8, the first lowest
  EXPECT_EQ(platform::Phased(word, 0), word);
  EXPECT_EQ(platform::Phased(word, 3), 0x0302010807060504ULL);
  EXPECT_EQ(platform::Phased(word, 11), platform::Phased(word, 3));
}

}  // namespace
