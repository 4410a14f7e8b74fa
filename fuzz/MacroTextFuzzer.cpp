// Macro messages as text, from the clipboard or typed as SysEx: any text
// must read without leaving its bytes, a message pasted from it must copy
// back to a text that pastes as the same message, and a SysEx text the
// editor accepts must be one framed message of one byte per piece.

#include "midi/MacroText.h"
#include "midi/MidiMacroMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace midi = orvel::midi;

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::int32_t total(const std::vector<midi::MidiMacroMessage>& messages) {
    std::int32_t bytes = 0;
    for (const auto& message : messages) {
        bytes += message.byteLength();
    }
    return bytes;
}

// Macros of 0, 46, 47 and 49 bytes: empty, far from, just below and at the limit.
const std::array<std::vector<midi::MidiMacroMessage>, 4>& macros() {
    static const auto all = [] {
        std::array<std::vector<midi::MidiMacroMessage>, 4> lists;
        for (int i = 0; i < 15; ++i) {
            lists[1].emplace_back(midi::kControlChange, 0, static_cast<std::uint8_t>(i), 64);
        }
        lists[1].emplace_back(midi::kStart);
        lists[2] = lists[1];
        lists[2].emplace_back(midi::kStop);
        lists[3] = lists[2];
        lists[3].emplace_back(midi::kSongSelect, 3);
        return lists;
    }();
    return all;
}

void pasted(const std::string& text) {
    const std::vector<std::uint8_t> bytes = midi::pastedBytes(text);
    check(bytes.size() == midi::commaPieces(text).size());

    const auto message = midi::MidiMacroMessage::fromRawBytes(bytes);
    if (message.valid == 0) {
        return;
    }
    const std::int32_t length = message.byteLength();
    const std::vector<std::uint8_t> encoded = message.encode();
    check(length > 0 && encoded.size() == static_cast<std::size_t>(length));
    check(!message.describe().empty());
    // What Control+C puts on the clipboard pastes as the same message.
    const auto copied = midi::MidiMacroMessage::fromRawBytes(midi::pastedBytes(message.hexText()));
    check(copied.valid != 0 && copied.type == message.type && copied.encode() == encoded);

    for (const auto& list : macros()) {
        check(midi::macroHasRoomFor(list, length) == (total(list) + length < midi::kMacroLimit));
        // In place of one of its own length it fits wherever the macro is below the limit.
        check(midi::macroHasRoomFor(list, length, length) == (total(list) < midi::kMacroLimit));
    }
}

void typedSysEx(const std::string& text) {
    const midi::SysExText parsed = midi::parseSysExText(text);
    if (parsed.error != midi::SysExTextError::none) {
        check(parsed.bytes.empty());
        return;
    }
    check(midi::isFramedSysEx(parsed.bytes));
    check(parsed.bytes.size() == midi::commaPieces(text).size());
    // A text the strict reading takes reads the same when pasted.
    check(midi::pastedBytes(text) == parsed.bytes);
    const midi::MidiMacroMessage message(midi::kSystemExclusive, parsed.bytes);
    check(message.encode() == parsed.bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    pasted(text);
    typedSysEx(text);
    return 0;
}
