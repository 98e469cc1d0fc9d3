// The soak backend: invents the user's input at the program's idle points as
// velmora-script commands, played by the same input player (so the recorded
// input replays exactly), and checks the invariants of every screen there.
// Relies on the courseware's globals (toolkit/, shell/choices.h, lessons/) and
// the platform's keyboard, mouse driver, image memory and trace hooks.
#include "tools/soak/soak_run.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "lessons/electron_clouds.h"
#include "lessons/wiens_law.h"
#include "platform/backend.h"
#include "platform/headless/input_player.h"
#include "platform/headless/quiet_backend.h"
#include "platform/image_memory.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "shell/choices.h"
#include "shell/state_dump.h"
#include "shell/topic_page.h"
#include "shell/velmora.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/session.h"
#include "tools/soak/screen_checks.h"

namespace soak {
namespace {

// Codes the soak's own stops end a session with; the program's are 0 and 1.
constexpr int kStopBudget = 100;
constexpr int kStopViolation = 101;

// A page's call stack may differ by a few frames between visits (a help box
// opened from a deeper menu); a lesson that recursed into its pages would not.
constexpr long kStackSlackBytes = 32 * 1024;

constexpr Key kEnter{false, keys::kEnter}, kEsc{false, keys::kEsc}, kSpace{false, keys::kSpace},
    kF1{true, keys::kF1}, kRight{true, keys::kRight};

headless::QuietMachine MachineFor(const RunOptions& options) {
  headless::QuietMachine machine;
  machine.mouse = options.no_mouse     ? headless::MouseKind::Missing
                  : options.mouse_late ? headless::MouseKind::Late
                                       : headless::MouseKind::Present;
  return machine;
}

class SoakBackend;
SoakBackend* active = nullptr;

class SoakBackend : public headless::QuietBackend {
 public:
  SoakBackend(const RunOptions& options, const ScreenGraph& known, RunResult& result)
      : QuietBackend(MachineFor(options)),
        options_(options),
        graph_(known),
        result_(result),
        universe_(ExpectedScreens()),
        rng_(options.seed * 2654435761u + 7) {}

  // Session start: the backend's own state as a fresh process has it (the
  // machine and the courseware are reset by RunToExit).
  void BeginSession(void* stack_base) {
    stack_base_ = static_cast<char*>(stack_base);
    player_ = headless::InputPlayer(options_.max_steps);
    Restart();
    last_show_ = false;
    typed_while_hidden_ = false;
    pending_action_.clear();
    help_context_.clear();
    script_.clear();
  }

  const std::vector<std::string>& Script() const { return script_; }
  bool Stopped() const { return stop_ != 0; }

  void AfterGraphicsOp() override {
    CheckFlushed();
    if (player_.AfterGraphicsOp() && platform::Mouse().hide_counter < 0) typed_while_hidden_ = true;
    if (player_.Hung()) {
      Violate("hang: " + std::to_string(player_.StepsSinceIdle()) +
              " graphics operations without an idle point");
    }
  }

  void BeforeMouseStatus() override {
    CheckFlushed();  // before the keystroke that comes with this mouse state
    player_.BeforeMouseStatus();
  }

  void IdlePoint() override {
    CheckFlushed();
    typed_while_hidden_ = false;
    const headless::InputPlayer::Idle idle = player_.IdlePoint();
    if (idle == headless::InputPlayer::Idle::MouseKey) return;
    CheckInvariants();
    NoteScreen();
    if (idle == headless::InputPlayer::Idle::Passing) return;
    if (!BudgetLeft()) Stop(kStopBudget);
    Turn();
  }

  // The mouse driver's log, read as it is written (the driver logs a call
  // before it acts). A helper that saved and restored the drawing state ends
  // with the restore's show, its keyboard flush and the helper's own show; so
  // when the cursor becomes visible again right after another show, every key
  // typed meanwhile must be gone by the next thing the program does.
  void MouseLogLine(const std::string& line, bool in_stream) {
    active_call_ += in_stream;
    CheckFlushed();
    active_call_ -= in_stream;
    recent_calls_.push_back(line.substr(line.find(' ') + 1));
    if (recent_calls_.size() > 12) recent_calls_.pop_front();
    bool show = line.ends_with(" show");
    if (show && last_show_ && platform::Mouse().hide_counter == -1 && typed_while_hidden_) {
      flush_check_ = true;
    }
    if (show || line.ends_with(" hide")) last_show_ = show;
  }

 private:
  // Runs the check MouseLogLine set up; a violation found inside the driver's
  // log write is raised at the next graphics operation or idle point, since
  // unwinding through the C library's stream code is not possible.
  void CheckFlushed() {
    if (flush_check_) {
      flush_check_ = false;
      typed_while_hidden_ = false;
      // The alpha particle game hands the key that ended it on to its page's wait.
      bool game = ScreenName == "topic" && PageTitle == "ALPHA PARTICLE GAME";
      if (platform::KeyWaiting() && !game) {
        deferred_violation_ =
            "a key typed while a helper drew is still waiting after it; mouse calls:";
        for (const std::string& call : recent_calls_) deferred_violation_ += " " + call + ";";
      }
    }
    if (!deferred_violation_.empty() && active_call_ == 0) Violate(deferred_violation_);
  }

  [[noreturn]] void Stop(int code) {
    stop_ = code;
    result_.final_dump = StateDumpJson();
    platform::ExitProgram(code);
  }

  [[noreturn]] void Violate(const std::string& what) {
    result_.violation = what + " (screen " + NodeKey() + ")";
    result_.violation_event = result_.events;
    result_.violation_session = result_.sessions;
    Stop(kStopViolation);
  }

  // --- where the user is -------------------------------------------------

  std::string NodeKey() const {
    if (ScreenName == "menu") return "menu: " + MenuTitle + " / " + MenuItems[1];
    if (ScreenName == "topic") return "topic: " + MenuTitle + " / " + PageTitle;
    if (ScreenName == "help") return "help: " + help_context_;
    return ScreenName;
  }

  static std::string HelpContextOf(const std::string& screen) {
    if (screen == "menu") return "menu";
    if (screen == "clouds-explorer") return "panel";
    return "bar";
  }

  void NoteScreen() {
    if (ScreenName != "help") help_context_ = HelpContextOf(ScreenName);
    std::string node = NodeKey();
    result_.reached.insert(node);
    if (ScreenName == "clouds-explorer") result_.reached.insert(CloudState());
    if (ScreenName == "wien-explorer" &&
        (WienTemperature == 2200 || WienTemperature == 2600 || WienTemperature == 3000)) {
      result_.reached.insert("wien-explorer T=" + std::to_string(WienTemperature));
    }
    // A menu item that left the menu on screen did not take (the key went to
    // something typed earlier): it stays untried.
    if (!pending_action_.empty() && !(node == pending_from_ && ScreenName == "menu")) {
      result_.learned.edges[pending_from_][pending_action_] = node;
      graph_.edges[pending_from_][pending_action_] = node;
    }
    pending_action_.clear();
    // The actions a screen offers are known before they are tried ("" = not yet).
    for (const auto& action : Actions()) {
      result_.learned.edges[node].try_emplace(action.first);
      graph_.edges[node].try_emplace(action.first);
    }
  }

  static std::string CloudState() {
    return "clouds-explorer n=" + std::to_string(HydrogenAtomsChoice) +
           " l=" + std::to_string(CloudL) + " m=" + std::to_string(CloudM);
  }

  // --- invariants ----------------------------------------------------------

  void CheckInvariants() {
    std::string violation = IdleViolation();
    if (!violation.empty()) Violate(violation);
    CheckStackDepth();
  }

  void CheckStackDepth() {
    char here;
    long depth = stack_base_ - &here;
    auto [it, first] = stack_depths_.try_emplace(NodeKey(), depth);
    if (!first && depth > it->second + kStackSlackBytes) {
      Violate("call depth grew from " + std::to_string(it->second) + " to " +
              std::to_string(depth) + " bytes");
    }
  }

  // --- coverage and steering ----------------------------------------------

  bool Complete() const { return MissingScreens(universe_, result_.reached).empty(); }

  bool BudgetLeft() {
    if (result_.events < options_.events) return true;
    if (!steering_) {
      if (Complete()) return false;
      steering_ = true;
      release_mouse_ = true;
    }
    if (Complete()) return false;
    return result_.events < options_.events + options_.steer_limit;
  }

  // The node is still missing something of its own (a state, its help box).
  bool NodeMissing(const std::string& node, const Missing& missing) const {
    // Known from earlier seeds but not yet seen in this one.
    if (!result_.reached.count(node)) return true;
    if (missing.named.count(node)) return true;
    for (const std::string& name : missing.named) {
      if (name.starts_with(node + " ")) return true;  // an explorer state
    }
    return false;
  }

  // Some screen still missing lies behind `node`, or an action not yet tried.
  bool Promising(const std::string& start, const Missing& missing) const {
    std::set<std::string> seen{start};
    std::deque<std::string> todo{start};
    while (!todo.empty()) {
      std::string node = todo.front();
      todo.pop_front();
      if (NodeMissing(node, missing)) return true;
      auto it = graph_.edges.find(node);
      if (node.starts_with("menu: ") && it == graph_.edges.end()) return true;
      if (it == graph_.edges.end()) continue;
      for (const auto& [action, to] : it->second) {
        if (to.empty()) return true;
        if (seen.insert(to).second) todo.push_back(to);
      }
    }
    return false;
  }

  // Actions that go deeper from the screen shown (its leave action excluded).
  std::vector<std::pair<std::string, int>> Actions() const {
    std::vector<std::pair<std::string, int>> actions;
    if (ScreenName == "menu") {
      for (int k = 1; k < MenuCount && k <= 9; ++k)
        actions.push_back({"item " + std::to_string(k), k});
    } else if (ScreenName == "clouds-explorer") {
      // The panel's steps stay on this screen; states are sought in Steer().
    } else if (ScreenName != "topic" && ScreenName != "title" && ScreenName != "help") {
      for (int k = 1; k <= 6; ++k) {
        if (ButtonEnabled[k] == 1 && k != EscapeButton && !ButtonLabels[k].empty()) {
          actions.push_back({"button " + std::to_string(k), k});
        }
      }
    }
    return actions;
  }

  // One steered turn; false when there is nothing better to do than random input.
  bool Steer() {
    if (release_mouse_) {
      release_mouse_ = false;
      Play(headless::MouseCommand(0, 0, 0));
      return true;
    }
    if (memory_limited_) {  // a help box refused for lack of memory is never reached
      Play(headless::MemoryCommand(-1));
      memory_limited_ = false;
    }
    Missing missing = MissingScreens(universe_, result_.reached);
    std::string node = NodeKey();
    // A walk of the highlight toward a button goes on until it is pressed.
    if (walk_target_ != 0 && walk_node_ == node) {
      return ScreenName == "clouds-explorer" ? PressPanel(walk_target_) : PressButton(walk_target_);
    }
    walk_target_ = 0, walk_ = 0;
    if (ScreenName == "title" || ScreenName == "topic") return Press(kSpace);
    if (ScreenName == "help") return Press(kEsc);
    if (missing.named.count("help: " + HelpContextOf(ScreenName))) return Press(kF1);
    if (ScreenName == "wien-explorer") {
      if (missing.named.count("wien-explorer T=3000")) return PressButton(6);
      if (missing.named.count("wien-explorer T=2200")) return PressButton(4);
    }
    if (ScreenName == "clouds-explorer") {
      if (!NodeMissing(node, missing)) return Press(kEsc);
      std::vector<int> shown;
      for (int k = 1; k <= 7; ++k) {
        if (PanelEnabled[k] == 1) shown.push_back(k);
      }
      if (shown.empty()) return false;
      return PressPanel(shown[rng_() % shown.size()]);
    }
    std::vector<std::pair<std::string, int>> best;
    int best_value = 0;
    auto edges = graph_.edges.find(node);
    for (const auto& action : Actions()) {
      int value = 2;  // not tried yet
      if (edges != graph_.edges.end()) {
        auto to = edges->second.find(action.first);
        if (to != edges->second.end() && !to->second.empty()) {
          value = (to->second != node && Promising(to->second, missing)) ? 1 : 0;
        }
      }
      if (value > best_value) best.clear(), best_value = value;
      if (value == best_value && value > 0) best.push_back(action);
    }
    // An edge learned from a key that something typed earlier took over may be
    // wrong: while pages are missing, menus try their items again now and then.
    if (best.empty() && ScreenName == "menu" && missing.topics + missing.menus > 0 && Chance(0.3)) {
      best = Actions();
    }
    if (best.empty()) {
      // Leaving the main menu would end the program: wander instead.
      if (ScreenName == "menu" && MenuTitle == "VELMORA") return false;
      return Press(kEsc);
    }
    const auto& [name, k] = best[rng_() % best.size()];
    if (ScreenName == "menu") {
      pending_from_ = node, pending_action_ = name;
      return Press({false, static_cast<unsigned char>('0' + k)});
    }
    return PressButton(k);
  }

  // Walks the bar's highlight to slot k and presses it.
  bool PressButton(int k) {
    walk_node_ = NodeKey(), walk_target_ = k;
    if (HighlightedButton != k && walk_++ < 8) return Press(kRight);
    walk_ = 0, walk_target_ = 0;
    pending_from_ = NodeKey(), pending_action_ = "button " + std::to_string(k);
    return Press(kEnter);
  }

  bool PressPanel(int k) {
    walk_node_ = NodeKey(), walk_target_ = k;
    if (PanelSelected != k && walk_++ < 10) return Press(kRight);
    walk_ = 0, walk_target_ = 0;
    return Press(kEnter);
  }

  // --- random input ----------------------------------------------------------

  int Between(int lo, int hi) {
    return lo + static_cast<int>(rng_() % static_cast<uint32_t>(hi - lo + 1));
  }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  Key RandomKey() {
    if (Chance(0.85)) return kKnownKeys[rng_() % std::size(kKnownKeys)];
    if (Chance(0.5)) return {true, static_cast<unsigned char>(rng_() % 256)};
    return {false, static_cast<unsigned char>(Between(1, 255))};
  }

  void RandomPointer(int& x, int& y) {
    std::vector<Rect> rects = LiveTargets();
    if (!rects.empty() && Chance(0.65)) {
      const Rect& r = rects[rng_() % rects.size()];
      x = r.right - r.left >= 2 ? Between(r.left + 1, r.right - 1) : r.left;
      y = r.bottom - r.top >= 2 ? Between(r.top + 1, r.bottom - 1) : r.top;
    } else {
      x = Between(-40, 679);
      y = Between(-40, 519);
    }
  }

  int RandomButtons() {
    static constexpr int kMasks[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 4, 5, 6, 7};
    return kMasks[rng_() % std::size(kMasks)];
  }

  void RandomTurn() {
    if (Chance(0.003)) {
      static constexpr long long kLimits[] = {0, 500, 5'000, 40'000, 200'000};
      long long limit = kLimits[rng_() % std::size(kLimits)];
      Play(headless::MemoryCommand(limit));
      memory_limited_ = true;
    } else if (memory_limited_ && Chance(0.2)) {
      Play(headless::MemoryCommand(-1));
      memory_limited_ = false;
    }
    double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.38) {
      Press(RandomKey());
    } else if (r < 0.86) {
      int x, y;
      RandomPointer(x, y);
      int buttons = RandomButtons();
      std::optional<Key> key;
      if (r >= 0.80) key = RandomKey();
      Play(headless::MouseCommand(x, y, buttons, key));
    } else if (r < 0.97) {
      static constexpr int kSpans[] = {50, 2'000, 40'000, 400'000};
      long long ops = Between(1, kSpans[rng_() % std::size(kSpans)]);
      Play(headless::KeyAfterCommand(ops, RandomKey()));
    } else {
      Play(headless::PollsCommand(Between(1, 4)));
    }
  }

  bool Press(Key k) {
    Play(headless::KeyCommand(k));
    return true;
  }

  void Turn() {
    ++result_.events;
    if (steering_ && Chance(0.85)) {
      ++result_.steered_events;
      if (Steer()) return;
    }
    RandomTurn();
  }

  // The input is played as the script records it, so the script replays it.
  void Play(const headless::Command& command) {
    script_.push_back(headless::ScriptLine(command));
    player_.Play(command);
  }

  RunOptions options_;
  ScreenGraph graph_;
  RunResult& result_;
  Universe universe_;
  std::mt19937 rng_;
  headless::InputPlayer player_{0};
  bool last_show_ = false;
  bool typed_while_hidden_ = false;
  bool flush_check_ = false;
  std::string deferred_violation_;
  std::deque<std::string> recent_calls_;
  int active_call_ = 0;  // inside the mouse log's write: no unwinding
  bool steering_ = false;
  bool release_mouse_ = false;
  bool memory_limited_ = false;
  int walk_ = 0;  // highlight steps taken toward walk_target_
  int walk_target_ = 0;
  std::string walk_node_;
  int stop_ = 0;
  std::string pending_from_, pending_action_;
  std::string help_context_;
  std::map<std::string, long> stack_depths_;
  char* stack_base_ = nullptr;
  std::vector<std::string> script_;
};

// The mouse driver's log as a stream the backend reads line by line.
ssize_t MouseLogWrite(void*, const char* data, size_t size) {
  static std::string partial;
  partial.append(data, size);
  size_t end;
  while ((end = partial.find('\n')) != std::string::npos) {
    if (active != nullptr) active->MouseLogLine(partial.substr(0, end), true);
    partial.erase(0, end + 1);
  }
  return static_cast<ssize_t>(size);
}

std::FILE* OpenMouseLog() {
  cookie_io_functions_t io{};
  io.write = MouseLogWrite;
  std::FILE* file = fopencookie(nullptr, "w", io);
  if (file != nullptr) std::setvbuf(file, nullptr, _IOLBF, 0);
  return file;
}

void WriteScript(const std::string& path, const RunOptions& options,
                 const std::vector<std::string>& lines) {
  if (path.empty()) return;
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return;
  std::fprintf(file, "# velmora-script --seed %u%s%s %s\n", options.seed,
               options.no_mouse ? " --no-mouse" : "", options.mouse_late ? " --mouse-late" : "",
               path.c_str());
  for (const std::string& line : lines) std::fprintf(file, "%s\n", line.c_str());
  std::fprintf(file, "dump violation\nsnap violation\n");
  std::fclose(file);
}

}  // namespace

Universe ExpectedScreens() {
  Universe u;
  u.topics = kTopicCount;
  for (const char* name :
       {"title", "wien-intro", "wien-explorer", "wien-example", "clouds-intro", "clouds-explorer",
        "fission-1", "fission-2", "fission-3", "meson", "help: menu", "help: bar", "help: panel",
        "wien-explorer T=2200", "wien-explorer T=2600", "wien-explorer T=3000"}) {
    u.named.insert(name);
  }
  for (int n = 1; n <= 3; ++n) {
    for (int l = 0; l < n; ++l) {
      for (int m = -l; m <= l; ++m) {
        u.named.insert("clouds-explorer n=" + std::to_string(n) + " l=" + std::to_string(l) +
                       " m=" + std::to_string(m));
      }
    }
  }
  return u;
}

Missing MissingScreens(const Universe& universe, const std::set<std::string>& reached) {
  Missing missing;
  int menus = 0, topics = 0;
  for (const std::string& key : reached) {
    menus += key.starts_with("menu: ");
    topics += key.starts_with("topic: ");
  }
  missing.menus = std::max(0, Universe::kMenus - menus);
  missing.topics = std::max(0, universe.topics - topics);
  for (const std::string& name : universe.named) {
    if (!reached.count(name)) missing.named.insert(name);
  }
  return missing;
}

RunResult RunSeed(const RunOptions& options, const ScreenGraph& known) {
  RunResult result;
  SoakBackend backend(options, known, result);
  active = &backend;
  platform::RunSetup setup;
  setup.fixed_seed = options.seed;
  platform::TraceFiles traces;
  std::FILE* mouse_log = OpenMouseLog();
  traces.mouse = mouse_log;
  setup.traces = &traces;
  char base;
  while (!backend.Stopped()) {
    ++result.sessions;
    backend.BeginSession(&base);
    platform::RunToExit(backend, kVelmora, setup);
  }
  WriteScript(options.script_path, options, backend.Script());
  if (mouse_log != nullptr) std::fclose(mouse_log);
  active = nullptr;
  return result;
}

}  // namespace soak
