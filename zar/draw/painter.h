#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "zar/draw/colour.h"
#include "zar/draw/font.h"
#include "zar/draw/geometry.h"
#include "zar/draw/lists.h"
#include "zar/draw/primitives.h"
#include "zar/draw/scopes.h"

namespace zar {

class FrameObserver;
class Log;
class Recorder;
class Renderer;
struct Cockpit;

enum class Fill { Outline, Solid };
enum class Direction { Up, Down, Left, Right };

/// The z of the view in which the displays are being drawn, minus its distance. Line widths are
/// scaled by it.
double viewDepth(const Cockpit& cockpit);

/// `Outlined` text has a rim in the background colour, to stand out against the horizon.
enum class TextEdge { Plain, Outlined };

/// Draws shapes and text in drawing units, +y up; later things cover earlier ones. Colour, line
/// width and clip stay as last set. Angles are degrees: rotations run counter-clockwise, compass
/// angles clockwise from up. Anything with a coordinate that is no number is left out.
///
///     const auto placed = paint.translated(centre).rotated(bank);
///     paint.glAmber();
///     paint.loop({{-7, 78}, {7, 78}, {0, 88}});
///     paint.glText("ATT", {-12, 35}, 18);
class Painter {
public:
    /// Brightness, colours, line widths and smoothing follow `cockpit` as it changes.
    Painter(Cockpit& cockpit, Log& log);
    ~Painter();

    // Frames. Only these need a current OpenGL context.

    /// Fits the viewport, a square anchored at the lower left, to a client area in pixels.
    void resize(int width, int height);
    /// Clears the window and starts afresh: no transform, no clip, smoothing as the settings say.
    /// The eye looks along -z and sees from -d to d across the viewport at the distance d.
    void beginFrame();
    /// Waits until everything is drawn and logs a new OpenGL error. The buffer swap comes next.
    void endFrame();
    DriverInfo driverInfo() const;

    /// The client area in pixels, as last given to `resize`.
    Rect window() const;
    /// Reports all that is drawn to `observer`; null ends it.
    void setObserver(FrameObserver* observer);
    /// While off, no OpenGL call is made: frames that nobody looks at cost next to nothing.
    void setRasterising(bool on);

    // Transforms. Those that return a scope last until it ends; they can be chained.

    Placement translated(Point by, double depth = 0);
    Placement rotated(double degrees);
    Placement scaled(double factor);
    Placement scaled(double x, double y);
    /// A scope for the calls below, which last until the enclosing scope ends.
    Placement saved();

    void translate(Point by, double depth = 0);
    void rotate(double degrees, Axis axis = {});
    void scale(double factor) { scale(factor, factor); }
    void scale(double x, double y, double z = 1);
    /// Drops every transform, the layout's view included.
    void loadIdentity();

    // Clipping.

    /// Until the scope ends, clips are given in the coordinates that are current now.
    Scope clipFrame();
    /// Replaces the clip by `area` of the innermost clip frame.
    void ScissorSet(const Rect& area);
    void scissorreset();
    /// False when nothing that stands on `area`, up to `height`, can be seen through the clip. It
    /// answers for the present transform, so not for a list that is being compiled.
    bool inView(const Rect& area, double height = 0) const;

    // Colours. The named ones follow the brightness, unless they say otherwise.

    /// Selects `colour` as it is, not dimmed; it is blanked with the displays.
    void plainColour(const Colour& colour);
    /// Selects `colour` as it is, also while the displays are blanked: for the prompt and the
    /// notice, which stand in for the window system's own.
    void unblankedColour(const Colour& colour);
    /// Selects `colour` under the rules of brightness and blanking.
    void myglColor5f(const Colour& colour);
    /// "w" white, "a" amber, "r" red, "b" blue, a blank the background.
    void selColor(char letter);

    void glDefaultColor();  ///< the background; not dimmed
    void glWhite();         ///< not dimmed
    void glYellow();        ///< not dimmed: the primary display's and the panels' yellow
    /// Yellow dimmed with the rest: the map, the engine displays, the synoptics and the standby
    /// and classic instruments.
    void glDimmedYellow();
    void glAmber(double alpha = 1);  ///< not dimmed: the amber of every display but the primary
    /// Amber dimmed with the rest: the primary display's.
    void glDimmedAmber(double alpha = 1);
    void glDWhite();
    void glLightGrey();
    void glDarkGrey();
    void glRed();
    void glGreen();
    void glDGreen() { glGreen(); }
    void glLightGreen();
    void glHUDGreen();
    void glBlue();
    void glLightBlue();
    void glMagenta();
    void glFDMagenta() { glMagenta(); }

    // Lines.

    /// A width that grows and shrinks with the layout's zoom.
    void Mygllinewidth(double width);
    void ThinLine() { Mygllinewidth(1.3); }
    void ThickLine() { Mygllinewidth(4); }
    void rawLineWidth(double pixels);
    /// Lines are dashed, eight pixels on and eight off, until the scope ends.
    Scope dashed();
    /// Lines are not smoothed until the scope ends, whatever the graphics quality.
    Scope unsmoothed();

    void glLine(Point from, Point to);
    /// Separate segments, two points each.
    void lines(Points ends) { draw(Shape::Lines, ends); }
    void strip(Points points) { draw(Shape::Strip, points); }
    void loop(Points points) { draw(Shape::Loop, points); }

    void glBox(Point corner, Point opposite);
    void glBoxWH(const Rect& box) { glBox(box.lowerLeft(), box.upperRight()); }
    /// Clockwise between two compass angles, which may pass 360.
    void glArc(Point centre, double radius, double from, double to, double step = 2.5);
    /// A tick at a compass angle, outwards from `radius`; a negative length points inwards.
    void glArcLine(Point centre, double radius, double angle, double length);
    void glCircle(Point centre, double radius);
    void glCircleStep(Point centre, double radius, double step);

    // Filled shapes.

    void fillRect(Point corner, Point opposite);
    void fillRect(const Rect& box) { fillRect(box.lowerLeft(), box.upperRight()); }
    /// Filled as a fan: every corner must be in sight of the first.
    void polygon(Points corners) { draw(Shape::Polygon, corners); }
    void triangles(Points corners) { draw(Shape::Triangles, corners); }
    void quads(Points corners) { draw(Shape::Quads, corners); }
    void glQuad(Point a, Point b, Point c, Point d) { polygon({a, b, c, d}); }
    void dots(Points points) { draw(Shape::Dots, points); }
    void draw(Shape shape, Points points);

    /// A polygon and its outline, which gives it a smooth edge.
    void outlinedPolygon(Points corners);
    void glTriangle(Point a, Point b, Point c) { outlinedPolygon({a, b, c}); }
    /// An arrowhead that stands on `base`.
    void glTriangleOpt(Point base, Direction direction, Fill fill, double halfWidth, double height);
    /// A disc and its outline.
    void glCircleFill(Point centre, double radius);
    /// A radius of 0 is a seventh of the width. A solid one gets a white outline, and leaves white
    /// selected.
    void glRectRound(Point corner, Point opposite, double radius, Fill fill = Fill::Outline);
    /// A valve: a ring that hides what lies below it, with two chords along the compass angle
    /// `direction`, each `halfAngle` off centre (0: none). Leaves its colour and the thin width.
    void glCircleOpts(Point centre, double radius, double halfAngle, double direction,
                      bool amber = false);

    /// A polygon in plain colours that blend. Leaves the last one selected.
    void shadedPolygon(Several<ShadedPoint> corners);
    /// Thousands of dots, lines or triangles in colours of their own, passed on without a copy.
    /// The caller sees to it that they are finite.
    void mesh(Shape shape, std::span<const Vertex> vertices, double dotPixels = 1);
    /// Translucent colours are honoured until the scope ends, whatever the graphics quality.
    Scope blended();

    // Text: one byte a character, each 0.45 x size wide; capitals are 0.6 x size high.

    /// From `start` on the base line, turned about it by `textAngle`.
    void glText(std::string_view text, Point start, double size, double textAngle = 0);
    /// Centred both ways; blanks count.
    void glTextCenter(std::string_view text, Point centre, double size,
                      TextEdge edge = TextEdge::Plain);
    /// Centred, and leaning as if it were painted on a ball.
    void glTextTilted(std::string_view text, Point centre, double size, double horizonTextTilt);
    /// With a wide rim in the background colour; glyphs `sizeX` wide and `sizeY` high, not
    /// scaled by the font factor.
    void glTextHalo(std::string_view text, Point start, double sizeX, double sizeY);
    /// A compass card's label at a compass angle, starting `inset` left of and inside `radius`.
    void glTextRotated(std::string_view text, double radius, Point inset, double angle,
                       double size);
    /// Centred on a filled box. `colours` has a `selColor` letter for the text, then perhaps one
    /// for the box and one for its outline.
    void glTextBox(std::string_view text, Point centre, double size, std::string_view colours,
                   double width, double height);
    /// Text one unit in size, whatever the font factor; for symbols that bring their own scale.
    void symbolText(std::string_view text, Point start);

    /// Builds the glyphs from the bytes of a font file, or without any from the built-in font.
    /// False when the file was refused and the built-in font is used in its place.
    bool CreateOutlineFont(std::string_view fontFile = {});
    /// From now until the font is built again, a colon is two full stops, one above the other.
    void stackColon();

    // Pictures.

    /// Keeps a copy of `picture`; one whose bytes do not fill it is ignored.
    void loadTexture(Texture texture, const RgbPicture& picture);
    /// Draws part of a picture, tinted by the current colour.
    void texturedQuad(Texture texture, const TexturedQuad& corners);

    // Display lists. A list keeps the brightness and zoom of the moment it was compiled. It draws
    // in its caller's colour and width until it sets its own, and finds the lists it calls as it
    // runs.

    /// Records what `drawing` paints as `list`, without drawing it.
    template <class Drawing>
    void compile(List list, Drawing&& drawing) {
        beginList();
        drawing();
        endList(list, Lifetime::UntilReplaced);
    }

    /// Draws `list`, compiling it first if it is missing or the artwork has been rebuilt since.
    template <class Drawing>
    void cached(List list, Drawing&& drawing) {
        if (!hasList(list)) {
            beginList();
            drawing();
            endList(list, Lifetime::UntilRelist);
        }
        call(list);
    }

    /// Draws `list`; a missing one draws nothing.
    void call(List list);
    bool hasList(List list) const;
    void deleteList(List list);
    /// Deletes the lists that `cached` made, so that they take up new colours and widths.
    void dropCachedLists();

private:
    friend class Placement;

    void glPush();
    void glPop();
    void beginList();
    void endList(List list, Lifetime lifetime);
    void GetError(unsigned code);
    /// Selects the current colour again when the scope ends.
    Scope keptColour();
    void drawText(std::string_view text, Point start, Point scale);
    void drawText(std::string_view text, Point start, Point scale, double outlinePixels);
    void drawRim(std::string_view text, Point start, Point scale);
    Point textScale(double size) const;

    Cockpit& cockpit_;
    Log& log_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Recorder> recorder_;
    unsigned lastError_ = 0;
};

}  // namespace zar
