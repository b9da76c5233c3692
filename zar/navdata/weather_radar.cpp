#include "zar/navdata/weather_radar.h"

#include <cmath>

#include "zar/base/bytes.h"
#include "zar/base/text.h"
#include "zar/config/config_context.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kPictureFile = "qvwx.dat";
constexpr std::string_view kFirstOfficerFile = "qvwxfo.dat";
constexpr std::size_t kTrailerSize = 32;

using ChangeTime = std::optional<std::int64_t>;

ChangeTime changeTime(const ConfigContext& context, std::string_view path) {
    const auto info = context.files.info(path);
    return info ? std::optional(info->modified) : std::nullopt;
}

/// Brings the working copy up to date. Of two equally new pictures the simulator's is taken. The
/// first officer's picture in the shared folder is taken only beside the captain's. A shared
/// picture that is still empty is dated all the same, so that an older one is not fetched in its
/// place.
void fetchNewestPicture(const ConfigContext& context) {
    const SimLinkState& link = context.cockpit.link;
    const std::string captains = join(link.netDir, kPictureFile);
    const std::string firstOfficers = join(link.netDir, kFirstOfficerFile);
    const bool sharedAny = context.exists(firstOfficers) || context.exists(captains);
    const bool ownFile = !context.cockpit.display.captainSide && context.exists(firstOfficers);
    const std::string& shared = ownFile ? firstOfficers : captains;
    const std::string simulators = join(link.fsPath, kPictureFile);

    const ChangeTime sharedTime = sharedAny ? changeTime(context, shared) : std::nullopt;
    const ChangeTime simulatorsTime =
        context.exists(simulators) ? changeTime(context, simulators) : std::nullopt;
    const bool sharedIsNewer = sharedTime > simulatorsTime;
    const bool folderKnown = !(sharedIsNewer ? link.netDir : link.fsPath).empty();
    const std::string& newest = sharedIsNewer ? shared : simulators;
    if (folderKnown && context.exists(sharedIsNewer ? captains : simulators)) {
        SafeFileCopy(context.files, context.log, newest, kPictureFile);
    }
}

}  // namespace

/// Codes around 120 carry a tilt, those around 220 a tilt and turbulence. 91 to 100 say nothing.
void readPictureCode(WeatherRadar& radar) {
    const WeatherPicture& picture = radar.picture;
    if (picture.sector() || picture.wxrCode < 91) {
        radar.wxrTurbulence = false;
    } else if (picture.fromRadar()) {
        radar.wxrTurbulence = picture.wxrCode >= 201;
        radar.wxrTilt = picture.wxrCode - (radar.wxrTurbulence ? 220 : 120);
    }
}

std::optional<WeatherPicture> decodeWeatherPicture(std::string_view bytes) {
    if (bytes.size() < kTrailerSize) return std::nullopt;
    const std::size_t trailer = bytes.size() - kTrailerSize;
    const auto field = [&](std::size_t n) { return fieldOrZero<double>(bytes, trailer + 8 * n); };
    if (!std::isfinite(field(0) + field(1) + field(2) + field(3))) return std::nullopt;

    WeatherPicture picture{
        .wxrRef = {field(0), field(1)}, .wxrHeading = field(2), .wxrCode = field(3)};
    const auto rasterSize = static_cast<std::size_t>(3 * picture.width() * picture.height());
    if (trailer < rasterSize) return std::nullopt;
    picture.raster = bytes.substr(0, rasterSize);
    return picture;
}

void LoadWeatherPicture(WeatherRadar& radar, const ConfigContext& context) {
    if (!context.cockpit.display.efis.wxrOn) return;
    fetchNewestPicture(context);
    if (!context.exists(kPictureFile)) {
        radar.wxrPictureLoaded = false;
        return;
    }

    // Uploading a picture leaves the driver blending, whether or not this one is refused.
    context.cockpit.program.blending = true;
    auto picture = decodeWeatherPicture(context.files.read(kPictureFile).value_or(""));
    if (!picture) return context.log.WriteLog(join(kPictureFile, " is not a usable radar picture"));
    radar.picture = std::move(*picture);
    radar.wxrPictureLoaded = true;
    radar.textureCurrent = false;
}

}  // namespace zar
