#include "zar/config/cdu_type_file.h"

#include <algorithm>
#include <cstdint>

#include "zar/base/bytes.h"
#include "zar/base/clock.h"
#include "zar/base/file_system.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::size_t kRecordSize = 10509;

/// A file up to this length is not a record yet.
constexpr std::size_t kLongestStub = 2000;

// Hundreds of feet
constexpr int kDefaultTransitionAlt = 180;
constexpr int kHighestTransitionAlt = 250;

constexpr int kUnitKilograms = 1;
constexpr int kUnitPounds = 2;

struct Fields {
    std::string_view bytes;

    int word(std::size_t offset) const { return fieldAt<std::int16_t>(bytes, offset).value_or(0); }
    int dword(std::size_t offset) const { return fieldAt<std::int32_t>(bytes, offset).value_or(0); }

    double real(std::size_t offset) const {
        return finiteOr(fieldAt<double>(bytes, offset).value_or(0));
    }

    /// A zero byte is a place that the CDU program has not filled. It reads as a blank, so that
    /// an unfilled text is empty once its blanks are trimmed.
    std::string text(std::size_t offset, std::size_t length) const {
        if (bytes.size() < offset + length) return {};
        std::string characters(bytes.substr(offset, length));
        std::ranges::replace(characters, '\0', ' ');
        return characters;
    }
};

/// Whether a file's path begins with `path`. The CDU's path is a prefix of its file names, so
/// without a final separator its last part is the start of a name, not a folder.
bool holdsAFile(FileSystem& files, std::string_view path) {
    const std::string_view start = fileNameOf(path);
    const auto names = files.list(path.substr(0, path.size() - start.size()));
    if (!names) return false;
    const int length = static_cast<int>(start.size());
    return std::ranges::any_of(*names, [&](std::string_view name) {
        return equalsIgnoringCase(leftOf(name, length), start);
    });
}

bool canWriteIn(FileSystem& files, std::string_view path) {
    if (!holdsAFile(files, path)) return false;

    // A file of the probe's own, made anew: a link left at its name would carry the line to
    // wherever it leads, and tell of that place instead of the folder.
    const std::string probe = join(path, "test.zar");
    files.remove(probe);
    const bool written = files.create(probe, join("Testing NetDir", kLineEnd));
    return files.remove(probe) && written;
}

void readWhenChanged(const ConfigContext& context, const std::string& path) {
    AircraftType& aircraft = context.cockpit.aircraft;
    const auto modified = context.files.info(path).value_or(FileInfo{}).modified;
    aircraft.cduTypeStamp = dateTimeText(dateTimeAt(modified / 1000));
    context.log.WriteLog("Binary TypeFile Stamp " + aircraft.cduTypeStamp);

    // To the millisecond, since the crew can enter two speeds within a second.
    const std::string stamp = std::to_string(modified);
    if (stamp == aircraft.lastCduTypeStamp) return;
    const auto bytes = context.files.readRange(path, 0, kRecordSize);
    if (!bytes) return;
    if (bytes->size() > kLongestStub) context.cockpit.cdu = decodeCduTypeRecord(*bytes);
    aircraft.lastCduTypeStamp = stamp;
}

}  // namespace

void ChecknetDir(const ConfigContext& context, std::string_view path) {
    const bool usable = canWriteIn(context.files, path);
    context.cockpit.link.netDirMissing = !usable;
    if (!usable) context.log.WriteLog(join("NetDir Folder not found: ", path));
}

CduTypeRecord decodeCduTypeRecord(std::string_view bytes) {
    const Fields at{bytes};
    CduTypeRecord record;
    record.cduV1 = at.word(67);
    record.cduV2 = at.word(69);
    record.cduVR = at.word(71);
    record.cduVref = at.word(73);
    record.cduWeightNoFuel = at.real(147);
    record.cduPlanFlag = at.word(165);
    record.cduRunwayIdent = at.text(177, 9);
    record.weightUnit = at.word(187);
    record.cduRefHeight = at.word(189);
    record.cduTakeoffDerate = at.word(191);
    record.cduPreflight = at.word(193) != 0;
    record.cduTakeoffFlaps = at.text(195, 2);
    record.cduLandingFlaps = at.text(197, 2);
    record.cduAssumedTemp = at.word(207);
    record.cduClimbSelect = at.word(209);
    record.cduFdPitchGainLow = at.word(211);
    record.cduFdPitchGainHigh = at.word(213);
    record.transitionAlt = at.word(215);
    record.cduAltReadout = at.word(217);
    record.cduRunwayCourse = at.word(10407);
    record.cduRunwayLat = at.real(10409);
    record.cduRunwayLon = at.real(10417);
    record.cduAccelHeight1Eng = at.word(10425);
    record.cduTransitionLevel = at.word(10427);
    record.cduTimeValue = at.real(10437);
    record.cduSpeedValue = at.real(10445);
    record.cduAccelHeight = at.dword(10475);
    record.typeSyncCounter = at.word(10489);
    record.runwayLength = at.dword(10493);
    return record;
}

bool readCduTypeRecord(const ConfigContext& context) {
    Cockpit& cockpit = context.cockpit;
    CduTypeRecord& record = cockpit.cdu;
    if (record.transitionAlt == 0) record.transitionAlt = kDefaultTransitionAlt;

    const std::string path = cockpit.link.netDir + "cdutype.bin";
    if (!context.exists(path)) return false;
    cockpit.link.netDirMissing = false;
    readWhenChanged(context, path);
    record.transitionAlt = std::min(record.transitionAlt, kHighestTransitionAlt);

    const bool behind = record.typeSyncCounter < cockpit.autopilot.cduTypeCounter;
    context.log.WriteLog(behind ? "Type File NOT Synchronized" : "Type File Synchronized");
    if (record.weightUnit == kUnitKilograms) cockpit.settings.kgs = true;
    if (record.weightUnit == kUnitPounds) cockpit.settings.kgs = false;
    return true;
}

}  // namespace zar
