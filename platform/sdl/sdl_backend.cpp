// SPDX-License-Identifier: GPL-2.0-or-later
// The window backend: presentation on a frame clock of what changed (at most
// once a display frame, and never later than the next one) at the program's
// idle points, frame boundaries and waits, never in the middle of drawing;
// event collection at every poll, wait, frame and batch of drawing, blocking
// waits when nothing happens, and the audio callback.
#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/backend_kit.h"
#include "platform/cursor.h"
#include "platform/framebuffer.h"
#include "platform/keyboard_feed.h"
#include "platform/mouse_feed.h"
#include "platform/pacing.h"
#include "platform/program_exit.h"
#include "platform/sdl/frame_pixels.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/window_background.h"
#include "platform/sdl/window_gone.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/x_errors.h"
#include "platform/touch.h"

namespace platform::sdl {
namespace {

// A key, a button or a finger going down or up: what a screen that animates
// must see at once, not at its next frame.
bool IsPress(Uint32 type) {
  switch (type) {
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return true;
    default:
      return false;
  }
}

constexpr double kFrameMs = 1000.0 / 60;   // one display frame at 60 Hz
constexpr int kIdleWaitMs = 20;            // shorter waits cost measurable CPU
constexpr int kRedrawBandBytes = 2 << 20;  // a whole redraw goes to the display in bands this size
constexpr int kMaxRedrawBands = 16;
constexpr unsigned kOpsPerClockCheck = 128;
constexpr double kFrameKnownMs = 1000;  // a window manager tells the frame well before this
constexpr int kSampleRate = 44100;
constexpr int kAudioBufferSamples = 512;
constexpr double kAudioIdleCloseMs = 3000;  // silence after which the device is closed

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kLeftButtonBit;
    case SDL_BUTTON_RIGHT:
      return kRightButtonBit;
    case SDL_BUTTON_MIDDLE:
      return kMiddleButtonBit;
    default:
      return 0;
  }
}

// SDL falls back to drivers that draw into memory when no display is there; a
// window nobody can see would leave the user with a program running blind.
// They are used only when asked for by name (SDL_VIDEODRIVER).
bool ShowsOnAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr) return true;
  for (const char* invisible : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, invisible) == 0) return false;
  }
  return true;
}

// A point, or a size, in the surface's pixels as the window's own coordinates
// take it (they differ from the pixels on high-DPI displays).
SDL_Point PixelsToWindow(SDL_Window* window, int x, int y) {
  int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
  SDL_GetWindowSize(window, &win_w, &win_h);
  SDL_GetWindowSizeInPixels(window, &out_w, &out_h);
  return {static_cast<int>(static_cast<long long>(x) * win_w / std::max(out_w, 1)),
          static_cast<int>(static_cast<long long>(y) * win_h / std::max(out_h, 1))};
}

}  // namespace

SdlBackend::SdlBackend(WindowOptions options)
    : options_(options), start_(std::chrono::steady_clock::now()) {}

SdlBackend::~SdlBackend() {
  SdlBackend::CloseScreen();
  if (!window_gone_) SDL_Quit();
}

double SdlBackend::ClockMs() const {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
      .count();
}

uint32_t SdlBackend::NowMs() { return static_cast<uint32_t>(ClockMs()); }

uint32_t SdlBackend::ClockSeed() {
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

bool SdlBackend::OpenScreen() {
  if (window_ != nullptr) return true;
  // A 640 x 480 picture needs no GPU: scaled into the window's own surface
  // and handed to the display as shared memory, the window starts in a third
  // of the time, holds a fifth of the memory that loading an OpenGL driver
  // costs (a software one alone is some 60 MB and a thread per core) and
  // presents a frame in a fraction of the time. SDL_FRAMEBUFFER_ACCELERATION
  // in the environment still puts a GPU texture behind the surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  KeepGoingOnXErrors();  // also the handler the window library puts back at its end
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "velmora: no window: %s\n", SDL_GetError());
    return false;
  }
  video_ = true;
  KeepGoingOnXErrors();  // in place of the library's own, which resets the display modes first
  if (!ShowsOnAScreen()) {
    std::fputs("velmora: no display to open a window on\n", stderr);
    CloseScreen();
    return false;
  }
  const int scale = WindowScale(0, 0);
  // Hidden until its surface is made: a surface backed by a GPU texture may
  // replace the window with one it can draw into, and only the final window
  // should ever be seen.
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                 (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window_ = SDL_CreateWindow("VELMORA", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, flags);
  if (window_ != nullptr) surface_ = SDL_GetWindowSurface(window_);
  if (surface_ == nullptr) {
    std::fprintf(stderr, "velmora: no window: %s\n", SDL_GetError());
    CloseScreen();
    return false;
  }
  // A surface behind a GPU texture is drawn whole, borders and all.
  borders_by_server_ = !SDL_GetHintBoolean(SDL_HINT_FRAMEBUFFER_ACCELERATION, SDL_FALSE) &&
                       PaintBackground(window_, SDL_MapRGB(surface_->format, 0, 0, 0));
  // A window shown at its size keeps this surface: its memory is faulted in
  // while the window manager takes the window. One going full screen gets new
  // ones as it grows.
  if (!options_.fullscreen) FaultInSurface();
  SetWindowIcon(window_);
  WatchForWindowGone(window_);
  SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
  SDL_ShowWindow(window_);
  SDL_ShowCursor(SDL_DISABLE);  // the driver draws its own arrow
  SDL_StartTextInput();
  fit_pending_ = !options_.fullscreen;
  FitToDesktop();
  pointer_inside_ = PointerOverWindow();
  // The first present waits for the first picture: the framebuffer is blank
  // now, and a whole redraw of a full screen costs tens of milliseconds.
  UpdateViewport();
  audio_subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;  // none: run silent
  return true;
}

void SdlBackend::CloseScreen() {
  CloseAudio();
  if (audio_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_subsystem_ = false;
  if (window_gone_) {
    // Destroyed from outside: every request the window library's shutdown
    // makes on it would be refused by the server. The process ends now;
    // nothing to tidy.
    surface_ = nullptr;
    window_ = nullptr;
    return;
  }
  pages_.Stop();
  if (window_ != nullptr) {
    StopWatchingForWindowGone();
    SDL_DestroyWindow(window_);  // with its surface
  }
  surface_ = nullptr;
  window_ = nullptr;
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_ = false;
}

// The scale asked for (0: the largest), clamped to the largest whole scale
// whose window and frame fit the usable desktop.
int SdlBackend::WindowScale(int border_w, int border_h) {
  SDL_Rect desk;
  const int largest = SDL_GetDisplayUsableBounds(0, &desk) == 0
                          ? StartScale(desk.w - border_w, desk.h - border_h)
                          : 1;
  if (options_.scale <= 0) return largest;
  scale_refused_ |= options_.scale > largest;
  return std::min(options_.scale, largest);
}

// A --scale refused gets one line, once the scale used is settled (the frame
// known, or never going to be).
void SdlBackend::ReportRefusedScale() {
  if (!scale_refused_ || scale_reported_ || window_ == nullptr) return;
  scale_reported_ = true;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  std::fprintf(stderr, "velmora: --scale %d does not fit on this desktop; using %d\n",
               options_.scale, std::max(1, w / kScreenWidth));
}

// The window manager's frame is known only once the window is shown (and on
// some desktops a moment later): until then the window is made smaller if,
// frame and all, it does not fit.
void SdlBackend::FitToDesktop() {
  if (!fit_pending_ || window_ == nullptr) return;
  if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) != 0)
    return;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
      top + left + bottom + right == 0)
    return;  // not known yet
  fit_pending_ = false;
  // The picture and the title bar above it must fit; the frame's thin side and
  // bottom borders may reach past the desktop's edges (a 1280 x 1024 monitor
  // shows scale 2 whole, its borders just off the screen).
  const int scale = WindowScale(0, top);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > kScreenWidth * scale || h > kScreenHeight * scale) {
    SDL_SetWindowSize(window_, kScreenWidth * scale, kScreenHeight * scale);
    UpdateViewport();
  }
  KeepPictureOnDesktop(top);
  ReportRefusedScale();
}

// A frame wider than the desktop is placed by the window manager, which may
// push the picture's edge off the screen: the picture goes back where it is
// whole, centred, with the title bar below the desktop's top.
void SdlBackend::KeepPictureOnDesktop(int title_bar) {
  SDL_Rect desk;
  if (SDL_GetDisplayUsableBounds(0, &desk) != 0) return;
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  if (x >= desk.x && y - title_bar >= desk.y && x + w <= desk.x + desk.w &&
      y + h <= desk.y + desk.h)
    return;
  const int to_x = desk.x + std::max(0, (desk.w - w) / 2);
  const int to_y = desk.y + title_bar + std::max(0, (desk.h - title_bar - h) / 2);
  SDL_SetWindowPosition(window_, to_x, to_y);
}

bool SdlBackend::PointerOverWindow() const {
  int gx = 0, gy = 0, x = 0, y = 0, w = 0, h = 0;
  SDL_GetGlobalMouseState(&gx, &gy);
  SDL_GetWindowPosition(window_, &x, &y);
  SDL_GetWindowSize(window_, &w, &h);
  return gx >= x && gy >= y && gx < x + w && gy < y + h;
}

void SdlBackend::UpdateViewport() {
  // A resized window has a new surface; the old one is gone.
  if (window_ != nullptr) {
    pages_.Stop();  // the old surface may be freed now
    surface_ = SDL_GetWindowSurface(window_);
  }
  const int w = surface_ != nullptr ? surface_->w : kScreenWidth;
  const int h = surface_ != nullptr ? surface_->h : kScreenHeight;
  view_ = FitPicture(w, h);
  needs_redraw_ = true;  // the borders as well
  surface_new_ = true;   // or the same one again: its pages faulted in cost little
  // The picture may have moved; a window just mapped was painted whole.
  clear_window_ = last_present_ms_ >= 0;
  ApplyConfinement();
}

// A new surface's memory, as much of it as presents will write, faulted in
// ahead of the writes of a whole redraw.
void SdlBackend::FaultInSurface() {
  if (surface_ == nullptr || SDL_MUSTLOCK(surface_)) return;
  const Viewport fit = FitPicture(surface_->w, surface_->h);
  pages_.Start(SurfaceOut(), borders_by_server_ ? WindowRect{fit.x, fit.y, fit.w, fit.h}
                                                : WindowRect{0, 0, surface_->w, surface_->h});
}

SurfacePixels SdlBackend::SurfaceOut() const {
  return {static_cast<uint8_t*>(surface_->pixels), surface_->pitch,
          surface_->format->BytesPerPixel};
}

void SdlBackend::ToggleFullscreen() {
  if (window_ == nullptr) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  UpdateViewport();
}

CursorSpot SdlBackend::CursorNow() const { return CursorOfMouse(pointer_inside_); }

bool SdlBackend::HasNewPicture() const {
  if (surface_ == nullptr) return false;
  return needs_redraw_ || PictureChanged(shown_cursor_, CursorNow());
}

double SdlBackend::MsToFrame() const {
  return std::max(0.0, last_present_ms_ + kFrameMs - ClockMs());
}

void SdlBackend::PresentIfDue() {
  note_.Tick(ClockMs(), Screen());
  // What a press changed is shown at once, even within the display frame of
  // an animation's last picture: the press's look must not wait for it.
  if (HasNewPicture() && (MsToFrame() <= 0 || show_press_)) {
    show_press_ = false;
    Present();
  }
}

void SdlBackend::SaveScreen() {
  constexpr double kNoteMs = 4000;
  const long long unix_ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
  note_.Show(SaveScreenshot(Screen(), options_.encode_png, unix_ms), ClockMs() + kNoteMs, Screen());
}

// The palette in the surface's own pixel format, looked up again only when
// the palette or the format changes.
void SdlBackend::UpdateColours() {
  const Framebuffer& fb = Screen();
  if (fb.ega == colours_ega_ && surface_->format->format == colours_format_) return;
  for (size_t i = 0; i < fb.ega.size(); ++i) {
    const Rgb c = EgaToRgb(fb.ega[i]);
    colours_.palette[i] = SDL_MapRGB(surface_->format, c.r, c.g, c.b);
  }
  colours_.outline = SDL_MapRGB(surface_->format, 0, 0, 0);
  colours_.fill = SDL_MapRGB(surface_->format, 255, 255, 255);
  colours_ega_ = fb.ega;
  colours_format_ = surface_->format->format;
}

// The window's borders black in the surface around the picture's rectangle
// (which is written over anyway).
void SdlBackend::FillBorders(const SurfacePixels& out) {
  const int right = view_.x + view_.w, bottom = view_.y + view_.h;
  auto at = [&out](int x, int y) {
    return SurfacePixels{out.pixels + static_cast<std::ptrdiff_t>(y) * out.pitch +
                             static_cast<std::ptrdiff_t>(x) * out.bytes_per_pixel,
                         out.pitch, out.bytes_per_pixel};
  };
  FillSurface(at(0, 0), surface_->w, view_.y, colours_.outline);
  FillSurface(at(0, bottom), surface_->w, surface_->h - bottom, colours_.outline);
  FillSurface(at(0, view_.y), view_.x, view_.h, colours_.outline);
  FillSurface(at(right, view_.y), surface_->w - right, view_.h, colours_.outline);
}

// The whole picture where the X server keeps the borders black: the surface's
// pages outside the picture are never written or sent (a full screen's are
// megabytes). A large picture goes in bands from the top, each sent while the
// pages of the next are still being faulted in.
void SdlBackend::RedrawPicture(const Framebuffer& fb, const CursorSpot& cursor,
                               const SurfacePixels& out) {
  const long long bytes = static_cast<long long>(view_.w) * view_.h * out.bytes_per_pixel;
  const int bands = static_cast<int>(
      std::clamp(bytes / kRedrawBandBytes, 1LL, static_cast<long long>(kMaxRedrawBands)));
  const int rows = (kScreenHeight + bands - 1) / bands;
  for (int y = 0; y < kScreenHeight; y += rows) {
    const ScreenRect band{0, y, kScreenWidth, std::min(rows, kScreenHeight - y)};
    ShowScreenRect(fb, colours_, band, view_, cursor, out);
    const WindowRect w = WindowRectOf(view_, band);
    const SDL_Rect sent{w.x, w.y, w.w, w.h};
    if (w.w > 0 && w.h > 0) SDL_UpdateWindowSurfaceRects(window_, &sent, 1);
  }
}

// What changed since the last present, and the arrow's old and new boxes
// when it moved, appeared or went, converted and scaled straight into the
// window surface and sent to the display; the whole window only after an
// expose, a resize or a change of scale or full screen.
void SdlBackend::Present() {
  if (surface_ == nullptr) return;
  if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) return;
  const double started = ClockMs();
  Framebuffer& fb = Screen();
  const Framebuffer& shown = note_.Over(fb);
  UpdateColours();
  const CursorSpot cursor = CursorNow();
  const SurfacePixels out = SurfaceOut();
  if (needs_redraw_ && borders_by_server_ && !SDL_MUSTLOCK(surface_)) {
    if (surface_new_) FaultInSurface();
    if (clear_window_) ClearToBackground(window_);
    surface_new_ = clear_window_ = false;
    RedrawPicture(shown, cursor, out);
  } else if (needs_redraw_) {
    FillBorders(out);
    ShowScreenRect(shown, colours_, {0, 0, kScreenWidth, kScreenHeight}, view_, cursor, out);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    SDL_UpdateWindowSurface(window_);
  } else {
    PresentRects rects;
    const size_t n = ChangedRects(fb.changed, shown_cursor_, cursor, rects);
    std::array<SDL_Rect, DirtyRegion::kMaxRects + 2> window_rects;
    int sent = 0;
    for (size_t i = 0; i < n; ++i) {
      ShowScreenRect(shown, colours_, rects[i], view_, cursor, out);
      const WindowRect w = WindowRectOf(view_, rects[i]);
      if (w.w > 0 && w.h > 0)
        window_rects[static_cast<size_t>(sent++)] = SDL_Rect{w.x, w.y, w.w, w.h};
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    if (sent > 0) SDL_UpdateWindowSurfaceRects(window_, window_rects.data(), sent);
  }
  fb.changed.Clear();
  needs_redraw_ = false;
  shown_cursor_ = cursor;
  last_present_ms_ = started;
}

void SdlBackend::PumpEvents() {
  if (!video_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  ReportXErrors();  // the window is still there: they were no part of its end
  last_service_ms_ = ClockMs();
  finger_.gesture().Tick(last_service_ms_);  // a finger resting long enough is a long press now
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_SYSWMEVENT) {
    // Destroyed from outside: as closed, with nothing left to show on. Other
    // system messages come again as the events they stand for.
    if (WindowGone(event, window_)) {
      window_gone_ = true;
      ExitProgram(0);
    }
    return;
  }
  quiet_.Activity();
  pressed_ |= IsPress(event.type);
  switch (event.type) {
    case SDL_QUIT:
      ExitProgram(0);
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      for (char c : TranslateText(event.text.text)) PushKey(static_cast<unsigned char>(c));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger's, told apart above
      pointer_inside_ = true;
      HandleMouseMotion(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      HandleMouseMotion(event.button.x, event.button.y);
      if (event.button.state == SDL_PRESSED) {
        // The system's double-click time and distance count the clicks.
        MouseButtonPressed(ButtonBit(event.button.button), event.button.clicks);
      } else {
        MouseButtonReleased(ButtonBit(event.button.button));
      }
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    default:
      break;
  }
}

// A touch screen's finger, the first one down: a tap is a click counted once
// (or Space on a screen that waits for a key), a long press F1, a drag moves
// the pointer. Its points come as fractions of the window.
void SdlBackend::HandleFinger(const SDL_TouchFingerEvent& finger) {
  if (window_ == nullptr) return;
  int out_w = 1, out_h = 1;
  SDL_GetWindowSizeInPixels(window_, &out_w, &out_h);
  int sx = 0, sy = 0;
  WindowToScreen(view_, static_cast<int>(finger.x * static_cast<float>(out_w)),
                 static_cast<int>(finger.y * static_cast<float>(out_h)), sx, sy);
  const double now = ClockMs();
  if (finger.type == SDL_FINGERDOWN) {
    finger_.Down(finger.fingerId, sx, sy, now);
  } else if (finger.type == SDL_FINGERMOTION) {
    finger_.Move(finger.fingerId, sx, sy, now);
  } else if (finger.type == SDL_FINGERUP) {
    finger_.Up(finger.fingerId, sx, sy, now);
  }
}

void SdlBackend::HandleWindowEvent(Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateViewport();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      needs_redraw_ = true;  // the display lost what it showed: the picture again
      break;
    case SDL_WINDOWEVENT_ENTER:
      pointer_inside_ = true;  // the arrow comes back with the pointer
      break;
    case SDL_WINDOWEVENT_LEAVE:
      pointer_inside_ = false;  // and does not stay behind at the window's edge
      break;
    default:
      break;  // focus, moves: the picture is as it was
  }
  FitToDesktop();
}

void SdlBackend::HandleKeyDown(const SDL_KeyboardEvent& key) {
  const KeyAction action = TranslateKeyDown(key.keysym.sym, key.keysym.scancode, key.keysym.mod);
  if (FeedKey(action) || key.repeat != 0) return;
  if (action.kind == KeyAction::ToggleFullscreen) ToggleFullscreen();
  if (action.kind == KeyAction::Screenshot) SaveScreen();
}

void SdlBackend::HandleMouseMotion(int wx, int wy) {
  // While the pointer is confined the window library reports it inside the
  // rectangle even where a jump (a warp, a tablet) has put it outside: the
  // arrow and the press rule go by where it really is.
  if (confined_) {
    int gx = 0, gy = 0, x = 0, y = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &x, &y);
    wx = gx - x;
    wy = gy - y;
  }
  // Window coordinates to the surface's pixels (they differ on high-DPI
  // displays), then through the letterbox to screen pixels.
  int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
  SDL_GetWindowSize(window_, &win_w, &win_h);
  SDL_GetWindowSizeInPixels(window_, &out_w, &out_h);
  int ox = win_w > 0 ? static_cast<int>(static_cast<long long>(wx) * out_w / win_w) : wx;
  int oy = win_h > 0 ? static_cast<int>(static_cast<long long>(wy) * out_h / win_h) : wy;
  int sx = 0, sy = 0;
  WindowToScreen(view_, ox, oy, sx, sy);
  MousePointerMoved(sx, sy);
}

void SdlBackend::WarpPointer(int x, int y) {
  // Only a pointer that is the window's own is moved: never pull the user's
  // pointer in from elsewhere on the desktop.
  if (window_ == nullptr || SDL_GetMouseFocus() != window_) return;
  int ox = 0, oy = 0;
  ScreenToWindow(view_, x, y, ox, oy);
  const SDL_Point at = PixelsToWindow(window_, ox, oy);
  SDL_WarpMouseInWindow(window_, at.x, at.y);
}

void SdlBackend::ConfinePointer(int x_min, int y_min, int x_max, int y_max) {
  confine_ = {x_min, y_min, x_max, y_max};
  ApplyConfinement();
}

// The driver's ranges as a rectangle of the window (in its own coordinates,
// which differ from the surface's pixels on high-DPI displays) that the
// desktop pointer cannot leave while the window has the focus.
void SdlBackend::ApplyConfinement() {
  if (window_ == nullptr) return;
  const auto [x_min, y_min, x_max, y_max] = confine_;
  confined_ = false;
  if (x_min <= 0 && y_min <= 0 && x_max >= kScreenWidth - 1 && y_max >= kScreenHeight - 1) {
    SDL_SetWindowMouseRect(window_, nullptr);
    return;
  }
  const WindowRect r = WindowRectOf(view_, {x_min, y_min, x_max - x_min + 1, y_max - y_min + 1});
  const SDL_Point at = PixelsToWindow(window_, r.x, r.y), size = PixelsToWindow(window_, r.w, r.h);
  const SDL_Rect rect{at.x, at.y, std::max(1, size.x), std::max(1, size.y)};
  confined_ = SDL_SetWindowMouseRect(window_, &rect) == 0;
}

// Drawing goes on: the window stays live, but shows nothing until the
// picture is whole, at the next frame boundary (Pace), wait or idle point.
void SdlBackend::AfterGraphicsOp() {
  if (++ops_ % kOpsPerClockCheck != 0) return;
  if (ClockMs() - last_service_ms_ >= kFrameMs) PumpEvents();
}

void SdlBackend::BeforeMouseStatus() {
  // A poll right after an idle wait or another status call has nothing new
  // to collect; pumping costs a round of X calls.
  if (ClockMs() - last_service_ms_ >= 1.0) PumpEvents();
}

void SdlBackend::CatchUpInput() { PumpEvents(); }

void SdlBackend::IdlePoint() {
  Screen().picture_begun = false;  // what the program waits on is whole
  PresentIfDue();
  if (scale_refused_ && !scale_reported_ && ClockMs() > kFrameKnownMs) ReportRefusedScale();
  const bool quiet = quiet_.Take(Screen().version);
  if (!video_) return;
  if (!quiet) {
    PumpEvents();
    return;
  }
  if (audio_ != 0 && synth_idle_since_ms_ >= 0 &&
      ClockMs() - synth_idle_since_ms_ > kAudioIdleCloseMs) {
    CloseAudio();  // a silent open device costs a wakeup every buffer
  }
  // The wait collects pending events first, so nothing is missed by not
  // pumping separately here. A picture not yet shown ends it at its frame.
  SDL_Event event;
  int timeout = HasNewPicture()
                    ? std::clamp(static_cast<int>(std::ceil(MsToFrame())), 1, kIdleWaitMs)
                    : kIdleWaitMs;
  // A finger resting on the screen becomes a long press on time.
  const double to_long_press = finger_.gesture().MsToLongPress(ClockMs());
  if (to_long_press >= 0)
    timeout = std::clamp(static_cast<int>(std::ceil(to_long_press)) + 1, 1, timeout);
  if (SDL_WaitEventTimeout(&event, timeout)) {
    HandleEvent(event);
    PumpEvents();
  }
  finger_.gesture().Tick(ClockMs());
  PresentIfDue();
  last_service_ms_ = ClockMs();
}

void SdlBackend::WaitUntil(double deadline_ms, bool until_input) {
  for (;;) {
    PumpEvents();
    if (until_input && pressed_) return;
    // Every frame of the wait shows what is new: a present of what changed
    // costs a fraction of a millisecond, so none is put off. A picture begun
    // on a cleared screen waits for its end.
    const bool whole = !Screen().picture_begun;
    if (whole) PresentIfDue();
    double left = deadline_ms - ClockMs();
    if (left <= 0) return;
    if (whole && HasNewPicture()) left = std::min(left, std::max(MsToFrame(), 1.0));
    SDL_Event event;
    int timeout = std::max(1, static_cast<int>(std::ceil(left)));
    if (!video_) {
      SDL_Delay(static_cast<Uint32>(timeout));
    } else if (SDL_WaitEventTimeout(&event, timeout)) {
      HandleEvent(event);
    }
  }
}

void SdlBackend::Wait(int ms) { WaitUntil(ClockMs() + ms); }

// A frame of an animation ends here: it is whole.
void SdlBackend::Pace(double rate_hz) {
  Screen().picture_begun = false;
  frame_waiting_ = false;
  WaitUntil(NextFrameMs(next_frame_ms_, ClockMs(), rate_hz));
}

bool SdlBackend::PaceUnlessInput(double rate_hz) {
  Screen().picture_begun = false;  // a frame boundary too
  if (!frame_waiting_) NextFrameMs(next_frame_ms_, ClockMs(), rate_hz);
  WaitUntil(next_frame_ms_, true);
  const bool press = pressed_;
  pressed_ = false;
  frame_waiting_ = press && ClockMs() < next_frame_ms_;
  show_press_ = press;
  return !frame_waiting_;
}

bool SdlBackend::OpenAudio() {
  if (audio_ != 0) return true;
  if (!audio_subsystem_) return false;
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kAudioBufferSamples;
  want.callback = &SdlBackend::AudioCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  synth_ = std::make_unique<ToneSynth>(kSampleRate, kAudioBufferSamples);
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) {
    // No sound card after all: run silent from now on, timing unchanged.
    synth_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_subsystem_ = false;
    return false;
  }
  SDL_PauseAudioDevice(audio_, 0);
  return true;
}

void SdlBackend::CloseAudio() {
  if (audio_ == 0) return;
  SDL_CloseAudioDevice(audio_);
  audio_ = 0;
  synth_.reset();
  synth_idle_since_ms_ = -1;
}

void SdlBackend::AudioCallback(void* userdata, Uint8* stream, int len) {
  auto* self = static_cast<SdlBackend*>(userdata);
  self->synth_->Render(reinterpret_cast<int16_t*>(stream), len / static_cast<int>(sizeof(int16_t)));
}

void SdlBackend::Tone(int hz) {
  // The device opens with the first tone and closes after a long silence.
  if (audio_ == 0 && (hz <= 0 || !OpenAudio())) return;
  const double now = ClockMs();
  SDL_LockAudioDevice(audio_);
  synth_->Schedule(now, hz);
  SDL_UnlockAudioDevice(audio_);
  synth_idle_since_ms_ = hz > 0 ? -1 : now;
}

}  // namespace platform::sdl
