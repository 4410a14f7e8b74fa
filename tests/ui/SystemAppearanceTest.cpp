// The toolkit layer that tells the appearance manager about the desktop.

#include "support/GuiTest.h"
#include "ui/SystemAppearance.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <vector>

namespace {

TEST(ToolkitSystemAppearanceTest, ReportsOneChangeHoweverManyWindowsHearOfIt) {
    auto system = orvel::makeToolkitSystemAppearance();
    EXPECT_EQ(system->isDark(), wxSystemSettings::GetAppearance().IsDark());
    std::vector<bool> reports;
    system->subscribe([&](bool dark) { reports.push_back(dark); });

    wxFrame* first = new wxFrame(nullptr, wxID_ANY, "first");
    wxFrame* second = new wxFrame(nullptr, wxID_ANY, "second");
    for (wxFrame* frame : {first, second}) {
        wxSysColourChangedEvent event;
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(reports, std::vector<bool>{wxSystemSettings::GetAppearance().IsDark()});

    // A layer that is gone reports nothing of a change it heard of last.
    {
        wxSysColourChangedEvent event;
        first->GetEventHandler()->ProcessEvent(event);
    }
    system.reset();
    orvel::test::flushToolkitEvents();
    EXPECT_EQ(reports.size(), 1u);
    first->Destroy();
    second->Destroy();
    orvel::test::flushToolkitEvents();
}

}  // namespace
