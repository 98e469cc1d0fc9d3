// SPDX-License-Identifier: GPL-2.0-or-later
// Every program run starts as a fresh process: ResetMachine puts the platform's
// state back, ResetCourseware the courseware's globals, and RunToExit does both
// and frees what a run left in image memory. Checked against velmora-script in
// a process of its own, for two runs in one process and for a soak's script.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "lessons/cloud_renderer.h"
#include "lessons/electron_clouds.h"
#include "lessons/wiens_law.h"
#include "null_backend.h"
#include "platform/graph.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/image_memory.h"
#include "platform/keyboard_feed.h"
#include "platform/machine.h"
#include "platform/mouse_feed.h"
#include "platform/random.h"
#include "platform/run.h"
#include "shell/choices.h"
#include "shell/state_dump.h"
#include "shell/velmora.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
#include "toolkit/session.h"
#include "tools/soak/soak_run.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class TempDir {
 public:
  TempDir() {
    char pattern[] = "/tmp/velmora-fresh-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (!path_.empty()) fs::remove_all(path_);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// velmora-script in a process of its own; its exit status.
int FreshProcess(const std::string& flags, const std::string& script_path,
                 const std::string& out_dir) {
  const std::string command = std::string(VELMORA_SCRIPT_PATH) + " " + flags + " --out " + out_dir +
                              " " + script_path + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MachineReset, EveryPieceOfThePlatformGoesBackToItsStart) {
  NullBackend backend;
  platform::ResetMachine();
  platform::SetBackend(&backend);
  InitGraph(0, 2, "");
  SetColor(3);
  SetBkColor(2);
  SetPalette(0, 20);
  SetLineStyle(SolidLn, 0, ThickWidth);
  SetFillStyle(SolidFill, 4);
  SetTextStyle(TriplexFont, HorizDir, 4);
  MoveTo(30, 40);
  PutPixel(5, 5, 9);
  platform::PushKey('a');
  platform::PushExtendedKey(72);
  (void)ReadKey();  // half of an extended key read
  int buttons = 0;
  MouseDriverReset(buttons);
  MouseDriverShow();
  MouseDriverSetVerticalRange(400, 479);
  platform::MousePointerMoved(600, 450);
  platform::MouseButtonsChanged(1);
  platform::SetFixedSeed(7);
  Randomize();
  (void)Random(100);
  platform::SetImageMemoryLimit(5000);
  ASSERT_NE(GetImageMemory(1000), nullptr);  // left held: the reset frees it
  std::FILE* log = std::tmpfile();
  platform::Traces().sound = log;
  const uint64_t version = platform::Screen().version;

  platform::ResetMachine();
  const platform::MachineState& m = platform::Machine();
  EXPECT_EQ(m.backend, nullptr);
  EXPECT_EQ(m.traces.sound, nullptr);
  EXPECT_EQ(m.run_traces, nullptr);
  EXPECT_FALSE(platform::KeyWaiting());
  EXPECT_EQ(m.keyboard.read_offset, 0u);
  EXPECT_TRUE(platform::Mouse() == platform::MouseState{});
  EXPECT_EQ(platform::ImageMemoryInUse(), 0u);
  EXPECT_NE(GetImageMemory(1 << 20), nullptr) << "the limit is gone";
  EXPECT_EQ(m.random.state, 0u);
  EXPECT_FALSE(m.random.fixed_seed.has_value());
  EXPECT_GT(platform::Screen().version, version) << "a backend that outlives the reset presents";
  for (uint8_t p : platform::Screen().pixels) ASSERT_EQ(p, 0);
  for (uint8_t e : platform::Screen().ega) ASSERT_EQ(e, 0);

  platform::SetBackend(&backend);
  SetGraphMode(2);
  EXPECT_EQ(GraphResult(), grNotDetected) << "the screen is closed";
  EXPECT_EQ(GetColor(), 15);
  EXPECT_EQ(GetBkColor(), 0);
  EXPECT_EQ(GetX(), 0);
  LineSettingsType line{};
  GetLineSettings(line);
  EXPECT_EQ(line.Thickness, NormWidth);
  TextSettingsType text{};
  GetTextSettings(text);
  EXPECT_EQ(text.Font, DefaultFont);
  EXPECT_EQ(text.CharSize, 1);
  platform::ResetMachine();
  std::fclose(log);
}

TEST(CoursewareReset, EveryGlobalGoesBackToItsStartValue) {
  SoundOn = false;
  MousePresent = true;
  BackColor = 3;
  BodyTextStyle.Font = 9;
  MenuItems[1] = "X";
  MenuCount = 3;
  MenuTitle = "T";
  MenuSelected = 4;
  MenuStyle.Font = 7;
  ButtonLabels[2] = "B";
  ButtonEnabled[2] = 1;
  SelectedButton = 6;
  HighlightedButton = 4;
  EscapeButton = 8;
  PanelSelected = 3;
  PanelLabels[1] = "P";
  ScreenName = screens::kHelp.id;
  PageTitle = "PAGE";
  WienTemperature = 3000;
  CloudL = 2;
  CloudM = -1;
  CloudSweepEnd = 70;
  MainMenuChoice = 3;
  HydrogenAtomsChoice = 3;

  ResetCourseware();
  EXPECT_TRUE(SoundOn);
  EXPECT_FALSE(MousePresent);
  EXPECT_EQ(BackColor, 0);
  EXPECT_EQ(BodyTextStyle.Font, 0);
  EXPECT_EQ(MenuItems[1], "");
  EXPECT_EQ(MenuCount, 0);
  EXPECT_EQ(MenuTitle, "");
  EXPECT_EQ(MenuSelected, 1);
  EXPECT_EQ(MenuStyle.Font, 0);
  EXPECT_EQ(ButtonLabels[2], "");
  EXPECT_EQ(ButtonEnabled[2], 0);
  EXPECT_EQ(SelectedButton, 0);
  EXPECT_EQ(HighlightedButton, 1);
  EXPECT_EQ(EscapeButton, 5);
  EXPECT_EQ(PanelSelected, 1);
  EXPECT_EQ(PanelLabels[1], "");
  EXPECT_EQ(ScreenName, screens::kTitle.id);
  EXPECT_EQ(PageTitle, "");
  EXPECT_EQ(WienTemperature, 2600);
  EXPECT_EQ(CloudL, 1);
  EXPECT_EQ(CloudM, 0);
  EXPECT_EQ(CloudSweepEnd, 0);
  EXPECT_EQ(MainMenuChoice, 0);
  EXPECT_EQ(HydrogenAtomsChoice, 0);
}

struct RunCase {
  const char* name;
  bool no_mouse;
  const char* script;
};

// The first run leaves the cloud explorer with a mouse, its pointer held to the
// panel's band and a help box up; the second starts without a mouse and looks
// at the main menu. A run that inherited the first one's state would show the
// pointer visible at y 400 and the explorer's bar selections.
const RunCase kRuns[] = {
    {"explorer", false,
     "key Space\npolls 2\nkey 2\npolls 2\nkey 2\npolls 2\nkey 5\npolls 2\nkey Enter\npolls 2\n"
     "mouse 300 200 0\npolls 2\ndump explorer\nkey Right\npolls 2\nkey F1\npolls 2\n"
     "dump help\n"},
    {"menu", true, "key Space\npolls 2\ndump menu\nkey Down\npolls 2\ndump menu-down\n"},
};

TEST(FreshRun, TwoRunsInOneProcessDumpAsFreshProcessesDo) {
  TempDir in_process, fresh;
  ASSERT_FALSE(in_process.path().empty());
  for (const RunCase& run : kRuns) {
    std::istringstream script(run.script);
    headless::HeadlessOptions options;
    options.out_dir = in_process.path();
    options.no_mouse = run.no_mouse;
    options.state_dump = StateDumpJson;
    headless::HeadlessBackend backend(options, headless::ParseScript(script, run.name));
    EXPECT_EQ(platform::RunToExit(backend, kVelmora), headless::kExitScriptUsedUp) << run.name;
    EXPECT_EQ(platform::ImageMemoryInUse(), 0u) << run.name << ": the help box's buffer";

    const std::string script_path = fresh.path() + "/" + run.name + ".script";
    std::ofstream(script_path) << run.script;
    EXPECT_EQ(FreshProcess(run.no_mouse ? "--no-mouse" : "", script_path, fresh.path()),
              headless::kExitScriptUsedUp);
  }
  int dumps = 0;
  for (const auto& entry : fs::directory_iterator(fresh.path())) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().filename();
    EXPECT_EQ(ReadFile(in_process.path() + "/" + name), ReadFile(entry.path())) << name;
    ++dumps;
  }
  EXPECT_EQ(dumps, 4);
}

// A soak runs several sessions in one process; the script it records of the
// last one, replayed by a fresh velmora-script, ends where the soak stopped.
TEST(FreshRun, SoakSessionReplaysFromItsRecordedScript) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  for (bool no_mouse : {false, true}) {
    soak::RunOptions options;
    options.seed = 5;
    options.events = 4000;
    options.steer_limit = 0;
    options.no_mouse = no_mouse;
    options.script_path = dir.path() + "/soak.script";
    const soak::RunResult result = soak::RunSeed(options, {});
    ASSERT_TRUE(result.violation.empty()) << result.violation;
    ASSERT_GE(result.sessions, 2) << "the last session follows others in the same process";
    ASSERT_FALSE(result.final_dump.empty());
    FreshProcess("--seed 5" + std::string(no_mouse ? " --no-mouse" : ""), options.script_path,
                 dir.path());
    EXPECT_EQ(ReadFile(dir.path() + "/violation.json"), result.final_dump)
        << (no_mouse ? "without a mouse" : "with a mouse");
  }
}

// A soak child that crashes (here: killed) leaves the script of its session
// so far: each line is on disk before it is played.
TEST(FreshRun, KilledSoakSessionLeavesItsScript) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  soak::RunOptions options;
  options.seed = 3;
  options.events = 100'000'000;
  options.script_path = dir.path() + "/soak.script";
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    soak::RunSeed(options, {});
    _exit(0);
  }
  std::string text;
  for (int wait = 0; wait < 200 && std::count(text.begin(), text.end(), '\n') < 300; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    text = ReadFile(options.script_path);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  text = ReadFile(options.script_path);
  EXPECT_TRUE(text.starts_with("# velmora-script --seed 3 ")) << text.substr(0, 80);
  std::istringstream in(text);
  const headless::Script script = headless::ParseScript(in, options.script_path);
  EXPECT_GE(script.size(), 100u) << "the lines played before the crash";
}

}  // namespace
