/*
 * Draws through a memory DC into a 24-bit bitmap; without a context, `draw` never runs.
 */
#include "widgets/RenderTarget.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <memory>

wxImage renderToImage(wxSize size, const std::function<void(wxGraphicsContext&)>& draw) {
    wxBitmap bitmap(size, 24);
    {
        // This block's end destroys the context, then the DC, before the bitmap is read.
        wxMemoryDC memory(bitmap);
        const std::unique_ptr<wxGraphicsContext> context(wxGraphicsContext::Create(memory));
        if (context) {
            context->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            draw(*context);
        }
    }
    return bitmap.ConvertToImage();
}
