// SPDX-License-Identifier: GPL-2.0-or-later
// The electron cloud renderer: where each legal state's sweep ends and how its
// column limit moves (read from the status line's texts), the mirror symmetry
// in m, the darkening toward the densest ring, the nucleus mark and the readout.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lessons/cloud_renderer.h"
#include "null_backend.h"
#include "platform/trace.h"

namespace {

// Collects the texts drawn while it lives, from the text trace (into a
// temporary file, which every system has).
class TextCapture {
 public:
  TextCapture() {
    file_ = std::tmpfile();
    platform::Traces().text = file_;
  }
  ~TextCapture() {
    platform::Traces().text = nullptr;
    if (file_ != nullptr) std::fclose(file_);
  }
  // The drawn texts that contain marker, from the marker on.
  std::vector<std::string> With(const std::string& marker) {
    std::vector<std::string> out;
    std::string all;
    if (file_ == nullptr) return out;
    std::rewind(file_);
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file_)) > 0;) all.append(chunk, n);
    std::fseek(file_, 0, SEEK_END);
    size_t start = 0;
    while (start < all.size()) {
      size_t end = all.find('\n', start);
      if (end == std::string::npos) end = all.size();
      const std::string line = all.substr(start, end - start);
      const size_t at = line.find(marker);
      if (at != std::string::npos) out.push_back(line.substr(at));
      start = end + 1;
    }
    return out;
  }

 private:
  std::FILE* file_ = nullptr;
};

std::string Working(int column, int limit) {
  char text[32];
  std::snprintf(text, sizeof text, "WORKING %5d/%5d", column, limit);
  return text;
}

struct LimitChange {
  int column, limit;  // after this column the limit became this value
};

struct SweepCase {
  int n, l, m;
  int end;
  std::vector<LimitChange> changes;
};

const SweepCase kSweeps[] = {
    {1, 0, 0, 15, {{7, 15}}},
    {2, 0, 0, 40, {{29, 40}}},
    {2, 1, 0, 26, {{15, 26}}},
    {2, 1, 1, 39, {{28, 39}}},
    {2, 1, -1, 39, {{28, 39}}},
    {3, 0, 0, 79, {{63, 79}}},
    {3, 1, 0, 58, {{42, 58}}},
    {3, 1, 1, 80, {{5, 21}, {6, 100}, {13, 29}, {17, 100}, {64, 80}}},
    {3, 1, -1, 80, {{5, 21}, {6, 100}, {13, 29}, {17, 100}, {64, 80}}},
    {3, 2, 0, 56, {{40, 56}}},
    {3, 2, 1, 58, {{5, 21}, {7, 100}, {42, 58}}},
    {3, 2, -1, 58, {{5, 21}, {7, 100}, {42, 58}}},
    {3, 2, 2, 70, {{5, 21}, {14, 100}, {54, 70}}},
    {3, 2, -2, 70, {{5, 21}, {14, 100}, {54, 70}}},
};

class CloudRendererTest : public NullBackendTest {
 protected:
  std::vector<uint8_t> Picture() const {
    const auto& px = platform::Screen().pixels;
    return std::vector<uint8_t>(px.begin(), px.end());
  }
};

TEST_F(CloudRendererTest, EachLegalStateEndsItsSweepWhereItsColumnLimitSays) {
  for (const SweepCase& c : kSweeps) {
    SCOPED_TRACE(std::to_string(c.n) + "," + std::to_string(c.l) + "," + std::to_string(c.m));
    TextCapture texts;
    CloudSweepEnd = 0;
    DrawElectronCloud(static_cast<int16_t>(c.n), static_cast<int16_t>(c.l),
                      static_cast<int16_t>(c.m));
    EXPECT_EQ(CloudSweepEnd, c.end);

    // Column i shows the limit in force when it starts, so a change made
    // after column k first shows in column k + 1; the last column shows
    // itself over itself, then "DONE" replaces it.
    std::vector<std::string> expected;
    int limit = 100;
    size_t next = 0;
    for (int i = 1; i <= c.end; ++i) {
      expected.push_back(Working(i, limit));
      if (next < c.changes.size() && c.changes[next].column == i) limit = c.changes[next++].limit;
    }
    EXPECT_EQ(texts.With("WORKING"), expected);
    EXPECT_EQ(texts.With("DONE"), std::vector<std::string>{"DONE"});
    EXPECT_EQ(expected.back(), Working(c.end, c.end));
  }
}

TEST_F(CloudRendererTest, StatesDifferingInTheSignOfMDrawTheSamePicture) {
  const int pairs[][3] = {{2, 1, 1}, {3, 1, 1}, {3, 2, 1}, {3, 2, 2}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]) + ",+-" + std::to_string(p[2]));
    platform::Screen().pixels.fill(0);
    DrawElectronCloud(static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]),
                      static_cast<int16_t>(p[2]));
    const std::vector<uint8_t> plus = Picture();
    platform::Screen().pixels.fill(0);
    DrawElectronCloud(static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]),
                      static_cast<int16_t>(-p[2]));
    const std::vector<uint8_t> minus = Picture();
    EXPECT_GT(std::count(plus.begin(), plus.end(), 15), 100);  // a cloud was drawn
    EXPECT_TRUE(minus == plus);
  }
}

// The class colours ranked from the background (0) to the densest (6).
int Rank(int colour) {
  const int order[] = {0, 7, 4, 6, 2, 1, 15};
  for (int k = 0; k < 7; ++k) {
    if (order[k] == colour) return k;
  }
  return -1;
}

TEST_F(CloudRendererTest, ClassesDarkenStepByStepTowardTheDensestRing) {
  // 1s along the row just below the nucleus: its one ring peaks at 6.4 pixels
  // (one Bohr radius) and fades outward through every class.
  DrawElectronCloud(1, 0, 0);
  const int y = 181;
  int peak_x = 0, peak_rank = -1;
  for (int x = 201; x <= 229; x += 2) {
    ASSERT_GE(Rank(Pixel(x, y)), 0) << "x " << x << " colour " << int(Pixel(x, y));
    if (Rank(Pixel(x, y)) > peak_rank) peak_rank = Rank(Pixel(x, y)), peak_x = x;
  }
  EXPECT_EQ(peak_rank, 6);
  EXPECT_NEAR(peak_x - 200, 6.4, 2.0);
  std::vector<int> seen;
  for (int x = peak_x; x <= 229; x += 2) {
    const int rank = Rank(Pixel(x, y));
    EXPECT_LE(rank, seen.empty() ? 6 : seen.back()) << "x " << x;
    if (seen.empty() || rank != seen.back()) seen.push_back(rank);
  }
  EXPECT_EQ(seen, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
}

TEST_F(CloudRendererTest, OrbitalShapesFollowTheirAngularFactor) {
  // 2p m = 0 lies along the vertical axis, 2p m = 1 along the horizontal one.
  DrawElectronCloud(2, 1, 0);
  EXPECT_EQ(Pixel(201, 180 + 25), 15);
  EXPECT_EQ(Pixel(201, 180 - 25), 15);
  EXPECT_EQ(Pixel(200 + 25, 181), 0);
  DrawElectronCloud(2, 1, 1);
  EXPECT_EQ(Pixel(200 + 25, 181), 15);
  EXPECT_EQ(Pixel(200 - 25, 181), 15);
  EXPECT_EQ(Pixel(201, 180 + 25), 0);
}

TEST_F(CloudRendererTest, NucleusCentreIsClearedAndTheCloudShowsAroundIt) {
  DrawElectronCloud(1, 0, 0);
  for (int d = -2; d <= 2; ++d) {
    EXPECT_EQ(Pixel(200 + d, 180), 0) << d;
    EXPECT_EQ(Pixel(200, 180 + d), 0) << d;
  }
  EXPECT_NE(Pixel(199, 181), 0);  // the first column's sample next to the cleared cross
  // The sweep leaves the status band empty but for "DONE".
  for (int x = 10; x <= 630; x += 7) EXPECT_EQ(Pixel(x, 336), 0) << x;
}

TEST_F(CloudRendererTest, ReadoutShowsTheNumbersWithSignsAndTheSubscript) {
  TextCapture texts;
  DrawQuantumNumbers(3, 2, -2);
  EXPECT_EQ(texts.With("n ="), std::vector<std::string>{"n =3"});
  EXPECT_EQ(texts.With("l ="), std::vector<std::string>{"l =2"});
  EXPECT_EQ(texts.With("m ="), std::vector<std::string>{"m =-2"});
}

}  // namespace
