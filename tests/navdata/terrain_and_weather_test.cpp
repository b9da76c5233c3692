#include <limits>

#include "tests/navdata/navdata_fixture.h"

namespace zar {
namespace {

using testing::HasSubstr;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

struct TerrainTest : NavDataTest {
    static TerrainTile plateau(GeoBox box = {46, 48, 7, 9}, int side = 240) {
        return {{.grid = box,
                 .cover = box,
                 .tileCols = side,
                 .tileRows = side,
                 .tileElevMax = 2000,
                 .tileElevMin = 100,
                 .tileSpacing = 1},
                std::string(static_cast<std::size_t>(side * side), '\x80')};
    }

    /// Returns the number of frames that it took.
    int load() {
        int frames = 0;
        do {
            IndexTerrainFiles(terrain, context);
        } while (++frames < 100 && terrain.terrainBusy);
        BuildTerrainView(terrain, cockpit);
        return frames;
    }

    Terrain& terrain = navData.terrain;
};

TEST_F(TerrainTest, TakesInANewTileAndReadsItOverSeveralFrames) {
    files.put("Alps.de1", standin::terrainFile(plateau({42, 52, 3, 13}, 1200)));
    EXPECT_GT(load(), 10);
    EXPECT_FALSE(files.has("Alps.de1"));
    EXPECT_EQ(terrain.terrainTileFile, "terrain\\alps.de1");
    EXPECT_NEAR(terrain.terrainProfile[100], 3617.84, 0.01);
}

TEST_F(TerrainTest, ServesBothSidesOfTheDateLineAndGivesSignedProfiles) {
    TerrainTile tile = plateau({9, 11, 179, -179}, 2);
    tile.trailer.format = SampleFormat::Metres;
    tile.samples = std::string("\x01\x00\xF6\xFF\x02\x00\x64\x00", 8);  // 1, -10 above 2, 100
    files.put("terrain\\sea.de2", standin::terrainFile(tile));
    cockpit.flight.latitude = 9.8;
    cockpit.flight.longitude = -179.9;
    cockpit.display.efis.ndRange = 80;
    load();
    EXPECT_DOUBLE_EQ(terrain.terrainProfile[0], 328);
    EXPECT_DOUBLE_EQ(terrain.terrainProfile[50], -32.8);
    EXPECT_DOUBLE_EQ(terrain.terrainProfile[100], 0);
}

/// Reading on would take the rest of the old file for the new tile's grid.
TEST_F(TerrainTest, ANewChoiceDuringALoadStartsTheNewTileAtOnce) {
    files.put("terrain\\a.de1", standin::terrainFile(plateau({42, 52, 3, 13}, 1200)));
    files.put("terrain\\b.de1", standin::terrainFile(plateau({42, 52, 13, 23})));
    IndexTerrainFiles(terrain, context);
    ASSERT_TRUE(terrain.terrainBusy) << "a is read in eleven slices";

    cockpit.flight.longitude = 18;
    clock.advance(30.001);
    IndexTerrainFiles(terrain, context);
    EXPECT_EQ(terrain.terrainTileFile, "terrain\\b.de1");
    EXPECT_EQ(terrain.tile.trailer.tileCols, 240);
    EXPECT_TRUE(terrain.tile.complete()) << "in one slice";
}

TEST_F(TerrainTest, ServesATileThatCoversTheAircraftHoweverFarAwayItsCentreLies) {
    files.put("terrain\\world.de1", standin::terrainFile(plateau({-60, 60, -180, 180})));
    cockpit.flight.latitude = 0;
    cockpit.flight.longitude = 170;  // 10200 NM from the centre
    load();
    EXPECT_EQ(terrain.terrainTileFile, "terrain\\world.de1");
}

TEST_F(TerrainTest, LeavesOutUnsoundTilesAndUsesTheOthers) {
    const std::function<void(TerrainTrailer&)> faults[] = {
        [](auto& trailer) { trailer.tileRows = 241; },
        [](auto& trailer) { trailer.tileRows = trailer.tileCols = 1 << 30; },
        [](auto& trailer) { trailer.tileCols = -1; },
        [](auto& trailer) { trailer.tileSpacing = 0; },
        [](auto& trailer) { trailer.cover.east = kNan; },
    };
    for (char name = 'a'; const auto& spoil : faults) {
        TerrainTile tile = plateau();
        spoil(tile.trailer);
        files.put(join("terrain\\", name++, ".de1"), standin::terrainFile(tile));
    }
    files.put("terrain\\z.de1", standin::terrainFile(plateau()));
    files.put("z.de1", "still arriving");
    load();
    EXPECT_EQ(terrain.terrainIndex.size(), 1U);
    EXPECT_EQ(terrain.terrainTileFile, "terrain\\z.de1");
    EXPECT_THAT(logText(), HasSubstr("terrain\\e.de1 is not a usable"));
}

TEST_F(TerrainTest, LosesNoTileWhenAMoveFailsAndRecoversFromAFailedRead) {
    using enum MemoryFileSystem::Operation;
    const std::string old = standin::terrainFile(plateau());
    files.put("terrain\\a.de1", old);
    files.put("a.de1", standin::terrainFile(plateau({46, 48, 7, 9}, 100)));
    int reads = 0;
    files.fails = [&](auto operation, std::string_view path) {
        if (operation == Read && path.starts_with("terrain")) return ++reads == 2;
        return operation == Rename || operation == Write;
    };
    load();
    EXPECT_TRUE(files.has("a.de1"));
    EXPECT_EQ(files.contents("terrain\\a.de1"), old);
    EXPECT_FALSE(terrain.available());

    // The choice is made again once more than 30 s have passed.
    clock.advance(30);
    load();
    EXPECT_FALSE(terrain.available());
    clock.advance(0.001);
    load();
    EXPECT_TRUE(terrain.available() && terrain.tile.complete());
}

struct WeatherTest : NavDataTest {
    WeatherTest() {
        cockpit.display.efis.wxrOn = true;
        cockpit.link.netDir = "net\\";
        cockpit.link.fsPath = "sim\\";
    }

    /// And draws it.
    void deliver(std::string_view path, double code, std::size_t rasterSize = 196608) {
        files.put(path, standin::weatherFile({{47, 8}, 0, code, std::string(rasterSize, 'x')}));
        LoadWeatherPicture(radar, context);
        if (radar.wxrPictureLoaded) readPictureCode(radar);
    }

    WeatherRadar& radar = navData.weather;
};

TEST_F(WeatherTest, ReadsTiltAndFormatFromTheCodeAndKeepsThePictureOverABadOne) {
    deliver("net\\qvwx.dat", 250);
    EXPECT_TRUE(radar.wxrPictureLoaded && radar.wxrTurbulence);
    EXPECT_EQ(radar.wxrTilt, 30);
    deliver("net\\qvwx.dat", 95);
    EXPECT_TRUE(radar.wxrTurbulence);

    deliver("net\\qvwx.dat", 10005, 614400);
    EXPECT_FALSE(radar.wxrTurbulence);
    deliver("net\\qvwx.dat", 10006);
    deliver("net\\qvwx.dat", 110, 968);
    deliver("net\\qvwx.dat", kNan);
    EXPECT_EQ(radar.picture.wxrCode, 10005);
    EXPECT_EQ(radar.picture.raster.size(), 614400U);
}

/// Like a picture that is read, one that is refused leaves the driver blending; with no picture
/// to read, nothing changes.
TEST_F(WeatherTest, AnyPictureThatIsReadTurnsBlendingOn) {
    cockpit.program.blending = false;
    LoadWeatherPicture(radar, context);
    EXPECT_FALSE(cockpit.program.blending);
    deliver("net\\qvwx.dat", 110, 968);
    EXPECT_TRUE(cockpit.program.blending);
}

TEST_F(WeatherTest, TakesTheNewestPictureMeantForThisSide) {
    cockpit.display.captainSide = false;
    deliver("net\\qvwxfo.dat", 1);
    EXPECT_FALSE(radar.wxrPictureLoaded) << "a picture for this side counts only beside the other";
    deliver("net\\qvwx.dat", 2);
    EXPECT_EQ(radar.picture.wxrCode, 1);
    deliver("sim\\qvwx.dat", 3);
    EXPECT_EQ(radar.picture.wxrCode, 3);
}

/// A network picture that is still empty is dated like any other: while it is the newest, the
/// simulator's older picture is not copied.
TEST_F(WeatherTest, AnEmptyNetworkPictureStillCountsAsTheNewest) {
    deliver("sim\\qvwx.dat", 3);
    files.put("net\\qvwxfo.dat", standin::weatherFile({{47, 8}, 0, 1, std::string(196608, 'x')}));
    files.put("sim\\qvwx.dat", standin::weatherFile({{47, 8}, 0, 4, std::string(196608, 'x')}));
    files.put("net\\qvwx.dat", "");
    LoadWeatherPicture(radar, context);
    EXPECT_EQ(radar.picture.wxrCode, 3);
}

}  // namespace
}  // namespace zar
