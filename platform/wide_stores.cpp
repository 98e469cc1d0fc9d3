// SPDX-License-Identifier: GPL-2.0-or-later
// Repeated periods: a row's first store at its start, aligned stores from the
// first aligned address on, a last store ending at its end. The aligned
// stores all lie a multiple of 8 bytes after the first of them, so they write
// the same bytes: one register stored again and again. On x86 the stores are
// 32 bytes wide where the processor has them (asked once): with half that
// width a row of a few hundred pixels costs half as much again as memset,
// which has them.
#include "platform/wide_stores.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

// The offset from `to` of the next address aligned to `align` (1 to align).
std::size_t NextAligned(const uint8_t* to, std::size_t align) {
  return align - (reinterpret_cast<std::uintptr_t>(to) & (align - 1));
}

// 16 bytes at `at`: the word twice.
void Store16(uint8_t* at, uint64_t word) {
  const uint64_t pair[2] = {word, word};
  std::memcpy(at, pair, 16);
}

// One row in 16-byte stores, as plain moves go on every processor.
void RowPlain(uint8_t* to, std::size_t n, uint64_t word) {
  Store16(to, word);
  std::size_t i = NextAligned(to, 16);
  const uint64_t body = Phased(word, i);
  for (; i + 64 <= n; i += 64) {
    Store16(to + i, body);
    Store16(to + i + 16, body);
    Store16(to + i + 32, body);
    Store16(to + i + 48, body);
  }
  for (; i + 16 <= n; i += 16) Store16(to + i, body);
  Store16(to + n - 16, Phased(word, n - 16));
}

#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("avx2"))) inline __m256i Broadcast(uint64_t word) {
  return _mm256_set1_epi64x(static_cast<long long>(word));
}

__attribute__((target("avx2"))) inline void RowAvx2(uint8_t* to, std::size_t n, uint64_t word) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), Broadcast(word));
  std::size_t i = NextAligned(to, 32);
  const __m256i body = Broadcast(Phased(word, i));
  for (; i + 128 <= n; i += 128) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(to + i), body);
    _mm256_store_si256(reinterpret_cast<__m256i*>(to + i + 32), body);
    _mm256_store_si256(reinterpret_cast<__m256i*>(to + i + 64), body);
    _mm256_store_si256(reinterpret_cast<__m256i*>(to + i + 96), body);
  }
  for (; i + 32 <= n; i += 32) _mm256_store_si256(reinterpret_cast<__m256i*>(to + i), body);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + n - 32), Broadcast(Phased(word, n - 32)));
}

__attribute__((target("avx2"))) void RowsAvx2(uint8_t* to, std::ptrdiff_t stride, std::size_t n,
                                              std::size_t rows, const uint64_t* periods) {
  for (std::size_t r = 0; r < rows; ++r, to += stride) RowAvx2(to, n, periods[r & 7]);
}

bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

}  // namespace

void RepeatRows(uint8_t* to, std::ptrdiff_t stride, std::size_t n, std::size_t rows,
                const uint64_t* periods) {
#if defined(__x86_64__) || defined(__i386__)
  if (HasAvx2()) {
    RowsAvx2(to, stride, n, rows, periods);
    return;
  }
#endif
  RepeatRowsPlain(to, stride, n, rows, periods);
}

void RepeatRowsPlain(uint8_t* to, std::ptrdiff_t stride, std::size_t n, std::size_t rows,
                     const uint64_t* periods) {
  for (std::size_t r = 0; r < rows; ++r, to += stride) RowPlain(to, n, periods[r & 7]);
}

}  // namespace platform
