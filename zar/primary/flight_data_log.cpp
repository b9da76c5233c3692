#include "zar/primary/flight_data_log.h"

#include <algorithm>
#include <utility>

#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/base/file_tools.h"
#include "zar/base/log.h"
#include "zar/base/number_text.h"
#include "zar/base/text.h"
#include "zar/primary/annunciated_modes.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kLogFile = "arinclog.txt";
constexpr std::string_view kHeader =
    "timestamp        ,ias  ,hdg  ,alt    ,vs      ,gs   ,tas  ,A/P,F/D,A/T,LNAV armed,"
    "Speed Mode,Roll Mode,Pitch Mode,IAS,HDG,ALT  ,VS ";
constexpr int kLinesPerHeader = 10;
constexpr double kSecondsPerLine = 0.5;
constexpr int kDefaultSize = 1000000;  // bytes
constexpr int kDefaultFilesKept = 10;
constexpr int kMostFilesKept = 1000;

std::string numberedFile(int number) { return join("arinclog-", plainText(number), ".txt"); }

std::string timestamp(const DateTime& time) {
    const auto two = [](int value) { return formatNumber(value % 100, "00"); };
    return join(two(time.month), "-", two(time.day), "-", two(time.year), " ", two(time.hour), ":",
                two(time.minute), ":", two(time.second));
}

/// With a blank in the place of the minus, so that the columns stay aligned.
std::string signedField(double value, std::string_view pattern) {
    const std::string text = formatNumber(value, pattern);
    return text.starts_with('-') ? text : " " + text;
}

std::string switchField(bool on, int width = 3) { return padRight(on ? "On" : "Off", width); }

std::string modeField(const Annunciation& mode, int width) {
    return padRight(leftOf(mode.text, 8), width);
}

}  // namespace

std::string flightDataLine(const Cockpit& cockpit, const AnnunciatedModes& modes,
                           const DateTime& time) {
    const SimFlightData& flight = cockpit.flight;
    const SimAutopilotData& autopilot = cockpit.autopilot;
    const std::string fields[] = {
        formatNumber(flight.ias, "000.0"),
        formatNumber(flight.magHeading, "000.0"),
        formatNumber(flight.altitude, "00000.0"),
        signedField(flight.vs, "0000.0"),
        formatNumber(flight.groundSpeed, "000.0"),
        formatNumber(flight.tas, "000.0"),
        switchField(autopilot.engaged()),
        switchField(autopilot.fdOn),
        switchField(!modes.speed.text.empty()),
        switchField(modes.armedRoll.text == "LNAV", 10),
        modeField(modes.speed, 10),
        modeField(modes.roll, 9),
        modeField(modes.pitch, 10),
        formatNumber(autopilot.selectedAirspeed(), "000"),
        formatNumber(autopilot.selectedHeading(), "000"),
        formatNumber(autopilot.selectedAltitude(), "00000"),
        signedField(autopilot.apVs, "0000"),
    };
    std::string line = timestamp(time);
    for (const std::string& field : fields) line += "," + field;
    return line;
}

void FlightDataLog::record(Cockpit& cockpit, const AnnunciatedModes& modes, FileSystem& files,
                           Log& log) {
    if (!cockpit.link.connected || cockpit.link.simState != 0) return;
    Settings& settings = cockpit.settings;
    if (settings.arincLogN == 0) settings.arincLogN = kDefaultFilesKept;
    if (settings.arincLogSize == 0) settings.arincLogSize = kDefaultSize;

    const Clock& clock = log.clock();
    const double now = clock.now();
    if (!cockpit.program.customerPanelStarted()) return;
    if (lastWrite_.isSet() && !lastWrite_.expired(kSecondsPerLine, now)) return;

    std::string text = join(flightDataLine(cockpit, modes, clock.localTime()), kLineEnd);
    const int sinceHeader = (linesSinceHeader_ + 1) % kLinesPerHeader;
    if (sinceHeader == 0) text += join(kHeader, kLineEnd);
    // A line that could not be written is tried again in the next frame.
    if (!files.append(kLogFile, text)) return;
    linesSinceHeader_ = sinceHeader;
    lastWrite_.set(now);

    const auto written = files.info(kLogFile);
    if (written && std::cmp_greater(written->size, settings.arincLogSize)) {
        rotate(std::min(settings.arincLogN, kMostFilesKept), files, log);
    }
}

void FlightDataLog::rotate(int filesKept, FileSystem& files, Log& log) {
    // A rotation that stopped at a failed copy goes on from there: moving the files above it up
    // once more would overwrite each with its newer neighbour and lose the oldest.
    for (int number = resumeAt_ > 0 ? std::min(resumeAt_, filesKept) : filesKept; number > 1;
         --number) {
        const std::string newer = numberedFile(number - 1);
        if (FileExists(files, log, newer) &&
            !SafeFileCopy(files, log, newer, numberedFile(number))) {
            resumeAt_ = number;
            return;
        }
    }
    resumeAt_ = 1;
    if (SafeFileCopy(files, log, kLogFile, numberedFile(1)) && files.remove(kLogFile)) {
        resumeAt_ = 0;
    }
}

}  // namespace zar
