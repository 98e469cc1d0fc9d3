// The alpha particle game: hiding the nucleus, aiming and firing with keys or
// the mouse, each path stepped from the Coulomb force (StepAlpha) and drawn as
// it flies, then the guess, the reveal and the score. Paced with PaceFrame, so
// the window can be closed at any moment; relies on the session's mouse calls.
#include "shell/topics/alpha_particle_game.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "platform/pacing.h"
#include "platform/random.h"
#include "shell/topics/physics_nucleus.h"
#include "toolkit/session.h"

namespace {

// The target area, and where the nucleus may hide inside it.
constexpr int kLeft = 18, kTop = 236, kRight = 622, kBottom = 426;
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

void DrawField() {
  SetColor(8);
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(kLeft, kTop, kRight, kBottom);
  SetColor(7);
  Rectangle(kHideLeft, kHideTop, kHideRight, kHideBottom);
}

bool InField(const PointerState& p) {
  return p.x > kLeft && p.x < kRight && p.y > kTop && p.y < kBottom;
}

// Flies one alpha from the gun at height y past the nucleus, drawing as it goes.
void FireShot(int y, GamePoint nucleus, int colour) {
  const double rx = kGunX - nucleus.x, ry = y - nucleus.y;
  AlphaState a{rx, ry, 1.0, 0.0};
  SetColor(colour);
  MoveTo(kGunX, y);
  double travelled = 0;
  for (int steps = 0; steps < 100000; ++steps) {
    const double before_x = a.x, before_y = a.y;
    StepAlpha(a, kClosestPx);
    travelled += std::hypot(a.x - before_x, a.y - before_y);
    const int px = nucleus.x + static_cast<int>(std::lround(a.x));
    const int py = nucleus.y + static_cast<int>(std::lround(a.y));
    if (px <= kLeft || px >= kRight || py <= kTop || py >= kBottom) break;
    LineTo(px, py);
    if (travelled >= kPixelsPerFrame) {
      travelled = 0;
      PaceFrame(PaceKind::TopicAnimation);
    }
  }
}

GamePoint HiddenNucleusPosition() {
  Randomize();
  return {kHideLeft + 10 + Random(kHideRight - kHideLeft - 19),
          kHideTop + 10 + Random(kHideBottom - kHideTop - 19)};
}

void AimStatus(int shots_left) {
  Status(std::to_string(shots_left) + (shots_left == 1 ? " shot" : " shots") +
         " left.  Aim: Up, Down, mouse.  Fire: Enter, Space, click.  Esc: guess.");
}

// The shots: returns when they are used up or Esc is pressed.
void PlayShots(GamePoint nucleus) {
  Marker gun;
  int aim = (kTop + kBottom) / 2;
  PointerState was = ReadPointer();
  for (int shots_left = kShots; shots_left > 0;) {
    AimStatus(shots_left);
    gun.Show(GunShape(), kGunX, aim, 4);
    bool fire = false;
    while (!fire) {
      const PointerState now = ReadPointer();
      int new_aim = aim;
      if ((now.x != was.x || now.y != was.y) && InField(now)) new_aim = now.y;
      if (now.buttons == 1 && was.buttons == 0 && InField(now)) fire = true;
      was = now;
      if (KeyPressed()) {
        const Key k = ReadOneKey();
        if (IsFire(k)) fire = true;
        if (!k.extended && k.code == keys::kEsc) {
          gun.Hide();
          return;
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
    FireShot(aim, nucleus, kShotColours[shots_left % 5]);
    FlushKeyboard();  // keys typed during the flight are not aims
    if (ReadPointer().buttons != 0) WaitForButtonsUp();
    was = ReadPointer();
  }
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
    if (now.buttons == 1 && was.buttons == 0 && InField(now)) {
      next = {now.x, now.y};
      mark = true;
    }
    was = now;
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

void Reveal(GamePoint nucleus, GamePoint guess) {
  SetColor(8);
  Line(guess.x, guess.y, nucleus.x, nucleus.y);
  SetColor(4);
  for (int dy = -4; dy <= 4; ++dy) {
    const int half = static_cast<int>(std::lround(std::sqrt(16.0 - dy * dy)));
    Line(nucleus.x - half, nucleus.y + dy, nucleus.x + half, nucleus.y + dy);
  }
  const double off = std::hypot(guess.x - nucleus.x, guess.y - nucleus.y);
  Status("The nucleus (red) was " + std::to_string(std::lround(off * kFmPerPixel)) +
             " fm from your mark.   Score: " + std::to_string(AlphaGameScore(off)) + " of 100.",
         4);
}

}  // namespace

int AlphaGameScore(double distance_px) {
  return std::max(0, 100 - 2 * static_cast<int>(std::lround(distance_px)));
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

void PlayAlphaParticleGame() {
  const PointerShown pointer;
  const GamePoint nucleus = HiddenNucleusPosition();
  PlayShots(nucleus);
  const GamePoint guess = MarkGuess();
  Reveal(nucleus, guess);
  WaitForButtonsUp();  // the marking click must not end the page's wait at once
}
