// SPDX-License-Identifier: GPL-2.0-or-later
// The user's pictures folder (platform/user_folders.h), the file name from
// the clock, the file written safely (whole or not at all, never through a
// link or over another file), and the note drawn in the
// 8 x 8 font, the palette's brightest colour on its darkest.
#include "platform/sdl/screenshot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/fonts/font_tables.h"
#include "platform/safe_file.h"
#include "platform/user_folders.h"

namespace platform::sdl {
namespace {

// "~/..." for a path in the home folder, to keep the note short.
std::string Short(const std::string& path, const std::string& home) {
  if (home.empty() || path.rfind(home + "/", 0) != 0) return path;
  return std::string("~").append(path, home.size(), std::string::npos);
}

// The note: what happened, then the path, whose start gives way to "..." when
// the whole is longer than the band holds, so that the file name stays seen.
std::string Note(const std::string& what, const std::string& path) {
  constexpr size_t kRoom = kScreenWidth / 8;
  if (what.size() + path.size() <= kRoom) return what + path;
  const size_t tail = kRoom > what.size() + 3 ? kRoom - what.size() - 3 : 0;
  return std::string(what).append("...").append(path, path.size() - std::min(tail, path.size()),
                                                std::string::npos);
}

// The darkest and the brightest colour of the palette in force: the note reads
// whatever the screen has done to the palette.
std::pair<uint8_t, uint8_t> FaceAndInk(const Framebuffer& fb) {
  uint8_t dark = 0, bright = 0;
  int dark_sum = 1 << 30, bright_sum = -1;
  for (size_t i = 0; i < fb.ega.size(); ++i) {
    const Rgb c = EgaToRgb(fb.ega[i]);
    const int sum = c.r + c.g + c.b;
    if (sum < dark_sum) {
      dark_sum = sum;
      dark = static_cast<uint8_t>(i);
    }
    if (sum > bright_sum) {
      bright_sum = sum;
      bright = static_cast<uint8_t>(i);
    }
  }
  return {dark, bright};
}

}  // namespace

std::string ScreenshotName(long long unix_ms, int number) {
  const std::time_t seconds = static_cast<std::time_t>(unix_ms / 1000);
  const std::tm local = LocalTime(seconds);
  char stamp[40];
  std::strftime(stamp, sizeof stamp, "velmora-%Y-%m-%d-%H%M%S", &local);
  char name[64];
  if (number > 1) {
    std::snprintf(name, sizeof name, "%s-%03lld-%d.png", stamp, unix_ms % 1000, number);
  } else {
    std::snprintf(name, sizeof name, "%s-%03lld.png", stamp, unix_ms % 1000);
  }
  return name;
}

std::string SaveScreenshot(const Framebuffer& screen, EncodePng encode, long long unix_ms) {
  const UserFolders user = FoldersOfUser();
  const std::string& home = user.home;
  const std::string& folder = user.pictures;
  if (folder.empty() || encode == nullptr) return "Screen not saved: no home folder";
  if (!MakeFolders(folder)) return Note("Screen not saved: no folder ", Short(folder, home));
  std::string png, error;
  if (!encode(screen, png, error)) return "Screen not saved: " + error;
  // Never over another file: a name taken (two presses in one millisecond, a
  // link planted there) gives the next number.
  std::string path = folder + "/" + ScreenshotName(unix_ms, 1);
  NewFile file;
  bool saved = file.Open(path, Existing::Keep, Sync::Yes, error) && file.Write(png, error);
  for (int number = 2; saved && !file.PublishAs(path, error); ++number) {
    saved = file.NameTaken() && number <= 100;
    path = folder + "/" + ScreenshotName(unix_ms, number);
  }
  if (!saved || !file.Commit(error)) {
    return Note("Screen not saved: " + error + ": ", Short(path, home));
  }
  return Note("Screen saved as ", Short(path, home));
}

void ScreenNote::Show(std::string text, double until_ms, Framebuffer& fb) {
  text_ = std::move(text);
  until_ms_ = until_ms;
  shown_ = true;
  fb.changed.Add(kBand.x, kBand.y, kBand.Right() - 1, kBand.Bottom() - 1);
}

void ScreenNote::Tick(double now_ms, Framebuffer& fb) {
  if (!shown_ || now_ms < until_ms_) return;
  shown_ = false;
  fb.changed.Add(kBand.x, kBand.y, kBand.Right() - 1, kBand.Bottom() - 1);
}

const Framebuffer& ScreenNote::Over(const Framebuffer& fb) {
  if (!shown_) return fb;
  const auto [face, ink] = FaceAndInk(fb);
  if (!frame_) frame_ = std::make_unique<Framebuffer>();
  frame_->pixels = fb.pixels;
  frame_->ega = fb.ega;
  uint8_t* band = frame_->pixels.data() + static_cast<size_t>(kBand.y) * kScreenWidth;
  std::memset(band, face, static_cast<size_t>(kBand.h) * kScreenWidth);
  const int chars = std::min(static_cast<int>(text_.size()), kScreenWidth / 8);
  const int left = (kScreenWidth - 8 * chars) / 2, top = kBand.y + (kBand.h - 8) / 2;
  for (int i = 0; i < chars; ++i) {
    const uint8_t* glyph =
        fonts::kBitmapFont8x8[static_cast<unsigned char>(text_[static_cast<size_t>(i)])];
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (glyph[row] & (0x80 >> col)) {
          frame_->pixels[static_cast<size_t>(top + row) * kScreenWidth + left + 8 * i + col] = ink;
        }
      }
    }
  }
  return *frame_;
}

}  // namespace platform::sdl
