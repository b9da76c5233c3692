#pragma once

namespace zar {

/// A place in pixels, from the top left.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A window's outer rectangle on the desktop, in pixels.
struct WindowPixels {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowPixels&) const = default;
};

/// A window's outer rectangle on the desktop, in twips: the unit of the settings and state files.
struct WindowTwips {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(const WindowTwips&) const = default;
};

inline constexpr int kTwipsPerPixel = 15;

/// The values are those stored in the state file.
enum class WindowState { Normal = 0, Minimised = 1, Maximised = 2 };

/// The nearest rectangle that a window can have, whatever numbers a file held.
WindowPixels toPixels(const WindowTwips& twips);

WindowTwips toTwips(const WindowPixels& pixels);

}  // namespace zar
