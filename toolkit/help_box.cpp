// SPDX-License-Identifier: GPL-2.0-or-later
// The help box shared by the menu widget, the navigation bar and the panel. Relies on the
// graphics library's image operations and the session's SoundRefuse.
#include "toolkit/help_box.h"

#include "platform/graph.h"
#include "platform/image_memory.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "toolkit/session.h"

namespace {
constexpr int kHelpBoxColour = 9;
}

HelpBox CenteredHelpBox(int width, int height) {
  int x = GetMaxX() / 2, y = GetMaxY() / 2;
  return HelpBox{x - width / 2, y - height / 2, x + width / 2, y + height / 2, 0, nullptr};
}

bool OpenHelpBox(HelpBox& box, Refusal refusal) {
  box.Bytes = ImageSize(box.Left, box.Top, box.Right, box.Bottom);
  box.Saved = GetImageMemory(box.Bytes);
  if (box.Saved == nullptr) {
    if (refusal == Refusal::Sound) SoundRefuse();
    return false;
  }
  GetImage(box.Left, box.Top, box.Right, box.Bottom, box.Saved);
  SetFillStyle(SolidFill, kHelpBoxColour);
  Bar(box.Left, box.Top, box.Right, box.Bottom);
  platform::MouseScreenStarts();
  return true;
}

OpenHelpBoxGuard::~OpenHelpBoxGuard() {
  if (box_.Saved == nullptr) return;
  FreeImageMemory(box_.Saved, box_.Bytes);
  box_.Saved = nullptr;
}

void CloseHelpBox(HelpBox& box) {
  ReadKey();  // an extended key's second code is left for the caller's flush
  PutImage(box.Left, box.Top, box.Saved, CopyPut);
  FreeImageMemory(box.Saved, box.Bytes);
  box.Saved = nullptr;
  platform::MouseScreenStarts();  // the screen beneath waits afresh
}
