#include "device/wxtyParamBase.h"

#include <bit>

// Registered with wxObject as their base, in this order, so they can be made
// by class name; wxtyParamBase itself has no class information.
wxIMPLEMENT_DYNAMIC_CLASS(wxtyParamInt, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxtyParamBool, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxtyParamUshort, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxtyParamByte, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxtyParamFloat, wxObject);

wxtyParamInt::~wxtyParamInt() = default;
std::int32_t wxtyParamInt::getValue() const { return m_value; }

wxtyParamBool::~wxtyParamBool() = default;
std::int32_t wxtyParamBool::getValue() const { return m_value ? 1 : 0; }

wxtyParamUshort::~wxtyParamUshort() = default;
std::int32_t wxtyParamUshort::getValue() const { return m_value; }

wxtyParamByte::~wxtyParamByte() = default;
std::int32_t wxtyParamByte::getValue() const { return m_value; }

wxtyParamFloat::~wxtyParamFloat() = default;
std::int32_t wxtyParamFloat::getValue() const { return std::bit_cast<std::int32_t>(m_value); }

namespace orvel {

std::size_t encodeParamBytes(const wxtyParamBase& param, std::array<std::uint8_t, 4>& out) {
    std::size_t width = 0;
    if (param.IsKindOf(wxCLASSINFO(wxtyParamUshort))) {
        width = 2;
    } else if (param.IsKindOf(wxCLASSINFO(wxtyParamByte))) {
        width = 1;
    } else if (param.IsKindOf(wxCLASSINFO(wxtyParamInt)) || param.IsKindOf(wxCLASSINFO(wxtyParamFloat))) {
        width = 4;
    }
    const auto value = static_cast<std::uint32_t>(param.getValue());
    for (std::size_t i = 0; i < width; ++i) {
        out[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    return width;
}

}  // namespace orvel
