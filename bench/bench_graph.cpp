// SPDX-License-Identifier: GPL-2.0-or-later
// The graphics library's operations timed one by one, beside the machine's
// limit for the same bytes (memset) and a peer library's fills (pixman) on a
// buffer of the same size and depth.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "bench/bench_backend.h"
#include "bench/yardsticks.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"

namespace {

constexpr int kW = platform::kScreenWidth, kH = platform::kScreenHeight;
constexpr size_t kBytes = static_cast<size_t>(kW) * kH;
constexpr FillPattern kPattern = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

void SetBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kBytes));
}

// ---------------------------------------------------------------------------
// The limit and the peer

void BM_Memset(benchmark::State& state) {
  uint8_t* screen = platform::Screen().pixels.data();
  int colour = 0;
  for (auto _ : state) {
    std::memset(screen, colour, kBytes);
    colour = (colour + 1) & 15;
    benchmark::ClobberMemory();
  }
  SetBytes(state);
}
BENCHMARK(BM_Memset);

// An 8-bit image of the screen's size, its rows 32-bit aligned as pixman wants them.
struct PeerScreen {
  std::vector<uint32_t> bits = std::vector<uint32_t>(kBytes / 4);
  pixman_image_t* image = pixman_image_create_bits(PIXMAN_a8, kW, kH, bits.data(), kW);
  ~PeerScreen() { pixman_image_unref(image); }
};

void BM_PixmanFill(benchmark::State& state) {
  PeerScreen peer;
  uint32_t colour = 0;
  for (auto _ : state) {
    pixman_fill(peer.bits.data(), kW / 4, 8, 0, 0, kW, kH, colour);
    colour = (colour + 1) & 15;
    benchmark::ClobberMemory();
  }
  SetBytes(state);
}
BENCHMARK(BM_PixmanFill);

// The peer's patterned fill: an 8 x 8 tile repeated over the whole image.
void BM_PixmanTile(benchmark::State& state) {
  PeerScreen peer;
  std::array<uint8_t, 64> tile_bits;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c) tile_bits[r * 8 + c] = ((kPattern[r] >> (7 - c)) & 1) ? 14 : 0;
  pixman_image_t* tile =
      pixman_image_create_bits(PIXMAN_a8, 8, 8, reinterpret_cast<uint32_t*>(tile_bits.data()), 8);
  pixman_image_set_repeat(tile, PIXMAN_REPEAT_NORMAL);
  for (auto _ : state) {
    pixman_image_composite32(PIXMAN_OP_SRC, tile, nullptr, peer.image, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(tile);
  SetBytes(state);
}
BENCHMARK(BM_PixmanTile);

// ---------------------------------------------------------------------------
// Fills

void BM_BarSolid(benchmark::State& state) {
  int colour = 0;
  for (auto _ : state) {
    SetFillStyle(SolidFill, colour);
    Bar(0, 0, kW - 1, kH - 1);
    colour = (colour + 1) & 15;
  }
  SetBytes(state);
}
BENCHMARK(BM_BarSolid);

void BM_BarPattern(benchmark::State& state) {
  SetBkColor(0);
  SetFillPattern(kPattern, 14);
  for (auto _ : state) Bar(0, 0, kW - 1, kH - 1);
  SetBytes(state);
}
BENCHMARK(BM_BarPattern);

// Bars of every width against the library's memset of the same bytes: each
// row's span, the rows apart as the screen has them.
constexpr int kBarWidths[] = {8, 40, 100, 200, 320, 639, 640};

void BM_MemsetRows(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  uint8_t colour = 0;
  for (auto _ : state) {
    bench::MemsetRows(width, colour);
    colour = (colour + 1) & 15;
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * kH);
}

void BM_BarWidth(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), x1 = (kW - width) / 2;
  const bool patterned = state.range(1) != 0;
  int colour = 0;
  for (auto _ : state) {
    if (patterned)
      SetFillPattern(kPattern, colour);
    else
      SetFillStyle(SolidFill, colour);
    Bar(x1, 0, x1 + width - 1, kH - 1);
    colour = (colour + 1) & 15;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * width * kH);
  state.SetLabel(patterned ? "patterned" : "solid");
}

void BarWidths(benchmark::internal::Benchmark* b, bool with_patterns) {
  for (int w : kBarWidths) {
    b->Args({w, 0});
    if (with_patterns) b->Args({w, 1});
  }
}
BENCHMARK(BM_MemsetRows)->ArgName("width")->Apply([](auto* b) {
  for (int w : kBarWidths) b->Arg(w);
});
BENCHMARK(BM_BarWidth)->ArgNames({"width", "patterned"})->Apply([](auto* b) {
  BarWidths(b, true);
});

int CountColour(int colour) {
  const auto& px = platform::Screen().pixels;
  return static_cast<int>(std::count(px.begin(), px.end(), static_cast<uint8_t>(colour)));
}

// The whole screen as one region; alternate colours so every fill changes every pixel.
void BM_FloodFillScreen(benchmark::State& state) {
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, kW - 1, kH - 1);
  int colour = 1;
  for (auto _ : state) {
    SetFillStyle(SolidFill, colour);
    FloodFill(kW / 2, kH / 2, 15);
    colour = 3 - colour;
  }
  state.counters["px"] = CountColour(3 - colour);
}
BENCHMARK(BM_FloodFillScreen);

// The inside of a particle of the nucleus animation (radius 9), as it is shaded.
void BM_FloodFillDisc(benchmark::State& state) {
  SetFillStyle(SolidFill, 0);
  Bar(0, 0, kW - 1, kH - 1);
  SetColor(15);
  SetLineStyle(SolidLn, 0, NormWidth);
  Circle(320, 240, 9);
  int colour = 1;
  for (auto _ : state) {
    SetFillStyle(SolidFill, colour);
    FloodFill(320, 240, 15);
    colour = 3 - colour;
  }
  state.counters["px"] = CountColour(3 - colour);
}
BENCHMARK(BM_FloodFillDisc);

// ---------------------------------------------------------------------------
// Lines and circles

void BM_Line(benchmark::State& state) {
  SetLineStyle(SolidLn, 0, static_cast<int>(state.range(0)));
  int colour = 1;
  for (auto _ : state) {
    SetColor(colour);
    Line(0, 0, kW - 1, kH - 1);
    Line(0, kH - 1, kW - 1, 0);
    Line(0, kH / 2, kW - 1, kH / 2);
    Line(kW / 2, 0, kW / 2, kH - 1);
    colour = 3 - colour;
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  state.SetLabel("4 screen-wide lines");
}
BENCHMARK(BM_Line)->ArgName("thickness")->Arg(NormWidth)->Arg(ThickWidth);

// The yardstick of lines: the same four lines by a plain Bresenham.
void BM_PlainBresenham(benchmark::State& state) {
  uint8_t colour = 1;
  for (auto _ : state) {
    bench::PlainBresenham(0, 0, kW - 1, kH - 1, colour);
    bench::PlainBresenham(0, kH - 1, kW - 1, 0, colour);
    bench::PlainBresenham(0, kH / 2, kW - 1, kH / 2, colour);
    bench::PlainBresenham(kW / 2, 0, kW / 2, kH - 1, colour);
    colour = static_cast<uint8_t>(3 - colour);
    benchmark::ClobberMemory();
  }
  state.SetLabel("4 screen-wide lines");
}
BENCHMARK(BM_PlainBresenham);

// Short lines, 1 to 12 pixels, as text strokes and the cloud's samples draw
// them: the call's own cost counts here, beside the plain loop's.
void BM_ShortLines(benchmark::State& state) {
  const bench::ShortLine* lines = bench::ShortLines();
  SetLineStyle(SolidLn, 0, NormWidth);  // whatever style the benchmark before left
  int colour = 1;
  for (auto _ : state) {
    SetColor(colour);
    for (int i = 0; i < bench::kShortLines; ++i)
      Line(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2);
    colour = 3 - colour;
  }
  state.SetLabel("64 lines of 1-12 pixels");
}
BENCHMARK(BM_ShortLines);

void BM_PlainShortLines(benchmark::State& state) {
  const bench::ShortLine* lines = bench::ShortLines();
  uint8_t colour = 1;
  for (auto _ : state) {
    for (int i = 0; i < bench::kShortLines; ++i)
      bench::PlainBresenham(lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2, colour);
    colour = static_cast<uint8_t>(3 - colour);
    benchmark::ClobberMemory();
  }
  state.SetLabel("the same by a plain Bresenham");
}
BENCHMARK(BM_PlainShortLines);

void BM_Circle(benchmark::State& state) {
  SetLineStyle(SolidLn, 0, static_cast<int>(state.range(0)));
  int colour = 1;
  for (auto _ : state) {
    SetColor(colour);
    Circle(320, 240, 200);
    colour = 3 - colour;
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  state.SetLabel("radius 200");
}
BENCHMARK(BM_Circle)->ArgName("thickness")->Arg(NormWidth)->Arg(ThickWidth);

// ---------------------------------------------------------------------------
// Images: a 200 x 150 block, as large as the biggest help box.

void BM_PutImage(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  std::vector<uint8_t> image(ImageSize(0, 0, 199, 149));
  for (size_t i = 0; i < image.size(); ++i)
    platform::Screen().pixels[i] = static_cast<uint8_t>(i % 13);
  GetImage(0, 0, 199, 149, image.data());
  for (auto _ : state) PutImage(220, 160, image.data(), mode);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * 150);
  static const char* const kNames[] = {"copy", "xor", "or", "and", "not"};
  state.SetLabel(kNames[mode]);
}
BENCHMARK(BM_PutImage)->ArgName("mode")->DenseRange(CopyPut, NotPut);

void BM_PlainBlit(benchmark::State& state) {
  for (auto _ : state) {
    bench::PlainBlit(220, 160, 200, 150);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 200 * 150);
  state.SetLabel("200 x 150 rows copied");
}
BENCHMARK(BM_PlainBlit);

// ---------------------------------------------------------------------------
// Text: one body row in each stroked font, at the size the pages use it.

void BM_OutTextXY(benchmark::State& state) {
  static constexpr struct {
    int font, size;
    const char* name;
  } kFonts[] = {
      {TriplexFont, 2, "triplex 2"}, {SmallFont, 6, "small 6"}, {SansSerifFont, 1, "sans-serif 1"}};
  const auto& f = kFonts[state.range(0)];
  SetTextStyle(f.font, HorizDir, f.size);
  SetTextJustify(LeftText, TopText);
  int colour = 1;
  for (auto _ : state) {
    SetColor(colour);
    OutTextXY(10, 240, "together. Quarks are over 1000 times smaller than the meson.");
    colour = 3 - colour;
  }
  state.SetLabel(f.name);
}
BENCHMARK(BM_OutTextXY)->ArgName("font")->DenseRange(0, 2);

// The bitmap font: a 60-character row, against the plain copy of 60 cells.
constexpr int kGlyphs = 60;

void BM_BitmapText(benchmark::State& state) {
  SetTextStyle(DefaultFont, HorizDir, 1);
  SetTextJustify(LeftText, TopText);
  int colour = 1;
  for (auto _ : state) {
    SetColor(colour);
    OutTextXY(40, 240, "together. Quarks are over 1000 times smaller than the meson.");
    colour = 3 - colour;
  }
  state.counters["ns_per_glyph"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kGlyphs,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("60 glyphs");
}
BENCHMARK(BM_BitmapText);

void BM_PlainBlit8x8(benchmark::State& state) {
  uint8_t colour = 1;
  for (auto _ : state) {
    bench::PlainBlit8x8(40, 240, kGlyphs, colour);
    colour = static_cast<uint8_t>(3 - colour);
    benchmark::ClobberMemory();
  }
  state.SetLabel("60 cells of 8 x 8");
}
BENCHMARK(BM_PlainBlit8x8);

}  // namespace
