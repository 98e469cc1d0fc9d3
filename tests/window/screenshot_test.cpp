// SPDX-License-Identifier: GPL-2.0-or-later
// F12's pure parts: the XDG pictures folder, the file name from the clock, the
// file written (and the reason when it is not), and the note over the status
// line that never enters the framebuffer.
#include "platform/sdl/screenshot.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/user_folders.h"

namespace fs = std::filesystem;
using platform::Framebuffer;
using platform::sdl::SaveScreenshot;
using platform::sdl::ScreenNote;
using platform::sdl::ScreenshotName;

namespace {

// The process id keeps test programs running side by side apart. Within one process every call
// gives the same path, so what an earlier test left there is cleared first and two of these homes
// cannot be in use at once. Only .config is made; a pictures folder is left to the test or to the
// code it calls.
fs::path TempHome() {
  fs::path home = fs::temp_directory_path() / ("velmora-shot-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home / ".config");
  return home;
}

// Stands in for the PNG encoder: the escape ends at the P, so the string is four bytes, the file
// size the save test expects.
bool WriteFour(const Framebuffer&, std::string& png, std::string&) {
  png = "\x89PNG";
  return true;
}

// Leaves png alone and gives the reason that must appear in the note after "Screen not saved: ".
bool Refuse(const Framebuffer&, std::string&, std::string& error) {
  error = "no memory";
  return false;
}

}  // namespace

TEST(Screenshot, PicturesFolderFromUserDirsOrTheDefault) {
  const fs::path home = TempHome();
  const std::string config = (home / ".config").string();
  EXPECT_EQ(platform::XdgPicturesFolder(home.string(), config),
            home.string() + "/Pictures");  // no file
  // The unnamed stream is destroyed at the end of the statement, so the file is flushed and closed
  // before the next line reads it. Each later one truncates the file, leaving a single setting.
  std::ofstream(home / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
      << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(platform::XdgPicturesFolder(home.string(), config), home.string() + "/Bilder");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/shots\"\n";
  EXPECT_EQ(platform::XdgPicturesFolder(home.string(), config), "/srv/shots");
  // A value that is neither absolute nor under $HOME is ignored, and the default folder is
  // returned as if there were no file.
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"relative\"\n";
  EXPECT_EQ(platform::XdgPicturesFolder(home.string(), config), home.string() + "/Pictures");
  fs::remove_all(home);
}

TEST(Screenshot, NameCarriesTheLocalDateAndTimeToTheMillisecond) {
  // The expected names are in UTC; tzset makes the C library take up the changed TZ.
  setenv("TZ", "UTC", 1);
  tzset();
  // The digit separator splits seconds from milliseconds: 1797930900 s is 09:15:00 on 22 December
  // 2026, and 042 goes in with its leading zero. Attempt 1 adds no suffix, attempt 3 adds "-3".
  EXPECT_EQ(ScreenshotName(1797930900'042LL, 1), "velmora-2026-12-22-091500-042.png");
  EXPECT_EQ(ScreenshotName(1797930900'999LL, 3), "velmora-2026-12-22-091500-999-3.png");
}

// A home of its own for F12, with HOME and XDG_CONFIG_HOME pointing into it.
class ShotHome {
 public:
  // HOME is copied here, before the body overwrites it; the check is needed because a std::string
  // cannot be built from a null pointer.
  ShotHome() : home_(TempHome()), real_home_(std::getenv("HOME") ? std::getenv("HOME") : "") {
    setenv("HOME", home_.c_str(), 1);
    // Set as well as HOME, so that a value from the tester's own environment cannot lead the
    // lookup to another configuration.
    setenv("XDG_CONFIG_HOME", (home_ / ".config").c_str(), 1);
    setenv("TZ", "UTC", 1);
    tzset();
  }
  // Runs also when a failed ASSERT returns early from the test.
  ~ShotHome() {
    fs::remove_all(home_);
    setenv("HOME", real_home_.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  const fs::path& path() const { return home_; }
  // The files in the pictures folder, hidden ones too.
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    // Entries are taken by name without being opened, so links and FIFOs count too. The iterator's
    // order is unspecified, hence the sort before names are compared.
    for (const auto& entry : fs::directory_iterator(home_ / "Pictures")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path home_;
  std::string real_home_;
};

TEST(Screenshot, SavedInTheFolderItMakesOrSaysWhyNot) {
  ShotHome home;
  Framebuffer screen;
  // The pictures folder does not exist yet, so this save has to create it.
  EXPECT_EQ(SaveScreenshot(screen, WriteFour, 1797930900'000LL),
            "Screen saved as ~/Pictures/velmora-2026-12-22-091500-000.png");
  EXPECT_EQ(fs::file_size(home.path() / "Pictures" / "velmora-2026-12-22-091500-000.png"), 4u);
  // One second later, so a file left by the refused save would have a name of its own and show up
  // in the list below.
  EXPECT_EQ(SaveScreenshot(screen, Refuse, 1797930901'000LL), "Screen not saved: no memory");
  EXPECT_EQ(home.Pictures(), std::vector<std::string>{"velmora-2026-12-22-091500-000.png"});
}

// Every press keeps a file of its own, nothing planted at a name is written
// through or replaced, a FIFO for the configuration does not hold the window,
// and no temporary file stays.
TEST(Screenshot, EveryPressKeepsItsOwnFileAndNothingIsWrittenThroughALink) {
  ShotHome home;
  Framebuffer screen;
  const fs::path pictures = home.path() / "Pictures";
  fs::create_directories(pictures);
  const fs::path outside = home.path() / "outside.txt";
  std::ofstream(outside) << "keep me";
  fs::create_symlink(outside, pictures / "velmora-2026-12-22-091500-000.png");
  // This link dangles: a check that follows links would take the name as free, and writing through
  // it would create made-by-link.
  fs::create_symlink(home.path() / "made-by-link", pictures / "velmora-2026-12-22-091500-001.png");
  // Opening a FIFO normally blocks until the other end is opened, so a plain open here or on the
  // configuration below would hang the test.
  ASSERT_EQ(mkfifo((pictures / "velmora-2026-12-22-091500-002.png").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((home.path() / ".config" / "user-dirs.dirs").c_str(), 0600), 0);

  struct Press {
    long long unix_ms;
    const char* note;
  };
  // The first three presses each meet a planted name and move on to "-2". The last three share one
  // millisecond, so they get the plain name, "-2" and "-3".
  const Press presses[] = {
      {1797930900'000LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-000-2.png"},
      {1797930900'001LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-001-2.png"},
      {1797930900'002LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-002-2.png"},
      {1797930900'003LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-003.png"},
      {1797930900'003LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-003-2.png"},
      {1797930900'003LL, "Screen saved as ~/Pictures/velmora-2026-12-22-091500-003-3.png"},
  };
  for (const Press& press : presses) {
    EXPECT_EQ(SaveScreenshot(screen, WriteFour, press.unix_ms), press.note);
  }
  std::ifstream kept(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
  // symlink_status looks at the name itself, so even a dangling link there would count as
  // existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(home.path() / "made-by-link")));
  EXPECT_TRUE(fs::is_symlink(pictures / "velmora-2026-12-22-091500-000.png"));
  EXPECT_EQ(home.Pictures().size(), 9u) << "three planted names and six pictures, nothing else";
  for (const std::string& name : home.Pictures()) EXPECT_NE(name[0], '.') << name;
}

TEST(Screenshot, TheNoteKeepsTheFileNameOfALongFolder) {
  ShotHome home;
  // The folder adds 97 characters after the home, so the note in full would be 16 + 1 + 97 + 1 +
  // 33 = 148 characters, well over the 80 allowed.
  const std::string deep = "/" + std::string(90, 'd') + "/shots";
  const fs::path config = home.path() / ".config" / "user-dirs.dirs";
  std::ofstream(config) << "XDG_PICTURES_DIR=\"$HOME" << deep << "\"\n";
  const std::string note = SaveScreenshot(Framebuffer{}, WriteFour, 1797930900'000LL);
  EXPECT_LE(note.size(), 80u);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(note.rfind("Screen saved as ...", 0), 0u) << note;
  EXPECT_TRUE(note.ends_with("/shots/velmora-2026-12-22-091500-000.png")) << note;
  EXPECT_TRUE(fs::exists(home.path().string() + deep + "/velmora-2026-12-22-091500-000.png"));
}

TEST(Screenshot, NoteLiesOverTheBandOfACopyForItsTime) {
  Framebuffer fb;
  fb.pixels.fill(7);
  fb.ega = platform::kDefaultEgaPalette;
  ScreenNote note;
  // Addresses are compared, not pixels: without a note the framebuffer itself is returned, not a
  // copy.
  EXPECT_EQ(&note.Over(fb), &fb);
  note.Show("Screen saved", 4000, fb);
  EXPECT_FALSE(fb.changed.Empty());
  // Cleared so that the checks after Tick see only what Tick marks.
  fb.changed.Clear();
  const Framebuffer& shown = note.Over(fb);
  ASSERT_NE(&shown, &fb);
  const auto at = [](const Framebuffer& f, int x, int y) { return f.pixels[y * 640 + x]; };
  EXPECT_EQ(at(shown, 2, ScreenNote::kBand.y), 0) << "the band's face: the darkest colour";
  EXPECT_EQ(at(shown, 2, ScreenNote::kBand.y - 1), 7) << "above the band";
  // The framebuffer holds only 7, so a 15 in this row of the band can come only from the text.
  int ink = 0;
  for (int x = 0; x < 640; ++x)
    ink += at(shown, x, ScreenNote::kBand.y + 5) == 15;  // the brightest
  EXPECT_GT(ink, 10) << "the text";
  EXPECT_EQ(at(fb, 2, ScreenNote::kBand.y), 7) << "the framebuffer keeps its pixels";
  // 4000 is the time the note ends, not how long it lasts: at 3999 nothing changes, at 4000 it
  // goes and the screen is marked for repainting.
  note.Tick(3999, fb);
  EXPECT_TRUE(fb.changed.Empty());
  note.Tick(4000, fb);
  EXPECT_FALSE(fb.changed.Empty()) << "the band is shown again without the note";
  EXPECT_EQ(&note.Over(fb), &fb);
}
