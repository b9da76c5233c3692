#include "zar/config/type_file.h"

#include <algorithm>
#include <utility>

#include "zar/base/number_text.h"
#include "zar/base/rounding.h"
#include "zar/config/aircraft_family.h"
#include "zar/config/key_value.h"
#include "zar/config/settings_keys.h"
#include "zar/config/type_keys.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr double kDefaultTrimScale = 40;

/// Far more than any aircraft has flap settings; it bounds the searches by name.
constexpr std::size_t kMostTables = 100;

constexpr std::pair<std::string_view, double FlapDetent::*> kDetentSpeeds[] = {
    {"vmin", &FlapDetent::vmin},
    {"vret", &FlapDetent::vret},
    {"vext", &FlapDetent::vext},
    {"vmax", &FlapDetent::vmax},
};

/// A number, or a landing table with an addition of three characters: "vref30+20". Nothing for a
/// table that is not there or a number too large for a real.
std::optional<double> speedExpression(std::string_view value, const std::vector<FlapSpeed>& vrefs) {
    if (!contains(value, "vref")) return numberIn(value);
    for (const auto& [name, knots] : vrefs) {
        if (!name.empty() && contains(value, "vref" + name)) {
            return knots + valueOf(rightOf(value, 3));
        }
    }
    return std::nullopt;
}

void resetPerFileValues(AircraftType& aircraft) {
    aircraft.trimScaleMin = -kDefaultTrimScale;
    aircraft.trimScaleMax = kDefaultTrimScale;
    aircraft.trimProportional = false;
    aircraft.flapCount = 0;
    aircraft.flpAdd1 = aircraft.flpAdd2 = aircraft.flpKts1 = 0;
    aircraft.flpKts2 = 0;
}

/// A scale needs two different ends.
void repairTrimScale(AircraftType& aircraft) {
    if (aircraft.trimScaleMin != aircraft.trimScaleMax) return;
    if (aircraft.trimScaleMax == 0) aircraft.trimScaleMax = kDefaultTrimScale;
    aircraft.trimScaleMin = -aircraft.trimScaleMax;
}

/// Reads the lines of one file, and handles those that depend on the lines around them.
class TypeFileReader {
public:
    TypeFileReader(const ConfigContext& context, TableRows lines)
        : context_(context), aircraft_(context.cockpit.aircraft), unread_(lines) {}

    TypeFileResult read() {
        while (!unread_.empty() && !result_.switchesProgram) {
            auto line = parseKeyValue(unread_.front());
            unread_ = unread_.subspan(1);
            if (!line) continue;
            std::ranges::replace(line->value, '\t', ' ');
            std::ranges::replace(line->value, ',', '.');
            apply(line->key, line->value);
        }
        return result_;
    }

private:
    void apply(std::string_view key, std::string_view value) {
        DoIniStuff(context_, key, value);
        applyTypeKey(context_, key, value);
        applyDetentKey(key, value);

        if (key == "normeicas") result_.normalEicas = isYesOn(value);
        if (key == "load") switchProgram(value);
        if (key == "vr") readTakeoffTable();
        if (key == "vss") readStallTable(value);
        if (key == "vref") readLandingTable(value);
    }

    void switchProgram(std::string_view program) {
        if (context_.cockpit.link.netDir.empty() || contains(program, "zar.exe")) return;
        aircraft_.loadProgram = program;
        result_.switchesProgram = true;
    }

    /// "flppos" starts a detent, and the other keys fill it.
    void applyDetentKey(std::string_view key, std::string_view value) {
        if (key == "flppos") ++detentsStarted_;
        FlapDetent* detent = elementAt(aircraft_.flapTable, detentsStarted_);
        if (detent == nullptr) return;

        aircraft_.flapCount = detentsStarted_;
        if (key == "flppos") detent->flppos = numberIn(value).value_or(detent->flppos);
        if (key == "flpset") detent->flpset = numberIn(value).value_or(detent->flpset);
        for (const auto& [name, speed] : kDetentSpeeds) {
            if (key != name) continue;
            detent->*speed = speedExpression(value, aircraft_.vrefTable).value_or(detent->*speed);
        }
    }

    void readTakeoffTable() {
        const TableRows rows = takeRows();
        result_.takeoff = takeoffSpeedsAt(rows, aircraft_.grossWeight);
    }

    void readStallTable(std::string_view name) {
        const TableRows rows = takeRows();
        if (!startTable(aircraft_.vssTable, stallTableSeen_, name)) return;
        evaluateStallTable(rows, aircraft_.grossWeight, aircraft_.vssTable);
    }

    void readLandingTable(std::string_view name) {
        const TableRows rows = takeRows();
        if (!startTable(aircraft_.vrefTable, landingTableSeen_, name)) return;
        const LandingSpeed speed = landingSpeedAt(rows, aircraft_.grossWeight);
        aircraft_.vrefTable.back().knots = speed.knots;
        if (name == "40" && speed.lastRowPassed) result_.flaps40Row = speed.lastRowPassed;
    }

    /// The tables of the previous load stay until this file brings one of its own.
    static bool startTable(std::vector<FlapSpeed>& tables, bool& seen, std::string_view name) {
        if (!std::exchange(seen, true)) tables.clear();
        if (tables.size() >= kMostTables) return false;
        tables.push_back({std::string(name)});
        return true;
    }

    /// Takes a table's rows and its end line off the unread lines.
    TableRows takeRows() {
        const auto isEnd = [](std::string_view line) { return contains(line, "end"); };
        const TableRows rows(unread_.begin(), std::ranges::find_if(unread_, isEnd));
        unread_ = unread_.subspan(std::min(rows.size() + 1, unread_.size()));

        // Before the simulator has reported its fuel, the rows are read for the weight without it.
        if (!rows.empty() && aircraft_.grossWeight == 0) {
            aircraft_.grossWeight =
                nearest(static_cast<double>(aircraft_.netWeight) + aircraft_.payload);
        }
        return rows;
    }

    const ConfigContext& context_;
    AircraftType& aircraft_;
    TableRows unread_;
    TypeFileResult result_;
    int detentsStarted_ = 0;
    bool stallTableSeen_ = false;
    bool landingTableSeen_ = false;
};

}  // namespace

TypeFileResult applyTypeFile(const ConfigContext& context, std::string_view text) {
    resetPerFileValues(context.cockpit.aircraft);
    resetDisplayStyle(context.cockpit);

    const auto lines = splitLines(text);
    const TypeFileResult result = TypeFileReader(context, lines).read();
    repairTrimScale(context.cockpit.aircraft);
    return result;
}

}  // namespace zar
