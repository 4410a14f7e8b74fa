#include "editors/oskaran/wxtyEngineControlsBase.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxtyEngineControlsBase, wxPanel);

wxtyEngineControlsBase::wxtyEngineControlsBase() = default;
wxtyEngineControlsBase::~wxtyEngineControlsBase() = default;

void wxtyEngineControlsBase::SetValues(std::span<const std::uint8_t> bytes) { (void)bytes; }
std::vector<std::uint8_t> wxtyEngineControlsBase::GetValues() const { return {}; }
void wxtyEngineControlsBase::SendParameter(int number, int value) {
    (void)number;
    (void)value;
}
void wxtyEngineControlsBase::SetChildrenFont(const wxFont& font) { (void)font; }
void wxtyEngineControlsBase::SetLinks(TY262_Oskaran_Editor* editor, wxtyUsbDevice* device, int engineFlag) {
    m_editor = editor;
    m_device = device;
    m_engineFlag = engineFlag;
}
void wxtyEngineControlsBase::BindCodec(std::span<const orvel::oskaran::PanelCodecRow> codec) { (void)codec; }
void wxtyEngineControlsBase::SetValuesByCodec(std::span<const orvel::oskaran::PanelCodecRow> codec,
                                              std::span<const std::uint8_t> bytes, std::size_t needed) {
    (void)codec;
    (void)bytes;
    (void)needed;
}
std::vector<std::uint8_t> wxtyEngineControlsBase::ValuesByCodec(
    std::span<const orvel::oskaran::PanelCodecRow> codec) const {
    (void)codec;
    return {};
}
