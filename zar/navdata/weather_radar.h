#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zar/base/geodesy.h"
#include "zar/state/stamp.h"

namespace zar {

struct ConfigContext;

/// A radar picture that another program has made.
struct WeatherPicture {
    GeoPoint wxrRef;        ///< Its centre, or the middle of a sector picture's lower edge.
    double wxrHeading = 0;  ///< For which a sector picture was made, magnetic degrees.
    double wxrCode = 0;     ///< Format, tilt and turbulence.
    std::string raster;     ///< Red, green and blue of each pixel, top row first.

    bool sector() const { return wxrCode > 9999; }
    int width() const { return sector() ? 640 : 256; }
    int height() const { return sector() ? 320 : 256; }
    /// Such a picture comes with a tilt, and its pixels are as high as they are wide.
    bool fromRadar() const { return wxrCode >= 101; }
};

/// Nothing for a file that is cut short or whose trailer is no numbers.
std::optional<WeatherPicture> decodeWeatherPicture(std::string_view bytes);

struct WeatherRadar {
    WeatherPicture picture;  ///< The last that was loaded.
    bool wxrPictureLoaded = false;
    bool textureCurrent = false;  ///< The painter has been given `picture`.
    double wxrTilt = 0;           ///< Of the antenna, degrees.
    bool wxrTurbulence = false;

    double wxrSweepAngle = 0;  ///< Degrees.
    Stamp wxrSweepTime;

    std::optional<GeoPoint> stormCompiledFor;
};

/// Takes the tilt and turbulence from the picture's code: codes around 120 carry a tilt, those
/// around 220 a tilt and turbulence. 91 to 100 leave both as they were; a sector picture and the
/// codes below 91 leave the tilt.
void readPictureCode(WeatherRadar& radar);

/// While the radar is on, fetches the newest picture from the shared or the simulator's folder.
void LoadWeatherPicture(WeatherRadar& radar, const ConfigContext& context);

}  // namespace zar
