// SPDX-License-Identifier: GPL-2.0-or-later
// The alpha particle game: hiding the nucleus, aiming and firing with keys or
// the mouse, each path stepped from the Coulomb force (StepAlpha) and drawn as
// it flies with its deflection beside it, then the guess, the reveal with each
// path's impact parameter, the score and the replay key. Paced with PaceFrame,
// so the window can be closed at any moment; relies on the session's mouse calls.
#include "shell/topics/alpha_particle_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "physics/nucleus.h"
#include "platform/graph.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "toolkit/screen_state.h"
#include "toolkit/selection.h"
#include "toolkit/session.h"
#include "toolkit/start_values.h"

namespace {

// The target area, and where the nucleus may hide inside it; right of the
// area the list of the paths, one row a path.
constexpr int kLeft = 18, kTop = 236, kRight = kAlphaGameRight, kBottom = 426;
constexpr int kHideLeft = 200, kHideRight = 480, kHideTop = 266, kHideBottom = 396;
constexpr int kGunX = 34;  // where the shots start
constexpr int kStatusY = 436;
constexpr int kShots = 10;
constexpr int kAimStep = 4;
constexpr int kShotColours[] = {1, 2, 5, 15, 6};  // tell neighbouring paths apart
// The closest approach of a head-on shot in pixels; a 7.7 MeV alpha on gold
// comes to 29.5 fm, so a pixel stands for about 2.5 fm.
constexpr double kClosestPx = 12.0;
constexpr double kFmPerPixel = 29.5 / kClosestPx;
constexpr double kPixelsPerFrame = 10.0;
constexpr int kLabelSize = 4;
constexpr int kListLeft = kRight + 6, kListTop = kTop + 6, kListPitch = 17;
constexpr int kHintY = 466;
constexpr char kReplayHint[] = "Press R to play again.  Any other key or a click returns.";

struct GamePoint {
  int x, y;
};

// A key as read: extended keys come as 0 and their scan code.
struct Key {
  bool extended;
  int code;
};

Key ReadOneKey() {
  const int first = static_cast<unsigned char>(ReadKey());
  if (first != 0) return {false, first};
  return {true, static_cast<unsigned char>(ReadKey())};
}

bool IsFire(const Key& k) {
  return !k.extended && (k.code == keys::kEnter || k.code == keys::kSpace);
}

// The pixels under a small marker, kept so that moving it leaves what the
// shots drew intact.
class Marker {
 public:
  void Show(const std::vector<std::pair<int, int>>& shape, int x, int y, int colour) {
    Hide();
    for (auto [dx, dy] : shape) {
      const int px = x + dx, py = y + dy;
      under_.push_back({px, py, GetPixel(px, py)});
      PutPixel(px, py, colour);
    }
  }
  void Hide() {
    for (auto it = under_.rbegin(); it != under_.rend(); ++it) PutPixel(it->x, it->y, it->colour);
    under_.clear();
  }

 private:
  struct Pixel {
    int x, y, colour;
  };
  std::vector<Pixel> under_;
};

std::vector<std::pair<int, int>> GunShape() {
  std::vector<std::pair<int, int>> shape;
  for (int dx = 0; dx <= 10; ++dx) {
    const int half = (10 - dx) / 2;
    for (int dy = -half; dy <= half; ++dy) shape.push_back({dx - 12, dy});
  }
  return shape;
}

std::vector<std::pair<int, int>> CrossShape() {
  std::vector<std::pair<int, int>> shape;
  for (int k = -7; k <= 7; ++k) {
    if (std::abs(k) < 2) continue;
    shape.push_back({k, 0});
    shape.push_back({0, k});
  }
  return shape;
}

void Status(const std::string& text, int colour = 15) {
  SetFillStyle(SolidFill, GetBkColor());
  Bar(0, kBottom + 2, GetMaxX(), 445);
  SetColor(colour);
  SetTextStyle(SmallFont, HorizDir, 5);
  SetTextJustify(LeftText, CenterText);
  OutTextXY(kLeft, kStatusY, text);
}

bool InField(const PointerState& p) {
  return p.x > kLeft && p.x < kRight && p.y > kTop && p.y < kBottom;
}

// The next left click, when it was made in the target area; clicks elsewhere are passed over.
bool LeftClickInField(PointerState& click) {
  while (TakeClick(click)) {
    if (click.buttons == 1 && InField(click)) return true;
  }
  return false;
}

// A shot as fired: its height, colour, number (from 1) and deflection, the
// points of its path and where it left the target area.
struct Shot {
  int aim_y, colour, number;
  double degrees;
  std::vector<GamePoint> path;
  GamePoint exit;
};

// The texts on the screen, for the tests; each at its left end and centre line.
std::vector<AlphaGameText>* drawn_texts = nullptr;
const StartValues kDrawnTextsStart(drawn_texts);

void GameText(int x, int y, const std::string& text, int colour) {
  SetColor(colour);
  SetTextStyle(SmallFont, HorizDir, kLabelSize);
  SetTextJustify(LeftText, CenterText);
  OutTextXY(x, y, text);
  if (drawn_texts == nullptr) return;
  std::erase_if(*drawn_texts, [&](const AlphaGameText& t) { return t.x == x && t.y == y; });
  drawn_texts->push_back({text, x, y});  // in place of what it covers
}

std::string Degrees(double degrees) { return std::to_string(std::lround(degrees)) + "\xF8"; }

// The list right of the target area: a row for each path, "n: θ" while
// playing, with ", b" added once the nucleus is shown; the two tie the path to
// θ = 2 arctan(d / 2b).
void ListHeader() { GameText(kListLeft, kListTop, "n: \xE9, b", 15); }

void ListRow(const Shot& shot, const std::string& b) {
  const int y = kListTop + shot.number * kListPitch;
  SetFillStyle(SolidFill, GetBkColor());
  Bar(kListLeft, y - kListPitch / 2 + 1, GetMaxX(), y + kListPitch / 2 - 1);
  GameText(kListLeft, y,
           std::to_string(shot.number) + ": " + Degrees(shot.degrees) + (b.empty() ? "" : ", " + b),
           shot.colour);
}

void DrawField() {
  SetColor(8);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(kLeft, kTop, kRight, kBottom);
  SetColor(7);
  Rectangle(kHideLeft, kHideTop, kHideRight, kHideBottom);
  ListHeader();
}

// Pixels in the box that something other than the background has drawn.
int DrawnPixels(int left, int top, int width, int height) {
  int drawn = 0;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) drawn += GetPixel(x, y) != GetBkColor();
  }
  return drawn;
}

// A path's number, set where it left the target area: at the nearest place
// inside whose box, a little larger than the number, crosses nothing drawn
// (or the fewest pixels), searched on rings ever farther from the exit.
void NumberAtExit(const Shot& shot) {
  const std::string text = std::to_string(shot.number);
  SetTextStyle(SmallFont, HorizDir, kLabelSize);
  const int width = TextWidth(text) + 4, height = TextHeight(text) + 4;
  const int x = shot.exit.x, y = shot.exit.y;
  GamePoint best{};
  int fewest = -1;
  for (int ring = 1; ring <= 8 && fewest != 0; ++ring) {
    const int reach = ring * 6;
    for (int dy = -reach; dy <= reach && fewest != 0; dy += 6) {
      for (int dx = -reach; dx <= reach; dx += 6) {
        if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
        const int left = std::clamp(x + dx - width / 2, kLeft + 2, kRight - 2 - width);
        const int top = std::clamp(y + dy - height / 2, kTop + 2, kBottom - 2 - height);
        const int drawn = DrawnPixels(left, top, width, height);
        if (fewest < 0 || drawn < fewest) fewest = drawn, best = {left, top};
        if (fewest == 0) break;
      }
    }
  }
  GameText(best.x + 2, best.y + height / 2, text, shot.colour);
}

// Flies one alpha from the gun at height y past the nucleus, drawing as it
// goes and keeping the points of its path; the answer is where (in screen
// pixels) it left the area.
GamePoint FireShot(int y, GamePoint nucleus, int colour, bool paced, std::vector<GamePoint>& path) {
  const double rx = kGunX - nucleus.x, ry = y - nucleus.y;
  AlphaState a{rx, ry, 1.0, 0.0};
  SetColor(colour);
  MoveTo(kGunX, y);
  double travelled = 0;
  path = {{kGunX, y}};
  GamePoint last{kGunX, y};
  for (int steps = 0; steps < 100000; ++steps) {
    const double before_x = a.x, before_y = a.y;
    StepAlpha(a, kClosestPx);
    travelled += std::hypot(a.x - before_x, a.y - before_y);
    const int px = nucleus.x + static_cast<int>(std::lround(a.x));
    const int py = nucleus.y + static_cast<int>(std::lround(a.y));
    last = {std::clamp(px, kLeft, kRight), std::clamp(py, kTop, kBottom)};
    if (px <= kLeft || px >= kRight || py <= kTop || py >= kBottom) break;
    LineTo(px, py);
    if (px != path.back().x || py != path.back().y) path.push_back({px, py});
    if (paced && travelled >= kPixelsPerFrame) {
      travelled = 0;
      PaceFrame(PaceKind::TopicAnimation);
    }
  }
  return last;
}

GamePoint HiddenNucleusPosition() {
  Randomize();
  return {kHideLeft + 10 + Random(kHideRight - kHideLeft - 19),
          kHideTop + 10 + Random(kHideBottom - kHideTop - 19)};
}

// The row under the status line: a hint in the return hint's place and look.
void HintRow(const std::string& text) {
  SetFillStyle(SolidFill, GetBkColor());
  Bar(0, kHintY - 8, GetMaxX(), kHintY + 8);
  TextStyle hint = SmallTextStyle;
  hint.Color = 1;
  SetTextStyle(hint.Font, HorizDir, hint.CharSize);
  DrawStyledText(text, (GetMaxX() - TextWidth(text)) / 2, kHintY, hint);
}

// What the shots fired so far cost, shown after every shot.
void CostHint(int fired) {
  HintRow("The first shot is free, each further one costs " + std::to_string(kPointsPerShot) +
          " points.  Fired: " + std::to_string(fired) + ", cost " +
          std::to_string(kPointsPerShot * std::max(0, fired - 1)) + ".");
}

void AimStatus(int shots_left) {
  Status(std::to_string(shots_left) + (shots_left == 1 ? " shot" : " shots") +
         " left.  Aim: Up, Down, mouse.  Fire: Enter, Space, click.  Esc: guess.");
}

void DrawNucleus(GamePoint nucleus) {
  SetColor(4);
  for (int dy = -4; dy <= 4; ++dy) {
    const int half = static_cast<int>(std::lround(std::sqrt(16.0 - dy * dy)));
    Line(nucleus.x - half, nucleus.y + dy, nucleus.x + half, nucleus.y + dy);
  }
}

// The target area drawn afresh with every path, then (once the nucleus is
// shown) the mark, its line to the nucleus and the nucleus, and last each
// path's number, so that each number finds a place that no path crosses.
void RedrawShots(const std::vector<Shot>& shots, const GamePoint* nucleus = nullptr,
                 const GamePoint* guess = nullptr) {
  SetFillStyle(SolidFill, GetBkColor());
  Bar(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1);
  DrawField();
  for (const Shot& shot : shots) {
    SetColor(shot.colour);
    MoveTo(shot.path.front().x, shot.path.front().y);
    for (const GamePoint& p : shot.path) LineTo(p.x, p.y);
  }
  if (guess != nullptr) {
    for (auto [dx, dy] : CrossShape()) PutPixel(guess->x + dx, guess->y + dy, 2);
    SetColor(8);
    Line(guess->x, guess->y, nucleus->x, nucleus->y);
  }
  if (nucleus != nullptr) DrawNucleus(*nucleus);
  if (drawn_texts != nullptr) {
    std::erase_if(*drawn_texts, [](const AlphaGameText& t) { return t.x < kRight; });
  }
  for (const Shot& shot : shots) NumberAtExit(shot);
}

// One shot fired from height aim: its path, then the numbers of all paths
// placed again, and its row in the list.
void Fire(std::vector<Shot>& shots, int aim, GamePoint nucleus, bool paced) {
  const int number = static_cast<int>(shots.size()) + 1;
  const int colour = kShotColours[(number - 1) % std::size(kShotColours)];
  Shot shot{aim, colour, number, AlphaDeflectionDegrees(std::abs(aim - nucleus.y), kClosestPx),
            {},  {}};
  shot.exit = FireShot(aim, nucleus, colour, paced, shot.path);
  shots.push_back(std::move(shot));
  RedrawShots(shots);
  ListRow(shots.back(), "");
}

// The shots: returns those fired, when they are used up or Esc is pressed.
std::vector<Shot> PlayShots(GamePoint nucleus) {
  std::vector<Shot> shots;
  Marker gun;
  int aim = (kTop + kBottom) / 2;
  PointerState was = ReadPointer();
  CostHint(0);
  for (int shots_left = kShots; shots_left > 0;) {
    AimStatus(shots_left);
    gun.Show(GunShape(), kGunX, aim, 4);
    bool fire = false;
    while (!fire) {
      const PointerState now = ReadPointer();
      int new_aim = aim;
      if ((now.x != was.x || now.y != was.y) && InField(now)) new_aim = now.y;
      was = now;
      // A click fires from where it was made.
      PointerState click;
      if (LeftClickInField(click)) {
        new_aim = click.y;
        fire = true;
      }
      if (KeyPressed()) {
        const Key k = ReadOneKey();
        if (IsFire(k)) fire = true;
        if (!k.extended && k.code == keys::kEsc) {
          gun.Hide();
          return shots;
        }
        if (k.extended && k.code == keys::kUp) new_aim -= kAimStep;
        if (k.extended && k.code == keys::kDown) new_aim += kAimStep;
      }
      new_aim = std::clamp(new_aim, kTop + 3, kBottom - 3);
      if (new_aim != aim) {
        aim = new_aim;
        gun.Show(GunShape(), kGunX, aim, 4);
      }
      if (!fire) PaceFrame(PaceKind::TopicAnimation);
    }
    gun.Hide();
    --shots_left;
    Fire(shots, aim, nucleus, true);
    CostHint(static_cast<int>(shots.size()));
    FlushKeyboard();                // keys typed during the flight are not aims
    platform::MouseScreenStarts();  // nor are clicks, or a button still held
    was = ReadPointer();
  }
  return shots;
}

// The guess: a cross moved by the arrows or the mouse, marked with Enter,
// Space or a click.
GamePoint MarkGuess() {
  Status("Where is the nucleus?  Move the cross: arrows, mouse.  Mark: Enter, Space, click.", 1);
  Marker cross;
  GamePoint at{(kLeft + kRight) / 2, (kTop + kBottom) / 2};
  cross.Show(CrossShape(), at.x, at.y, 2);
  PointerState was = ReadPointer();
  for (;;) {
    const PointerState now = ReadPointer();
    GamePoint next = at;
    bool mark = false;
    if ((now.x != was.x || now.y != was.y) && InField(now)) next = {now.x, now.y};
    was = now;
    PointerState click;
    if (LeftClickInField(click)) {
      next = {click.x, click.y};
      mark = true;
    }
    if (KeyPressed()) {
      const Key k = ReadOneKey();
      mark = mark || IsFire(k);
      if (k.extended && k.code == keys::kUp) next.y -= kAimStep;
      if (k.extended && k.code == keys::kDown) next.y += kAimStep;
      if (k.extended && k.code == keys::kLeft) next.x -= kAimStep;
      if (k.extended && k.code == keys::kRight) next.x += kAimStep;
    }
    next.x = std::clamp(next.x, kLeft + 8, kRight - 8);
    next.y = std::clamp(next.y, kTop + 8, kBottom - 8);
    if (next.x != at.x || next.y != at.y) {
      at = next;
      cross.Show(CrossShape(), at.x, at.y, 2);
    }
    if (mark) return at;
    PaceFrame(PaceKind::TopicAnimation);
  }
}

// The nucleus in red (with the mark's line to it), and each path's impact
// parameter in its row.
void ShowNucleus(GamePoint nucleus, const std::vector<Shot>& shots, const GamePoint* guess) {
  RedrawShots(shots, &nucleus, guess);
  for (const Shot& shot : shots) {
    const double b_fm = std::abs(shot.aim_y - nucleus.y) * kFmPerPixel;
    ListRow(shot, "b " + std::to_string(std::lround(b_fm)) + " fm");
  }
}

// The nucleus, the line from the mark to it, each path's impact parameter,
// and the score with what the distance and the shots cost.
void Reveal(GamePoint nucleus, GamePoint guess, const std::vector<Shot>& shots) {
  ShowNucleus(nucleus, shots, &guess);
  const double off = std::hypot(guess.x - nucleus.x, guess.y - nucleus.y);
  const int fired = static_cast<int>(shots.size());
  // For the dumps: what the score is made of.
  SetScreenValue("nucleus_x", nucleus.x);
  SetScreenValue("nucleus_y", nucleus.y);
  SetScreenValue("mark_x", guess.x);
  SetScreenValue("mark_y", guess.y);
  SetScreenValue("shots", fired);
  SetScreenValue("score", AlphaGameScore(off, fired));
  Status("The nucleus (red) was " + std::to_string(std::lround(off * kFmPerPixel)) +
             " fm from your mark, with " + std::to_string(fired) +
             (fired == 1 ? " shot" : " shots") +
             ".   Score: " + std::to_string(AlphaGameScore(off, fired)) + " of 100.",
         4);
}

// After the score: R plays again; any other key or a click ends the page.
bool ReplayChosen() {
  HintRow(kReplayHint);
  WaitForButtonsUp();  // the marking click is not the answer
  const KeyOrClick in = NextKeyOrClick();
  if (in.click) WaitForButtonsUp();
  return in.IsKey('r') || in.IsKey('R');
}

// A new game on a clean target area, list and hint row.
void ClearGame() {
  SetFillStyle(SolidFill, GetBkColor());
  Bar(kLeft, kTop, GetMaxX(), GetMaxY());
  DrawField();
}

}  // namespace

int AlphaGameScore(double distance_px, int shots) {
  const int distance_cost = 2 * static_cast<int>(std::lround(distance_px));
  const int shot_cost = kPointsPerShot * std::max(0, shots - 1);
  return std::max(0, 100 - distance_cost - shot_cost);
}

double AlphaDeflectionDegrees(double b, double d) {
  return 2 * std::atan2(d, 2 * b) * 180 / std::numbers::pi;
}

namespace {
// The page draws with the pointer hidden; the game is played with it, so it is
// shown for the game's length and hidden again for the page to restore.
class PointerShown {
 public:
  PointerShown() { MouseShow(); }
  ~PointerShown() { MouseHide(); }
  PointerShown(const PointerShown&) = delete;
  PointerShown& operator=(const PointerShown&) = delete;
};
}  // namespace

void DrawAlphaGameField() { DrawField(); }

std::vector<AlphaGameText> DrawAlphaGameShots(int nucleus_x, int nucleus_y,
                                              const std::vector<int>& aims) {
  std::vector<AlphaGameText> texts;
  drawn_texts = &texts;
  const GamePoint nucleus{nucleus_x, nucleus_y};
  ClearGame();
  std::vector<Shot> shots;
  for (int aim : aims) Fire(shots, aim, nucleus, false);
  ShowNucleus(nucleus, shots, nullptr);
  drawn_texts = nullptr;
  return texts;
}

void PlayAlphaParticleGame() {
  const PointerShown pointer;
  for (;;) {
    const GamePoint nucleus = HiddenNucleusPosition();
    const std::vector<Shot> shots = PlayShots(nucleus);
    const GamePoint guess = MarkGuess();
    Reveal(nucleus, guess, shots);
    if (!ReplayChosen()) return;
    ClearScreenValues();
    ClearGame();
  }
}
