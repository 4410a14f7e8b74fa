#include "formats/BitFields.h"

void setBitField(std::uint8_t& target, int width, int shift, int value) {
    if (width < 0 || width > 8 || shift < 0 || shift > 7) {
        return;
    }
    const unsigned mask = (1u << width) - 1u;
    const unsigned field = (static_cast<unsigned>(value) & mask) << shift;
    target = static_cast<std::uint8_t>((target & ~(mask << shift)) | field);
}

int getBitField(std::uint8_t source, int width, int shift) {
    if (width < 0 || width > 8 || shift < 0 || shift > 7) {
        return 0;
    }
    const unsigned mask = (1u << width) - 1u;
    return static_cast<int>((static_cast<unsigned>(source) >> shift) & mask);
}
