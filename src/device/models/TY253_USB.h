#pragma once
// The Quintar Lo-Fi (model 253): a 24X-family pedal with 128 preset memories.

#include "device/models/PresetMemory24xDevice.h"
#include "formats/BiquadDesigners.h"

class TY253_USB : public PresetMemory24xDevice {
public:
    // For the toolkit's creation function only: no memory map, no model.
    TY253_USB();
    TY253_USB(int productId, const wxString& path, const wxString& productString, int instance, int cardWidth,
              double cardScale, int cardHeight, int cardX, int cardY);

    // 0x70 with the element index after the value (0 for a parameter of one
    // element); the form without an index stays.
    using TY24X_USB::setParam;
    int setParam(int paramId, int elementIndex, int value);
    // 0x78: 1 engaged, 0 bypassed.
    using TY24X_USB::setEngaged;

    // ---- DSP memory: the editor writes the filters it designs and reads
    // live values back. Addresses are DSP word addresses; each value goes as
    // a 28-bit fixed-point word (encodeFixed28), four bytes big-endian. The
    // writes read no reply and return the write's result: 39, or -1. ----

    // 0x72: one five-word filter stage a1, a2, b0, b1, b2 from `address`
    // (its low 16 bits sent).
    int writeBiquad(int address, BiquadCoefficients coefficients);
    // 0x73: a four-word stage a1, a2, b0, b2; b1 is not carried, so only
    // stages whose b1 is 0 or equal to a1 go this way.
    int writeDspWords4(int address, BiquadCoefficients coefficients);
    // 0x73 with four values, sent in argument order.
    int writeDspWords4Values(int address, double w0, double w1, double w2, double w3);
    // 0x3B: the word at `address` (its low 24 bits sent) times 2^-23, the
    // word taken as unsigned, so never negative; 0.0 when the exchange fails
    // or the reply code is not ';'.
    double readDspWord(int address);
    // 0x60 alone, no reply.
    int sendCommand60();

private:
    // A DSP write: the command, the address's low 16 bits, then the words.
    int writeDspWords(std::uint8_t command, int address, std::span<const double> values);

    wxDECLARE_DYNAMIC_CLASS(TY253_USB);
};
