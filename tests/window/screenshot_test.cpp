// SPDX-License-Identifier: GPL-2.0-or-later
// F12's pure parts: the XDG pictures folder, the file name from the clock, the
// file written (and the reason when it is not), and the note over the status
// line that never enters the framebuffer.
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::Framebuffer;
using platform::sdl::PicturesFolder;
using platform::sdl::SaveScreenshot;
using platform::sdl::ScreenNote;
using platform::sdl::ScreenshotName;

namespace {

// The process id in the name keeps test runs going on side by side apart, and the wipe clears what
// a broken-off run with the same id left. Only .config is made, so a Pictures folder found later
// was made by the code under test.
fs::path TempHome() {
  fs::path home = fs::temp_directory_path() / ("velmora-shot-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  return home;
}

// Stands in for the encoder: the byte 0x89 and three letters, which the saved file's size of 4 is
// checked against.
bool WriteFour(const Framebuffer&, std::string& png, std::string&) {
  png = "\x89PNG";
  return true;
}

bool Refuse(const Framebuffer&, std::string&, std::string& error) {
  error = "no memory";
  return false;
}

}  // namespace

TEST(Screenshot, PicturesFolderFromUserDirsOrTheDefault) {
  const fs::path home = TempHome();
  const std::string config = (home / ".config").string();
  EXPECT_EQ(PicturesFolder(home.string(), config), home.string() + "/Pictures");  // no file
  // The temporary stream closes at the end of its statement, so the text is on disk before
  // PicturesFolder reads it. Opening it again below empties the file first.
  std::ofstream(home / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(PicturesFolder(home.string(), config), home.string() + "/Bilder");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/shots\"\n";
  EXPECT_EQ(PicturesFolder(home.string(), config), "/srv/shots");
  // Neither under $HOME nor absolute, so the entry counts for nothing and the default returns.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative\"\n";
  EXPECT_EQ(PicturesFolder(home.string(), config), home.string() + "/Pictures");
  fs::remove_all(home);
}

TEST(Screenshot, NameCarriesTheLocalDateAndTime) {
  // The name is in local time, so the zone is pinned; 1797930900 is then 09:15:00 on 22 December
  // 2026.
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(ScreenshotName(1797930900), "velmora-2026-12-22-091500.png");
}

TEST(Screenshot, SavedInTheFolderItMakesOrSaysWhyNot) {
  const fs::path home = TempHome();
  // Copied into a string because the setenv below may invalidate the pointer getenv returned.
  const std::string real_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  setenv("TZ", "UTC", 1);
  tzset();
  Framebuffer screen;
  EXPECT_EQ(SaveScreenshot(screen, WriteFour, 1797930900),
            "Screen saved as ~/Pictures/velmora-2026-12-22-091500.png");
  EXPECT_EQ(fs::file_size(home / "Pictures" / "velmora-2026-12-22-091500.png"), 4u);
  // A second later the name ends in 091501, so the first picture cannot be mistaken for one left
  // by the refused save.
  EXPECT_EQ(SaveScreenshot(screen, Refuse, 1797930901), "Screen not saved: no memory");
  EXPECT_FALSE(fs::exists(home / "Pictures" / "velmora-2026-12-22-091501.png"));
  fs::remove_all(home);
  setenv("HOME", real_home.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
}

TEST(Screenshot, NoteLiesOverTheBandOfACopyForItsTime) {
  Framebuffer fb;
  // 7 is neither the band's 0 nor the text's 15, so each pixel read below tells which of the three
  // it is.
  fb.pixels.fill(7);
  fb.ega = platform::kDefaultEgaPalette;
  ScreenNote note;
  // With no note up, Over hands back the framebuffer itself, hence the comparison of addresses.
  EXPECT_EQ(&note.Over(fb), &fb);
  note.Show("Screen saved", 4000, fb);
  EXPECT_FALSE(fb.changed.Empty());
  // Emptied so that the checks after Tick see only what Tick marks.
  fb.changed.Clear();
  const Framebuffer& shown = note.Over(fb);
  ASSERT_NE(&shown, &fb);
  const auto at = [](const Framebuffer& f, int x, int y) { return f.pixels[y * 640 + x]; };
  EXPECT_EQ(at(shown, 2, ScreenNote::kBand.y), 0) << "the band's face: the darkest colour";
  EXPECT_EQ(at(shown, 2, ScreenNote::kBand.y - 1), 7) << "above the band";
  int ink = 0;
  for (int x = 0; x < 640; ++x)
    ink += at(shown, x, ScreenNote::kBand.y + 5) == 15;  // the brightest
  EXPECT_GT(ink, 10) << "the text";
  EXPECT_EQ(at(fb, 2, ScreenNote::kBand.y), 7) << "the framebuffer keeps its pixels";
  // The note lasts up to, but not including, its end time: 3999 changes nothing, 4000 takes it
  // down.
  note.Tick(3999, fb);
  EXPECT_TRUE(fb.changed.Empty());
  note.Tick(4000, fb);
  EXPECT_FALSE(fb.changed.Empty()) << "the band is shown again without the note";
  EXPECT_EQ(&note.Over(fb), &fb);
}
