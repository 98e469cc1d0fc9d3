// SPDX-License-Identifier: GPL-2.0-or-later
// The pictures folder as the XDG user directories name it, the file name from
// the clock, the file written safely (whole or not at all, never through a
// link or over another file), and the note drawn in the
// 8 x 8 font, the palette's brightest colour on its darkest.
#include "platform/sdl/screenshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include "platform/fonts/font_tables.h"
#include "platform/safe_file.h"

namespace platform::sdl {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// mkdir -p; true when the folder is there afterwards.
bool MakeFolder(const std::string& path) {
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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

std::string PicturesFolder(const std::string& home, const std::string& config_home) {
  // Read only as a regular file, never through a link or from a FIFO (which
  // would hold the window still); anything else leaves the default.
  std::string text, error;
  if (!ReadRegularFile(config_home + "/user-dirs.dirs", text, error, 1u << 20)) text.clear();
  std::istringstream dirs(text);
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(dirs, line);) {
    if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value.replace(0, 5, home);
    if (!value.empty() && value[0] == '/') return value;
  }
  return home + "/Pictures";
}

std::string ScreenshotName(long long unix_ms, int number) {
  const std::time_t seconds = static_cast<std::time_t>(unix_ms / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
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
  const std::string home = Env("HOME");
  const std::string config =
      Env("XDG_CONFIG_HOME").empty() ? home + "/.config" : Env("XDG_CONFIG_HOME");
  if (home.empty() || encode == nullptr) return "Screen not saved: no home folder";
  const std::string folder = PicturesFolder(home, config);
  if (!MakeFolder(folder)) return Note("Screen not saved: no folder ", Short(folder, home));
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
