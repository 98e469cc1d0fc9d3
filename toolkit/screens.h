// SPDX-License-Identifier: GPL-2.0-or-later
// Every screen the program shows, once: its id (the dumps' "screen"), the input
// it reads (what a click can hit, what the keys steer), the help F1 opens on it,
// and whether a topic page's start line opens it. The courseware names its
// screens with these, the state dump and the soak read them, and the tests
// count from them. A new screen is one line here.
#pragma once

#include <cstdint>
#include <string_view>

enum class ScreenInput : uint8_t {
  Title,  // any key or click goes on
  Menu,   // the menu's items
  Page,   // a topic page: any key or click returns, its start line starts
  Bar,    // the navigation bar's buttons
  Panel,  // an explorer's control panel
  Quiz,   // a quiz's choice boxes and hint row
  Help,   // a help box: any key closes it
};

struct ScreenInfo {
  std::string_view id;
  ScreenInput input;
  bool page_start = false;  // a topic page's start line opens it
};

namespace screens {

inline constexpr ScreenInfo kTitle{"title", ScreenInput::Title};
inline constexpr ScreenInfo kMenu{"menu", ScreenInput::Menu};
inline constexpr ScreenInfo kTopic{"topic", ScreenInput::Page};
inline constexpr ScreenInfo kHelp{"help", ScreenInput::Help};
inline constexpr ScreenInfo kAbout{"about", ScreenInput::Help};  // a screen's own help box
inline constexpr ScreenInfo kWienIntro{"wien-intro", ScreenInput::Bar};
inline constexpr ScreenInfo kWienExplorer{"wien-explorer", ScreenInput::Bar};
inline constexpr ScreenInfo kWienExample{"wien-example", ScreenInput::Bar};
inline constexpr ScreenInfo kCloudsIntro{"clouds-intro", ScreenInput::Bar};
inline constexpr ScreenInfo kCloudsExplorer{"clouds-explorer", ScreenInput::Panel};
inline constexpr ScreenInfo kFission1{"fission-1", ScreenInput::Bar};
inline constexpr ScreenInfo kFission2{"fission-2", ScreenInput::Bar};
inline constexpr ScreenInfo kFission3{"fission-3", ScreenInput::Bar};
inline constexpr ScreenInfo kMeson{"meson", ScreenInput::Bar};
inline constexpr ScreenInfo kPhotoelectricExplorer{"photoelectric-explorer", ScreenInput::Panel,
                                                   true};
inline constexpr ScreenInfo kPhotoelectricCircuit{"photoelectric-circuit", ScreenInput::Panel};
inline constexpr ScreenInfo kComptonExplorer{"compton-explorer", ScreenInput::Panel, true};
inline constexpr ScreenInfo kComptonDetector{"compton-detector", ScreenInput::Panel};
inline constexpr ScreenInfo kBoxExplorer{"box-explorer", ScreenInput::Panel, true};
inline constexpr ScreenInfo kBoxLab{"box-lab", ScreenInput::Panel};
inline constexpr ScreenInfo kHydrogenExplorer{"hydrogen-explorer", ScreenInput::Panel, true};
inline constexpr ScreenInfo kHydrogenSpectroscope{"hydrogen-spectroscope", ScreenInput::Panel};
inline constexpr ScreenInfo kDecayExplorer{"decay-explorer", ScreenInput::Panel, true};
inline constexpr ScreenInfo kDecayCounter{"decay-counter", ScreenInput::Panel};
inline constexpr ScreenInfo kRutherfordExplorer{"rutherford-explorer", ScreenInput::Panel, true};
inline constexpr ScreenInfo kRutherfordBeam{"rutherford-beam", ScreenInput::Panel};
inline constexpr ScreenInfo kQuiz{"quiz", ScreenInput::Quiz, true};

inline constexpr ScreenInfo kAll[] = {
    kTitle,
    kMenu,
    kTopic,
    kHelp,
    kAbout,
    kWienIntro,
    kWienExplorer,
    kWienExample,
    kCloudsIntro,
    kCloudsExplorer,
    kFission1,
    kFission2,
    kFission3,
    kMeson,
    kPhotoelectricExplorer,
    kPhotoelectricCircuit,
    kComptonExplorer,
    kComptonDetector,
    kBoxExplorer,
    kBoxLab,
    kHydrogenExplorer,
    kHydrogenSpectroscope,
    kDecayExplorer,
    kDecayCounter,
    kRutherfordExplorer,
    kRutherfordBeam,
    kQuiz,
};

}  // namespace screens

// The screen of that id; nullptr for an id no screen has.
const ScreenInfo* FindScreen(std::string_view id);
// The help box F1 opens on a screen reading that input ("menu", "bar",
// "panel"), "" where F1 opens none of the shared ones.
std::string_view HelpOf(ScreenInput input);
