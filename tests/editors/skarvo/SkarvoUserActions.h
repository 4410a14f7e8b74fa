#pragma once
// What the Skarvo handler tests do and read: the user's changes to each kind
// of control (the control changes, then raises its event as a mouse or key
// action does), a block that selects Link, Channel 1 or Channel 2 shown by
// the editor as a read from the pedal would show it, and the pedal's
// parameter, DSP and 32-bit reports read back as numbers.

#include "SkarvoTestRig.h"
#include "editors/kit/KitTestBed.h"
#include "widgets/CustomControlEvents.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomDualSlider.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <vector>

namespace orvel::test::skarvo {

using Block = std::vector<std::uint8_t>;

inline constexpr std::size_t kChannelByte = 234;
inline constexpr std::uint8_t kLinkBit = 0x40;
inline constexpr std::uint8_t kChannel2Bit = 0x80;
inline constexpr std::uint8_t kSetEngaged = 0x78;

// Which channel the editor's changes go to, as the channel byte says.
enum class Channels { linked, channel1, channel2 };

inline const char* nameOf(Channels channels) {
    switch (channels) {
        case Channels::linked:
            return "Link";
        case Channels::channel1:
            return "Channel 1";
        case Channels::channel2:
            return "Channel 2, not linked";
    }
    return "";
}

// What the change and reset cases fill their start blocks with: each field's
// bits differ from the values the cases set, and the bits beside a field are
// set too.
inline constexpr std::uint8_t kStartFill = 0xA5;

// Every byte `fill`, the channel byte's link and selection bits as `channels` says.
inline Block filledBlock(std::uint8_t fill, Channels channels) {
    Block block(236, fill);
    auto& byte = block[kChannelByte];
    byte = static_cast<std::uint8_t>(byte & ~(kLinkBit | kChannel2Bit));
    if (channels == Channels::linked) {
        byte |= kLinkBit;
    } else if (channels == Channels::channel2) {
        byte |= kChannel2Bit;
    }
    return block;
}

// The editor shows `block`: an open pedal's through one poll (the pedal
// counts a change), otherwise as a whole-block write, which sends nothing to
// a closed pedal or none. The record starts afresh after it.
inline void seed(SkarvoRig& rig, const Block& block) {
    rig.editor->WaitForSends();
    if (rig.bed && rig.bed->device().m_isOpen.load()) {
        rig.pedal().setEditBuffer(block);
        rig.pedal().setPresetChangeCounter(rig.pedal().presetChangeCounter() + 1);
        rig.poll();
    } else {
        rig.editor->WriteBlock(block);
    }
    ASSERT_EQ(rig.block(), block);
    if (rig.bed) {
        rig.bed->transport().clearRecord();
    }
}

// `value` into the bits of `mask` in a byte, the others kept.
inline void putBits(Block& block, std::size_t at, std::uint8_t mask, int value) {
    const int shift = std::countr_zero(mask);
    block[at] = static_cast<std::uint8_t>((block[at] & ~mask) | ((value << shift) & mask));
}

// ---- The user's changes ----

// The kit's test bed has the knob, choice and toggle actions.
using orvel::test::choose;
using orvel::test::flip;
using orvel::test::turn;

inline void spinTo(wxtyCustomSpin& spin, double value) {
    spin.SetValue(value);
    wxSpinDoubleEvent event(wxEVT_CUSTOM_SPIN_CHANGED, spin.GetId(), spin.GetValue());
    raiseControlEvent(spin, event);
}
// A click flips the toggle, whatever it showed, then raises the event.
inline void click(wxtyCustomToggle& toggle) { flip(toggle, !toggle.GetValue()); }
inline void switchPanel(wxtyCustomPanel& panel, bool on) {
    panel.SetOn(on);
    raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_SWITCH, on ? 1 : 0);
}
inline void resetPanel(wxtyCustomPanel& panel) { raiseControlEvent(panel, wxEVT_CUSTOM_PANEL_RESET); }
// Both thumbs where the drag leaves them.
inline void drag(wxtyCustomDualSlider& slider, int thumb0, int thumb1) {
    slider.SetValue(0, thumb0, true);
    slider.SetValue(1, thumb1, true);
    raiseControlEvent(slider, wxEVT_CUSTOM_DUAL_SLIDER_CHANGED, thumb0);
}

// ---- The pedal's reports ----

// 0x70: number, 16-bit value high byte first, index byte.
struct Param {
    int number;
    int value;
    int index;
    bool operator==(const Param&) const = default;
};
inline void PrintTo(const Param& p, std::ostream* out) {
    *out << "{" << p.number << ", " << p.value << ", " << p.index << "}";
}

inline std::vector<Param> params(const SkarvoRig& rig) {
    rig.editor->WaitForSends();
    std::vector<Param> found;
    for (const auto& r : rig.requests(kSetParam)) {
        if (r.size() >= 5) {
            found.push_back({r[1], r[2] << 8 | r[3], r[4]});
        }
    }
    return found;
}

// 0x71: 16-bit address, 32-bit word, both high byte first.
struct DspWord {
    int address;
    std::uint32_t word;
    bool operator==(const DspWord&) const = default;
};
inline void PrintTo(const DspWord& d, std::ostream* out) { *out << "{" << d.address << ", " << d.word << "}"; }

inline std::vector<DspWord> dspWords(const SkarvoRig& rig) {
    rig.editor->WaitForSends();
    std::vector<DspWord> found;
    for (const auto& r : rig.requests(kSetDspWord)) {
        if (r.size() >= 7) {
            found.push_back({r[1] << 8 | r[2], static_cast<std::uint32_t>(r[3]) << 24 |
                                                   static_cast<std::uint32_t>(r[4]) << 16 |
                                                   static_cast<std::uint32_t>(r[5]) << 8 | r[6]});
        }
    }
    return found;
}

}  // namespace orvel::test::skarvo
