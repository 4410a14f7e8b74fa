#pragma once
// Typed values that a flash block writer stores in the free bytes of a block
// header, each at its type's width. Immutable once made; whoever builds a list
// of them owns the objects.

#include <wx/object.h>

#include <array>
#include <cstddef>
#include <cstdint>

class wxtyParamBase : public wxObject {
public:
    // The value as 32 bits; the block writer narrows it to the type's width.
    virtual std::int32_t getValue() const = 0;
};

class wxtyParamInt : public wxtyParamBase {
public:
    explicit wxtyParamInt(std::int32_t value = 0) : m_value(value) {}
    ~wxtyParamInt() override;
    std::int32_t getValue() const override;

private:
    std::int32_t m_value;
    wxDECLARE_DYNAMIC_CLASS(wxtyParamInt);
};

// A flag that travels with a list but adds no bytes to a block header.
class wxtyParamBool : public wxtyParamBase {
public:
    explicit wxtyParamBool(bool value = false) : m_value(value) {}
    ~wxtyParamBool() override;
    std::int32_t getValue() const override;

private:
    bool m_value;
    wxDECLARE_DYNAMIC_CLASS(wxtyParamBool);
};

class wxtyParamUshort : public wxtyParamBase {
public:
    explicit wxtyParamUshort(std::uint16_t value = 0) : m_value(value) {}
    ~wxtyParamUshort() override;
    std::int32_t getValue() const override;

private:
    std::uint16_t m_value;
    wxDECLARE_DYNAMIC_CLASS(wxtyParamUshort);
};

class wxtyParamByte : public wxtyParamBase {
public:
    explicit wxtyParamByte(std::uint8_t value = 0) : m_value(value) {}
    ~wxtyParamByte() override;
    std::int32_t getValue() const override;

private:
    std::uint8_t m_value;
    wxDECLARE_DYNAMIC_CLASS(wxtyParamByte);
};

// getValue() returns the float's bit pattern, not a converted number, so the
// header carries the float's own four bytes.
class wxtyParamFloat : public wxtyParamBase {
public:
    explicit wxtyParamFloat(float value = 0.0f) : m_value(value) {}
    ~wxtyParamFloat() override;
    std::int32_t getValue() const override;

private:
    float m_value;
    wxDECLARE_DYNAMIC_CLASS(wxtyParamFloat);
};

namespace orvel {

// The bytes a parameter object adds to a block header, little-endian, written
// to `out`; returns how many (0 for a bool or an unknown kind). The kinds are
// tested in the order unsigned 16-bit, unsigned 8-bit, 32-bit integer, float.
std::size_t encodeParamBytes(const wxtyParamBase& param, std::array<std::uint8_t, 4>& out);

}  // namespace orvel
