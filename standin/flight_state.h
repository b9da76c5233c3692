#pragma once

#include <array>
#include <optional>
#include <string>

/// An aircraft in physical terms: degrees, feet, knots, ft/min, pounds and degrees Celsius.
/// Directions are true unless they are called magnetic.
namespace standin {

struct Position {
    double latitude = 0;
    double longitude = 0;
};

struct Engine {
    double lever = 0;  ///< Percent; negative in reverse.
    double n1 = 0;
    double n2 = 0;
    double egt = 0;
    double epr = 1;
    double fuelFlow = 0;  ///< lb/h.
    double oilTemperature = 0;
    double oilPressure = 0;         ///< psi.
    double oilQuantity = 90;        ///< Percent.
    double vibration = 0;           ///< 0 to 5.
    double hydraulicPressure = 0;   ///< psi.
    double hydraulicQuantity = 95;  ///< Percent.
    bool fuelOn = false;
    bool starterOn = false;
    bool burning = false;
    bool antiIce = false;
};

struct Tank {
    double gallons = 0;  ///< Capacity.
    double pounds = 0;
};

struct Fuel {
    double poundsPerGallon = 6.75;
    Tank left;
    Tank right;
    Tank centre;
    Tank leftOuter;
    Tank rightOuter;
};

/// Shares of full travel: 0 to 1, or -1 to 1.
struct Controls {
    double elevator = 0;
    double aileron = 0;
    double rudder = 0;
    double trim = 0;
    double flaps = 0;
    double flapLever = 0;
    double spoilers = 0;
    double gear = 1;
    double brakes = 0;
    bool gearLeverDown = true;
    bool spoilersArmed = false;
    bool parkingBrake = false;
    bool pitotHeat = true;
    int autobrake = 1;  ///< 0 RTO, 1 off, 2 to 5 the settings.
};

struct Station {
    std::string ident;
    Position position;
    double elevation = 0;
    std::optional<double> localiserCourse;
    std::optional<double> glideSlope;
};

struct NavReceiver {
    double megahertz = 108;
    int course = 0;                  ///< Selected, magnetic.
    std::optional<Station> station;  ///< The rest counts only while one is received.
    double radial = 0;               ///< Magnetic.
    double miles = 0;
    double needle = 0;  ///< -1 to 1; positive when the course lies to the right.
    std::optional<double> glideslopeNeedle;  ///< -1 to 1; positive above the beam.
    bool toStation = true;
};

struct AdfReceiver {
    double kilohertz = 200;
    std::string ident;
    std::optional<double> relativeBearing;
};

enum class Marker { None, Inner, Middle, Outer };

struct Radios {
    NavReceiver nav1;
    NavReceiver nav2;
    AdfReceiver adf1;
    AdfReceiver adf2;
    Marker marker = Marker::None;
    double com1Megahertz = 118.1;
    int transponder = 2000;
};

struct Autopilot {
    double heading = 0;  ///< Magnetic.
    double altitude = 0;
    double verticalSpeed = 0;
    double airspeed = 0;
    double mach = 0;
    double directorPitch = 0;  ///< Nose up positive.
    double directorBank = 0;   ///< Right positive.
    bool engaged = false;
    bool flightDirector = false;
    bool headingHold = false;
    bool altitudeHold = false;
    bool localiserHold = false;
    bool glideslopeHold = false;
    bool autothrottle = false;
    bool airspeedHold = false;
    bool machHold = false;
    bool goAround = false;
};

struct Weather {
    double windFrom = 0;
    double windSpeed = 0;
    double seaLevelHectopascals = 1013.2;
    double outsideTemperature = 15;
    double totalTemperature = 15;
};

struct FlightState {
    Position position;
    double altitude = 0;  ///< Above the sea.
    double groundElevation = 0;
    double heading = 0;
    double eastVariation = 0;  ///< Magnetic = true - this.
    double pitch = 0;          ///< Nose up positive.
    double bank = 0;           ///< Right positive.
    double angleOfAttack = 0;
    double slip = 0;  ///< The ball: -1 to 1, right positive.
    double ias = 0;
    double tas = 0;
    double mach = 0;
    double groundSpeed = 0;
    double verticalSpeed = 0;
    double acceleration = 0;  ///< kt/s.
    bool onGround = true;

    int engineCount = 2;
    std::array<Engine, 4> engines;
    Fuel fuel;
    Controls controls;
    Radios radios;
    Autopilot autopilot;
    Weather weather;

    double utcSeconds = 12 * 3600;
    double altimeterHectopascals = 1013.2;  ///< Of all three altimeters.
    bool avionicsOn = true;
    int powerBits = 0;  ///< The cockpit's word of unpowered displays.
    std::string title = "Stand-in twin jet";
};

}  // namespace standin
