// SPDX-License-Identifier: GPL-2.0-or-later
// The questions of the two quizzes, with their choices, the right one and the
// line that says why. The numbers follow from hc = 1240 eV·nm and the Compton
// wavelength h/mc = 2.43 pm (CODATA 2018: 1239.84 eV·nm, 2.426 pm); the unit
// tests recompute them.
#include "shell/topics/quiz.h"

// Built on the first call and kept until the program ends, so callers may hold the reference and
// the string views, which point at literals. Each entry is filled by position: text, count,
// choices, right, why. Count and right are neighbouring ints, so swapping them still compiles.
// Right counts from 1: in question 1 the 2 means choices[1], "No: more electrons...". The
// question's number is part of its text, so moving an entry means renumbering it.
const Quiz& PhotoelectricQuiz() {
  // A question with three choices leaves the fourth array element an empty view, so count, not the
  // array's size, tells how many are real. In question 5 the wrong voltages come from likely
  // slips: 4.13 is the photon energy alone, 2.75 is φ alone, and 6.88 is their sum instead of
  // their difference.
  static const Quiz quiz = {
      "photoelectric",
      "QUIZ:  PHOTOELECTRIC  EFFECT",
      {
          {"1. Does brighter light give faster photoelectrons?",
           3,
           {"Yes: brighter light gives each electron more energy.",
            "No: more electrons, each with the same top energy.",
            "No: brighter light gives fewer electrons."},
           2,
           "Brighter light is more photons of the same energy h f."},
          {"2. What sets the threshold frequency f_{0}?",
           4,
           {"The brightness of the light.", "The voltage across the tube.",
            "The metal's work function: f_{0} = φ / h.", "The size of the cathode."},
           3,
           "One photon must bring at least φ to free one electron."},
          {"3. What is the energy of one 500 nm photon?",
           4,
           {"1.24 eV", "2.48 eV", "4.13 eV", "620 eV"},
           2,
           "E = h c / λ = 1240 eV·nm / 500 nm = 2.48 eV."},
          {"4. What does the slope of V_{stop} against f give?",
           3,
           {"The work function φ.", "Planck's constant over the electron charge, h/e.",
            "The number of electrons per second."},
           2,
           "e V_{stop} = h f − φ, so V_{stop} rises by h/e per unit of f."},
          {"5. 300 nm light on sodium (φ = 2.75 eV): what is V_{stop}?",
           4,
           {"4.13 V", "2.75 V", "1.38 V", "6.88 V"},
           3,
           "h f = 4.13 eV; KE_{max} = 4.13 − 2.75 = 1.38 eV, so 1.38 V."},
      }};
  return quiz;
}

// Same layout and lifetime as the photoelectric quiz, in a separate static object built on its own
// first call.
const Quiz& ComptonQuiz() {
  // The shifts use the unrounded 2.426 pm: at 180° the factor 1 − cos θ is 2, giving 4.85 pm,
  // where 2 × 2.43 would print 4.86. In question 5, 48.8 subtracts the shift and 52.4 adds the
  // full 2.43 pm without the angle factor.
  static const Quiz quiz = {
      "compton",
      "QUIZ:  COMPTON  EFFECT",
      {
          {"1. Is the scattered wavelength longer or shorter?",
           3,
           {"Longer.", "Shorter.", "The same: only the direction changes."},
           1,
           "The photon gives the electron energy: less energy, longer λ."},
          {"2. At which angle is the Compton shift largest?",
           3,
           {"0°, straight on.", "90°, to the side.", "180°, straight back."},
           3,
           "Δλ = (h/mc)(1 − cos θ) is largest at 180°: 4.85 pm."},
          {"3. Why is the shift hard to see with visible light?",
           3,
           {"Visible light does not scatter from electrons.", "2.43 pm is tiny next to 500 nm.",
            "Visible photons have no momentum."},
           2,
           "The same few pm change 500 nm by only 0.0005 %."},
          {"4. What does the Compton effect show about light?",
           4,
           {"It is a wave and nothing else.", "Photons carry momentum p = h / λ.",
            "Light has a rest mass.", "Electrons are waves."},
           2,
           "Only a photon with momentum h / λ gives the shift measured."},
          {"5. 50.0 pm X rays scatter at 60°. What comes out?",
           4,
           {"48.8 pm", "50.0 pm", "51.2 pm", "52.4 pm"},
           3,
           "Δλ = 2.43 pm × (1 − 0.5) = 1.21 pm: 50.0 + 1.2 = 51.2 pm."},
      }};
  return quiz;
}
