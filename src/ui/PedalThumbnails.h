#pragma once
// Small pictures of the pedals, one per model, for the cloud browser, the hub
// and drag images. Each is drawn from the model's one base file (no "@2" or
// "@3" file, no dark variant) and scaled to the width the caller asks for, so
// a high-density screen gets the base file enlarged.

#include <wx/image.h>

#include <array>
#include <cstddef>
#include <memory>
#include <span>

struct PedalThumbnail {
    int model;
    const char* resourceName;  // below the resource folder, without ".png"
};

// Every model that has a thumbnail, by model number. Model 222 has none.
std::span<const PedalThumbnail> pedalThumbnails();

// The model's thumbnail scaled to `width` points at the content scale. Never
// null; empty for a model without a thumbnail or a missing file.
std::unique_ptr<wxImage> pedalThumbnail(int model, int width, double contentScale);

std::unique_ptr<wxImage> pedalThumbPirrowGuitar(int width, double contentScale);     // 220
std::unique_ptr<wxImage> pedalThumbPirrowBass(int width, double contentScale);       // 221
std::unique_ptr<wxImage> pedalThumbCavellFilter(int width, double contentScale);     // 223
std::unique_ptr<wxImage> pedalThumbWendricFilter(int width, double contentScale);    // 224
std::unique_ptr<wxImage> pedalThumbOrsoloReverb(int width, double contentScale);     // 225
std::unique_ptr<wxImage> pedalThumbTembraModulator(int width, double contentScale);  // 226
std::unique_ptr<wxImage> pedalThumbJvtGuitar(int width, double contentScale);        // 227
std::unique_ptr<wxImage> pedalThumbJvtBass(int width, double contentScale);          // 228
std::unique_ptr<wxImage> pedalThumbFalvinFlanger(int width, double contentScale);    // 240
std::unique_ptr<wxImage> pedalThumbNelvoPhaser(int width, double contentScale);      // 241
std::unique_ptr<wxImage> pedalThumbCaskoChorus(int width, double contentScale);      // 242
std::unique_ptr<wxImage> pedalThumbDruvelTremolo(int width, double contentScale);    // 243
std::unique_ptr<wxImage> pedalThumbOstrel(int width, double contentScale);           // 244
std::unique_ptr<wxImage> pedalThumbBaltrumFuzz(int width, double contentScale);      // 245
std::unique_ptr<wxImage> pedalThumbGlemmer(int width, double contentScale);          // 246
std::unique_ptr<wxImage> pedalThumbYelvin(int width, double contentScale);           // 247
std::unique_ptr<wxImage> pedalThumbLorivanFilter(int width, double contentScale);    // 248
std::unique_ptr<wxImage> pedalThumbQY9Synth(int width, double contentScale);         // 249
std::unique_ptr<wxImage> pedalThumbSkarvo(int width, double contentScale);           // 250
std::unique_ptr<wxImage> pedalThumbSkarvoBass(int width, double contentScale);       // 251
std::unique_ptr<wxImage> pedalThumbBrovel(int width, double contentScale);           // 252
std::unique_ptr<wxImage> pedalThumbVelmoraDelay(int width, double contentScale);     // 260
std::unique_ptr<wxImage> pedalThumbOskaranReverb(int width, double contentScale);    // 262
std::unique_ptr<wxImage> pedalThumbDravmor(int width, double contentScale);          // 263
std::unique_ptr<wxImage> pedalThumbZorb(int width, double contentScale);             // 270

// The 25 thumbnails at width 44 that the cloud preset browser builds once and
// shares among its cells, in the order of kModels.
class PedalThumbnailSet {
public:
    static constexpr std::size_t kCount = 25;
    static constexpr std::array<int, kCount> kModels = {246, 242, 245, 244, 241, 240, 260, 262, 263, 243, 247, 248, 249,
                                                        270, 250, 251, 220, 221, 223, 224, 225, 226, 227, 228, 252};
    static constexpr int kWidth = 44;

    explicit PedalThumbnailSet(float contentScale);

    // Never null.
    const wxImage& image(std::size_t position) const { return *m_images.at(position); }

private:
    std::array<std::unique_ptr<wxImage>, kCount> m_images;
};
