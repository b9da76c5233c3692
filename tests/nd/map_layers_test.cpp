#include "zar/nd/map_layers.h"

#include <tuple>

#include "standin/nav_files.h"
#include "tests/nd/sample_terrain.h"
#include "tests/support/stage.h"
#include "zar/base/angles.h"
#include "zar/config/config_context.h"
#include "zar/data/systems_feed.h"
#include "zar/nd/terrain_colours.h"

namespace zar {
namespace {

using standin::navaidRecord;

constexpr Point kAlpha{0, 94.5};
constexpr Point kBravo{128.9, 189.0};

/// The layers on an expanded map of 40 NM around 47 N 8 E, north up.
struct MapLayersTest : testing::Test, Stage {
    MapLayersTest() {
        cockpit.settings.benchmarkOff = true;
        cockpit.display.brightnessExt.requested = false;
        cockpit.flight.latitude = 47;
        cockpit.flight.longitude = 8;
        cockpit.link.netDir = "net\\";
        efis = {.ndModeName = "MA", .ndRange = 40, .efisSwitchBits = 0xF, .wxrOn = true};
    }

    void publish(std::string_view name, const std::vector<PlanLeg>& legs) {
        files.put(join("net\\", name), standin::planFile(legs));
    }
    void publishAlphaAndBravo() {
        publish("zar.pln", {{.ident = "ALPHA",
                             .position = {47.25, 8},
                             .legAltitude = 12000,
                             .legMark = 1,
                             .legEta = 4530},
                            {.ident = "BRAVO", .position = {47.5, 8.5}, .legAltitude = 10000}});
    }

    void drawLayers() {
        LoadNavaids(scene);
        DrawTerrain(scene);
        DrawWeatherRadar(scene);
        DoNavs(scene);
        drawRoute(scene);
    }
    Frame map() {
        return draw([&] { drawLayers(); });
    }

    EfisState& efis = cockpit.display.efis;
};

TEST_F(MapLayersTest, LabelsTheRouteWithItsDataOnRequest) {
    publishAlphaAndBravo();
    Frame frame = map();
    EXPECT_TRUE(frame.text("ALPHA").at(kAlpha).in(Hue::Magenta));
    EXPECT_TRUE(frame.text("BRAVO").at(kBravo).in(Hue::White));
    EXPECT_FALSE(frame.text("FL120"));

    efis.efisSwitchBits = efis_switch::kRouteData;
    LoadPlan(scene);
    frame = map();
    EXPECT_TRUE(frame.text("1235.0Z").at(kAlpha - Point{0, 12}));
    EXPECT_TRUE(frame.text("FL120").at(kAlpha - Point{0, 24}));
    EXPECT_TRUE(frame.text("10000").at(kBravo - Point{0, 24}));

    cockpit.display.routeDataByKey = true;  // The key turned them off again.
    LoadPlan(scene);
    EXPECT_FALSE(map().text("FL120"));
    efis.efisSwitchBits = 0;
    LoadPlan(scene);
    EXPECT_TRUE(map().text("FL120"));
    EXPECT_TRUE(cockpit.display.routeDataShown);
}

// Only the first fix sets a width, 3, and leaves it; the second fix's ring and a symbol after them
// take what the last stroke or text left.
TEST_F(MapLayersTest, WhatFollowsTheFirstFixsRingTakesTheWidthInForce) {
    publish("zar.pln",
            {{.ident = " FXZUR", .position = {47.5, 8.5}, .legCourse = 90, .legDistance = 10},
             {.ident = " F2ABC", .position = {47, 8}, .legCourse = 180, .legDistance = 5},
             {.ident = " DCL", .position = {47.25, 8}}});
    const auto widthOn = [](const Marks& marks) { return marks.first().ink.lineWidth; };
    const auto onRing = [](Point centre, double radius) {
        return [=](const Mark& mark) {
            return std::ranges::all_of(mark.points, [&](Point point) {
                return std::abs(std::hypot(point.x - centre.x, point.y - centre.y) - radius) < 0.1;
            });
        };
    };
    const double thick = pixelsOfWidth(3);
    constexpr double kTextOutline = 0.9;  // pixels, what a label's outline pass leaves
    for (const bool textSetsWidth : {false, true}) {
        cockpit.settings.fontLineSmoothOff = !textSetsWidth;
        LoadPlan(scene);
        const Frame frame = map();
        const Marks green = frame.lines().in(Hue::Green);
        EXPECT_EQ(widthOn(green.where("first ring", onRing(kBravo, 63))), thick);
        EXPECT_EQ(widthOn(green.where("second ring", onRing({0, 0}, 31.5))),
                  textSetsWidth ? kTextOutline : thick);
        const Marks decelerationPoint = frame.lines().inside(Rect::around(kAlpha, 6, 6));
        EXPECT_EQ(widthOn(decelerationPoint), textSetsWidth ? kTextOutline : thick);
    }
}

TEST_F(MapLayersTest, DrawsAPlainPlanAndAFixAcrossTheDateLine) {
    cockpit.flight.latitude = 10;
    cockpit.flight.longitude = 179.9;
    files.put("a.sbp", "1:HERE:10:179.9:\n2:THERE:10:-179.9:\n");
    navData.navaidList = NavaidDatabase(navaidRecord("FIX", "OVER", {10, -179.9}));
    const Frame frame = map();
    EXPECT_TRUE(frame.text("THERE").at({74.5, 0}));
    EXPECT_TRUE(frame.text("OVER").at({74.5, 0}));
    EXPECT_TRUE(frame.line({0, 0}, {74.5, 0}).in(Hue::Magenta));
}

TEST_F(MapLayersTest, DashesAModifiedRouteForAsLongAsItIsPublished) {
    const auto dashedLine = [&] {
        LoadPlan(scene);
        return map().line(kAlpha, kBravo).dashed();
    };
    std::vector<PlanLeg> legs{{.ident = "ALPHA", .position = {47.25, 8}},
                              {.ident = "BRAVO", .position = {47.5, 8.5}}};
    publish("tmp.pln", legs);
    EXPECT_TRUE(dashedLine().in(Hue::White));

    legs.push_back({.legType = "CYA"});
    publish("tmp.pln", legs);
    EXPECT_FALSE(dashedLine().in(Hue::White));
    EXPECT_TRUE(dashedLine());

    files.remove("net\\tmp.pln");
    EXPECT_FALSE(dashedLine());
}

TEST_F(MapLayersTest, RebuildsAfterTenMilesAndKeepsLabelsUprightMeanwhile) {
    navData.navaidList = NavaidDatabase(navaidRecord("VOR", "ABC", {47.5, 8.5}, 113.9, 203));
    map();
    cockpit.flight.latitude = 47 + 9.9 / 60;
    cockpit.flight.mapHeading = 30;
    const Frame frame = map();
    ASSERT_TRUE(frame.text("ABC").at(kBravo));
    EXPECT_NEAR(MySin(frame.text("ABC").first().direction()), -0.5, 0.001);

    cockpit.flight.latitude = 47 + 10.1 / 60;
    EXPECT_TRUE(map().text("ABC").at({128.5, 125.4}));
}

// Without a mode name, a step back through the plan leaves the expanded map turning; its labels
// stay upright on it, and do not take the plan view's turn.
TEST_F(MapLayersTest, LabelsStandUprightOnTheTurningMapWithThePlanStepSet) {
    navData.navaidList = NavaidDatabase(navaidRecord("VOR", "ABC", {47.5, 8.5}, 113.9, 203));
    efis.ndModeName.clear();
    efis.ndFormat = NdFormat::Expanded;
    cockpit.flight.mapHeading = 30;
    cockpit.flight.magVar = 10;
    for (const int planStep : {0, 1}) {
        cockpit.map.routeListState = planStep;
        cockpit.map.invalidateLists();
        const Frame frame = map();
        ASSERT_TRUE(frame.text("ABC")) << planStep;
        EXPECT_NEAR(frame.text("ABC").first().direction(), -30, 0.001) << planStep;
    }
}

TEST_F(MapLayersTest, TheUnitsOfAVorsRankChooseThePartsOfItsSymbolInTurn) {
    // By the corner nearest to the station: the lobes, the hexagon or the core.
    const auto partsDrawn = [&](float rank) {
        navData.navaidList = NavaidDatabase(navaidRecord("VOR", "ABC", {47.5, 8.5}, 113.9, rank));
        cockpit.map.invalidateLists();
        std::string parts;
        for (const Mark& segment : map().lines().inside(Rect::around(kBravo, 20, 20))) {
            double reach = 10;
            for (const Point corner : segment.points) {
                reach = std::min(reach, std::hypot(corner.x - kBravo.x, corner.y - kBravo.y));
            }
            const char part = reach > 4.3 ? 'L' : reach > 3.5 ? 'H' : 'C';
            if (!parts.ends_with(part)) parts += part;
        }
        return parts;
    };
    for (const auto& [rank, parts] : std::to_array<std::pair<float, std::string_view>>(
             {{200, "LH"},
              {201, "L"},
              {202, "H"},
              {204, "CL"},
              {205, "LCL"},
              {207, "LCLH"},
              {201.7F, "L"},
              {3e9F, "LH"},
              {std::numeric_limits<float>::quiet_NaN(), "LH"},
              {std::numeric_limits<float>::infinity(), "LH"}})) {
        EXPECT_EQ(partsDrawn(rank), parts) << rank;
    }
}

TEST_F(MapLayersTest, ARouteLoadedDuringTheFadeInKeepsItsLabelsUpright) {
    cockpit.display.brightnessExt.requested = true;
    cockpit.flight.mapHeading = 90;
    publishAlphaAndBravo();
    LoadPlan(scene);
    const Frame frame = map();
    ASSERT_TRUE(frame.text("ALPHA"));
    EXPECT_NEAR(frame.text("ALPHA").first().direction(), -90, 0.001);
}

TEST_F(MapLayersTest, EachSideKeepsItsOwnScaleAndFollowsANewPlan) {
    const auto side = [&](bool captain) {
        cockpit.display.captainSide = captain;
        efis.ndRange = captain ? 40 : 80;
        return map();
    };
    side(true);
    side(false);
    publishAlphaAndBravo();
    LoadPlan(scene);
    EXPECT_TRUE(side(true).text("BRAVO").at(kBravo));
    EXPECT_TRUE(side(false).text("BRAVO").at(kBravo * 0.5));

    files.fails = [](auto, std::string_view path) {
        ADD_FAILURE() << "an ordinary frame touched " << path;
        return false;
    };
    side(true);
    side(false);
}

TEST_F(MapLayersTest, ThePlanViewCentresOnTheCdusWaypoint) {
    publishAlphaAndBravo();
    map();
    efis.ndModeName = "PC";
    cockpit.map.simPathPart1 = "BRAVO   ";
    EXPECT_TRUE(map().text("BRAVO").at({0, 0}));
    EXPECT_EQ(routeProjection(scene), (MapProjection{{47.5, 8.5}, 136, 40}));
    EXPECT_EQ(cockpit.map.mapRefLat, 47);

    // The expanded plan is drawn centred all the same, so its route must be laid out to match.
    cockpit.settings.planCtrOnly = true;
    efis.ndModeName = "PA";
    map();
    EXPECT_EQ(routeProjection(scene).radius, 136);
}

// The steps count from the active leg, but a waypoint that the CDU names is itself the centre.
TEST_F(MapLayersTest, ThePlanViewStepsFromTheActiveLegUnlessTheCduNamesItsCentre) {
    publish("zar.pln", {{.ident = "ALPHA", .position = {47.25, 8}},
                        {.ident = "BRAVO", .position = {47.5, 8.5}},
                        {.ident = "CHARLIE", .position = {47.75, 9}}});
    map();
    efis.ndModeName = "PC";
    const auto centreWith = [&](std::string_view ident, int activeLeg) {
        cockpit.map.simPathPart1 = ident;
        cockpit.map.planReloadCount = activeLeg;
        LoadPlan(scene);
        return routeProjection(scene).reference;
    };
    // Also with the CDU's active leg past the first, beyond the named one, or marked by it.
    const std::tuple<std::string_view, int, GeoPoint> named[] = {
        {"BRAVO", 2, {47.5, 8.5}},
        {"ALPHA", 3, {47.25, 8}},
        {"CHARLIE", 2, {47.75, 9}},
        {"BRAVO", -2, {47.5, 8.5}},
    };
    for (const auto& [ident, activeLeg, centre] : named) {
        EXPECT_EQ(centreWith(ident, activeLeg), centre) << ident << " " << activeLeg;
    }

    // A blank names none, though it is the ident of the modified route's unnamed points: the
    // view keeps the step that a key left, and counts on from the active leg.
    publish("tmp.pln", {{.ident = "", .position = {47.1, 8}},
                        {.ident = "DELTA", .position = {47.2, 8}},
                        {.ident = "ECHO", .position = {47.3, 8}}});
    LoadPlan(scene);
    // The CDU's files open with a record that stands for the aircraft.
    const std::tuple<int, int, GeoPoint> cases[] = {
        {1, 0, {47, 8}},   {2, 0, {47.1, 8}}, {3, 0, {47.2, 8}},
        {4, 0, {47.3, 8}}, {2, 2, {47.2, 8}}, {3, 2, {47.3, 8}},
    };
    for (const auto& [step, activeLeg, centre] : cases) {
        cockpit.map.routeListState = step;
        EXPECT_EQ(centreWith("", activeLeg), centre) << step << " " << activeLeg;
        EXPECT_EQ(cockpit.map.routeListState, step);
    }
}

// Without a CDU no centre is named, and the step keys go past the plan's unnamed points, also
// after the navaids have been rebuilt for a new range.
TEST_F(MapLayersTest, WithoutACduThePlanViewStepsPastItsUnnamedPoints) {
    files.put("a.sbp", "1:ALPHA:47.25:8:\n2::47.4:8.2:\n3:BRAVO:47.5:8.5:\n4:ECHO:47.6:8.6:\n");
    efis.ndModeName = "PC";
    map();
    for (const int step : {1, 3, 4, 3}) {
        cockpit.map.routeListState = step;
        LoadPlan(scene);
        EXPECT_EQ(cockpit.map.routeListState, step);
        EXPECT_EQ(routeProjection(scene).reference, scene.navData.plan.planLegs.at(step)->position);
    }
    efis.ndRange = 20;
    map();
    EXPECT_EQ(cockpit.map.routeListState, 3);
    EXPECT_EQ(routeProjection(scene).reference, (GeoPoint{47.5, 8.5}));
}

// The modified route of a CDU that has gone is not the plan view of a plan read from a file.
TEST_F(MapLayersTest, APlanFromAFileIsViewedWithoutTheModifiedRouteOfTheCduBeforeIt) {
    cockpit.autopilot.cduPresent = 1;
    publish("zar.pln", {{.ident = "ALPHA", .position = {47.25, 8}}});
    publish("tmp.pln", {{.ident = "BRAVO", .position = {47.5, 8.5}}});
    map();
    cockpit.autopilot.cduPresent = 0;
    files.put("a.sbp", "1:CHARLIE:47.75:9:\n");
    LoadPlan(scene);
    efis.ndModeName = "PC";
    LoadPlan(scene);
    EXPECT_EQ(routeProjection(scene).reference, (GeoPoint{47.75, 9}));
}

TEST_F(MapLayersTest, AStepWithoutAModeNameTakesThePlansScaleAlsoBeforeItsFirstLeg) {
    publishAlphaAndBravo();
    map();
    efis.ndModeName.clear();
    efis.ndFormat = NdFormat::Centred;
    // A leg that the CDU marks counts negative, and can put the stepped leg before the first.
    const std::tuple<int, int, MapProjection> cases[] = {
        {2, 0, {{47.5, 8.5}, 252, 40}},
        {2, -1, {{47, 8}, 252, 40}},
        {1, -3, {{47, 8}, 252, 40}},
    };
    for (const auto& [step, activeLeg, route] : cases) {
        cockpit.map.routeListState = step;
        cockpit.map.planReloadCount = activeLeg;
        LoadPlan(scene);
        EXPECT_EQ(routeProjection(scene), route) << step << " " << activeLeg;
    }
}

TEST_F(MapLayersTest, DrawsTheSelectedCourseThroughItsStation) {
    map();
    cockpit.nav.ilsLat = 47.25;
    cockpit.nav.ilsLon = 8;
    cockpit.nav.nav1NavaidId = "ABC";
    const Frame frame = draw([&] { MakeList70(scene); });
    EXPECT_TRUE(frame.text("ABC").at(kAlpha));
    EXPECT_TRUE(frame.line(kAlpha, kAlpha + Point{0, 378}).dashed().in(Hue::Green));
    EXPECT_TRUE(frame.text("000").at(kAlpha + Point{0, 126}));
    EXPECT_TRUE(frame.text("180").at(kAlpha - Point{0, 126}));

    // The map is not laid out again until the aircraft is 10 NM from its reference, and a line
    // east of that reference is still measured from it, straight through its station.
    cockpit.flight.latitude = 47.15;
    cockpit.nav.ilsLat = 47.5;
    cockpit.nav.ilsLon = 8.5;
    const Frame moved = draw([&] { MakeList70(scene); });
    EXPECT_TRUE(moved.line(kBravo, kBravo + Point{0, 378}).dashed());
    EXPECT_TRUE(moved.line(kBravo, kBravo - Point{0, 378}).dashed());
    EXPECT_TRUE(moved.text("000").at(kBravo + Point{0, 126}));
    EXPECT_TRUE(moved.text("180").at(kBravo - Point{0, 126}));
}

TEST_F(MapLayersTest, PlacesRadarPicturesByTheirFormatWithTheFirstPixelAtTheTopLeft) {
    efis.ndRange = 160;
    cockpit.settings.showSweep = false;
    const auto show = [&](WeatherPicture picture) {
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column) {
                const bool topLeft = row < picture.height() / 2 && column < picture.width() / 2;
                picture.raster.append(topLeft ? "\xFF\0\0" : "\0\xFF\0", 3);
            }
        }
        files.put("qvwx.dat", standin::weatherFile(picture));
        LoadWeatherPicture(navData.weather, {cockpit, files, log});
        return render([&] { drawLayers(); });
    };

    Frame frame = show({.wxrRef = {47, 8}, .wxrCode = 250});
    EXPECT_TRUE(frame.filled({-193.9, -193.9}, {193.9, 193.9}));
    EXPECT_EQ(frame.hueAt({-90, 90}), Hue::Red);
    EXPECT_EQ(frame.hueAt({90, 90}), Hue::Green);

    frame = show({.wxrRef = {47, 8}, .wxrCode = 10005});
    EXPECT_TRUE(frame.filled({-93.8, 0}, {93.8, 93.8}));
    EXPECT_EQ(frame.hueAt({-45, 70}), Hue::Red);
    EXPECT_EQ(frame.hueAt({-45, 20}), Hue::Green);
}

/// The tilt and turbulence are the drawn picture's: while a storm stands in its place, a new
/// picture's wait until it is drawn.
/// The setting acts on the picture that is shown, in the next frame; nothing is loaded again.
TEST_F(MapLayersTest, TheRadarPictureIsSmoothedAsTheSettingNowSays) {
    efis.ndRange = 160;
    cockpit.settings.showSweep = false;
    WeatherPicture picture{.wxrRef = {47, 8}, .wxrCode = 250};
    for (int pixel = 0; pixel < 256 * 256; ++pixel) {
        picture.raster.append(pixel % 256 < 128 ? "\xFF\0\0" : "\0\xFF\0", 3);
    }
    files.put("qvwx.dat", standin::weatherFile(picture));
    LoadWeatherPicture(navData.weather, {cockpit, files, log});
    const auto mixedAcrossTheMiddle = [&] {
        const Frame frame = render([&] { drawLayers(); });
        int mixed = 0;
        for (double x = -3; x <= 3; ++x) {
            const Colour colour = frame.pixel({x, 90});
            mixed += colour.red > 0.1 && colour.green > 0.1;
        }
        return mixed;
    };
    EXPECT_EQ(mixedAcrossTheMiddle(), 0);
    cockpit.settings.bitmapSmooth = true;
    EXPECT_GT(mixedAcrossTheMiddle(), 0);
}

TEST_F(MapLayersTest, TheRadarShowsTheTiltOfThePictureItDraws) {
    const WeatherRadar& radar = navData.weather;
    cockpit.map.stormSimOn = true;
    files.put("qvwx.dat", standin::weatherFile({{47, 8}, 0, 250, std::string(196608, 'x')}));
    LoadWeatherPicture(navData.weather, {cockpit, files, log});
    map();
    EXPECT_EQ(radar.wxrTilt, 0);
    EXPECT_FALSE(radar.wxrTurbulence);

    cockpit.map.stormSimOn = false;
    map();
    EXPECT_EQ(radar.wxrTilt, 30);
    EXPECT_TRUE(radar.wxrTurbulence);
}

TEST_F(MapLayersTest, TheStormStandsWhereItWasPut) {
    cockpit.flight.magHeading = 90;
    const GeoPoint storm = ProjectPoint({47, 8}, 90, 32);
    cockpit.map.stormSimOn = true;
    cockpit.map.stormRefLat = storm.lat;
    cockpit.map.stormRefLon = storm.lon;
    EXPECT_EQ(map().polygons().in(Hue::Red).inside(Rect::around({211, -9.5}, 52, 52)).count(), 20);
}

TEST_F(MapLayersTest, EachStormThatTheInstructorSetsHasCellsOfItsOwn) {
    SystemsFeed feed;
    const auto stormSim = [&](double value) {
        setSysVar("StormSim", value);
        feed.update({{cockpit, link, sysVars, navData, clock, files, log}, clock.now(), 0.05});
        clock.advance(0.05);
    };
    const auto heavyRain = [&] { return map().polygons().in(Hue::Red).box(); };

    stormSim(1);
    const Rect first = heavyRain();
    EXPECT_EQ(heavyRain(), first);
    stormSim(0);
    EXPECT_FALSE(map().polygons().in(Hue::Red));
    stormSim(1);  // the aircraft has not moved
    EXPECT_NE(heavyRain(), first);
}

TEST_F(MapLayersTest, ColoursTerrainByClearanceAndMakesOnlyTheCellsInView) {
    dropPlainWithOnePeak(*this);
    const auto dotsAt = [&](double altitude) {
        cockpit.flight.simOut2 = altitude;
        return draw([&] {
                   paint.ScissorSet({-30, -30, 60, 60});
                   drawLayers();
               })
            .dots();
    };

    const Marks dots = dotsAt(4000);
    EXPECT_TRUE(dots.in(Colour{0.7, 0, 0}).at({12.9, 18.9}));
    EXPECT_EQ(dots.in(Colour{0, 0.7, 0}).visible().count(), 27 * 19 - 1);
    EXPECT_LT(dots.count(), 2000);

    cockpit.flight.vs = -1500;
    EXPECT_TRUE(dotsAt(4000).in(Colour{0.7, 0.7, 0}));
    EXPECT_TRUE(dotsAt(8880));
    EXPECT_FALSE(dotsAt(8900));
    efis.ndRange = 160;
    EXPECT_FALSE(dotsAt(4000));
}

/// In green by height, a tile whose scale spans nothing is at the foot of it: a scaled tile with
/// its range equal to its lowest elevation, a tile in metres with a highest elevation of 0.
TEST_F(MapLayersTest, GreenTerrainOfATileWithoutAScaleIsAtItsFoot) {
    const auto tile = [](GeoBox box, int elevMax, std::string samples) {
        return standin::terrainFile({{.grid = box,
                                      .cover = box,
                                      .tileCols = 240,
                                      .tileRows = 240,
                                      .tileElevMax = elevMax,
                                      .tileElevMin = elevMax,
                                      .tileSpacing = 1},
                                     std::move(samples)});
    };
    files.put("a.de1", tile({46, 48, 7, 9}, 100, std::string(240 * 240, '\x80')));
    std::string metres;
    for (int sample = 0; sample < 240 * 240; ++sample) metres.append("\x10\0", 2);  // 16 m
    files.put("b.de2", tile({46, 48, 9, 11}, 0, metres));
    cockpit.settings.terrSize = 3;
    cockpit.settings.terrMode = 4;
    cockpit.settings.terrColour = 1;
    for (const double longitude : {8, 10}) {
        cockpit.flight.longitude = longitude;
        clock.advance(31);
        map();
        const Marks dots = map().dots();
        EXPECT_GT(dots.count(), 0) << longitude;
        EXPECT_EQ(dots.in(Colour{0, 0.2, 0}).count(), dots.count()) << longitude;
    }
}

/// Equal samples share the colour of the first of them along a row, but a row does not take its
/// first colour from the far end of the row before.
TEST_F(MapLayersTest, EachRowOfTerrainTakesItsFirstColourFromItsOwnSamples) {
    TerrainTile tile{{.grid = {46.9, 47.1, 7.98, 8.02},
                      .cover = {46.9, 47.1, 7.98, 8.02},
                      .tileCols = 4,
                      .tileRows = 24,
                      .tileElevMax = 2550,
                      .tileElevMin = 0,
                      .tileSpacing = 1},
                     std::string(4 * 24, '\x28')};  // 400 m
    tile.samples[1 * 4 + 2] = '\x50';               // 800 m in row 1
    files.put("a.de1", standin::terrainFile(tile));
    cockpit.settings.terrSize = 3;
    cockpit.settings.terrMode = 1;
    cockpit.settings.terrColour = 0;
    cockpit.flight.latitude = 47.1 - 1 / 120.0;  // at row 1, column 1
    cockpit.flight.longitude = 7.98 + 1 / 120.0;
    efis.ndRange = 5;
    map();
    EXPECT_TRUE(map().lines().in(Colour{0, 1 - 0.7 * 0.6, 0}).at({0, 0}, 0.3)) << "600 m";
}

TEST_F(MapLayersTest, TerrainFarFromItsTileCentreLiesUnderTheAircraft) {
    TerrainTile tile{{.grid = {46, 48, 8, 18},
                      .cover = {46, 48, 8, 18},
                      .tileCols = 1200,
                      .tileRows = 240,
                      .tileElevMax = 2000,
                      .tileElevMin = 100,
                      .tileSpacing = 1},
                     std::string(240 * 1200, '\x80')};
    tile.samples[114 * 1200 + 12] = '\xFF';  // at 47.05 N 8.1 E, five degrees west of the centre
    files.put("a.de1", standin::terrainFile(tile));
    cockpit.settings.terrSize = 3;
    cockpit.settings.terrMode = 4;
    cockpit.settings.terrColour = 2;
    cockpit.flight.latitude = 47.05;
    cockpit.flight.longitude = 8.1;
    cockpit.flight.simOut2 = 4000;
    efis.ndRange = 5;
    for (int frame = 0; frame < 4; ++frame) map();  // read in three slices

    EXPECT_TRUE(map().dots().in(Colour{0.7, 0, 0}).at({0, 0}, 0.3));
}

TEST_F(MapLayersTest, TerrainAcrossTheDateLineLiesUnderTheAircraft) {
    TerrainTile tile{{.grid = {9, 11, 179, -179},
                      .cover = {9, 11, 179, -179},
                      .tileCols = 240,
                      .tileRows = 240,
                      .tileElevMax = 2000,
                      .tileElevMin = 100,
                      .tileSpacing = 1},
                     std::string(240 * 240, '\x80')};
    tile.samples[120 * 240 + 132] = '\xFF';  // at 10 N 179.9 W, east of the tile's centre
    files.put("a.de1", standin::terrainFile(tile));
    cockpit.settings.terrSize = 3;
    cockpit.settings.terrMode = 4;
    cockpit.settings.terrColour = 2;
    cockpit.flight.latitude = 10;
    cockpit.flight.longitude = -179.9;
    cockpit.flight.simOut2 = 4000;
    efis.ndRange = 5;
    map();

    EXPECT_TRUE(map().dots().in(Colour{0.7, 0, 0}).at({0, 0}, 0.3));
}

// The bands go by the ground's true height above the aircraft, whatever the tile's format, its
// lowest elevation, or a range of 0 (a flat tile).
TEST(TerrainColours, ClearanceIsTheGroundsTrueHeightAboveTheAircraft) {
    constexpr double kFeetPerMetre = 3.281;
    const Colour darkYellow{0.45, 0.45, 0};
    const Colour yellow{0.7, 0.7, 0};
    const Colour green{0, 0.7, 0};
    const Colour darkGreen{0, 0.36, 0};
    struct Case {
        SampleFormat format;
        int tileElevMax;
        int tileElevMin;
        int sample;
        double feetBelowAircraft;
        Colour colour;
    };
    for (const Case& c : {
             Case{SampleFormat::ScaledByte, 0, 300, 0, 100, darkYellow},
             Case{SampleFormat::ScaledByte, 0, 300, 0, 700, green},
             Case{SampleFormat::ScaledByte, 0, 300, 0, 1500, darkGreen},
             Case{SampleFormat::ScaledByte, 1000, 500, 255, -1500, yellow},
             Case{SampleFormat::Metres, 2000, 500, 1500, 500, green},
         }) {
        const TerrainTrailer trailer{
            .format = c.format, .tileElevMax = c.tileElevMax, .tileElevMin = c.tileElevMin};
        SimFlightData flight;
        const double ground = trailer.elevation(c.sample);
        flight.simOut2 = ground * kFeetPerMetre + c.feetBelowAircraft;
        EXPECT_EQ(TerrainColours(TerrainScheme::ByClearance, trailer, flight).of(c.sample, ground),
                  c.colour)
            << c.tileElevMax << " " << c.tileElevMin << " " << c.feetBelowAircraft;
    }
}

TEST_F(MapLayersTest, TerrainCellsEndAtTheLastSamplesOfTheirTile) {
    // At the south-east corner sample: column 239 and row 239 of the 240 by 240 tile.
    dropPlainWithOnePeak(*this);
    cockpit.flight.latitude = 48 - 239 / 120.0;
    cockpit.flight.longitude = 7 + 239 / 120.0;
    efis.ndRange = 10;
    Settings& settings = cockpit.settings;
    settings.terrColour = 0;

    settings.terrMode = 1;  // a line to the neighbour on the right, every sample
    const Rect lines = map().lines().box();
    EXPECT_NEAR(lines.left + lines.width, 0, 0.01) << "the last column has no neighbour";
    EXPECT_NEAR(lines.bottom, 0, 0.01) << "the last row has its lines";

    // Every second row from the first: row 238 would need row 240, beyond the tile, so the cells
    // end at row 238, a spacing (12.6 units) above the aircraft.
    settings.terrSize = 2;
    settings.terrMode = 3;
    EXPECT_NEAR(map().polygons().box().bottom, 12.6, 0.05);

    // A point needs no neighbour to stand: those of the last column and of row 238 are drawn.
    settings.terrMode = 4;
    EXPECT_NEAR(map().dots().box().bottom, 12.6, 0.05);
    settings.terrSize = 3;
    EXPECT_TRUE(map().dots().at({0, 12.6}, 0.05));
}

}  // namespace
}  // namespace zar
