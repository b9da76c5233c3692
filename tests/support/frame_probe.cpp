#include "tests/support/frame_probe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <GL/gl.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "zar/base/angles.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"

namespace zar {
namespace {

constexpr std::array<std::string_view, 10> kHueNames{"black",  "grey",  "white", "red",  "amber",
                                                     "yellow", "green", "cyan",  "blue", "magenta"};

/// Each hue's end on the colour wheel, degrees.
constexpr std::array<std::pair<double, Hue>, 7> kWheel{{{15, Hue::Red},
                                                        {53, Hue::Amber},
                                                        {75, Hue::Yellow},
                                                        {165, Hue::Green},
                                                        {188, Hue::Cyan},
                                                        {270, Hue::Blue},
                                                        {345, Hue::Magenta}}};

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

template <class... Parts>
std::string described(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

std::string listed(const std::vector<Mark>& marks) {
    constexpr std::size_t kMostListed = 150;
    std::string text;
    for (std::size_t i = 0; i < std::min(marks.size(), kMostListed); ++i)
        text += described("\n  ", marks[i]);
    return marks.size() > kMostListed ? text + "\n  ..." : text;
}

}  // namespace

Hue hueOf(const Colour& colour) {
    const auto [red, green, blue, alpha] = saturated(colour);
    const auto [weakest, strongest] = std::minmax({red, green, blue});
    if (strongest < 0.06) return Hue::Black;
    if (strongest - weakest < 0.1 * strongest) return strongest >= 0.85 ? Hue::White : Hue::Grey;

    const double angle = compassAngle(std::sqrt(3) * (green - blue), 2 * red - green - blue);
    const auto* band =
        std::ranges::find_if(kWheel, [&](const auto& end) { return angle < end.first; });
    return band == kWheel.end() ? Hue::Red : band->second;
}

std::string_view hueName(Hue hue) { return kHueNames.at(static_cast<std::size_t>(hue)); }

std::optional<Hue> hueNamed(std::string_view name) {
    const auto* found = std::ranges::find(kHueNames, name);
    if (found == kHueNames.end()) return std::nullopt;
    return static_cast<Hue>(found - kHueNames.begin());
}

double Mark::direction() const {
    const Point along = points.at(1) - start();
    return toDegrees(std::atan2(along.y, along.x));
}

double Mark::textSize() const { return distance(start(), points.back()) / kCapitalHeight; }

// Marks

Marks::Marks(std::vector<Mark> marks, std::string description)
    : marks_(std::move(marks)), description_(std::move(description)) {}

Marks Marks::where(std::string_view description,
                   const std::function<bool(const Mark&)>& test) const {
    if (marks_.empty()) return *this;
    Marks kept({}, join(description_, " ", description));
    std::ranges::copy_if(marks_, std::back_inserter(kept.marks_), test);
    if (kept.marks_.empty()) kept.beforeLoss_ = marks_;
    return kept;
}

Marks Marks::at(Point place, double within) const {
    const auto there = [&](Point point) { return distance(point, place) <= within; };
    return where(described("at ", place), [&](const Mark& mark) {
        return mark.kind == Mark::Kind::Text ? there(mark.start())
                                             : std::ranges::any_of(mark.points, there);
    });
}

Marks Marks::centredOn(Point place, double within) const {
    return where(described("centred on ", place),
                 [&](const Mark& mark) { return distance(mark.box().centre(), place) <= within; });
}

Marks Marks::inside(const Rect& area) const {
    const Rect generous =
        Rect::around(area.centre(), area.width + 2 * kNear, area.height + 2 * kNear);
    return where(described("inside ", area), [&](const Mark& mark) {
        return std::ranges::all_of(mark.points,
                                   [&](Point point) { return generous.contains(point); });
    });
}

Marks Marks::in(Hue hue) const {
    return where(described("in ", hue),
                 [&](const Mark& mark) { return hueOf(mark.ink.colour) == hue; });
}

Marks Marks::in(const Colour& colour) const {
    const auto alike = [](double a, double b) { return std::abs(a - b) < 0.01; };
    return where(described("in ", colour), [&](const Mark& mark) {
        const Colour& ink = mark.ink.colour;
        return alike(ink.red, colour.red) && alike(ink.green, colour.green) &&
               alike(ink.blue, colour.blue) && alike(ink.alpha, colour.alpha);
    });
}

Marks Marks::ofSize(double textSize) const {
    return where(described("of size ", textSize),
                 [&](const Mark& mark) { return std::abs(mark.textSize() - textSize) < 0.1; });
}

Marks Marks::dashed() const {
    return where("dashed", [](const Mark& mark) { return mark.ink.dashed; });
}

Marks Marks::visible() const {
    return where("visible", [](const Mark& mark) {
        const Rect box = mark.box();
        const Rect& clip = mark.ink.clip;
        return box.right() > clip.left && box.left < clip.right() && box.top() > clip.bottom &&
               box.bottom < clip.top();
    });
}

Mark Marks::first() const {
    if (marks_.empty()) throw std::runtime_error(report());
    return marks_.front();
}

std::vector<std::string> Marks::strings() const {
    std::vector<std::string> texts;
    for (const Mark& mark : marks_) {
        if (mark.kind == Mark::Kind::Text) texts.emplace_back(trimmed(mark.text));
    }
    return texts;
}

Rect Marks::box() const {
    std::vector<Point> points;
    for (const Mark& mark : marks_)
        points.insert(points.end(), mark.points.begin(), mark.points.end());
    return bounds(points);
}

std::string Marks::report() const {
    if (!marks_.empty()) return join("found ", description_, ":", listed(marks_));
    return join("no ", description_, beforeLoss_.empty() ? "" : " among:", listed(beforeLoss_));
}

Marks::operator testing::AssertionResult() const {
    return testing::AssertionResult(!marks_.empty()) << report();
}

// Frame

Marks Frame::ofKind(Mark::Kind kind, std::string_view name) const {
    std::vector<Mark> marks;
    std::ranges::copy_if(marks_, std::back_inserter(marks),
                         [&](const Mark& mark) { return mark.kind == kind; });
    return {std::move(marks), std::string(name)};
}

Marks Frame::texts() const { return ofKind(Mark::Kind::Text, "text"); }
Marks Frame::lines() const { return ofKind(Mark::Kind::Line, "line"); }
Marks Frame::polygons() const { return ofKind(Mark::Kind::Polygon, "polygon"); }
Marks Frame::dots() const { return ofKind(Mark::Kind::Dot, "dot"); }

Marks Frame::text(std::string_view text) const {
    return texts().where(join("\"", text, "\""),
                         [&](const Mark& mark) { return trimmed(mark.text) == trimmed(text); });
}

Marks Frame::textContaining(std::string_view fragment) const {
    return texts().where(join("with \"", fragment, "\""),
                         [&](const Mark& mark) { return contains(mark.text, fragment); });
}

Marks Frame::filled(Point corner, Point opposite) const {
    const Rect wanted = Rect::between(corner, opposite);
    return polygons().where(described("spanning ", wanted), [&](const Mark& mark) {
        const Rect box = mark.box();
        return distance(box.lowerLeft(), wanted.lowerLeft()) <= Marks::kNear &&
               distance(box.upperRight(), wanted.upperRight()) <= Marks::kNear;
    });
}

Colour Frame::pixel(Point place) const {
    const int x = floorToInt(place.x + origin_.x);
    const int y = floorToInt(place.y + origin_.y);
    if (!within(x, 0, width_ - 1) || !within(y, 0, height_ - 1)) {
        throw std::out_of_range(described("no pixel was rasterised at ", place));
    }
    const Rgba rgba = pixels_[static_cast<std::size_t>(y * width_ + x)];
    return Colour::bytes(rgba[0], rgba[1], rgba[2]);
}

bool Frame::savePng(const std::string& path) const {
    if (pixels_.empty()) return false;
    std::vector<Rgba> opaque = pixels_;
    for (Rgba& rgba : opaque) rgba[3] = 255;
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(path.c_str(), width_, height_, sizeof(Rgba), opaque.data(), 0) != 0;
}

// FrameProbe

FrameProbe::FrameProbe(Painter& paint, Point origin) : paint_(paint), origin_(origin) {
    look(look_);
}

FrameProbe::~FrameProbe() { paint_.setObserver(nullptr); }

void FrameProbe::look(Look look) {
    look_ = look;
    paint_.setObserver(look == Look::Away ? nullptr : static_cast<FrameObserver*>(this));
    paint_.setRasterising(look == Look::Pixels);
}

Frame FrameProbe::frame() const {
    Frame frame;
    frame.marks_ = marks_;
    frame.origin_ = origin_;
    if (!rasterised_) return frame;

    frame.width_ = nearest(paint_.window().width);
    frame.height_ = nearest(paint_.window().height);
    frame.pixels_.resize(static_cast<std::size_t>(frame.width_ * frame.height_));
    glReadPixels(0, 0, frame.width_, frame.height_, GL_RGBA, GL_UNSIGNED_BYTE,
                 frame.pixels_.data());
    return frame;
}

void FrameProbe::frameBegun() {
    marks_.clear();
    rasterised_ = look_ == Look::Pixels;
}

void FrameProbe::shapeDrawn(Shape shape, Points points, const Ink& ink) {
    const auto addEvery = [&](Mark::Kind kind, std::size_t corners, std::size_t stride) {
        for (std::size_t i = 0; i + corners <= points.size(); i += stride) {
            add(kind, points.subspan(i, corners), ink);
        }
    };
    if (points.empty()) return;
    if (shape == Shape::Dots) return addEvery(Mark::Kind::Dot, 1, 1);
    if (!isLine(shape)) {
        const std::size_t corners = cornersPerPolygon(shape, points.size());
        return addEvery(Mark::Kind::Polygon, corners, corners);
    }
    addEvery(Mark::Kind::Line, 2, shape == Shape::Lines ? 2 : 1);
    if (shape == Shape::Loop) add(Mark::Kind::Line, {points.back(), points.front()}, ink);
}

void FrameProbe::textDrawn(std::string_view text, Points cell, const Ink& ink) {
    add(Mark::Kind::Text, cell, ink, text);
}

void FrameProbe::add(Mark::Kind kind, Points points, Ink ink, std::string_view text) {
    ink.clip = ink.clip + -origin_;
    Mark& mark = marks_.emplace_back(Mark{kind, std::string(text), {}, ink});
    for (const Point point : points) mark.points.push_back(point - origin_);
}

// Printing

std::ostream& operator<<(std::ostream& out, Point point) {
    const auto tidy = [](double value) { return nearest(value * 10) / 10.0; };
    return out << '(' << tidy(point.x) << ", " << tidy(point.y) << ')';
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << rect.lowerLeft() << " to " << rect.upperRight();
}

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    const auto [red, green, blue, alpha] = toRgba(colour);
    out << hueOf(colour) << " (" << +red << ' ' << +green << ' ' << +blue;
    return colour.alpha < 1 ? out << ", alpha " << colour.alpha << ')' : out << ')';
}

std::ostream& operator<<(std::ostream& out, Hue hue) { return out << hueName(hue); }

std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    switch (mark.kind) {
        case Mark::Kind::Text:
            out << '"' << mark.text << "\" at " << mark.start() << ", size "
                << nearest(mark.textSize());
            break;
        case Mark::Kind::Line:
            out << "line " << mark.start() << " to " << mark.points.back();
            break;
        case Mark::Kind::Polygon: out << "polygon spanning " << mark.box(); break;
        case Mark::Kind::Dot: out << "dot at " << mark.start(); break;
    }
    return out << ", " << mark.ink.colour;
}

}  // namespace zar
