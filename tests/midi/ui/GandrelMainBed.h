#pragma once
// The foot controller's editor in a frame of its own on the test display.

#include "midi/ui/GandrelMain.h"

#include "support/GuiTest.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

namespace orvel::test {

template <typename Editor = GandrelMain>
class GandrelBed : public ::testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "foot controller", wxDefaultPosition, wxSize(1200, 900));
        // The layout as the builder leaves it, with its pictures: no device,
        // and none of the steps that follow the builder in Create.
        editor = new Editor();
        editor->wxtyEditorBase::Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
        editor->CreateControls();
        editor->LoadTitleButtonImages();
        frame->Show();
        flushToolkitEvents();
    }
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
        }
        flushToolkitEvents();
    }

    // The scrolled window is the editor's only child, the content panel the
    // scrolled window's.
    wxWindow* scrolled() const { return editor->GetChildren().GetFirst()->GetData(); }
    wxWindow* content() const { return scrolled()->GetChildren().GetFirst()->GetData(); }

    wxFrame* frame = nullptr;
    Editor* editor = nullptr;
};

}  // namespace orvel::test
