#pragma once
// What the frame's "Save To Cloud" tests put in place of the pane's publish
// form and of a model's editor: the request the pane queues once the form is
// confirmed, and an editor page that saves a fixed set of keys.

#include "cloud/CloudRecords.h"
#include "cloud/PublishData.h"
#include "cloud/ui/PresetPaneCloudSide.h"
#include "device/ui/PresetViewer.h"
#include "device/wxtyUsbDevice.h"
#include "documents/PresetXml.h"
#include "editors/kit/wxtyEditorBase.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvel::test {

// An editor page that saves a fixed set of keys, as a model's editor saves
// its parameter block.
class KeyedEditor : public wxtyEditorBase {
public:
    std::vector<std::pair<std::string, int>> keys;

    void SavePresetXml(rapidxml::xml_document<>& document, rapidxml::xml_node<>* node) override {
        for (const auto& [key, value] : keys) {
            appendXmlInt(document, node, key, value);
        }
    }
};

// Queues to the pane what its cloud side queues on a confirmed form: the
// form's answers and the new preset made for them (named and described as
// the form says), with `device` as the event's object. The request lives
// only in the queued event; the result only watches it.
inline std::weak_ptr<CloudSaveRequest> queueCloudSave(PresetViewer& pane, wxtyUsbDevice* device,
                                                      std::unique_ptr<WebPresetManager::Preset> preset,
                                                      const orvel::cloud::PublishData& data) {
    auto request = std::make_shared<CloudSaveRequest>();
    request->data = data;
    if (preset != nullptr) {
        preset->name = data.title;
        preset->description = data.description;
    }
    request->preset = std::move(preset);
    request->data.preset = request->preset.get();
    auto* event = new PresetViewerRequestEvent(wxEVT_PRESET_VIEWER_CLOUD_UPLOAD, pane.GetId(), request);
    event->SetEventObject(device);
    wxQueueEvent(&pane, event);
    return request;
}

// Runs `open`, which makes the main window, with the Presets pane's cloud
// side built on `client` as the program builds it, and returns that side
// (null when the pane made none).
inline PresetPaneCloudSide* openWithCloudSide(WebPresetManager::Manager* client, const std::function<void()>& open) {
    PresetPaneCloudSide* cloud = nullptr;
    PresetViewer::setCloudPageBuilder([client, &cloud](PresetViewer& built) {
        auto side = buildPresetPaneCloud(built, client);
        cloud = dynamic_cast<PresetPaneCloudSide*>(side.get());
        return side;
    });
    open();
    PresetViewer::setCloudPageBuilder(nullptr);
    return cloud;
}

}  // namespace orvel::test
