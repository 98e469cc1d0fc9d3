// SPDX-License-Identifier: GPL-2.0-or-later
// Faulting in a window surface's picture rectangle ahead of its writes: on
// shared memory as the display's surfaces are, the pages of the rectangle's
// rows become resident with their contents kept, the pages wholly outside it
// stay untouched (a full screen's borders are megabytes), and a stop ends it.
#include "platform/sdl/surface_pages.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <vector>

using namespace platform::sdl;

namespace {

// A surface of shared memory, pitch two pages, so each row's page holds
// either a row's left or right half.
class SharedSurface : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    pitch_ = static_cast<int>(2 * page_);
    bytes_ = static_cast<size_t>(pitch_) * kRows;
    void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    mem_ = static_cast<uint8_t*>(p);
  }
  void TearDown() override { munmap(mem_, bytes_); }

  std::vector<bool> Resident() const {
    std::vector<unsigned char> in(bytes_ / page_);
    EXPECT_EQ(mincore(mem_, bytes_, in.data()), 0);
    std::vector<bool> out;
    for (unsigned char c : in) out.push_back((c & 1) != 0);
    return out;
  }
  SurfacePixels Out() const { return {mem_, pitch_, 4}; }
  // Pixels per page of a row, at 4 bytes a pixel.
  int PagePixels() const { return static_cast<int>(page_ / 4); }

  static constexpr int kRows = 8;
  size_t page_ = 0, bytes_ = 0;
  int pitch_ = 0;
  uint8_t* mem_ = nullptr;
};

TEST_F(SharedSurface, RowsOfTheRectangleOnlyAndContentsKept) {
  mem_[3 * pitch_ + 5] = 0x5a;  // a written page in the rectangle keeps its byte
  const std::vector<bool> before = Resident();
  std::atomic<bool> stop{false};
  // Rows 2 to 5, the right half of each row (its second page) and one pixel
  // of the first: both pages of those rows are needed, no others.
  const WindowRect rect{PagePixels() - 1, 2, PagePixels() + 1, 4};
  if (!FaultInRows(Out(), rect, stop)) GTEST_SKIP() << "this kernel cannot populate pages";
  const std::vector<bool> after = Resident();
  for (int row = 0; row < kRows; ++row) {
    for (int half = 0; half < 2; ++half) {
      const size_t i = static_cast<size_t>(row * 2 + half);
      const bool inside = row >= 2 && row < 6;
      EXPECT_EQ(after[i], inside || before[i]) << "row " << row << " page " << half;
    }
  }
  EXPECT_EQ(mem_[3 * pitch_ + 5], 0x5a);
  EXPECT_EQ(mem_[4 * pitch_ + pitch_ - 1], 0);
}

TEST_F(SharedSurface, PagesWhollyBesideTheRectangleLeftAlone) {
  std::atomic<bool> stop{false};
  const WindowRect left_half{0, 0, PagePixels(), kRows};
  if (!FaultInRows(Out(), left_half, stop)) GTEST_SKIP() << "this kernel cannot populate pages";
  const std::vector<bool> after = Resident();
  for (int row = 0; row < kRows; ++row) {
    EXPECT_TRUE(after[static_cast<size_t>(row * 2)]) << "row " << row;
    EXPECT_FALSE(after[static_cast<size_t>(row * 2 + 1)]) << "row " << row;
  }
}

TEST_F(SharedSurface, StoppedBeforeItStartsTouchesNothing) {
  std::atomic<bool> stop{true};
  FaultInRows(Out(), {0, 0, 2 * PagePixels(), kRows}, stop);
  for (bool in : Resident()) EXPECT_FALSE(in);
  SurfacePages pages;  // and on its thread, finished or stopped, it is joined
  pages.Start(Out(), {0, 0, 2 * PagePixels(), kRows});
  pages.Stop();
}

}  // namespace
