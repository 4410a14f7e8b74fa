#include "editors/zorb/ZorbBandPictures.h"

#include "widgets/wxtyCustomChoice.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace orvel::zorb {

namespace {

constexpr int kSize = kBandPictureSize;
constexpr double kLeft = 4;
constexpr double kRight = kSize - 5;
constexpr double kMiddle = 32;       // the flat line
constexpr double kRise = 18;         // how far a bell or a shelf leaves it
constexpr double kHalfStroke = 1.1;  // half the line's width, in pixels

struct Point {
    double x;
    double y;
};
using Curve = std::function<double(double)>;

double logistic(double t) { return 1.0 / (1.0 + std::exp(-t)); }

// The curves of a shape, as y of x in picture pixels (y grows downwards).
std::vector<Curve> curvesOf(BandShape shape) {
    const double centre = (kLeft + kRight) / 2;
    switch (shape) {
        case BandShape::peak:
            return {[centre](double x) {
                const double t = (x - centre) / 7.5;
                return kMiddle - kRise * std::exp(-t * t);
            }};
        case BandShape::lowShelf:
        case BandShape::highShelf: {
            // The branches leave the line on the shelf's side of the corner.
            const double side = shape == BandShape::lowShelf ? -1.0 : 1.0;
            const double corner = centre;
            auto branch = [side, corner](double sign) {
                return [side, corner, sign](double x) {
                    return kMiddle + sign * (kRise * 0.75) * logistic(side * (x - corner) / 3.5);
                };
            };
            return {branch(-1.0), branch(1.0)};
        }
        case BandShape::lowPass:
            // Flat up to the corner, then bending down ever more steeply.
            return {[centre](double x) {
                const double t = std::max(0.0, x - centre) / (kRight - centre);
                return kMiddle - 8 + 24 * std::pow(t, 1.6);
            }};
    }
    return {};
}

std::vector<Point> sample(const Curve& curve) {
    std::vector<Point> points;
    for (double x = kLeft; x <= kRight; x += 0.2) {
        points.push_back({x, curve(x)});
    }
    return points;
}

double distanceToSegment(double px, double py, const Point& a, const Point& b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - px;
    const double ey = a.y + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Each pixel's cover by the stroke, from its centre's distance to the
// nearest curve: a line a little over two pixels wide with soft edges.
wxImage draw(BandShape shape, bool white) {
    wxImage image(kSize, kSize);
    const unsigned char level = white ? 255 : 0;
    unsigned char* rgb = image.GetData();
    std::fill(rgb, rgb + kSize * kSize * 3, level);
    image.SetAlpha();
    unsigned char* alpha = image.GetAlpha();
    std::fill(alpha, alpha + kSize * kSize, 0);

    std::vector<std::vector<Point>> lines;
    for (const Curve& curve : curvesOf(shape)) {
        lines.push_back(sample(curve));
    }
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            double nearest = kSize;
            for (const std::vector<Point>& line : lines) {
                for (std::size_t i = 1; i < line.size(); ++i) {
                    nearest = std::min(nearest, distanceToSegment(px, py, line[i - 1], line[i]));
                }
            }
            const double cover = std::clamp(kHalfStroke + 0.5 - nearest, 0.0, 1.0);
            alpha[y * kSize + x] = static_cast<unsigned char>(std::lround(cover * 255));
        }
    }
    return image;
}

constexpr std::array<BandShape, 4> kShapes{BandShape::peak, BandShape::lowShelf, BandShape::highShelf,
                                           BandShape::lowPass};

}  // namespace

const wxImage& bandShapeImage(BandShape shape, bool white) {
    // Drawn once, the first time a picture is wanted (the editor's
    // construction, on the GUI thread).
    static const std::array<std::array<wxImage, 2>, kShapes.size()> pictures = [] {
        std::array<std::array<wxImage, 2>, kShapes.size()> all;
        for (std::size_t s = 0; s < kShapes.size(); ++s) {
            all[s][0] = draw(kShapes[s], false);
            all[s][1] = draw(kShapes[s], true);
        }
        return all;
    }();
    return pictures[static_cast<std::size_t>(shape)][white ? 1 : 0];
}

void addBandShapePictures(wxtyCustomChoice& choice, std::span<const BandShape> shapes) {
    for (const BandShape shape : shapes) {
        choice.AddItemBitmap(bandShapeImage(shape, true));
    }
    for (const BandShape shape : shapes) {
        choice.AddItemBitmap2(bandShapeImage(shape, false));
    }
}

}  // namespace orvel::zorb
