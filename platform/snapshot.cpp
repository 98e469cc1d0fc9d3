// SPDX-License-Identifier: GPL-2.0-or-later
// The PNG snapshot encoder, on libpng: colour type 3 (palette), bit depth 8,
// PLTE holding the sixteen EGA colours in force as RGB, written to memory.
#include "platform/snapshot.h"

#include <png.h>

#include <csetjmp>
#include <new>

namespace platform {
namespace {

struct PngSink {
  std::string* png;
  std::string* error;
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  *sink->error = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// No exception may cross libpng's C frames: a failed allocation becomes its error.
void OnPngWrite(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    sink->png->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void OnPngFlush(png_structp) {}

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool EncodePng(PngSink& sink, const platform::Framebuffer& screen) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
  if (png == nullptr) {
    *sink.error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    *sink.error = "out of memory";
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, OnPngWrite, OnPngFlush);
  png_set_IHDR(png, info, platform::kScreenWidth, platform::kScreenHeight, 8,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    platform::Rgb rgb = platform::EgaToRgb(screen.ega[i]);
    palette[i] = png_color{rgb.r, rgb.g, rgb.b};
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    png_write_row(png, screen.pixels.data() + static_cast<size_t>(y) * platform::kScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool EncodeSnapshot(const platform::Framebuffer& screen, std::string& png, std::string& error) {
  png.clear();
  error.clear();
  PngSink sink{&png, &error};
  return EncodePng(sink, screen);
}

}  // namespace platform
