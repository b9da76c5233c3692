#include "zar/draw/bezel.h"

#include <bit>

#include <GL/gl.h>
#include <gmock/gmock.h>

#include "tests/support/stage.h"
#include "zar/base/text.h"

namespace zar {
namespace {

struct BezelTest : testing::Test, Stage {
    BezelTest() {
        cockpit.settings.framed = cockpit.settings.framedVar = true;
        cockpit.settings.frameFile = "bezel.img";
    }

    /// Three pixels by three, which is no power of two: red at the top left, green at the top
    /// right, and the rest blue.
    void putPicture() {
        std::string bytes;
        for (const char pixel : std::string_view("rbgbbbbbb")) {
            for (const char part : {'r', 'g', 'b'}) bytes += pixel == part ? '\xFF' : '\0';
        }
        files.put("bezel.img", bytes);
    }
};

TEST_F(BezelTest, APartLoadsThePictureAndShowsItTopRowFirstInItsPlace) {
    putPicture();
    cockpit.layout.bezelPart(4) = {.frameX = 20};
    cockpit.layout.frameZoom = 0.4;
    const Frame frame = render([&] {
        doBitmap(scene, 4);
        paint.glWhite();
        paint.fillRect({0, 0}, {10, 10});
    });
    EXPECT_TRUE(frame.filled({-200, -220}, {240, 220}));
    EXPECT_EQ(frame.pixel({-190, 210}), Colour::bytes(153, 0, 0));
    EXPECT_EQ(frame.hueAt({230, 210}), Hue::Green);
    EXPECT_EQ(frame.hueAt({-190, -210}), Hue::Blue);
    EXPECT_EQ(frame.hueAt({5, 5}), Hue::White);
    EXPECT_EQ(cockpit.display.frameImageWidth, 3);

    // OpenGL 1.1 refuses a texture whose sides are no powers of two, and the picture would be lost.
    for (GLuint name = 1; name < 16; ++name) {
        if (!glIsTexture(name)) continue;
        glBindTexture(GL_TEXTURE_2D, name);
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(width))) << width;
        EXPECT_TRUE(std::has_single_bit(static_cast<unsigned>(height))) << height;
    }
}

TEST_F(BezelTest, ThePiecesOfTheClassicPanelNeedOnlyThePicture) {
    putPicture();
    cockpit.settings.framedVar = false;
    const Frame frame = render([&] {
        doBitmapXY(scene, {}, 1);
        doBitmap767(scene, 3, {100, 0}, 2);
        doBitmap767(scene, 10, {}, 1);
    });
    EXPECT_EQ(frame.polygons().count(), 1);
    EXPECT_TRUE(frame.filled({80, -64}, {120, 64}));
    EXPECT_EQ(frame.hueAt({110, 30}), Hue::Green);
}

TEST_F(BezelTest, DrawingAnotherLayoutsPartEndsTheSelection) {
    putPicture();
    cockpit.input.selectedFramePart = 5;
    draw([&] { doBitmap(scene, 4); });
    EXPECT_EQ(cockpit.input.selectedFramePart, 5);
    draw([&] { doBitmap(scene, 6); });
    EXPECT_EQ(cockpit.input.selectedFramePart, 0);
}

TEST_F(BezelTest, AMissingShortOrOversizedPictureIsLoggedOnceAndLeftOut) {
    files.put("short.img", std::string(3 * 1023, 'x'));
    files.put("huge.img", std::string(3 * 1024 * 4097, 'x'));
    for (const char* name : {"missing.img", "short.img", "huge.img"}) {
        cockpit.settings.frameFile = name;
        log.erase();
        for (int frame = 0; frame < 2; ++frame)
            EXPECT_FALSE(draw([&] { doBitmap(scene, 1); }).all());
        EXPECT_THAT(splitLines(logText()), testing::ElementsAre(testing::HasSubstr(name)));
    }

    files.put("huge.img", std::string(3 * 1024 * 3, 'x'));
    LoadFrameImage(scene);
    EXPECT_EQ(cockpit.display.frameImageWidth, 1024);
}

}  // namespace
}  // namespace zar
