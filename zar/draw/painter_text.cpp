#include "zar/base/log.h"
#include "zar/base/text.h"
#include "zar/draw/painter.h"
#include "zar/draw/recorder.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

bool blank(std::string_view text) { return trimmedRight(text).empty(); }

Point centredStart(std::string_view text, Point centre, Point scale) {
    return centre - Point{static_cast<double>(text.size()) * scale.x / 4.6, scale.y / 3.5};
}

}  // namespace

Point Painter::textScale(double size) const {
    return Point{size, size} * cockpit_.settings.fontFactor;
}

void Painter::drawText(std::string_view text, Point start, Point scale) {
    drawText(text, start, scale, cockpit_.settings.smoothLineWidth);
}

void Painter::drawText(std::string_view text, Point start, Point scale, double outlinePixels) {
    if (blank(text)) return;
    const Settings& settings = cockpit_.settings;
    const TextPlace place{start, scale};
    recorder_->issue(&Renderer::filledText, text, place, settings.fontPolygonSmooth);
    if (settings.fontLineSmoothOff) return;
    rawLineWidth(outlinePixels);
    recorder_->issue(&Renderer::outlineText, text, place);
}

void Painter::drawRim(std::string_view text, Point start, Point scale) {
    const Scope restored = keptColour();
    glDefaultColor();
    recorder_->issue(&Renderer::outlineText, text, TextPlace{start, scale});
}

void Painter::glText(std::string_view text, Point start, double size, double textAngle) {
    if (textAngle == 0) return drawText(text, start, textScale(size));
    const auto turned = translated(start).rotated(textAngle);
    drawText(text, {}, textScale(size));
}

void Painter::glTextCenter(std::string_view text, Point centre, double size, TextEdge edge) {
    const Point scale = textScale(size);
    const Point start = centredStart(text, centre, scale);
    if (edge == TextEdge::Outlined) drawRim(text, start, scale);
    drawText(text, start, scale);
}

void Painter::glTextTilted(std::string_view text, Point centre, double size,
                           double horizonTextTilt) {
    const auto placed = translated(centredStart(text, centre, textScale(size)));
    rotate(horizonTextTilt, {-1, 0, -1});
    drawText(text, {}, textScale(size));
}

void Painter::glTextHalo(std::string_view text, Point start, double sizeX, double sizeY) {
    // Its glyphs take the sizes as given: the font factor does not enter.
    const Point scale{sizeX, sizeY};
    Mygllinewidth(3);
    drawRim(text, start, scale);
    drawText(text, start, scale);
}

void Painter::glTextRotated(std::string_view text, double radius, Point inset, double angle,
                            double size) {
    const auto turned = rotated(-angle);
    glText(text, Point{0, radius} - inset, size);
}

void Painter::glTextBox(std::string_view text, Point centre, double size, std::string_view colours,
                        double width, double height) {
    const std::string letters = padRight(colours, 3);
    const Rect box = Rect::around(centre, width, height);
    selColor(letters[1]);
    fillRect(box);
    if (letters[2] != ' ') {
        selColor(letters[2]);
        glBoxWH(box);
    }
    selColor(letters[0]);
    glTextCenter(text, centre, size);
}

void Painter::symbolText(std::string_view text, Point start) {
    constexpr double kOutlinePixels = 0.9;
    drawText(text, start, {1, 1}, kOutlinePixels);
}

bool Painter::CreateOutlineFont(std::string_view fontFile) {
    const double fontDeviation = cockpit_.settings.fontQuality;
    std::optional<Font> font = Font::fromFile(fontFile, fontDeviation);
    const bool refused = !font && !fontFile.empty();
    if (refused) log_.WriteLog("OpenGL Error Creating Font (wgl failed)");
    renderer_->setFont(font ? std::move(*font) : Font::builtIn(fontDeviation));
    return !refused;
}

void Painter::stackColon() { renderer_->stackColon(); }

}  // namespace zar
