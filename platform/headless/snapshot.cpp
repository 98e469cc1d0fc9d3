// The PNG snapshot writer, on libpng: colour type 3 (palette), bit depth 8,
// PLTE holding the sixteen EGA colours in force as RGB.
#include "platform/headless/snapshot.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace headless {
namespace {

// Writes one framebuffer to a file as a PNG. WriteSnapshot owns the file handle and checks the
// stream, while EncodePng drives libpng in between. A libpng error goes through OnPngError, which
// fills the caller's error string and jumps back into EncodePng, so both failure paths end as
// false plus a message.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  *error = message;
  // libpng requires that an error handler not return, so this jumps to the setjmp in EncodePng.
  png_longjmp(png, 1);
}

// An empty handler keeps libpng from printing its warnings to stderr, as its default does.
void OnPngWarning(png_structp, png_const_charp) {}

// Kept free of C++ objects with destructors: libpng reports errors by longjmp.
bool EncodePng(std::FILE* file, const platform::Framebuffer& screen, std::string& error) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
  if (png == nullptr) {
    error = "out of memory";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    error = "out of memory";
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Must precede the calls below, which may jump here. png and info are not changed after this
  // point, so their values still hold after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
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
    // One byte per pixel, no padding: row 0 starts at offset 0, row 1 at kScreenWidth.
    png_write_row(png, screen.pixels.data() + static_cast<size_t>(y) * platform::kScreenWidth);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteSnapshot(const std::string& path, const platform::Framebuffer& screen,
                   std::string& error) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  error.clear();
  if (!EncodePng(file.get(), screen, error)) return false;
  // Buffered bytes may fail only when flushed, and FileCloser discards the result of fclose, so
  // this is checked first.
  if (std::fflush(file.get()) != 0 || std::ferror(file.get())) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace headless
