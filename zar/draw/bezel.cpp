#include "zar/draw/bezel.h"

#include <array>
#include <cmath>

#include "zar/base/file_system.h"
#include "zar/base/log.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kOblongWidth = 1024;  // pixels
constexpr int kLongestSide = 4096;  // pixels
constexpr int kStandardHalfSide = 220;

constexpr Rect kWholePicture{0, 0, 1, 1};

/// Half the width and height of the classic panel's pieces, from piece 1 on.
constexpr std::array<Point, 9> kPieceHalfSizes{
    {{40, 40}, {40, 40}, {10, 32}, {85, 28}, {85, 28}, {85, 28}, {1, 1}, {40, 40}, {40, 40}}};

std::optional<RgbPicture> pictureIn(std::string_view file) {
    const int pixels = static_cast<int>(file.size() / kBytesPerPixel);
    const int root = nearest(std::sqrt(pixels));
    const int width = pixels > 0 && root * root == pixels ? root : kOblongWidth;
    const int height = pixels / width;
    if (!within(height, 1, kLongestSide)) return std::nullopt;
    return RgbPicture{width, height, file};
}

/// The keys load the picture, but the settings and the menu only name it, so the drawers ask too.
bool pictureAvailable(Scene& scene) {
    const DisplayState& display = scene.cockpit.display;
    if (display.refusedFrameFile != scene.cockpit.settings.frameFile) LoadFrameImage(scene);
    return display.bezelLoaded();
}

bool bezelShown(Scene& scene) {
    return scene.cockpit.settings.framedVar && pictureAvailable(scene);
}

/// `cut` is measured from the picture's top left, in fractions of its sides.
void drawCut(Scene& scene, const Rect& cut, Point centre, Point halfSize) {
    const auto [lowerLeft, lowerRight, upperRight, upperLeft] =
        Rect::between(centre - halfSize, centre + halfSize).corners();
    const auto texels = cut.corners();
    scene.paint.plainColour(Colour::grey(1 - scene.cockpit.layout.frameZoom));
    scene.paint.texturedQuad(Texture::Bezel, {{{upperLeft, texels[0]},
                                               {upperRight, texels[1]},
                                               {lowerRight, texels[2]},
                                               {lowerLeft, texels[3]}}});
}

/// From 4 on the parts come in pairs, one pair to a layout of two displays.
constexpr bool inOneLayout(int a, int b) { return a == b || (a >= 4 && b >= 4 && a / 2 == b / 2); }

}  // namespace

void LoadFrameImage(Scene& scene) {
    const Settings& settings = scene.cockpit.settings;
    DisplayState& display = scene.cockpit.display;
    if (display.bezelLoaded() || !settings.framed || !settings.benchmarkOff) return;

    const std::string file = scene.files.read(settings.frameFile).value_or("");
    const std::optional<RgbPicture> picture = pictureIn(file);
    if (!picture) {
        scene.log.WriteLog(
            join("Bezel picture missing, too short or too large: ", settings.frameFile));
        display.refusedFrameFile = settings.frameFile;
        display.frameImageWidth = 0;
        return;
    }
    scene.paint.loadTexture(Texture::Bezel, *picture);
    display.frameVar = true;
    display.frameImageWidth = picture->width;
    display.refusedFrameFile.reset();
}

void doBitmap(Scene& scene, int part) {
    if (!bezelShown(scene)) return;
    int& selected = scene.cockpit.input.selectedFramePart;
    if (!inOneLayout(selected, part)) selected = 0;

    auto& [frameX, frameY, frameSize] = scene.cockpit.layout.bezelPart(part);
    if (frameSize <= 0) frameSize = kStandardHalfSide;
    drawCut(scene, kWholePicture, {frameX, frameY}, {frameSize, frameSize});
}

void doBitmapXY(Scene& scene, Point centre, double scale) {
    if (!bezelShown(scene)) return;
    drawCut(scene, kWholePicture, centre, Point{kStandardHalfSide, kStandardHalfSide} * scale);
}

void doBitmap767(Scene& scene, int piece, Point centre, double scale) {
    if (piece == 0) return doBitmapXY(scene, centre, scale);
    const int cell = piece - 1;
    const Point* halfSize = elementAt(kPieceHalfSizes, cell);
    if (!halfSize || !pictureAvailable(scene)) return;

    constexpr double kThird = 1.0 / 3;
    const int row = cell / 3;
    drawCut(scene, {cell % 3 * kThird, row * kThird, kThird, kThird}, centre, *halfSize * scale);
}

}  // namespace zar
