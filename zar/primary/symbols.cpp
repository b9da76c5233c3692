#include "zar/primary/symbols.h"

#include "zar/draw/painter.h"

namespace zar {

void drawTapeFlag(Painter& paint, std::string_view letters, double bottom) {
    paint.glDimmedAmber();
    paint.Mygllinewidth(2);
    paint.glBox({16, 34}, {30, bottom});
    double height = 24;
    for (const char& letter : letters) {
        paint.glTextCenter({&letter, 1}, {22, height}, 18);
        height -= 16;
    }
}

void drawCustomerPlate(Painter& paint, Point corner, Point opposite) {
    paint.glDefaultColor();
    paint.fillRect(corner, opposite);
    paint.plainColour(Colour::grey(0.7));
    paint.glBox(corner, opposite);
}

void drawPitchLimitSymbol(Painter& paint) {
    for (const int side : {-1, 1}) {
        for (const int foot : {35, 40, 45}) paint.glLine({side * (foot + 5), 10}, {side * foot, 0});
        paint.strip({{side * 50, 0}, {side * 30, 0}, {side * 30, -3}});
    }
}

void selectBlinkingAmber(Painter& paint, bool lit) {
    lit ? paint.glDimmedAmber() : paint.glDefaultColor();
}

}  // namespace zar
