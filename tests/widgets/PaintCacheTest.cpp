// The paint cache draws what the drawing would, and draws afresh only when
// its key, size or scale changes; the controls that draw parts of themselves
// through caches draw the same pixels as when they draw them directly.

#include "WidgetTesting.h"
#include "support/GuiTest.h"
#include "widgets/PaintCache.h"
#include "widgets/RenderTarget.h"
#include "widgets/wxtyColorKnob.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomMonitor.h"
#include "widgets/wxtyCustomPanel.h"
#include "widgets/wxtyCustomSequencer.h"
#include "widgets/wxtyCustomSingleSlider.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"
#include "widgets/wxtyFlatButton.h"
#include "widgets/wxtyImageView.h"
#include "widgets/wxtyRangeKnob.h"
#include "widgets/wxtyStatusLabel.h"
#include "widgets/wxtyTabButton.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The tests compare drawings made through the paint cache with the same drawings made directly,
// pixel by pixel. The first group works on a single cache: a small fixed drawing goes through it
// under varying keys and scales, and its count of drawings tells reuse from drawing afresh. The
// second group crosses a table of controls with a table of colour schemes and renders every pair
// with caching on and then off, once into images and once read back from the screen. Caching is
// switched for the whole class, not per object, so each comparison turns it on again when it is
// done.
void drawMarks(wxGraphicsContext& gc) {
    // Without a pen the rectangles have no outline, and whole coordinates give them hard edges
    // that can be compared exactly.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(200, 30, 30)));
    // Coordinates count from the corner of the cached area, 30 x 12 in these tests, and both marks
    // lie inside it: this one covers columns 2 to 11 and rows 2 to 7.
    gc.DrawRectangle(2, 2, 10, 6);
    gc.SetBrush(wxBrush(wxColour(30, 30, 200)));
    gc.DrawRectangle(20, 4, 6, 6);
}

wxImage throughCache(PaintCache& cache, const std::string& key, double scale = 1) {
    return renderToImage({60, 20}, [&](wxGraphicsContext& gc) {
        // The white ground is drawn outside the cache. The marks fill only part of the cached
        // area, so the cache must let this white show through in the rest of it.
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(0, 0, 60, 20);
        // The area starts at 10, 5, so the red mark ends up in columns 12 to 21 and rows 7 to 12
        // of the image.
        cache.render(gc, wxRect(10, 5, 30, 12), scale, key, drawMarks);
    });
}

TEST(PaintCache, DrawsWhatTheDrawingDrawsAtItsPlace) {
    PaintCache cache;
    const wxImage cached = throughCache(cache, "a");
    const wxImage direct = renderToImage({60, 20}, [](wxGraphicsContext& gc) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(*wxWHITE_BRUSH);
        gc.DrawRectangle(0, 0, 60, 20);
        // Moving the origin does here what the position of the cached area does in throughCache.
        gc.Translate(10, 5);
        drawMarks(gc);
    });
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            // Stops at the first differing pixel, which its message names, rather than reporting
            // up to 1200 of them.
            ASSERT_EQ(wxColour(cached.GetRed(x, y), cached.GetGreen(x, y), cached.GetBlue(x, y)),
                      wxColour(direct.GetRed(x, y), direct.GetGreen(x, y), direct.GetBlue(x, y)))
                << x << ", " << y;
        }
    }
}

TEST(PaintCache, DrawsAfreshOnlyWhenKeySizeOrScaleChange) {
    PaintCache cache;
    throughCache(cache, "a");
    throughCache(cache, "a");
    // The second call had the same key, size and scale, so it must have been served from the first
    // drawing.
    EXPECT_EQ(cache.drawings(), 1);
    throughCache(cache, "b");
    EXPECT_EQ(cache.drawings(), 2);
    throughCache(cache, "b", 2);
    EXPECT_EQ(cache.drawings(), 3);
    // Key, size and scale stay as they were in the call before, so the fourth drawing can only
    // come from this call.
    cache.invalidate();
    throughCache(cache, "b", 2);
    EXPECT_EQ(cache.drawings(), 4);
    // A drawing at twice the scale still lands on the same pixels.
    const wxImage scaled = throughCache(cache, "b", 2);
    // Column 15, row 9 falls inside the red mark; column 5 in the next check lies left of the
    // cached area, which starts at 10, and must stay white.
    EXPECT_EQ(wxColour(scaled.GetRed(15, 9), scaled.GetGreen(15, 9), scaled.GetBlue(15, 9)), wxColour(200, 30, 30));
    EXPECT_EQ(wxColour(scaled.GetRed(5, 9), scaled.GetGreen(5, 9), scaled.GetBlue(5, 9)), *wxWHITE);
}

// Light and dark grounds and faces, as the two appearances give them, and a
// face of its own colour on the dark ground.
struct Scheme {
    const char* name;
    // Goes on the parent panel, while face and text go on the control itself.
    wxColour ground;
    wxColour face;
    wxColour text;
};
// The last two schemes differ in the face alone. A cached part whose key left out the face colour
// would be shared between them and give one of them the wrong picture.
const Scheme kSchemes[] = {
    {"light", wxColour(240, 240, 240), wxColour(225, 225, 225), *wxBLACK},
    {"dark", wxColour(45, 45, 45), wxColour(82, 82, 82), *wxWHITE},
    {"coloured face", wxColour(45, 45, 45), wxColour(0, 122, 204), *wxWHITE},
};

// A picture with soft edges: what shows of the ground through it counts.
wxImage* picture(unsigned char red) {
    auto* image = new wxImage(30, 20);
    // The image needs its alpha channel before SetAlpha can be used on it.
    image->InitAlpha();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            // The largest products are 29 * 8 = 232 and 19 * 12 = 228, so both fit a byte.
            image->SetRGB(x, y, red, static_cast<unsigned char>(x * 8), static_cast<unsigned char>(y * 12));
            // Opacity grows from 0 in the top left corner and reaches the cap where x + y is 29:
            // 29 * 9 = 261, which would wrap round to 5 in a byte without the limit.
            image->SetAlpha(x, y, static_cast<unsigned char>(std::min(255, (x + y) * 9)));
        }
    }
    return image;
}

// One row of the table. The function create runs anew for every scheme, so it must build the same
// state each time, and its parent window then owns the control. The function change casts to the
// type that create made, so the two must agree; rows without a change are simply compared a second
// time as they are.
struct FacedControl {
    const char* name;
    std::function<wxWindow*(wxWindow* parent)> create;
    // What the user then changes on it, which its next paint must show.
    std::function<void(wxWindow* control)> change = [](wxWindow*) {};
};
// A control type added here also needs its own entry in renderFaced, or its image stays empty and
// the comparison fails.
const FacedControl kFacedControls[] = {
    {"choice",
     [](wxWindow* parent) {
         auto* choice = new wxtyCustomChoice(parent, wxID_ANY, "Select", wxDefaultPosition, {120, 22}, 0, 5, 0);
         wxArrayString items;
         items.Add("Hall");
         // The line break in this item comes into play when the change selects it.
         items.Add("Spring\r\nReverb");
         choice->Set(items);
         choice->SetSelection(0);
         return choice;
     },
     [](wxWindow* control) { static_cast<wxtyCustomChoice*>(control)->SetSelection(1); }},
    {"choice without a selection",
     [](wxWindow* parent) {
         // No items are given here. The change only disables the control, so a cached part that
         // depends on the enabled state must not be reused afterwards.
         return new wxtyCustomChoice(parent, wxID_ANY, "Select Preset...", wxDefaultPosition, {120, 22}, 0, 5, 0);
     },
     [](wxWindow* control) { control->Enable(false); }},
    {"toggle",
     [](wxWindow* parent) {
         return new wxtyCustomToggle(parent, wxID_ANY, "Boost", wxDefaultPosition, {60, 22}, 0, 5);
     },
     [](wxWindow* control) { static_cast<wxtyCustomToggle*>(control)->SetValue(true); }},
    {"spin",
     [](wxWindow* parent) {
         auto* spin =
             new wxtyCustomSpin(parent, wxID_ANY, wxDefaultPosition, {60, 22}, 0, 0, 254, 1, 200, 2500, "Hz", true);
         spin->SetValue(127);
         return spin;
     },
     [](wxWindow* control) { static_cast<wxtyCustomSpin*>(control)->SetValue(30); }},
    {"image view",
     [](wxWindow* parent) {
         auto* view = new wxtyImageView(parent, wxID_ANY, wxDefaultPosition, {90, 60}, 0);
         // The picture set by the change has the same size and opacity and differs only in red, so
         // the view cannot tell the two apart by their dimensions.
         view->SetImage(picture(200));
         return view;
     },
     [](wxWindow* control) { static_cast<wxtyImageView*>(control)->SetImage(picture(20)); }},
    {"flat button",
     [](wxWindow* parent) {
         return new wxtyFlatButton(parent, wxID_ANY, "Save As", wxDefaultPosition, {60, 23}, 0);
     }},
    {"tab button",
     [](wxWindow* parent) {
         return new wxtyTabButton(parent, wxID_ANY, "Cloud", wxDefaultPosition, {110, 28}, 0);
     }},
    {"status label",
     [](wxWindow* parent) {
         // Starts with two lines of text and changes to one, while the highlight stays on.
         auto* label = new wxtyStatusLabel(parent, wxID_ANY, "Tap\r\nTempo", wxDefaultPosition, {60, 40}, 0);
         label->SetHighlight(true);
         return label;
     },
     [](wxWindow* control) { control->SetLabel("-12.5 dB"); }},
    {"slider with a scale",
     [](wxWindow* parent) {
         auto* slider =
             new wxtyCustomSingleSlider(parent, wxID_ANY, 127, 0, 254, wxDefaultPosition, {30, 100}, 8, 1, 15, 2);
         slider->SetThumbStyle(1);
         return slider;
     },
     [](wxWindow* control) { static_cast<wxtyCustomSingleSlider*>(control)->SetValue(40, true); }},
    {"sequencer",
     [](wxWindow* parent) {
         auto* sequencer = new wxtyCustomSequencer(parent, wxID_ANY, "Seq", wxDefaultPosition, {340, 150}, 0, 5, 0);
         // Leaves steps 0 to 9 active, so the first picture holds both kinds of step; the change
         // then switches off one of the active ones.
         for (int step = 10; step < wxtyCustomSequencer::kSteps; ++step) {
             sequencer->SetStepActive(step, false);
         }
         sequencer->SetStepValue(3, 40);
         return sequencer;
     },
     [](wxWindow* control) { static_cast<wxtyCustomSequencer*>(control)->SetStepActive(2, false); }},
    {"knob",
     [](wxWindow* parent) {
         auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, {60, 50}, wxBORDER_NONE, 0, 254, 100);
         knob->SetForegroundColour(wxColour(0, 160, 60));
         knob->SetCenterMark(true);
         return knob;
     },
     [](wxWindow* control) { static_cast<wxtyColorKnob*>(control)->SetForegroundColour(wxColour(200, 0, 0)); }},
    {"knob at another value",
     [](wxWindow* parent) {
         // As large as the knob above, but with another value and no centre mark. Since both are
         // drawn before either is checked, a part wrongly shared between them shows up as a
         // difference.
         auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, {60, 50}, wxBORDER_NONE, 0, 254, 10);
         knob->SetForegroundColour(wxColour(0, 160, 60));
         return knob;
     }},
    {"knurled knob",
     [](wxWindow* parent) {
         auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, {60, 50}, wxBORDER_NONE, 0, 254, 200);
         knob->SetKnobStyle(1);
         return knob;
     }},
    {"disabled knob",
     [](wxWindow* parent) {
         // Same size, range and value as the first knob, so the disabled state has to be told
         // apart from the enabled one.
         auto* knob = new wxtyColorKnob(parent, wxID_ANY, wxDefaultPosition, {60, 50}, wxBORDER_NONE, 0, 254, 100);
         knob->Enable(false);
         return knob;
     }},
    {"monitor",
     [](wxWindow* parent) {
         auto* monitor = new wxtyCustomMonitor(parent, wxID_ANY, "Voices", wxDefaultPosition, {50, 110}, 0, 5, 0);
         monitor->SetVoiceLevel(0, 254);
         monitor->SetVoiceLevel(1, 90);
         monitor->SetVoiceActive(3, false);
         return monitor;
     },
     [](wxWindow* control) {
         // Touches two voices in different ways, one by its activity and one by its level, while
         // voices 0 and 3 keep their look.
         auto* monitor = static_cast<wxtyCustomMonitor*>(control);
         monitor->SetVoiceActive(1, false);
         monitor->SetVoiceLevel(2, 180);
     }},
    {"level",
     [](wxWindow* parent) {
         auto* level = new wxtyCustomLevel(parent, wxID_ANY, -12, -30, 0, wxDefaultPosition, {20, 160}, 0, 1, 2);
         // With the value written on the meter, the change to -20 has to renew the text as well as
         // the bar.
         level->SetShowValue(true);
         return level;
     },
     [](wxWindow* control) { static_cast<wxtyCustomLevel*>(control)->SetValue(-20); }},
    {"range knob",
     [](wxWindow* parent) {
         auto* knob =
             new wxtyRangeKnob(parent, wxID_ANY, wxDefaultPosition, {75, 70}, wxBORDER_NONE, 0, 254, 100, 21.62);
         // The change moves both ends of this range, from 50..150 to 20..90.
         knob->SetRange(50, 150);
         knob->SetLinked(true);
         return knob;
     },
     [](wxWindow* control) { static_cast<wxtyRangeKnob*>(control)->SetRange(20, 90); }},
    {"disabled range knob",
     [](wxWindow* parent) {
         auto* knob =
             new wxtyRangeKnob(parent, wxID_ANY, wxDefaultPosition, {75, 70}, wxBORDER_NONE, 0, 254, 100, 21.62);
         knob->Enable(false);
         return knob;
     }},
    {"panel",
     [](wxWindow* parent) {
         return new wxtyCustomPanel(parent, wxID_ANY, wxDefaultPosition, {300, 200},
                                    wxTAB_TRAVERSAL | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, "Compressor/Expander",
                                    true, true);
     },
     [](wxWindow* control) { static_cast<wxtyCustomPanel*>(control)->SetOn(true); }},
};

// The table knows its controls only as wxWindow, so the cast finds the concrete type that
// renderControl is called with. When the type does not match, the image is left untouched and
// false is returned.
template <class Control>
bool renderAs(wxWindow* window, wxImage& image) {
    if (auto* control = dynamic_cast<Control*>(window)) {
        image = orvel::test::renderControl(*control);
        return true;
    }
    return false;
}

wxImage renderFaced(wxWindow* window) {
    wxImage image;
    // The chain stops at the first type that matches, and its result is not needed: if none
    // matches, the image remains invalid, which the caller checks with IsOk.
    renderAs<wxtyCustomChoice>(window, image) || renderAs<wxtyCustomToggle>(window, image) ||
        renderAs<wxtyStatusLabel>(window, image) || renderAs<wxtyCustomSequencer>(window, image) ||
        renderAs<wxtyColorKnob>(window, image) || renderAs<wxtyCustomPanel>(window, image) ||
        renderAs<wxtyCustomMonitor>(window, image) || renderAs<wxtyCustomLevel>(window, image) ||
        renderAs<wxtyCustomSingleSlider>(window, image) || renderAs<wxtyRangeKnob>(window, image) ||
        renderAs<wxtyFlatButton>(window, image) || renderAs<wxtyTabButton>(window, image) ||
        renderAs<wxtyCustomSpin>(window, image) || renderAs<wxtyImageView>(window, image);
    return image;
}

// Every control of the table in every scheme, each twice (the second from
// what the first left in the caches), and then each drawn directly: the same
// pixels; and again after the change the user makes on it. All the cached
// drawings come first, so that a part cached for one control, size or scheme
// and shown for another shows as a difference.
TEST(PaintCacheShared, ControlsDrawTheSamePixelsAsDrawnDirectly) {
    // This frame is never shown. The controls may overlap at their default position, because each
    // one is rendered by itself.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "faces");
    struct Case {
        std::string name;
        wxWindow* control;
        // Points into the constant table, which outlives the cases; it is used later to find the
        // change for this control.
        const FacedControl* faced;
        wxImage first;
        wxImage again;
    };
    std::vector<Case> cases;
    for (const Scheme& scheme : kSchemes) {
        auto* panel = new wxPanel(frame);
        panel->SetBackgroundColour(scheme.ground);
        for (const FacedControl& faced : kFacedControls) {
            wxWindow* control = faced.create(panel);
            // Set after create, so the scheme's colours replace any that the row gave its control.
            control->SetBackgroundColour(scheme.face);
            control->SetForegroundColour(scheme.text);
            cases.push_back({std::string(faced.name) + ", " + scheme.name, control, &faced, {}, {}});
        }
    }
    const auto compare = [&cases](const char* when) {
        PaintCache::setEnabled(true);
        for (Case& c : cases) {
            c.first = renderFaced(c.control);
        }
        // A second loop rather than a second rendering in the first one: by now all the other
        // controls have drawn too, and could have displaced or overwritten what this control left
        // in a cache.
        for (Case& c : cases) {
            c.again = renderFaced(c.control);
        }
        PaintCache::setEnabled(false);
        // Direct drawing comes last and is the reference for both cached images. The two checks
        // tell a fault in filling a cache from one in reusing it.
        for (const Case& c : cases) {
            const wxImage direct = renderFaced(c.control);
            ASSERT_TRUE(direct.IsOk()) << c.name;
            EXPECT_TRUE(orvel::test::sameImage(c.first, direct)) << c.name << ", " << when;
            EXPECT_TRUE(orvel::test::sameImage(c.again, direct)) << c.name << ", " << when;
        }
        // The switch is shared by the whole program, so the changes below and later tests would
        // otherwise run without caching.
        PaintCache::setEnabled(true);
    };
    compare("as made");
    // The changes come only after a full comparison, when the caches already hold the old look; a
    // part that is not renewed then appears in the second comparison.
    for (const Case& c : cases) {
        c.faced->change(c.control);
    }
    compare("changed");
    frame->Destroy();
}

// What the screen shows of a frame's client area.
wxImage screenOf(wxFrame& frame) {
    const wxSize size = frame.GetClientSize();
    // A depth of 24 bits leaves out alpha, so only the visible colours are compared.
    wxBitmap bitmap(size, 24);
    {
        // The inner block ends before the bitmap is converted, because the memory DC must let go
        // of the bitmap before its pixels are read elsewhere.
        wxClientDC screen(&frame);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
    }
    return bitmap.ConvertToImage();
}

// The same on screen, where the caches live in the display rather than in
// bitmaps: every control of the table in each scheme, painted twice through
// the caches and then directly, shows the same pixels.
TEST(PaintCacheShared, ShownControlsDrawTheSamePixelsAsDrawnDirectly) {
    constexpr int kWidth = 1270;  // within the test display
    for (const Scheme& scheme : kSchemes) {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "faces on screen");
        auto* page = new wxPanel(frame);
        page->SetBackgroundColour(scheme.ground);
        int x = 0;
        int y = 0;
        int rowHeight = 0;
        for (const FacedControl& faced : kFacedControls) {
            wxWindow* control = faced.create(page);
            control->SetBackgroundColour(scheme.face);
            control->SetForegroundColour(scheme.text);
            const wxSize size = control->GetSize();
            // Starts a new row when the control would cross the right edge. With the sizes in the
            // table the disabled knob is the first to do so: 1256 + 60 = 1316 is over 1270, so it
            // goes to column 0 at y = 150 + 2 = 152, below the sequencer's height of 150.
            if (x + size.x > kWidth) {
                x = 0;
                y += rowHeight + 2;
                rowHeight = 0;
            }
            control->Move(x, y);
            x += size.x + 2;
            rowHeight = std::max(rowHeight, size.y);
        }
        // The loop adds a row's height only when the next row begins, so the last row is added
        // here: 152 + 200 = 352 with the panel in it.
        frame->SetClientSize(kWidth, y + rowHeight);
        page->SetSize(frame->GetClientSize());
        frame->Show();
        // Reading the screen makes sense only once the frame is really on it, and Show alone does
        // not ensure that.
        ASSERT_TRUE(orvel::test::waitForToolkit([frame] { return frame->IsShownOnScreen(); })) << scheme.name;
        const auto painted = [&] {
            // Refresh only marks the page as needing paint and Update carries the painting out;
            // the pending events are then worked off before the screen is read.
            page->Refresh();
            page->Update();
            orvel::test::flushToolkitEvents();
            return screenOf(*frame);
        };
        PaintCache::setEnabled(true);
        // The first painting fills the caches and its picture is dropped, so the one kept next is
        // painted from filled caches.
        painted();
        const wxImage cached = painted();
        PaintCache::setEnabled(false);
        const wxImage direct = painted();
        PaintCache::setEnabled(true);
        EXPECT_TRUE(orvel::test::sameImage(cached, direct)) << scheme.name;
        // Destroying a frame is put off until the event loop gets to it, so the events are flushed
        // before the next scheme opens its own frame.
        frame->Destroy();
        orvel::test::flushToolkitEvents();
    }
}

}  // namespace
