#pragma once
// The user-control numbers of the LFO, the envelope and the envelope's
// destinations: the parameter a handler sends and the block byte the refresh
// shows the control from are the same number, so a control never shows
// another control's value. They come from one base, so moving the whole run
// is one change here.
//
// The glitch's auto-hold toggle, its rate and its duty cycle have no number:
// they always write the signal processor and are not shown from the block;
// the last three bytes of the run (after the destinations) show nothing.

namespace orvel::quintar::envelope_numbers {

// The first number of the run; the pedal acts on these numbers as sent.
inline constexpr int kFirst = 98;

inline constexpr int kLfoSpeedValue = kFirst;
inline constexpr int kLfoSpeedStart = kFirst + 1;
inline constexpr int kLfoSpeedEnd = kFirst + 2;
inline constexpr int kLfoShape = kFirst + 3;
inline constexpr int kEnvelopeSwitch = kFirst + 4;
inline constexpr int kSensitivity = kFirst + 5;
inline constexpr int kEnvelopeSpeed = kFirst + 6;
inline constexpr int kCurve = kFirst + 7;
inline constexpr int kNoiseLevel = kFirst + 8;
// The eighteen destination sliders, in their layout order.
inline constexpr int kDestinationCount = 18;
inline constexpr int kFirstDestination = kFirst + 9;
constexpr int destination(int k) { return kFirstDestination + k; }

}  // namespace orvel::quintar::envelope_numbers
