#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "zar/draw/frame_observer.h"
#include "zar/draw/painter.h"

namespace zar {

/// What a pilot would call a colour, however bright it is.
enum class Hue { Black, Grey, White, Red, Amber, Yellow, Green, Cyan, Blue, Magenta };

Hue hueOf(const Colour& colour);
std::string_view hueName(Hue hue);
std::optional<Hue> hueNamed(std::string_view name);

/// One text, line segment, filled polygon or dot of a frame.
struct Mark {
    enum class Kind { Text, Line, Polygon, Dot };

    Kind kind = Kind::Text;
    std::string text;
    /// Of a text: the start and end of its base line, then the two corners above them.
    std::vector<Point> points;
    Ink ink;

    Point start() const { return points.front(); }
    Rect box() const { return bounds(points); }
    /// From the first point to the second, counter-clockwise from the right, degrees.
    double direction() const;
    /// The size of a text, pixels.
    double textSize() const;
};

/// Some of a frame's marks. It narrows step by step, and is true while any are left:
///
///     EXPECT_TRUE(frame.text("250").at({11, -6}).in(Hue::White));
///     EXPECT_FALSE(frame.lines().in(Hue::Amber));
///     EXPECT_EQ(frame.polygons().inside({0, 0, 50, 50}).count(), 2);
///
/// A failure tells which step lost them, and what there was before it.
class Marks {
public:
    /// Places match within this many pixels.
    static constexpr double kNear = 0.6;

    Marks(std::vector<Mark> marks, std::string description);

    /// Texts that start at `place`; other marks with an end or a corner there.
    Marks at(Point place, double within = kNear) const;
    Marks centredOn(Point place, double within = 1.5) const;
    Marks inside(const Rect& area) const;
    Marks in(Hue hue) const;
    Marks in(const Colour& colour) const;
    Marks ofSize(double textSize) const;
    Marks dashed() const;
    /// Those that the clip does not hide altogether.
    Marks visible() const;
    Marks where(std::string_view description, const std::function<bool(const Mark&)>& test) const;

    int count() const { return static_cast<int>(marks_.size()); }
    /// Throws, and so fails the test, when there is none.
    Mark first() const;
    /// The texts in the order drawn, without outer blanks.
    std::vector<std::string> strings() const;
    Rect box() const;
    auto begin() const { return marks_.begin(); }
    auto end() const { return marks_.end(); }

    /// What was looked for and found, one mark a line.
    std::string report() const;

    operator testing::AssertionResult() const;
    testing::AssertionResult operator!() const { return !testing::AssertionResult(*this); }

private:
    std::vector<Mark> marks_;
    std::string description_;
    std::vector<Mark> beforeLoss_;  ///< what there was before the step that left nothing
};

/// What one frame drew. Places are pixels from the probe's origin, +y up.
class Frame {
public:
    Marks all() const { return {marks_, "marks"}; }
    Marks texts() const;
    Marks lines() const;
    Marks polygons() const;
    Marks dots() const;

    /// Outer blanks are ignored.
    Marks text(std::string_view text) const;
    Marks textContaining(std::string_view fragment) const;
    /// Either way round.
    Marks line(Point from, Point to) const { return lines().at(from).at(to); }
    /// Rectangles and other polygons that span just this box.
    Marks filled(Point corner, Point opposite) const;

    // Only for a frame that was rasterised.
    Colour pixel(Point place) const;
    Hue hueAt(Point place) const { return hueOf(pixel(place)); }
    bool savePng(const std::string& path) const;

private:
    friend class FrameProbe;

    Marks ofKind(Mark::Kind kind, std::string_view name) const;

    std::vector<Mark> marks_;
    Point origin_;
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;  ///< bottom row first
};

/// How closely the coming frames are watched. Only `Pixels` needs an OpenGL context.
enum class Look { Away, Marks, Pixels };

/// Watches a painter, which must outlive it.
class FrameProbe : FrameObserver {
public:
    /// `origin` is in pixels from the lower left of the window.
    explicit FrameProbe(Painter& paint, Point origin = {});
    FrameProbe(const FrameProbe&) = delete;
    ~FrameProbe() override;

    /// `Look::Pixels` at first.
    void look(Look look);

    /// The last frame that was watched.
    Frame frame() const;

private:
    void frameBegun() override;
    void shapeDrawn(Shape shape, Points points, const Ink& ink) override;
    void textDrawn(std::string_view text, Points cell, const Ink& ink) override;
    void add(Mark::Kind kind, Points points, Ink ink, std::string_view text = {});

    Painter& paint_;
    Point origin_;
    Look look_ = Look::Pixels;
    bool rasterised_ = false;
    std::vector<Mark> marks_;
};

std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const Colour& colour);
std::ostream& operator<<(std::ostream& out, Hue hue);
std::ostream& operator<<(std::ostream& out, const Mark& mark);

}  // namespace zar
