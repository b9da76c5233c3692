#include "tests/platform/desktop_fixture.h"

namespace zar {
namespace {

TEST_F(Desktop, ShowsAClearedFrameBesideTheOtherWindows) {
    const GlCreation gl = window->createGlContext();
    ASSERT_TRUE(gl.context);

    const auto splash = platform->createSplash();
    ASSERT_TRUE(splash);
    splash->setLines({"A heading", "and a line"});
    const auto holder = platform->createWindow(WindowRole::McduHolder);
    ASSERT_TRUE(holder);
    EXPECT_NE(holder->holderAreaHandle(), 0U);
    EXPECT_NE(holder->holderAreaHandle(), window->nativeHandle());

    EXPECT_EQ(clearAndReadCorner(window->clientSize()), kMagenta);
    gl.context->swapBuffers();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Desktop, KeepsItsPlaceThroughChangesOfStateAndStyle) {
    window->setState(WindowState::Maximised);
    EXPECT_TRUE(await(ResizeEvent{}));
    window->setTitleBar(false);
    window->setSizingBorder(false);
    EXPECT_EQ(window->state(), WindowState::Maximised);
    EXPECT_GT(window->clientSize().width, 2 * kBounds.width);

    window->setState(WindowState::Normal);
    window->setTopmost(true);
    EXPECT_EQ(window->state(), WindowState::Normal);
    EXPECT_EQ(toPixels(window->bounds()), kBounds);
    EXPECT_EQ(window->clientSize(), (PixelSize{kBounds.width, kBounds.height}));
}

}  // namespace
}  // namespace zar
