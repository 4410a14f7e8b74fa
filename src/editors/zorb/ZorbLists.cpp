// Construction steps 8 and 9: the choices' items and pictures, the band
// controls' start values, and the external-control targets. Every list is
// complete here whatever the pedal's firmware; SetDevice shortens what an
// older pedal lacks later. Items are set without a selection and nothing
// raises an event or sends.
#include "editors/zorb/TY270_Zorb_Editor.h"
#include "editors/zorb/ZorbBandPictures.h"
#include "editors/zorb/ZorbTables.h"
#include "widgets/wxtyCustomChoice.h"
#include "widgets/wxtyCustomSpin.h"
#include "widgets/wxtyCustomToggle.h"

#include <wx/translation.h>

#include <array>
#include <cstddef>
#include <span>

using namespace orvel::zorb;

namespace {

constexpr std::array<BandShape, 2> kBand1Shapes{BandShape::peak, BandShape::lowShelf};
constexpr std::array<BandShape, 2> kBand10Shapes{BandShape::peak, BandShape::highShelf};
constexpr std::array<BandShape, 1> kLowPassShape{BandShape::lowPass};

}  // namespace

void TY270_Zorb_Editor::FillLists() {
    // Both type choices start with the two shared types; band 10 gains its
    // low-pass below, after the pictures of the first two.
    const std::span<const char* const> sharedTypes(kBand10TypeItems.data(), 2);
    m_band1TypeChoice->Set(shownItems(std::span<const char* const>(kBand1TypeItems)));
    m_band10TypeChoice->Set(shownItems(sharedTypes));

    for (std::size_t n = 0; n < m_bandFrequencySpins.size(); ++n) {
        m_bandFrequencySpins[n]->SetValue(kBandStartFrequencies[n]);
        m_bandQSpins[n]->SetValue(1.0);
        m_bandGainSpins[n]->SetValue(0.0);
    }

    m_filterConfigChoice->Set(shownItems(kFilterConfigItems));
    m_gateModeChoice->Set(shownItems(kGateModeItems));
    m_gateSourceChoice->Set(shownItems(kGateSourceItems));
    // The band controls show channel 1.
    m_editChannel1Toggle->SetValue(true);
    m_editChannel2Toggle->SetValue(false);

    addBandShapePictures(*m_band1TypeChoice, kBand1Shapes);
    addBandShapePictures(*m_band10TypeChoice, kBand10Shapes);
    m_band10TypeChoice->Set(shownItems(kBand10TypeItems));
    addBandShapePictures(*m_band10TypeChoice, kLowPassShape);

    for (wxtyCustomToggle* toggle : {m_mute1Toggle, m_mute2Toggle, m_scaleQToggle}) {
        toggle->Show();
        toggle->Enable();
    }

    m_routingChoice->Set(shownItems(kRoutingItems));
    m_inputHighPassChoice->Set(shownItems(highPassItems(kHighPassCount)));
    m_switchAssignChoice->Set(shownItems(kSwitchAssignItems));
    m_switchActionChoice->Set(shownItems(kSwitchActionItems));
    const wxArrayString sources = shownItems(kControlSourceItems);
    for (wxtyCustomChoice* choice : m_controlSourceChoices) {
        choice->Set(sources);
    }

    m_assignableParams = makeAssignableParams();
    wxArrayString targets;
    targets.reserve(m_assignableParams.size());
    for (const AssignableParam& target : m_assignableParams) {
        targets.Add(target.name);
    }
    targets = shownItems(targets);
    for (wxtyCustomChoice* choice : m_controlOptionChoices) {
        choice->Set(targets);
    }
}
