// The gear pages of both styles. One position word moves all doors; only their limits differ.

#include "zar/artwork/builders.h"
#include "zar/eicas/synoptic/pages.h"
#include "zar/state/cockpit.h"

namespace zar::synoptic {
namespace {

struct DoorLimits {
    double closedBelow;
    double openAbove;
};

constexpr DoorLimits kNoseDoor{1000, 15500};
constexpr DoorLimits kSlowDoor{500, 16100};
constexpr DoorLimits kFastDoor{600, 15900};

struct GearDoor {
    Point centre;
    DoorLimits limits;
};

struct DoorBox {
    Rect box;
    double hatchPitch;
    double textSize;
};

constexpr DoorBox kTwinDoorBox{{-22, -7, 44, 15}, 8.5, 12};
constexpr DoorBox kQuadDoorBox{{-18, -5, 36, 10}, 7, 11.5};

void drawHatching(Painter& paint, const DoorBox& style) {
    for (int line = 0; line < 5; ++line) {
        const double x = style.box.left + style.hatchPitch * line;
        paint.glLine({x + style.hatchPitch, style.box.bottom}, {x, style.box.top()});
    }
}

void drawDoors(Scene& scene, const DoorBox& style, Several<GearDoor> doors) {
    constexpr Point kText{-0.7, -0.3};
    Painter& paint = scene.paint;
    const double gear = scene.cockpit.systems.gearPosition();

    paint.glWhite();
    for (const auto& [centre, limits] : doors) {
        const auto placed = paint.translated(centre);
        paint.ThinLine();
        paint.glBoxWH(style.box);
        if (gear < limits.closedBelow) {
            paint.glTextCenter("CLOSED", kText, style.textSize);
        } else if (gear > limits.openAbove) {
            paint.glTextCenter("OPEN", kText, style.textSize);
        } else {
            drawHatching(paint, style);
        }
    }
}

/// The trucks tilt when they hang free.
void drawTilt(Scene& scene, Points centres) {
    const Cockpit& cockpit = scene.cockpit;
    if (!(cockpit.flight.rawRadioAlt > 40 && cockpit.systems.gearPosition() > 3000)) return;
    for (const Point centre : centres) {
        scene.paint.glTextCenter("TILT", centre, 9);
    }
}

void drawAxle(Painter& paint, double inner, Point outerCorner, double radius) {
    paint.Mygllinewidth(1.5);
    for (const int side : kBothSides) {
        paint.glRectRound({side * inner, -outerCorner.y}, {side * outerCorner.x, outerCorner.y},
                          radius);
    }
    paint.glLine({-4.5, 0}, {4.5, 0});
}

void drawTwinWheels(Painter& paint, Point centre, bool braked) {
    const auto placed = paint.translated(centre);
    paint.glBlue();
    drawAxle(paint, 5, {23, 22}, 9);

    paint.glWhite();
    for (const int side : kBothSides) {
        paint.glTextCenter("190", {14 * side, -1}, braked ? 10 : 9);
        paint.Mygllinewidth(1.5);
        if (braked) paint.strip({{24 * side, 7}, {28 * side, 7}, {28 * side, -7}, {24 * side, -7}});
    }
}

void drawQuadWheels(Painter& paint, Point centre) {
    const auto placed = paint.translated(centre);
    drawAxle(paint, 4, {16, 12}, 5.5);
    for (const int side : kBothSides) paint.glTextCenter("214", {24 * side, -1}, 8);
}

struct Truck {
    Point front;
    Point rear;
    Point hub;
};

constexpr Truck kTrucks[] = {
    {{-95, -22}, {-95, -50}, {-95, -36}},
    {{69, -22}, {69, -50}, {69, -36}},
    {{-58, -102}, {-58, -131}, {-57, -116}},
    {{31, -102}, {31, -131}, {32, -116}},
};

}  // namespace

void drawTwinGear(Scene& scene) {
    Painter& paint = scene.paint;
    drawTwinWheels(paint, {-12, 81}, false);
    for (const int x : {-85, 61}) {
        for (const int y : {-20, -68, -114}) drawTwinWheels(paint, {x, y}, true);
        paint.glLightBlue();
        paint.glLine({x, -114}, {x, -20});
    }

    drawCaptions(paint, 10, {{"DOOR", {-61, 40}}, {"DOOR", {-21, -164}}});
    drawTilt(scene, {{-85, 9}, {61, 9}, {-85, -144}, {61, -144}});
    drawDoors(scene, kTwinDoorBox,
              {{{-12, 43}, kNoseDoor}, {{-85, -163}, kSlowDoor}, {{61, -163}, kFastDoor}});
}

void drawQuadGear(Scene& scene) {
    constexpr Point kNose{-14, 76};
    Painter& paint = scene.paint;

    paint.glWhite();
    drawQuadWheels(paint, kNose);
    paint.glCircleOpts(kNose, 2, 0, 0);
    for (const auto& [front, rear, hub] : kTrucks) {
        drawQuadWheels(paint, front);
        drawQuadWheels(paint, rear);
        paint.glLine(front, rear);
        paint.glCircleOpts(hub, 3, 0, 0);
    }

    paint.glLightBlue();
    drawBothHalves(paint, -13, [&] {
        drawStrips(paint, {{{-86, -7}, {-86, 14}, {-42, 14}},
                           {{-72, -10}, {-72, -2}, {-42, -2}},
                           {{-74, -74}, {-44, -74}}});
    });
    drawCaptions(
        paint, 11.5,
        {{"BRAKE TEMP", {-40, 11}}, {"TIRE PRESS", {-40, -5}}, {"GEAR DOORS", {-40, -76}}});
    drawTilt(scene, {{-96, -4}, {69, -4}, {-58, -84}, {31, -84}});
    drawDoors(scene, kQuadDoorBox,
              {{{-13, 54}, kNoseDoor},
               {{-95, -74}, kSlowDoor},
               {{69, -74}, kSlowDoor},
               {{-57, -153}, kFastDoor},
               {{31, -153}, kFastDoor}});
}

}  // namespace zar::synoptic
