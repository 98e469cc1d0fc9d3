// SPDX-License-Identifier: GPL-2.0-or-later
// The soak backend: invents the user's input at the program's idle points as
// velmora-script commands, played by the same input player (so the recorded
// input replays exactly), and checks the invariants of every screen there.
// Relies on the courseware's globals (toolkit/, shell/choices.h, lessons/) and
// the platform's keyboard, mouse driver, image memory and trace hooks.
#include "tools/soak/soak_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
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
#include "platform/random.h"
#include "platform/run.h"
#include "platform/safe_file.h"
#include "platform/trace.h"
#include "shell/choices.h"
#include "shell/state_dump.h"
#include "shell/topic_page.h"
#include "shell/topics/quiz.h"
#include "shell/velmora.h"
#include "toolkit/menu.h"
#include "toolkit/navbar.h"
#include "toolkit/panel.h"
#include "toolkit/screen_state.h"
#include "toolkit/screens.h"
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

// The steering's name for taking a page's start with Enter.
const std::string kStartAction = "start";

constexpr Key kEnter{false, keys::kEnter}, kEsc{false, keys::kEsc}, kSpace{false, keys::kSpace},
    kF1{true, keys::kF1}, kRight{true, keys::kRight}, kAgain{false, 'r'};

headless::Command TouchCommand(headless::CommandKind kind, int x, int y) {
  headless::Command c;
  c.kind = kind;
  c.x = x;
  c.y = y;
  return c;
}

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
    pending_press_.clear();
    help_context_.clear();
    last_page_.clear();
    scored_node_.clear();
    quiz_scored_ = false;
    OpenScript();
  }

  bool Stopped() const { return stop_ != 0; }

  // The last session's script ends with the dump and snapshot of where it stopped.
  void CloseScript() {
    if (!script_.IsOpen()) return;
    ScriptWrite("dump violation\nsnap violation\n");
    std::string error;
    if (!script_.Commit(error)) ScriptFailed(error);
  }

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
    const headless::InputPlayer::Idle idle = player_.IdlePoint(now_ms);
    if (idle == headless::InputPlayer::Idle::MouseKey) return;
    CheckInvariants();
    NoteScreen();
    const bool keep_running = options_.long_run && InMainMenu();
    if (idle == headless::InputPlayer::Idle::Passing) return;
    if (!BudgetLeft()) Stop(kStopBudget);
    if (keep_running) return EnterAnArea();
    Turn();
  }

  // The long run's end when the program ended by itself (it must not).
  void EndedByItself() {
    result_.violation = "the program ended by itself in a long run (screen " + NodeKey() + ")";
    result_.violation_event = result_.events;
    result_.violation_session = result_.sessions;
    stop_ = kStopViolation;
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
      bool game = ScreenName == screens::kTopic.id && PageTitle == "ALPHA PARTICLE GAME";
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
    if (ScreenName == screens::kMenu.id) return "menu: " + MenuTitle + " / " + MenuItems[1];
    if (ScreenName == screens::kTopic.id) {
      const TopicPage* page = PageShown();
      return "topic: " + MenuTitle + " / " + (page != nullptr ? PageName(*page) : PageTitle);
    }
    if (ScreenName == screens::kHelp.id) return "help: " + help_context_;
    return ScreenName;
  }

  // The help box F1 opens on a screen ("" for none; IdleViolation has
  // already stopped on a screen the soak does not know).
  static std::string HelpContextOf(const std::string& screen) {
    const std::optional<Surface> surface = SurfaceOf(screen);
    return surface ? std::string(HelpOf(*surface)) : "";
  }

  bool OnPanel() const { return SurfaceOf(ScreenName) == Surface::Panel; }

  void NoteScreen() {
    if (ScreenName != screens::kHelp.id) help_context_ = HelpContextOf(ScreenName);
    std::string node = NodeKey();
    result_.reached.insert(node);
    if (!pending_press_.empty()) result_.reached.insert(pending_press_);
    pending_press_.clear();
    if (ScreenName == screens::kCloudsExplorer.id) result_.reached.insert(CloudState());
    if (OnPanel()) {
      for (int k = 1; k <= 8; ++k) {
        if (PanelEnabled[k] == 1) result_.reached.insert(kOffer + PanelButton(k));
      }
    }
    NoteStarts(node);
    NoteQuiz();
    if (ScreenName == screens::kWienExplorer.id &&
        (WienTemperature == 2200 || WienTemperature == 2600 || WienTemperature == 3000)) {
      result_.reached.insert("wien-explorer T=" + std::to_string(WienTemperature));
    }
    // A menu item that left the menu on screen did not take (the key went to
    // something typed earlier): it stays untried.
    if (!pending_action_.empty() && !(node == pending_from_ && ScreenName == screens::kMenu.id)) {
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

  // Each page's start: an own screen reached from the page, or a game on the
  // page that has listed its values (a score); then the game's replay, its
  // values cleared while the page stays.
  void NoteStarts(const std::string& node) {
    if (ScreenName == screens::kMenu.id) last_page_.clear();
    if (ScreenName == screens::kMenu.id || node != scored_node_) scored_node_.clear();
    if (const TopicPage* page = PageShown()) {
      last_page_ = PageName(*page);
      const bool values =
          page->start.action != nullptr && ScreenValuesOwner == "topic" && !ScreenValues.empty();
      if (values) {
        result_.reached.insert(kStart + last_page_);
        result_.reached.insert(kOffer + kReplay + last_page_);
        scored_node_ = node;
      } else if (scored_node_ == node) {
        result_.reached.insert(kReplay + last_page_);
      }
    } else if (!last_page_.empty() && ScreenName != screens::kHelp.id &&
               ScreenName != screens::kTitle.id) {
      result_.reached.insert(kStart + last_page_);
      last_page_.clear();
    }
  }

  // A quiz answered right and wrong, its score reached and tried again.
  void NoteQuiz() {
    if (ScreenName != screens::kQuiz.id) {
      quiz_scored_ = false;
      return;
    }
    const std::string id = "quiz " + ScreenText("quiz");
    const std::string phase = ScreenText("phase");
    for (const char* state : {" answered right", " answered wrong", " score", " tried again"}) {
      result_.reached.insert(kOffer + id + state);
    }
    if (phase == "answered") result_.reached.insert(id + " answered " + ScreenText("answer"));
    if (phase == "score") result_.reached.insert(id + " score"), quiz_scored_ = true;
    if (phase == "question" && quiz_scored_) result_.reached.insert(id + " tried again");
  }

  static std::string PanelButton(int k) { return ScreenName + " button " + std::to_string(k); }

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
    if (options_.long_run) {
      const long long every = RssSampleEvery(options_.events);
      if (result_.events % every == 0) result_.rss_kb.push_back(ResidentKb());
      return result_.events < options_.events;
    }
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
    // A topic page ("topic: MENU / TITLE") whose start or game is still to take.
    if (size_t title = node.find(" / "); node.starts_with("topic: ") && title != node.npos) {
      title += 3;
      if (missing.named.count(kStart + node.substr(title))) return true;
      if (missing.named.count(kReplay + node.substr(title))) return true;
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
    // A panel's and a quiz's steps stay on their screen: their states are
    // sought in Steer(). A page's start leads on (or plays on the page).
    const std::optional<Surface> surface = SurfaceOf(ScreenName);
    if (surface == Surface::Menu) {
      for (int k = 1; k < MenuCount && k <= 9; ++k)
        actions.push_back({"item " + std::to_string(k), k});
    } else if (surface == Surface::Page) {
      const TopicPage* page = PageShown();
      if (page != nullptr && page->start.action != nullptr) actions.push_back({kStartAction, 0});
    } else if (surface == Surface::Bar) {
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
      return OnPanel() ? PressPanel(walk_target_) : PressButton(walk_target_);
    }
    walk_target_ = 0, walk_ = 0;
    if (ScreenName == screens::kTitle.id) return Press(kSpace);
    if (ScreenName == screens::kTopic.id) return SteerPage(missing);
    if (ScreenName == screens::kQuiz.id) return SteerQuiz(missing);
    if (ScreenName == screens::kHelp.id || ScreenName == screens::kAbout.id) return Press(kEsc);
    const std::string help = HelpContextOf(ScreenName);
    if (!help.empty() && missing.named.count("help: " + help)) return Press(kF1);
    if (ScreenName == screens::kWienExplorer.id) {
      if (missing.named.count("wien-explorer T=3000")) return PressButton(6);
      if (missing.named.count("wien-explorer T=2200")) return PressButton(4);
    }
    if (OnPanel()) {
      for (int k = 1; k <= 8; ++k) {
        if (k != EscapeButton && PanelEnabled[k] == 1 && missing.named.count(PanelButton(k))) {
          return PressPanel(k);
        }
      }
      if (ScreenName != screens::kCloudsExplorer.id || !NodeMissing(node, missing)) {
        return Press(kEsc);
      }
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
    if (best.empty() && ScreenName == screens::kMenu.id && missing.topics + missing.menus > 0 &&
        Chance(0.3)) {
      best = Actions();
    }
    if (best.empty()) {
      // Leaving the main menu would end the program: wander instead.
      if (ScreenName == screens::kMenu.id && MenuTitle == "VELMORA") return false;
      return Press(kEsc);
    }
    const auto& [name, k] = best[rng_() % best.size()];
    if (ScreenName == screens::kMenu.id) {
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

  // A click (the button let go at the next turn) or a touch tap in r.
  bool ClickIn(const MenuRect& r) {
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    if (Chance(0.3)) {
      Play(TouchCommand(headless::CommandKind::Touch, x, y));
    } else {
      Play(headless::MouseCommand(x, y, 1));
      release_mouse_ = true;
    }
    return true;
  }

  // A topic page: its start taken by Enter or a click on its line (the game's
  // target area), a game played on with Enter (start, fire, mark) and
  // replayed once, then Space returns.
  bool SteerPage(const Missing& missing) {
    const TopicPage* page = PageShown();
    if (page == nullptr || page->start.action == nullptr) return Press(kSpace);
    const std::string title = PageName(*page);
    const bool scored = ScreenValuesOwner == "topic" && !ScreenValues.empty();
    if (scored) return Press(missing.named.count(kReplay + title) ? kAgain : kSpace);
    // What the start leads to, as learned from an Enter on the page's start line.
    const std::string node = NodeKey();
    std::string to;
    if (auto edges = graph_.edges.find(node); edges != graph_.edges.end()) {
      if (auto it = edges->second.find(kStartAction); it != edges->second.end()) to = it->second;
    }
    const bool wanted = missing.named.count(kStart + title) ||
                        missing.named.count(kReplay + title) || to.empty() ||
                        (to != node && Promising(to, missing));
    // Space also fires in a game, which then ends on a score and returns.
    if (!wanted) return Press(kSpace);
    if (Chance(0.4)) return ClickIn(StartTarget(page->start));
    pending_from_ = node, pending_action_ = kStartAction;
    return Press(kEnter);
  }

  // A quiz: answered by digit, click or tap (right or wrong as still
  // missing), gone on from the verdict, tried again once from the score.
  bool SteerQuiz(const Missing& missing) {
    const Quiz* quiz = QuizShown();
    if (quiz == nullptr) return Press(kEsc);
    const std::string id = "quiz " + std::string(quiz->id);
    const std::string phase = ScreenText("phase");
    if (phase == "score") {
      if (!missing.named.count(id + " tried again")) return Press(kEsc);
      return Chance(0.5) ? Press(kAgain) : ClickIn(RetryLine());
    }
    if (phase != "question") return Press(kSpace);
    if (!NodeMissing("quiz", missing) && Chance(0.5)) return Press(kEsc);
    const int count = static_cast<int>(ScreenNumber("choices"));
    const int right = static_cast<int>(ScreenNumber("right"));
    if (count < 1 || count > 4 || right < 1 || right > count) return Press(kEsc);
    int k = Between(1, count);
    if (missing.named.count(id + " answered right")) k = right;
    if (missing.named.count(id + " answered wrong")) k = right % count + 1;
    if (Chance(0.5)) return Press({false, static_cast<unsigned char>('0' + k)});
    return ClickIn(QuizChoiceBox(k, ScreenNumber("graph") != 0));
  }

  static MenuRect RetryLine() {
    PageStart retry = QuizStart(nullptr);
    retry.line.text = kQuizRetryHint;
    return StartTarget(retry);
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
    if (!options_.long_run && Chance(0.003)) {
      static constexpr long long kLimits[] = {0, 500, 5'000, 40'000, 200'000};
      long long limit = kLimits[rng_() % std::size(kLimits)];
      Play(headless::MemoryCommand(limit));
      memory_limited_ = true;
    } else if (memory_limited_ && Chance(0.2)) {
      Play(headless::MemoryCommand(-1));
      memory_limited_ = false;
    }
    double r = std::uniform_real_distribution<double>(0, 1)(rng_);
    if (r < 0.34) {
      Press(RandomKey());
    } else if (r < 0.39) {
      // A tap (a left click, or Space where no mouse is looked at) or, now
      // and then, a long press (F1), mostly on a target.
      int x, y;
      RandomPointer(x, y);
      Play(TouchCommand(
          Chance(0.8) ? headless::CommandKind::Touch : headless::CommandKind::TouchHold, x, y));
    } else if (r < 0.86) {
      int x, y;
      RandomPointer(x, y);
      int buttons = RandomButtons();
      std::optional<Key> key;
      if (r >= 0.80) key = KeyThatCannotQuit(RandomKey());
      Play(headless::MouseCommand(x, y, buttons, key));
    } else if (r < 0.97) {
      static constexpr int kSpans[] = {50, 2'000, 40'000, 400'000};
      long long ops = Between(1, kSpans[rng_() % std::size(kSpans)]);
      Play(headless::KeyAfterCommand(ops, KeyThatCannotQuit(RandomKey())));
    } else {
      Play(headless::PollsCommand(Between(1, 4)));
    }
  }

  // A key typed at an idle point; on a panel, Enter and Space press the
  // selected button and Esc the Escape slot's, counted at the next idle point.
  bool Press(Key k) {
    if (OnPanel() && !k.extended) {
      if (k.code == keys::kEnter || k.code == keys::kSpace)
        pending_press_ = PanelButton(PanelSelected);
      if (k.code == keys::kEsc) pending_press_ = PanelButton(EscapeButton);
    }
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

  bool InMainMenu() const { return ScreenName == screens::kMenu.id && MenuTitle == "VELMORA"; }

  // A key typed in the middle of drawing or with a mouse state may be read by
  // the main menu, after the screen it was meant for: in the long run it is
  // never one that quits there (Esc, the Quit item's digit, Enter or Space on
  // a highlight the arrows moved). Kept out of the random keys, not dropped
  // later, so that the recorded script still replays the run exactly.
  Key KeyThatCannotQuit(Key k) const {
    if (!options_.long_run || k.extended) return k;
    if (k.code == keys::kEsc || k.code == '5' || k.code == keys::kEnter || k.code == keys::kSpace) {
      return Key{false, 'x'};
    }
    return k;
  }

  // In the long run the main menu is only left for one of the four areas, by
  // its digit, with the pointer parked on the banner and no button down.
  void EnterAnArea() {
    ++result_.events;
    Key digit{false, static_cast<unsigned char>('1' + Between(0, 3))};
    Play(headless::MouseCommand(600, 20, 0, digit));
  }

  static long long ResidentKb() {
    long long pages_total = 0, pages_resident = 0;
    std::ifstream statm("/proc/self/statm");
    if (!(statm >> pages_total >> pages_resident)) return 0;
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
  }

  // The input is played as the script records it, so the script replays it.
  // Each line is on disk before it is played: a crash leaves its script.
  void Play(const headless::Command& command) {
    ScriptWrite(headless::ScriptLine(command) + "\n");
    player_.Play(command);
  }

  // A session's script replaces the last one's: the session replays alone.
  // It is written safely (never through a link planted at its name, never
  // blocking on a FIFO there) and put under its name at once, so that a crash
  // leaves it; each line is written with a system call of its own.
  void OpenScript() {
    std::string error;
    if (script_.IsOpen() && !script_.Commit(error)) ScriptFailed(error);
    if (options_.script_path.empty()) return;
    if (!script_.Open(options_.script_path, platform::Existing::Replace, platform::Sync::No,
                      error) ||
        !script_.Publish(error)) {
      ScriptFailed(error);
      return;
    }
    ScriptWrite(std::string("# velmora-script --seed ") + std::to_string(options_.seed) +
                (options_.no_mouse ? " --no-mouse" : "") +
                (options_.mouse_late ? " --mouse-late" : "") + " " +
                platform::EscapeBytes(options_.script_path) + "\n");
  }

  void ScriptWrite(const std::string& text) {
    std::string error;
    if (script_.IsOpen() && !script_.Write(text, error)) ScriptFailed(error);
  }

  // The seed fails: the run goes on without a script, as nothing could replay it.
  void ScriptFailed(const std::string& error) {
    if (result_.file_error.empty()) {
      result_.file_error =
          "cannot write " + platform::ShownName(options_.script_path) + ": " + error;
    }
    std::string ignored;
    if (script_.IsOpen()) script_.Commit(ignored);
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
  std::string pending_press_;  // the panel button pressed, reached at the next idle point
  std::string help_context_;
  std::string last_page_;    // the topic page shown last since a menu
  std::string scored_node_;  // the page whose game has listed a score, on this visit
  bool quiz_scored_ = false;
  std::map<std::string, long> stack_depths_;
  char* stack_base_ = nullptr;
  platform::NewFile script_;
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
  // Every page's start, from the pages' own table: a new one is sought and,
  // if it opens a screen the soak does not know, fails the run.
  for (int t = 0; t < kTopicCount; ++t) {
    const TopicPage& page = TopicPageFor(static_cast<Topic>(t));
    if (page.start.action != nullptr) u.named.insert(kStart + PageName(page));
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

bool MemoryFlat(const std::vector<long long>& rss_kb, long long tolerance_kb) {
  if (rss_kb.size() < 5) return true;
  auto first = rss_kb.begin() + static_cast<long>(std::max<size_t>(1, rss_kb.size() / 5));
  auto second_half = rss_kb.begin() + static_cast<long>(rss_kb.size() / 2);
  return *std::max_element(second_half, rss_kb.end()) <=
         *std::max_element(rss_kb.begin(), first) + tolerance_kb;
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
  // What a screen offered when it was reached: its buttons, a quiz's ends, a game's replay.
  for (const std::string& key : reached) {
    if (!key.starts_with(kOffer)) continue;
    std::string name = key.substr(kOffer.size());
    if (!reached.count(name)) missing.named.insert(name);
  }
  return missing;
}

size_t ScreensToReach(const Universe& universe, const std::set<std::string>& reached) {
  std::set<std::string> named = universe.named;
  for (const std::string& key : reached) {
    if (key.starts_with(kOffer)) named.insert(key.substr(kOffer.size()));
  }
  return Universe::kMenus + universe.topics + named.size();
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
    if (options.long_run && !backend.Stopped()) backend.EndedByItself();
  }
  backend.CloseScript();
  if (mouse_log != nullptr) std::fclose(mouse_log);
  active = nullptr;
  return result;
}

}  // namespace soak
