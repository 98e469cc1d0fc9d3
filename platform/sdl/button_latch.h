// The mouse buttons as the window reports them to the driver. A press that
// arrives while the program waits at a poll is held down until one status call
// has seen it, so a quick click whose release arrives in the same wait is not
// lost; a press no status call asks for before the next wait is let go.
#pragma once

namespace platform::sdl {

class ButtonLatch {
 public:
  void Press(int bit, bool hold) {
    down_ |= bit;
    if (hold) held_ |= bit;
  }
  void Release(int bit) { down_ &= ~bit; }
  // The mask the driver reports now.
  int Mask() const { return down_ | held_; }
  // A status call has reported Mask(), or the program waits again.
  void Seen() { held_ = 0; }

 private:
  int down_ = 0;
  int held_ = 0;
};

}  // namespace platform::sdl
