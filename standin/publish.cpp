#include "standin/publish.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "standin/systems.h"
#include "standin/traffic.h"

namespace standin {
namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kMetresPerSecondPerKnot = 1852.0 / 3600;
constexpr double kFullTravel = 16383;
constexpr double kFullScale = 16384;
constexpr double kWordTurn = 65536.0 / 360;
constexpr double kLongTurn = 0x1p32 / 360;
constexpr double kLatitudeUnitsPerDegree = 10001750.0 / 90;

/// Rounds to integers of a given width; negative values wrap.
class Writer {
public:
    explicit Writer(InterfaceArea& area) : area_(area) {}

    void u8(std::size_t offset, double value) { put<std::uint8_t>(offset, value); }
    void u16(std::size_t offset, double value) { put<std::uint16_t>(offset, value); }
    void u32(std::size_t offset, double value) { put<std::uint32_t>(offset, value); }
    void f64(std::size_t offset, double value) { area_.set(offset, value); }
    void text(std::size_t offset, std::string_view value) { area_.setText(offset, value); }

    /// 32 bits of fraction below a whole part.
    void fixed(std::size_t offset, double value) {
        u32(offset, std::floor((value - std::floor(value)) * 0x1p32));
        u32(offset + 4, std::floor(value));
    }

private:
    template <class Word>
    void put(std::size_t offset, double value) {
        area_.set(offset, static_cast<Word>(std::llround(value)));
    }

    InterfaceArea& area_;
};

/// The decimal digits of `value` as hexadecimal ones.
unsigned packedDigits(double value) {
    unsigned packed = 0;
    auto rest = static_cast<unsigned>(std::lround(value));
    for (int shift = 0; shift < 32; shift += 4, rest /= 10) packed |= rest % 10 << shift;
    return packed;
}

void publishMotion(const FlightState& state, Writer& out) {
    const double metres = state.altitude * kMetresPerFoot;
    const double groundMetres = state.groundElevation * kMetresPerFoot;
    out.fixed(0x0560, state.position.latitude * kLatitudeUnitsPerDegree);
    out.fixed(0x0568, state.position.longitude * kLongTurn);
    out.fixed(0x0570, metres);
    out.u32(0x0578, -state.pitch * kLongTurn);
    out.u32(0x057C, -state.bank * kLongTurn);
    out.u32(0x0580, state.heading * kLongTurn);
    out.u16(0x02A0, state.eastVariation * kWordTurn);
    out.u32(0x0020, groundMetres * 256);
    out.u32(0x31E4, std::max(metres - groundMetres, 0.0) * 65536);
    out.u32(0x3324, state.altitude);
    out.u16(0x0366, state.onGround);

    out.u32(0x02B4, state.groundSpeed * kMetresPerSecondPerKnot * 65536);
    out.u32(0x02B8, state.tas * 128);
    out.u32(0x02BC, state.ias * 128);
    out.u16(0x11C6, state.mach * 20480);
    out.u32(0x02C8, state.verticalSpeed / 60 * kMetresPerFoot * 256);
    out.f64(0x31A0, state.verticalSpeed / 60);
    out.f64(0x3070, state.acceleration * kMetresPerSecondPerKnot / kMetresPerFoot);

    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    out.f64(0x2ED0, state.angleOfAttack * kRadiansPerDegree);
    out.u16(0x11BA, 625 / std::cos(state.bank * kRadiansPerDegree));
    out.u8(0x036E, state.slip * 127);
}

void publishEngine(const Engine& engine, std::size_t index, Writer& out) {
    const std::size_t shift = 0x98 * index;
    out.u16(0x088C + shift, engine.lever / 100 * kFullTravel);
    out.u16(0x0890 + shift, engine.fuelOn * kFullScale);
    out.u16(0x0892 + shift, engine.starterOn);
    out.u16(0x0894 + shift, engine.burning);
    out.u16(0x0896 + shift, engine.n2 / 100 * kFullScale);
    out.u16(0x0898 + shift, engine.n1 / 100 * kFullScale);
    out.u16(0x08B2 + shift, engine.antiIce);
    out.u16(0x08B8 + shift, engine.oilTemperature / 140 * kFullScale);
    out.u16(0x08BA + shift, engine.oilPressure / 55 * kFullScale);
    out.u16(0x08BC + shift, engine.epr / 1.6 * kFullScale);
    out.u16(0x08BE + shift, engine.egt / 860 * kFullScale);
    out.u32(0x08D0 + shift, engine.oilQuantity / 100 * kFullScale);
    out.u32(0x08D4 + shift, engine.vibration / 5 * kFullScale);
    out.u32(0x08D8 + shift, engine.hydraulicPressure * 3.674);
    out.u32(0x08DC + shift, engine.hydraulicQuantity / 100 * kFullScale);
    out.f64(0x0918 + shift, engine.fuelFlow);
}

void publishFuel(const Fuel& fuel, Writer& out) {
    const auto publishTank = [&](std::size_t offset, const Tank& tank) {
        const double full = tank.gallons * fuel.poundsPerGallon;
        out.u32(offset, full > 0 ? tank.pounds / full * 128 * 65536 : 0);
        out.u32(offset + 4, tank.gallons);
    };
    out.u16(0x0AF4, fuel.poundsPerGallon * 256);
    publishTank(0x0B74, fuel.centre);
    publishTank(0x0B7C, fuel.left);
    publishTank(0x0B84, fuel.leftOuter);
    publishTank(0x0B94, fuel.right);
    publishTank(0x0B9C, fuel.rightOuter);
}

void publishControls(const Controls& controls, Writer& out) {
    constexpr double kSpoilersArmed = 4800;
    out.u16(0x0BB2, controls.elevator * kFullTravel);
    out.u16(0x0BB6, controls.aileron * kFullTravel);
    out.u16(0x0BBA, controls.rudder * kFullTravel);
    out.u16(0x0BC0, controls.trim * kFullTravel);
    out.u16(0x0BC4, controls.brakes * kFullTravel);
    out.u16(0x0BC6, controls.brakes * kFullTravel);
    out.u16(0x0BC8, controls.parkingBrake * 32767);
    out.u32(0x0BCC, controls.spoilersArmed);
    out.u32(0x0BD0,
            std::max(controls.spoilersArmed * kSpoilersArmed, controls.spoilers * kFullTravel));
    out.u32(0x0BDC, controls.flapLever * kFullTravel);
    out.u32(0x0BE0, controls.flaps * kFullTravel);
    out.u32(0x0BE8, controls.gearLeverDown * kFullTravel);
    for (const std::size_t leg : {0x0BECU, 0x0BF0U, 0x0BF4U})
        out.u32(leg, controls.gear * kFullTravel);
    out.u8(0x029C, controls.pitotHeat);
    out.u8(0x2F80, controls.autobrake);
}

struct ReceiverOffsets {
    std::size_t frequency, course, radial, toFrom, needle, glideslope, glideslopeFlag, dme, ident;
    std::size_t latitude, longitude, elevation, backCourse, slopeAngle;
    unsigned receivingBit, localiserBit;
};

// clang-format off
constexpr ReceiverOffsets kNav1{0x0350, 0x0C4E, 0x0C50, 0x0C4B, 0x0C48, 0x0C49, 0x0C4C, 0x0C29, 0x3000,
                                0x085C, 0x0864, 0x086C, 0x0870, 0x0872, 1 << 1, 1 << 6};
constexpr ReceiverOffsets kNav2{0x0352, 0x0C5E, 0x0C60, 0x0C5B, 0x0C59, 0x0C6E, 0x0C6F, 0x0C33, 0x301F,
                                0x0858, 0x0860, 0x0854, 0x0844, 0x0846, 1 << 2, 1 << 12};
// clang-format on

std::string dmeText(double miles) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), miles < 99.95 ? "%04.1f" : "%.0f.",
                  std::min(miles, 999.0));
    return text.data();
}

void publishStation(const Station& station, const ReceiverOffsets& at, Writer& out) {
    out.text(at.ident, station.ident);
    out.u32(at.latitude, station.position.latitude * kLatitudeUnitsPerDegree);
    out.u32(at.longitude, station.position.longitude * kLongTurn);
    out.u32(at.elevation, station.elevation * kMetresPerFoot);
    out.u16(at.backCourse, (station.localiserCourse.value_or(180) - 180) * kWordTurn);
    out.u16(at.slopeAngle, -station.glideSlope.value_or(0) * kWordTurn);
}

/// Returns the receiver's bits of the signal word.
unsigned publishReceiver(const NavReceiver& tuned, const ReceiverOffsets& at, Writer& out) {
    out.u16(at.frequency, packedDigits(tuned.megahertz * 100));
    out.u16(at.course, tuned.course);

    const NavReceiver signal = tuned.station ? tuned : NavReceiver{};
    publishStation(signal.station.value_or(Station{}), at, out);
    out.u16(at.radial, signal.radial * kWordTurn);
    out.u8(at.toFrom, !signal.station ? 0 : signal.toStation ? 1 : 2);
    out.u8(at.needle, signal.needle * 127);
    out.u8(at.glideslope, signal.glideslopeNeedle.value_or(0) * 119);
    out.u8(at.glideslopeFlag, signal.glideslopeNeedle.has_value());
    out.text(at.dme, signal.station ? dmeText(signal.miles) : std::string(4, '\0'));

    if (!signal.station) return 0;
    return at.receivingBit | (signal.station->localiserCourse ? at.localiserBit : 0);
}

void publishAdf(const AdfReceiver& adf, std::size_t digits, std::size_t extension,
                std::size_t bearing, Writer& out) {
    // Without a signal the needle parks on the right wing.
    constexpr double kParkedBearing = 90;
    const unsigned tenths = packedDigits(adf.kilohertz * 10);
    out.u16(digits, tenths >> 4 & 0xFFF);
    out.u16(extension, (tenths >> 16) << 8 | (tenths & 0xF));
    out.u16(bearing, adf.relativeBearing.value_or(kParkedBearing) * kWordTurn);
}

void publishRadios(const Radios& radios, Writer& out) {
    out.u16(0x3300,
            publishReceiver(radios.nav1, kNav1, out) | publishReceiver(radios.nav2, kNav2, out));
    publishAdf(radios.adf1, 0x034C, 0x0356, 0x0C6A, out);
    publishAdf(radios.adf2, 0x02D4, 0x02D6, 0x02D8, out);
    out.text(0x303E, radios.adf1.ident);
    out.u16(0x0BAC, radios.marker == Marker::Inner);
    out.u16(0x0BAE, radios.marker == Marker::Middle);
    out.u16(0x0BB0, radios.marker == Marker::Outer);
    out.u16(0x034E, packedDigits(radios.com1Megahertz * 100));
    out.u16(0x0354, packedDigits(radios.transponder));
}

void publishAutopilot(const Autopilot& autopilot, Writer& out) {
    out.u32(0x07BC, autopilot.engaged);
    out.u32(0x07C4, autopilot.localiserHold);
    out.u32(0x07C8, autopilot.headingHold);
    out.u16(0x07CC, autopilot.heading * kWordTurn);
    out.u32(0x07D0, autopilot.altitudeHold);
    out.u32(0x07D4, autopilot.altitude * kMetresPerFoot * 65536);
    out.u32(0x07DC, autopilot.airspeedHold);
    out.u16(0x07E2, autopilot.airspeed);
    out.u32(0x07E4, autopilot.machHold);
    out.u32(0x07E8, autopilot.mach * 65536);
    out.u16(0x07F2, autopilot.verticalSpeed);
    out.u32(0x07FC, autopilot.glideslopeHold);
    out.u32(0x0800, autopilot.localiserHold && autopilot.glideslopeHold);
    out.u32(0x080C, autopilot.goAround);
    out.u32(0x0810, autopilot.autothrottle);
    out.u16(0x04F0, autopilot.autothrottle ? 0x0800 : 0);  // its light on the control panel
    out.u32(0x2EE0, autopilot.flightDirector);
    out.f64(0x2EE8, -autopilot.directorPitch);
    out.f64(0x2EF0, -autopilot.directorBank);
}

void publishWeather(const Weather& weather, Writer& out) {
    out.u16(0x0E8C, weather.outsideTemperature * 256);
    out.u16(0x0E90, weather.windSpeed);
    out.u16(0x0E92, weather.windFrom * kWordTurn);
    out.u16(0x0EC6, weather.seaLevelHectopascals * 16);
    out.u16(0x11D0, weather.totalTemperature * 256);
}

void publishTime(double utcSeconds, Writer& out) {
    const auto seconds = std::lround(std::floor(utcSeconds));
    for (const std::size_t clock : {0x0238U, 0x023BU}) {
        out.u8(clock, static_cast<double>(seconds / 3600 % 24));
        out.u8(clock + 1, static_cast<double>(seconds / 60 % 60));
    }
    out.u8(0x023A, static_cast<double>(seconds % 60));
}

}  // namespace

void publishFlight(const FlightState& state, InterfaceArea& area) {
    Writer out(area);
    publishMotion(state, out);
    for (std::size_t i = 0; i < state.engines.size(); ++i) {
        publishEngine(static_cast<int>(i) < state.engineCount ? state.engines[i] : Engine{}, i,
                      out);
    }
    publishFuel(state.fuel, out);
    publishControls(state.controls, out);
    publishRadios(state.radios, out);
    publishAutopilot(state.autopilot, out);
    publishWeather(state.weather, out);
    publishTime(state.utcSeconds, out);
    publishSystems(state, area);
    publishTraffic(trafficAt(state.utcSeconds), area);
}

void publishSetup(const FlightState& state, InterfaceArea& area) {
    constexpr double kJetEngine = 1;
    constexpr double kNormalRate = 256;
    constexpr double kSimulatorType = 8;
    constexpr double kVersionThousandths = 4000;

    Writer out(area);
    for (const std::size_t altimeter : {0x0330U, 0x552EU, 0x553EU})
        out.u16(altimeter, state.altimeterHectopascals * 16);
    out.u16(0x0510, state.powerBits);
    out.u8(0x3101, 1);  // alternator
    out.u8(0x3102, 1);  // battery
    out.u8(0x3103, state.avionicsOn);
    out.u16(0x0AEC, state.engineCount);
    out.u8(0x0609, kJetEngine);
    out.u16(0x0C1A, kNormalRate);
    out.u16(0x3306, kVersionThousandths);
    out.u16(0x3308, kSimulatorType);
    out.text(0x3C00, "aircraft\\standin\\standin.air");
    out.text(0x3D00, state.title);
    out.text(0x3E00, "C:\\Sim");
}

}  // namespace standin
