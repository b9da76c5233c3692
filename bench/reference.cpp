// The yardstick: a modest frame in plain OpenGL. Times drift, so every target is a multiple of it.

#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include "zar/draw/font.h"
#include "zar/platform/headless/offscreen_context.h"

namespace zar {
namespace {

constexpr PixelSize kWindow = {1024, 768};
constexpr std::string_view kText = "2480";

GLuint compileGlyphs() {
    const Font font = Font::builtIn(1);
    const GLuint first = glGenLists(kText.size());
    for (GLuint i = 0; i < kText.size(); ++i) {
        glNewList(first + i, GL_COMPILE);
        glBegin(GL_TRIANGLES);
        for (const Point corner : font.glyph(kText[i])->triangles) glVertex2d(corner.x, corner.y);
        glEnd();
        glTranslated(kGlyphAdvance, 0, 0);
        glEndList();
    }
    return first;
}

void drawFrame(GLuint glyphs) {
    constexpr double kEm = 18 / kCapitalHeight;
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3d(0, 0.3, 0.8);
    for (int i = 0; i < 3; ++i) glRecti(50 + 300 * i, 250, 306 + 300 * i, 506);

    glColor3d(1, 1, 1);
    glBegin(GL_LINES);
    for (int i = 0; i < 200; ++i) {
        const int x = 20 + 48 * (i % 20);
        const int y = 40 + 70 * (i / 20);
        glVertex2i(x, y);
        glVertex2i(x + 24, y + 18);
    }
    glEnd();

    for (int i = 0; i < 50; ++i) {
        glPushMatrix();
        glTranslated(20 + 96 * (i % 10), 70 + 140 * (i / 10), 0);
        glScaled(kEm, kEm, 1);
        for (GLuint glyph = 0; glyph < kText.size(); ++glyph) glCallList(glyphs + glyph);
        glPopMatrix();
    }
    glFinish();
}

void reference(benchmark::State& state) {
    const auto context = makeOffscreenContext(kWindow);
    glViewport(0, 0, kWindow.width, kWindow.height);
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, kWindow.width, 0, kWindow.height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    glLineWidth(3);

    const GLuint glyphs = compileGlyphs();
    drawFrame(glyphs);  // the first frame compiles the renderer's shaders
    for ([[maybe_unused]] auto iteration : state) drawFrame(glyphs);
}
BENCHMARK(reference);

}  // namespace
}  // namespace zar
