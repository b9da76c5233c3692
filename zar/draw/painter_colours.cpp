#include "zar/draw/painter.h"
#include "zar/draw/palette.h"
#include "zar/draw/recorder.h"
#include "zar/state/cockpit.h"

namespace zar {

void Painter::plainColour(const Colour& colour) { unblankedColour(blanked(cockpit_, colour)); }

void Painter::unblankedColour(const Colour& colour) {
    recorder_->issue(&Renderer::setColour, colour);
}

void Painter::myglColor5f(const Colour& colour) { plainColour(dimmed(cockpit_, colour)); }

Scope Painter::keptColour() {
    recorder_->issue(&Renderer::rememberColour);
    return {*this, [](Painter& paint) { paint.recorder_->issue(&Renderer::recallColour); }};
}

void Painter::selColor(char letter) {
    switch (letter) {
        case ' ': return glDefaultColor();
        case 'w':
        case 'W': return glWhite();
        case 'a':
        case 'A': return glAmber();
        case 'r':
        case 'R': return glRed();
        case 'b':
        case 'B': return glBlue();
        default: return;
    }
}

void Painter::glDefaultColor() { plainColour(backgroundColour(cockpit_)); }
void Painter::glWhite() { plainColour(kWhite); }
void Painter::glYellow() { plainColour({1, 1, 0}); }
void Painter::glDimmedYellow() { myglColor5f({1, 1, 0}); }

namespace {

/// The amber of the settings, or the standard one; an alpha of 0 is taken as opaque.
Colour amberOf(const Settings& settings, double alpha) {
    const auto [red, green, blue] = settings.amberRGB;
    const bool custom = red != 0 || green != 0 || blue != 0;
    Colour amber = custom ? Colour::bytes(red, green, blue) : Colour{1, 0.8, 0.2};
    amber.alpha = alpha == 0 ? 1 : alpha;
    return amber;
}

}  // namespace

void Painter::glAmber(double alpha) { plainColour(amberOf(cockpit_.settings, alpha)); }
void Painter::glDimmedAmber(double alpha) { myglColor5f(amberOf(cockpit_.settings, alpha)); }

void Painter::glDWhite() { myglColor5f(Colour::grey(0.9)); }
void Painter::glLightGrey() { myglColor5f(Colour::grey(0.7)); }
void Painter::glDarkGrey() { myglColor5f(Colour::grey(0.4)); }
void Painter::glRed() { myglColor5f({1, 0, 0}); }

void Painter::glGreen() {
    if (cockpit_.settings.greenDark) return myglColor5f({0, 0.7, 0});
    myglColor5f(Colour::bytes(82, cockpit_.aircraft.is777 ? 222 : 252, 50));
}

void Painter::glLightGreen() { myglColor5f({0.4, 1, 0.4}); }
void Painter::glHUDGreen() { myglColor5f(Colour::bytes(90, 255, 19)); }

// The blue part is overdriven, so that it stays at full strength down to half brightness.
void Painter::glBlue() { myglColor5f({0, 166 / 255.0, 2}); }
void Painter::glLightBlue() { myglColor5f({0, 1, 1}); }

void Painter::glMagenta() {
    myglColor5f(cockpit_.settings.magentaDark ? Colour{0.8, 0.5, 0.8} : Colour{1, 0.372, 0.839});
}

}  // namespace zar
