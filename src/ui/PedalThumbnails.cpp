/*
 * Turns a model number into a small picture: the table gives the resource name, loadResourceImage
 * supplies the decoded base picture, and scaleImageToWidth makes a new image of the requested
 * size. The named functions and PedalThumbnailSet all go through pedalThumbnail, so an unknown
 * model has the same result everywhere. Decoded base pictures are shared through the resource
 * cache; the scaled ones are not kept there and belong to the caller.
 */
#include "ui/PedalThumbnails.h"

#include "ui/ResourceImages.h"

#include <algorithm>

namespace {

// The separators differ between the model lines; they are part of the file names.
constexpr PedalThumbnail kThumbnails[] = {
    {220, "pedalPreview/pedal_thumb_pirrow_guitar"},
    {221, "pedalPreview/pedal_thumb_pirrow_bass"},
    {223, "pedalPreview/pedal_thumb_cavell_filter"},
    {224, "pedalPreview/pedal_thumb_wendric_filter"},
    {225, "pedalPreview/pedal_thumb_orsolo_reverb"},
    {226, "pedalPreview/pedal_thumb_tembra_modulator"},
    {227, "pedalPreview/pedal_thumb_jvt_guitar"},
    {228, "pedalPreview/pedal_thumb_jvt_bass"},
    {240, "pedalPreview/pedal-thumb-falvin-flanger"},
    {241, "pedalPreview/pedal-thumb-nelvo-phaser"},
    {242, "pedalPreview/pedal-thumb-casko-chorus"},
    {243, "pedalPreview/pedal-thumb-druvel-tremolo"},
    {244, "pedalPreview/pedal-thumb-ostrel"},
    {245, "pedalPreview/pedal-thumb-baltrum-fuzz"},
    {246, "pedalPreview/pedal-thumb-ggbd"},
    {247, "pedalPreview/pedal-thumb-yelvin"},
    {248, "pedalPreview/pedal_thumb_lorivan_filter"},
    {249, "pedalPreview/pedal_thumb_qy9_synth"},
    {250, "pedalPreview/pedal_sk_thumb"},
    {251, "pedalPreview/pedal_sk_bass_thumb"},
    {252, "pedalPreview/pedal-thumb-brovel"},
    {260, "pedalPreview/pedal-thumb-velmora-delay"},
    {262, "pedalPreview/pedal-thumb-oskaran-reverb"},
    {263, "pedalPreview/pedal-thumb-dravmor"},
    {270, "pedalPreview/pedal-thumb-zorb"},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it. Its order differs from PedalThumbnailSet::kModels: a position in one means nothing in the
// other.
std::span<const PedalThumbnail> pedalThumbnails() { return kThumbnails; }

std::unique_ptr<wxImage> pedalThumbnail(int model, int width, double contentScale) {
    // A linear scan, so the result does not depend on the table being sorted.
    const auto* found = std::find_if(std::begin(kThumbnails), std::end(kThumbnails),
                                     [model](const PedalThumbnail& entry) { return entry.model == model; });
    if (found == std::end(kThumbnails)) {
        // Model 222, for example, ends here. An empty image rather than a null pointer lets
        // PedalThumbnailSet::image() dereference its entries unchecked.
        return std::make_unique<wxImage>();
    }
    // Always the base file: thumbnails have no "@2" or "@3" files.
    const std::unique_ptr<wxImage> base = loadResourceImage(found->resourceName, "png", 0, 1.0);
    // The content scale enters only here: width 44 at scale 2.0 gives 88 pixels, so a base 176
    // pixels wide is scaled by 0.5 on both sides. Passed to loadResourceImage instead, 2.0 would
    // select an "@2" name, and with no fallback to the plain file the picture would be empty.
    return scaleImageToWidth(width, base.get(), contentScale);
}

// Each of these functions fixes one model number, which must match a table entry: a number missing
// there still compiles but yields an empty image. Every call scales anew.
std::unique_ptr<wxImage> pedalThumbPirrowGuitar(int width, double scale) { return pedalThumbnail(220, width, scale); }
std::unique_ptr<wxImage> pedalThumbPirrowBass(int width, double scale) { return pedalThumbnail(221, width, scale); }
std::unique_ptr<wxImage> pedalThumbCavellFilter(int width, double scale) { return pedalThumbnail(223, width, scale); }
std::unique_ptr<wxImage> pedalThumbWendricFilter(int width, double scale) { return pedalThumbnail(224, width, scale); }
std::unique_ptr<wxImage> pedalThumbOrsoloReverb(int width, double scale) { return pedalThumbnail(225, width, scale); }
std::unique_ptr<wxImage> pedalThumbTembraModulator(int width, double scale) {
    return pedalThumbnail(226, width, scale);
}
std::unique_ptr<wxImage> pedalThumbJvtGuitar(int width, double scale) { return pedalThumbnail(227, width, scale); }
std::unique_ptr<wxImage> pedalThumbJvtBass(int width, double scale) { return pedalThumbnail(228, width, scale); }
std::unique_ptr<wxImage> pedalThumbFalvinFlanger(int width, double scale) { return pedalThumbnail(240, width, scale); }
std::unique_ptr<wxImage> pedalThumbNelvoPhaser(int width, double scale) { return pedalThumbnail(241, width, scale); }
std::unique_ptr<wxImage> pedalThumbCaskoChorus(int width, double scale) { return pedalThumbnail(242, width, scale); }
std::unique_ptr<wxImage> pedalThumbDruvelTremolo(int width, double scale) { return pedalThumbnail(243, width, scale); }
std::unique_ptr<wxImage> pedalThumbOstrel(int width, double scale) { return pedalThumbnail(244, width, scale); }
std::unique_ptr<wxImage> pedalThumbBaltrumFuzz(int width, double scale) { return pedalThumbnail(245, width, scale); }
// The number alone links function and file: 246 is the entry for pedal-thumb-ggbd.
std::unique_ptr<wxImage> pedalThumbGlemmer(int width, double scale) { return pedalThumbnail(246, width, scale); }
std::unique_ptr<wxImage> pedalThumbYelvin(int width, double scale) { return pedalThumbnail(247, width, scale); }
std::unique_ptr<wxImage> pedalThumbLorivanFilter(int width, double scale) { return pedalThumbnail(248, width, scale); }
std::unique_ptr<wxImage> pedalThumbQY9Synth(int width, double scale) { return pedalThumbnail(249, width, scale); }
std::unique_ptr<wxImage> pedalThumbSkarvo(int width, double scale) { return pedalThumbnail(250, width, scale); }
std::unique_ptr<wxImage> pedalThumbSkarvoBass(int width, double scale) { return pedalThumbnail(251, width, scale); }
std::unique_ptr<wxImage> pedalThumbBrovel(int width, double scale) { return pedalThumbnail(252, width, scale); }
std::unique_ptr<wxImage> pedalThumbVelmoraDelay(int width, double scale) { return pedalThumbnail(260, width, scale); }
std::unique_ptr<wxImage> pedalThumbOskaranReverb(int width, double scale) { return pedalThumbnail(262, width, scale); }
std::unique_ptr<wxImage> pedalThumbDravmor(int width, double scale) { return pedalThumbnail(263, width, scale); }
std::unique_ptr<wxImage> pedalThumbZorb(int width, double scale) { return pedalThumbnail(270, width, scale); }

PedalThumbnailSet::PedalThumbnailSet(float contentScale) {
    for (std::size_t position = 0; position < kCount; ++position) {
        // Position 0 holds model 246 and position 24 model 252, as kModels lists them. Raising
        // kCount without extending kModels would leave zeros at its end, and model 0 gives an
        // empty image.
        m_images[position] = pedalThumbnail(kModels[position], kWidth, contentScale);
    }
}
