// SPDX-License-Identifier: GPL-2.0-or-later
// The scripted backend driven directly, as the program's polls drive it: idle
// points, polls N, mouse states with a key in the same poll, key-after, memory,
// the hang guard, the end of the script, the virtual clock, and the outputs.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/framebuffer.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/input_player.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "platform/speaker.h"
#include "platform/trace.h"
#include "toolkit/start_values.h"

namespace fs = std::filesystem;
using headless::HeadlessBackend;
using headless::HeadlessOptions;

namespace {

// The exit code ExitProgram was called with, or -1 when body returned.
int ExitCodeOf(const std::function<void()>& body) {
  // ExitProgram reaches the test as a thrown platform::ProgramExit, so the call that ended the
  // program never returns to body. Statements in body after that call do not run.
  try {
    body();
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
  return -1;
}

class ScriptDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new folder of its own under the system's temporary folder.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && out_dir.empty(); ++attempt) {
      const fs::path dir =
          fs::temp_directory_path() / ("velmora-driver-" + std::to_string(random()));
      if (fs::create_directory(dir)) out_dir = dir.string();
    }
    ASSERT_FALSE(out_dir.empty());
    platform::ResetMachine();
    ResetCourseware();
  }
  void TearDown() override {
    platform::ResetMachine();
    fs::remove_all(out_dir);
  }

  // May be called more than once in a test: emplace destroys the earlier backend and the new one
  // starts at the first command with its counts at zero. The options come by value, and whatever
  // out_dir they carry is replaced.
  HeadlessBackend& Start(const std::string& script, HeadlessOptions options = {}) {
    std::istringstream in(script);
    options.out_dir = out_dir;
    backend.emplace(options, headless::ParseScript(in, "t.txt"));
    // The machine gets a plain pointer; the optional keeps ownership, so the backend must stay in
    // place while the program's calls run.
    platform::SetBackend(&*backend);
    return *backend;
  }

  // Calls the hook itself without drawing, so a test controls the operation count exactly and the
  // screen is left alone.
  void GraphicsOps(int n) {
    for (int i = 0; i < n; ++i) backend->AfterGraphicsOp();
  }

  std::string out_dir;
  std::optional<HeadlessBackend> backend;
};

TEST_F(ScriptDriverTest, KeyIsSeenByTheAnsweringTestAndPollsDelayTheNextCommands) {
  Start("key a\npolls 3\nkey Up\n");
  EXPECT_TRUE(KeyPressed());  // the first idle point puts 'a' in and answers with it
  EXPECT_EQ(ReadKey(), 'a');
  EXPECT_FALSE(KeyPressed());  // runs "polls 3"
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(KeyPressed());
  EXPECT_TRUE(KeyPressed());  // the third idle point after "polls 3"
  // An extended key is read in two parts, a 0 and then its code, 72 for Up. Both are already
  // waiting, so neither read costs an idle point.
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  // Idle point 1 gave 'a', 2 ran "polls 3", and the key came at 2 + 3 = 5. The next test is the
  // sixth and finds no command left.
  EXPECT_EQ(backend->IdlePointsSeen(), 5);
  EXPECT_EQ(ExitCodeOf([] { KeyPressed(); }), headless::kExitScriptUsedUp);
}

TEST_F(ScriptDriverTest, ReadKeyWaitsThroughIdlePointsAndStopsWhenTheScriptIsUsedUp) {
  Start("polls 2\nkey Esc\n");
  EXPECT_EQ(ReadKey(), 27);
  // "polls 2" runs at idle point 1, so Esc arrives at 1 + 2 = 3, all inside the single ReadKey
  // call.
  EXPECT_EQ(backend->IdlePointsSeen(), 3);
  EXPECT_EQ(ExitCodeOf([] { ReadKey(); }), headless::kExitScriptUsedUp);

  Start("");
  EXPECT_EQ(ExitCodeOf([] { KeyPressed(); }), headless::kExitScriptUsedUp);
}

TEST_F(ScriptDriverTest, SnapDumpAndMemoryRunAtOnceInTheSameTurn) {
  HeadlessOptions options;
  int dumps = 0;
  // The counter goes into the text, so the file shows both that the callback's output is written
  // unchanged and that this was its first call.
  options.state_dump = [&dumps] { return "{\"dump\": " + std::to_string(++dumps) + "}\n"; };
  Start("memory 100\nsnap s\ndump d\nkey x\nmemory none\nkey y\n", options);
  // One keyboard test runs four commands: memory, snap and dump do not end the turn, "key x" does.
  // "memory none" therefore waits for the next idle point, and the limit of 100 holds until then.
  EXPECT_TRUE(KeyPressed());
  EXPECT_TRUE(fs::exists(out_dir + "/s.png"));
  std::ifstream dump(out_dir + "/d.json", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dump), {}), "{\"dump\": 1}\n");
  // The limit is inclusive: 101 bytes are refused with a null pointer while exactly 100 are
  // granted.
  EXPECT_EQ(GetImageMemory(101), nullptr);
  void* fits = GetImageMemory(100);
  EXPECT_NE(fits, nullptr);
  FreeImageMemory(fits, 100);
  EXPECT_EQ(ReadKey(), 'x');
  EXPECT_TRUE(KeyPressed());  // "memory none" then "key y"
  void* big = GetImageMemory(1 << 20);
  EXPECT_NE(big, nullptr);
  FreeImageMemory(big, 1 << 20);
}

TEST_F(ScriptDriverTest, MouseKeyArrivesInThePollThatReadsTheState) {
  Start("mouse 10 20 1 CtrlS\nmouse 10 20 0\n");
  int buttons = 0, x = 0, y = 0;
  ASSERT_TRUE(MouseDriverReset(buttons));
  EXPECT_FALSE(KeyPressed());        // P1 sets the state and answers no key
  MouseDriverStatus(x, y, buttons);  // P2 reads the button down...
  EXPECT_EQ(std::tie(x, y, buttons), std::make_tuple(10, 20, 1));
  EXPECT_TRUE(KeyPressed());  // ...and finds Ctrl+S waiting: no idle point
  EXPECT_EQ(ReadKey(), 19);
  EXPECT_EQ(backend->IdlePointsSeen(), 1);
  MouseDriverStatus(x, y, buttons);  // P3: the state stays
  EXPECT_EQ(buttons, 1);
  EXPECT_FALSE(KeyPressed());  // P3's keyboard test runs "mouse 10 20 0"
  MouseDriverStatus(x, y, buttons);
  EXPECT_EQ(buttons, 0);
  // KeyWaiting only looks at what has arrived. KeyPressed would run another idle point here, and
  // with the script used up that would end the program.
  EXPECT_FALSE(platform::KeyWaiting());
}

TEST_F(ScriptDriverTest, MouseKeyWithoutAStatusCallArrivesAtTheNextIdlePoint) {
  Start("mouse 5 6 2 F1\nkey z\n");
  EXPECT_FALSE(KeyPressed());
  // No status call took the F1, so the second idle point delivers it, ahead of "key z", which has
  // to wait for the third.
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 59);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(ReadKey(), 'z');
}

TEST_F(ScriptDriverTest, MousePositionIsClampedToTheDriverRanges) {
  Start("mouse 1000 -5 3\nmouse 300 150 0\nmouse 300 150 1\nmouse 300 10 0\n");
  int buttons = 0, x = 0, y = 0;
  ASSERT_TRUE(MouseDriverReset(buttons));
  MouseDriverSetVerticalRange(100, 200);
  KeyPressed();
  MouseDriverStatus(x, y, buttons);
  // Pressed where the pointer's range does not reach: the press acts nowhere,
  // and the arrow stays where the pointer really is.
  EXPECT_EQ(std::tie(x, y, buttons), std::make_tuple(639, 100, 0));
  EXPECT_EQ(std::make_pair(platform::Mouse().arrow_x, platform::Mouse().arrow_y),
            std::make_pair(639, 0));
  KeyPressed();
  MouseDriverStatus(x, y, buttons);
  EXPECT_EQ(std::tie(x, y, buttons), std::make_tuple(300, 150, 0));
  KeyPressed();
  MouseDriverStatus(x, y, buttons);
  EXPECT_EQ(std::tie(x, y, buttons), std::make_tuple(300, 150, 1)) << "a press within them counts";
  MouseDriverSetVerticalRange(500, 600);  // past the bottom edge: the pointer stays on screen
  KeyPressed();
  MouseDriverStatus(x, y, buttons);
  EXPECT_EQ(y, 479);
}

TEST_F(ScriptDriverTest, MouseResetAnswersAsTheOptionsSay) {
  struct Case {
    bool no_mouse, mouse_late;
    bool first, second;
  };
  // With mouse_late the first reset fails and the second succeeds. Each case needs a new backend,
  // as the answer depends on how many resets came before.
  for (Case c : {Case{false, false, true, true}, Case{true, false, false, false},
                 Case{false, true, false, true}}) {
    HeadlessOptions options;
    options.no_mouse = c.no_mouse;
    options.mouse_late = c.mouse_late;
    HeadlessBackend& b = Start("", options);
    EXPECT_EQ(b.MouseResetAnswers(), c.first) << c.no_mouse << c.mouse_late;
    EXPECT_EQ(b.MouseResetAnswers(), c.second) << c.no_mouse << c.mouse_late;
  }
}

TEST_F(ScriptDriverTest, KeyAfterArrivesOnceTheGraphicsOperationsHaveRun) {
  Start("key-after 3 q\nkey-after 0 w\n");
  EXPECT_FALSE(KeyPressed());  // key-after ends the turn without a key
  GraphicsOps(2);
  EXPECT_FALSE(platform::KeyWaiting());
  GraphicsOps(1);
  EXPECT_TRUE(platform::KeyWaiting());  // wherever the program is: no idle point
  EXPECT_EQ(backend->IdlePointsSeen(), 1);
  EXPECT_EQ(ReadKey(), 'q');
  EXPECT_TRUE(KeyPressed());  // key-after 0: at once, seen by this test
  EXPECT_EQ(ReadKey(), 'w');
}

// Keys pending together arrive at the graphics operation each is due, and keys
// due at the same one in the order they were played, however they were queued.
TEST_F(ScriptDriverTest, PendingKeysArriveWhenDueAndTiesInTheOrderPlayed) {
  Start("");
  headless::InputPlayer player(1LL << 40);
  auto key = [](char c) { return headless::Keystroke{false, static_cast<unsigned char>(c)}; };
  player.Play(headless::KeyAfterCommand(5, key('a')));           // due at operation 5
  player.Play(headless::KeyAfterCommand(2, key('b')));           // 2
  EXPECT_FALSE(player.AfterGraphicsOp());                        // operation 1
  player.Play(headless::KeyAfterCommand(1, key('c')));           // 2, played after b
  player.Play(headless::KeyAfterCommand(4, key('d')));           // 5, played after a
  player.Play(headless::KeyAfterCommand(3, key('e')));           // 4
  const std::string expected[] = {"bc", "", "e", "ad", "", ""};  // operations 2..7
  for (const std::string& keys : expected) {
    EXPECT_EQ(player.AfterGraphicsOp(), !keys.empty());
    std::string arrived;
    while (platform::KeyWaiting()) arrived += ReadKey();
    EXPECT_EQ(arrived, keys);
  }
}

TEST_F(ScriptDriverTest, HangGuardCountsOperationsSinceTheLastIdlePoint) {
  HeadlessOptions options;
  options.max_steps = 5;
  // The polls keep the script alive, so that the two keyboard tests below count as idle points and
  // do not end the program.
  Start("polls 10\n", options);
  GraphicsOps(4);
  KeyPressed();
  GraphicsOps(4);
  KeyPressed();
  // Eight operations have run by now without tripping the guard, because an idle point came
  // between the two fours. Five in a row reach max_steps.
  EXPECT_EQ(ExitCodeOf([&] { GraphicsOps(5); }), headless::kExitHangGuard);
}

TEST_F(ScriptDriverTest, VirtualClockAdvancesOnlyInDelayAndStampsTheLogs) {
  HeadlessBackend& b = Start("");
  std::FILE* log = std::tmpfile();
  ASSERT_NE(log, nullptr);
  platform::Traces().sound = log;
  Sound(1000);
  // Pacing leaves the virtual clock alone: the "off" line below is stamped 15, which is the Delay
  // alone. The negative Delay adds nothing either.
  b.Pace(60.0);
  Delay(15);
  NoSound();
  Delay(-5);
  // Detached before the file is closed, so that no later sound is logged to a closed stream.
  platform::Traces().sound = nullptr;
  EXPECT_EQ(b.NowMs(), 15u);
  // C requires a repositioning call between writing to a stream and reading from it.
  std::rewind(log);
  char text[64] = {};
  size_t n = std::fread(text, 1, sizeof text - 1, log);
  std::fclose(log);
  EXPECT_EQ(std::string(text, n), "0 tone 1000\n15 off\n");
}

TEST_F(ScriptDriverTest, SnapshotIsAPalettedPngOfIndicesAndThePaletteInForce) {
  platform::Framebuffer& screen = platform::Screen();
  for (int y = 0; y < platform::kScreenHeight; ++y) {
    for (int x = 0; x < platform::kScreenWidth; ++x) {
      // Runs of 7 pixels that shift by 3 from row to row: row 0 starts with index 0, row 1 with 3.
      // All 16 indices occur and neighbouring rows differ, so a swapped or shifted row shows.
      screen.pixels[static_cast<size_t>(y) * platform::kScreenWidth + x] =
          static_cast<uint8_t>((x / 7 + y * 3) % 16);
    }
  }
  screen.ega = platform::kDefaultEgaPalette;
  // These are six-bit EGA colour values, not indices. 15 is binary 001111: 170 each of red, green
  // and blue from the low three bits and 85 more blue from the fourth, hence the (170, 170, 255)
  // expected for entry 0.
  screen.ega[0] = 15;
  screen.ega[15] = 0;
  Start("snap picture\nkey a\n");
  KeyPressed();

  std::FILE* file = std::fopen((out_dir + "/picture.png").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  // The identity transform leaves the pixels as palette indices, which can be compared directly
  // with the framebuffer; expanding them to RGB would hide which index was stored.
  png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  EXPECT_EQ(png_get_image_width(png, info), 640u);
  EXPECT_EQ(png_get_image_height(png, info), 480u);
  EXPECT_EQ(png_get_color_type(png, info), PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(png_get_bit_depth(png, info), 8);
  png_colorp palette = nullptr;
  int colours = 0;
  png_get_PLTE(png, info, &palette, &colours);
  ASSERT_EQ(colours, 16);
  EXPECT_EQ(std::make_tuple(palette[0].red, palette[0].green, palette[0].blue),
            std::make_tuple(170, 170, 255));
  EXPECT_EQ(std::make_tuple(palette[15].red, palette[15].green, palette[15].blue),
            std::make_tuple(0, 0, 0));
  // Entry 6 was not touched, so it still has the default palette's brown.
  EXPECT_EQ(std::make_tuple(palette[6].red, palette[6].green, palette[6].blue),
            std::make_tuple(170, 85, 0));
  png_bytepp rows = png_get_rows(png, info);
  // Counted and checked once, since a check per pixel could report up to 307200 failures. The rows
  // belong to the PNG structures, so this has to come before they are destroyed.
  int mismatches = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      mismatches += rows[y][x] != screen.pixels[static_cast<size_t>(y) * 640 + x];
    }
  }
  EXPECT_EQ(mismatches, 0);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
}

}  // namespace
