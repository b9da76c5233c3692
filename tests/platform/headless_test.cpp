#include <gmock/gmock.h>

#include "tests/platform/desktop_probes.h"
#include "zar/platform/headless/headless_platform.h"

namespace zar {
namespace {

TEST(HeadlessWindow, DrawsOnASurfaceThatFollowsItsSize) {
    HeadlessPlatform platform;
    platform.desktop.screen = {1280, 1024};
    const auto window = platform.createWindow(WindowRole::Main);
    window->setBounds(toTwips({0, 0, 40, 30}));
    const GlCreation gl = window->createGlContext();
    ASSERT_TRUE(gl.context);
    EXPECT_EQ(clearAndReadCorner({40, 30}), kMagenta);
    EXPECT_NE(clearAndReadCorner({1280, 1024}), kMagenta);
    const GLuint list = glGenLists(1);
    takeEvents(platform);

    window->setState(WindowState::Maximised);
    window->setBounds(toTwips({5, 5, 50, 50}));
    EXPECT_THAT(takeEvents(platform), testing::ElementsAre(Event(ResizeEvent{})));
    EXPECT_EQ(clearAndReadCorner({1280, 1024}), kMagenta);
    EXPECT_TRUE(glIsList(list));

    window->setState(WindowState::Normal);
    EXPECT_EQ(window->clientSize(), (PixelSize{40, 30}));
}

}  // namespace
}  // namespace zar
