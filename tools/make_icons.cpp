// SPDX-License-Identifier: GPL-2.0-or-later
// velmora-make-icons: draws the program's icon, the neutron and proton pair of
// the title screen, with the courseware's own DrawParticle at each hicolor size,
// and writes them as paletted PNGs whose unpainted pixels are transparent.
// Relies on the graphics library, lessons/screen_box and libpng.
//
//   velmora-make-icons DIR [CPP]   writes DIR/velmora-SIZE.png for every size,
//                                  and with CPP the window's own icon as C++ source
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "lessons/screen_box.h"
#include "platform/backend.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/headless/quiet_backend.h"
#include "platform/program_start.h"
#include "platform/safe_file.h"
#include "platform/trace.h"

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 48;  // the size the window sets for its title bar
constexpr int kNeutronFill = 2;      // green, as the title screen's pair
constexpr int kProtonFill = 8;       // dark grey
constexpr int kOutline = 15;
// Index 0 is never painted by the pair, so it stands for "outside the icon".
constexpr int kTransparent = 0;

ScreenBox BoxAt(int left, int top, int radius) {
  return ScreenBox{static_cast<int16_t>(top), static_cast<int16_t>(top + 2 * radius),
                   static_cast<int16_t>(left), static_cast<int16_t>(left + 2 * radius)};
}

// The title screen's pair: the proton a radius up and left of the neutron and
// drawn second, in the order the title screen draws them. The two discs span three radii plus the
// outline; a margin of 1/32 of the size keeps them off the edge where it can.
// From 64 pixels up the outline is the library's thick line, one pixel either
// side of the circle, so that it keeps about the weight it has on the title.
void DrawPair(int size) {
  SetFillStyle(SolidFill, kTransparent);
  Bar(0, 0, GetMaxX(), GetMaxY());
  const bool thick = size >= 64;
  SetLineStyle(SolidLn, 0, thick ? ThickWidth : NormWidth);
  const int margin = size / 32 + (thick ? 1 : 0);
  const int radius = (size - 2 * margin - 1) / 3;
  const int offset = (size - (3 * radius + 1)) / 2;
  DrawParticle(BoxAt(offset + radius, offset + radius, radius), kOutline, kNeutronFill);
  DrawParticle(BoxAt(offset, offset, radius), kOutline, kProtonFill);
}

void OnPngError(png_structp png, png_const_charp message) {
  std::fprintf(stderr, "velmora-make-icons: %s\n", message);
  png_longjmp(png, 1);
}

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool EncodeIcon(std::string& bytes, int size) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendPng, NoFlush);
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  png_byte alpha[16];
  for (int i = 0; i < 16; ++i) {
    platform::Rgb rgb = platform::EgaToRgb(platform::Screen().ega[i]);
    palette[i] = png_color{rgb.r, rgb.g, rgb.b};
    alpha[i] = i == kTransparent ? 0 : 255;
  }
  png_set_PLTE(png, info, palette, 16);
  png_set_tRNS(png, info, alpha, 16, nullptr);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y)
    png_write_row(
        png, platform::Screen().pixels.data() + static_cast<size_t>(y) * platform::kScreenWidth);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Written whole or not at all, never through a link (platform/safe_file.h).
bool Save(const std::string& path, const std::string& bytes) {
  std::string error;
  if (platform::WriteFileSafely(path, bytes, error)) return true;
  std::fprintf(stderr, "velmora-make-icons: cannot write %s: %s\n",
               platform::ShownName(path).c_str(), error.c_str());
  return false;
}

bool WriteIcon(const std::string& path, int size) {
  std::string png;
  return EncodeIcon(png, size) && Save(path, png);
}

// The icon drawn last as ARGB words, for the window to set without reading a file.
bool WriteWindowIconSource(const std::string& path, int size) {
  char line[512];
  std::snprintf(line, sizeof line,
                "// SPDX-License-Identifier: GPL-2.0-or-later\n"
                "// The window's icon, %d x %d ARGB, drawn by tools/make_icons.cpp; do not edit.\n"
                "#include \"platform/sdl/window_icon.h\"\n\n"
                "namespace platform::sdl {\n\n"
                "const uint32_t kWindowIcon[kWindowIconSize * kWindowIconSize] = {\n",
                size, size);
  std::string source = line;
  for (int y = 0; y < size; ++y) {
    source += "   ";
    for (int x = 0; x < size; ++x) {
      int index = platform::Screen().pixels[static_cast<size_t>(y) * platform::kScreenWidth + x];
      platform::Rgb rgb = platform::EgaToRgb(platform::Screen().ega[index]);
      unsigned alpha = index == kTransparent ? 0u : 255u;
      std::snprintf(line, sizeof line, " 0x%08xu,",
                    (alpha << 24) | (rgb.r << 16) | (rgb.g << 8) | rgb.b);
      source += line;
    }
    source += "\n";
  }
  source += "};\n\n}  // namespace platform::sdl\n";
  return Save(path, source);
}

}  // namespace

int main(int argc, char** argv) {
  platform::StartProgram(platform::Signals::RemoveTemporaries);
  if (argc != 2 && argc != 3) {
    std::fputs("usage: velmora-make-icons DIR [CPP]\n", stderr);
    return 2;
  }
  headless::QuietBackend backend;  // drawing only: no window, no input
  platform::SetBackend(&backend);
  int driver = 0, mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) {
    std::fputs("velmora-make-icons: the screen could not be opened\n", stderr);
    return 1;
  }
  bool ok = true;
  for (int size : kSizes) {
    DrawPair(size);
    ok = WriteIcon(std::string(argv[1]) + "/velmora-" + std::to_string(size) + ".png", size) && ok;
  }
  if (argc == 3) {
    DrawPair(kWindowIconSize);
    ok = WriteWindowIconSource(argv[2], kWindowIconSize) && ok;
  }
  CloseGraph();
  platform::SetBackend(nullptr);
  return ok ? 0 : 1;
}
