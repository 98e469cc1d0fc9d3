// SPDX-License-Identifier: GPL-2.0-or-later
// The light blue help box shared by the menu widget, the navigation bar and the
// control panel:
// it saves the screen under itself, waits for one key and puts the screen back.
// Relies on the image buffers of platform/image_memory.h.
#pragma once

#include <cstddef>

struct HelpBox {
  int Left, Top, Right, Bottom;
  std::size_t Bytes;
  void* Saved;
};

// A box of the given size centred on the screen, nothing saved yet.
HelpBox CenteredHelpBox(int width, int height);
// What a help box does when there is no memory to save the screen under it:
// the menu's and the bar's play SoundRefuse, the control panel's says nothing.
enum class Refusal { Sound, Silent };

// Saves what lies under the box and paints it; without memory for the saved
// image it leaves the screen alone and answers false.
bool OpenHelpBox(HelpBox& box, Refusal refusal = Refusal::Sound);
// Waits for one key (only its first code), then puts the saved screen back.
void CloseHelpBox(HelpBox& box);

// Held while a help box is open: the program may end during its wait (a closed
// window unwinds through it), and then this frees the saved screen that
// CloseHelpBox would have freed.
class OpenHelpBoxGuard {
 public:
  explicit OpenHelpBoxGuard(HelpBox& box) : box_(box) {}
  ~OpenHelpBoxGuard();
  OpenHelpBoxGuard(const OpenHelpBoxGuard&) = delete;
  OpenHelpBoxGuard& operator=(const OpenHelpBoxGuard&) = delete;

 private:
  HelpBox& box_;
};

struct HelpLine {
  int Advance;  // in line heights, before the line
  const char* Text;
};
