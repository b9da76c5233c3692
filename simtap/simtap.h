#pragma once

// simtap: the client side of the flight simulator's inter-process interface. The library's file is
// zar.dll on Windows and libzar.so on Linux. This header is valid C.
//
// Connect, then call fsReadData once a frame. A reader exchanges nothing: it asks the next poll for
// its block and returns what the last one brought, so its values are one poll late and zero at
// first. Many readers return SIMTAP_NOT_CONNECTED, and write nothing, while the link is down; the
// others go on giving their last values.
//
// Every argument points at a variable of the caller, of exactly the declared width. Offsets are
// those of the simulator's interface area. The library is for one thread.

#include <stdint.h>

#ifdef __cplusplus
#define SIMTAP_LINKAGE extern "C"
#else
#define SIMTAP_LINKAGE
#endif

#ifdef _WIN32
#define SIMTAP_CALL __stdcall
#else
#define SIMTAP_CALL
#endif

#define SIMTAP_EXPORT SIMTAP_LINKAGE int32_t SIMTAP_CALL

/// What an export returns, unless its comment says otherwise.
enum SimtapStatus {
    SIMTAP_DONE = 0,
    SIMTAP_FAILED = 1,  ///< No server, a failed exchange, or no room for the record.
    SIMTAP_NOT_CONNECTED = 2,
    SIMTAP_ACCEPTED = 2,  ///< From the setters that return 2 whether connected or not.
    SIMTAP_POLL_NOT_CONNECTED = 44
};

// Connection

/// Connects when `on` is exactly 1, and otherwise disconnects. Prefers the network client to the
/// simulator; the block has 64 KiB and the time-out is 500 ms. Connecting again empties the queue.
SIMTAP_EXPORT fsInitialize(const double* on);

/// The same; `window` receives the handle of a server that was found.
SIMTAP_EXPORT fsInitializeH(const double* on, int32_t* window);

/// The same with the caller's block size and time-out. Prefers the simulator.
SIMTAP_EXPORT fsInitializeEx(const double* on, const int32_t* blockSize, const int32_t* timeoutMs,
                             int32_t* window);

/// Works out the kind of simulator, which decides some autopilot offsets. Returns it: 0, 1 or 2.
SIMTAP_EXPORT whichFS(const int32_t* ignored);

/// Sets the kind of simulator. Returns 2.
SIMTAP_EXPORT setFS(const double* kind);

// The poll

/// Sends everything that is queued, staged or requested in one exchange, which takes at least
/// 10 ms. Outputs in degrees (north, east, nose up and right positive), feet, knots, ft/min and
/// percent. `heading` is the true heading plus `magVar`, not wrapped. A failed exchange leaves the
/// outputs alone and the library unconnected.
SIMTAP_EXPORT fsReadData(double* latitude, double* longitude, double* altitude, double* heading,
                         double* pitch, double* bank, double* ias, double* tas,
                         double* verticalSpeed, double* radioAltitude, double* mach,
                         double* throttle, double* magVar);

/// A smaller poll with the same outputs. It serves no staged write and no request but the fuel.
SIMTAP_EXPORT fsReadDataMin(double* latitude, double* longitude, double* altitude, double* heading,
                            double* pitch, double* bank, double* ias, double* tas,
                            double* verticalSpeed, double* radioAltitude, double* mach,
                            double* throttle, double* magVar);

/// Sets the groups that later polls fetch: 1 engine details and traffic header, 2 axes, 4 remote
/// CDU, 32 remote CDU in place of the main group, 64 light aircraft, 128 second throttle axis,
/// 512 engine 1. `simState` is 1 in slew, plus 2 when paused, plus 8 when frozen; speed in knots.
SIMTAP_EXPORT fsProgSet(const double* mask, double* simState, double* groundSpeed);

/// The same, with the word at 0x556A.
SIMTAP_EXPORT fsProgSetEx(const double* mask, double* simState, double* groundSpeed,
                          double* extraWord);

// Direct reads, queued writes and buffered transfers

/// Sends what is queued without waiting for the next poll.
SIMTAP_EXPORT fsRequest(const int32_t* ignored);

/// Direct reads exchange at once and leave `value` alone when that fails. Bytes and 16-bit words
/// come back unsigned; `buffer` holds 1024 bytes.
SIMTAP_EXPORT fsReadB(const int32_t* offset, int32_t* value);
SIMTAP_EXPORT fsReadI(const int32_t* offset, int32_t* value);
SIMTAP_EXPORT fsReadL(const int32_t* offset, int32_t* value);
SIMTAP_EXPORT fsReadD(const int32_t* offset, double* value);
SIMTAP_EXPORT fsReadKB(const int32_t* offset, void* buffer);
SIMTAP_EXPORT fsReadIL(const int32_t* offset1, int32_t* value1, const int32_t* offset2,
                       int32_t* value2);

/// Queued writes travel with the next exchange of any kind. B writes a byte, I the low 16 bits,
/// L 32 bits, F a single, D a double; the others as many bytes as their names say.
SIMTAP_EXPORT fsWriteB(const int32_t* offset, const void* value);
SIMTAP_EXPORT fsWriteI(const int32_t* offset, const int32_t* value);
SIMTAP_EXPORT fsWriteL(const int32_t* offset, const int32_t* value);
SIMTAP_EXPORT fsWriteF(const int32_t* offset, const double* value);
SIMTAP_EXPORT fsWriteD(const int32_t* offset, const double* value);
SIMTAP_EXPORT fsWrite100(const int32_t* offset, const void* data);
SIMTAP_EXPORT fsWrite101(const int32_t* offset, const void* data);
SIMTAP_EXPORT fsWrite120(const int32_t* offset, const void* data);
SIMTAP_EXPORT fsWriteKB(const int32_t* offset, const void* data);

/// Has the next poll write an integer of 1, 2 or 4 bytes, or a double. Replaces an earlier call.
SIMTAP_EXPORT fsGenWrite(const int32_t* offset, const int32_t* width, const double* value);

/// The remote area, 700 bytes: written by the next poll, or as the last poll fetched it.
SIMTAP_EXPORT PushRemote(const void* data);
SIMTAP_EXPORT PopRemote(void* data);

/// The lock area, 60 bytes.
SIMTAP_EXPORT PopLocks(void* data);

/// The companion area, 256 bytes. `count` is always 3.
SIMTAP_EXPORT fsReadWakite(const int32_t* ignored, int32_t* count, void* data);

/// The path of the network folder, 128 bytes. The next poll fetches it unless `request` is 0.
SIMTAP_EXPORT fsReadNetDir(const int16_t* request, void* path);
SIMTAP_EXPORT fsWriteNetDir(const void* path);

/// Five independent page transfers of 256 bytes. Each asks the next poll for the page at `offset`
/// and returns the one that the last poll brought, with its offset in `fetched`; 0 means none.
SIMTAP_EXPORT fsRead256(const int32_t* offset, int32_t* fetched, void* page);
SIMTAP_EXPORT fsRead256bis(const int32_t* offset, int32_t* fetched, void* page);
SIMTAP_EXPORT fsRead256tris(const int32_t* offset, int32_t* fetched, void* page);
SIMTAP_EXPORT fsRead56256(const int32_t* offset, int32_t* fetched, void* page);
SIMTAP_EXPORT fsRead57256(const int32_t* offset, int32_t* fetched, void* page);

// Setters. The first ones stage their values for the next poll; a second call replaces the first.

/// Selected heading, degrees.
SIMTAP_EXPORT setAPHdg(const double* heading);

/// Selected altitude. Returns 2.
SIMTAP_EXPORT setAPAlt(const int32_t* feet);

/// Selected vertical speed; also switches its hold on.
SIMTAP_EXPORT setAPVS(const int16_t* fpm);

/// Selected airspeed and Mach number. Both return 2.
SIMTAP_EXPORT setAPIAS(const double* knots);
SIMTAP_EXPORT setAPMach(const double* mach);

/// The byte at 0x310A.
SIMTAP_EXPORT setAPFlags(const uint8_t* flags);

/// The three words from 0x0500.
SIMTAP_EXPORT fsAPModesSet(const double* active, const double* armed, const double* third);

/// The two words from 0x04EC. Staged even while the link is down.
SIMTAP_EXPORT fsN1LimitsSet(const int16_t* n1Reference, const int16_t* referenceMode);

/// Sets all four levers. While connected it returns the lever word, not a status.
SIMTAP_EXPORT fsThrottleSet(const double* percent);

/// Control positions; 16383 is full travel.
SIMTAP_EXPORT setAileAxis(const int16_t* aileron, const int16_t* rudder);
SIMTAP_EXPORT setElevAxis(const int16_t* trim, const int16_t* elevator);
SIMTAP_EXPORT setElevAxisEx(const int16_t* elevator, const int16_t* ignored);

/// The tuning records of the heading loop at 0x0718 and of the altitude loop at 0x0700.
SIMTAP_EXPORT myAPHdgControls(const double* key, const double* a2, const double* a3,
                              const double* a4, const double* a5, const double* a6,
                              const double* a7, const double* a8, const double* a9,
                              const double* a10);
SIMTAP_EXPORT myAPAltControls(const double* key, const double* a2, const double* a3,
                              const double* a4, const double* a5, const double* a6,
                              const double* a7, const double* a8, const double* a9,
                              const double* a10);

/// `qvGetFix` and `getVAVIWaypoint` return these values until their next fetch.
SIMTAP_EXPORT qvSetFix(const double* a, const double* b, const double* c);
SIMTAP_EXPORT setVAVIWaypoint(const double* a, const double* b, const double* c, const double* d);

/// The override record at 0x11000: three doubles, three singles and the selector byte.
SIMTAP_EXPORT qvSimOverride(const double* selector, const double* b, const double* c,
                            const double* d, const double* e, const double* f, const double* g);

/// From here on the setters queue their records at once. The state bytes of the two NDs:
SIMTAP_EXPORT setNDCaptain(const double* value);
SIMTAP_EXPORT setNDCopilot(const double* value);

/// Heading hold and autothrottle switches.
SIMTAP_EXPORT setAPHdgHold(const double* value);
SIMTAP_EXPORT setAPAT(const double* value);

/// Master, altitude hold and go-around switches. They return 2.
SIMTAP_EXPORT setAPMaster(const double* value);
SIMTAP_EXPORT setAPAltHold(const double* value);
SIMTAP_EXPORT setAPTOGA(const double* value);

/// Mode 1 holds the airspeed, 2 the Mach number. Returns 2.
SIMTAP_EXPORT setAPATMode(const double* mode);

/// The three words from 0x0506.
SIMTAP_EXPORT fsModesSet(const double* a, const double* b, const double* c);

/// These do nothing and remain for older callers. Only `MCPFlow` needs the link.
SIMTAP_EXPORT MCPFlow(const void*, const void*);
SIMTAP_EXPORT fsAutoPilotSet(const void*, const void*, const void*, const void*, const void*,
                             const void*, const void*, const void*);
SIMTAP_EXPORT setPage(const void*);
SIMTAP_EXPORT fsAPAltSet(const void*);
SIMTAP_EXPORT fsAPHdgSet(const void*);
SIMTAP_EXPORT fsAPSpeedSet(const void*);
SIMTAP_EXPORT fsAPVSSet(const void*);

// Composite writers, which queue their records at once

/// The main flight values, in the units of `fsReadData`; `heading` is true.
SIMTAP_EXPORT fsWriteData(const double* lat, const double* lon, const double* altFt,
                          const double* heading, const double* pitch, const double* bank,
                          const double* ias, const double* tas, const double* groundSpeed,
                          const double* fpm, const double* radioAltFt, const double* mach,
                          const double* /*ignored*/, const double* /*ignored*/);

/// Places the aircraft, wings level, at `speed` knots. Mode 100 writes position and airspeed
/// directly; any other goes to the simulator's repositioning record at 0x0558.
SIMTAP_EXPORT fsWritePos(const double* lat, const double* lon, const double* altFt,
                         const double* heading, const double* speed, const double* mode);
SIMTAP_EXPORT fsWriteLatLon(const double* lat, const double* lon);

/// Engines 1 and 2, in the order and the units of `fsEngines`. A `tat` of 0 is not written.
SIMTAP_EXPORT fsWriteEngines(const double* n1Eng1, const double* n2Eng1, const double* n1Eng2,
                             const double* n2Eng2, const double* /*ignored*/,
                             const double* /*ignored*/, const double* fuelFlow1, const double* egt1,
                             const double* /*ignored*/, const double* /*ignored*/,
                             const double* fuelFlow2, const double* egt2, const double* tat);

/// Engines 3 and 4, without their fuel flows.
SIMTAP_EXPORT fsWriteEngines34(const double* n1Eng3, const double* n2Eng3, const double* n1Eng4,
                               const double* n2Eng4, const double* /*ignored*/,
                               const double* /*ignored*/, const double* /*ignored*/,
                               const double* egt3, const double* /*ignored*/,
                               const double* /*ignored*/, const double* /*ignored*/,
                               const double* egt4, const double* /*ignored*/);

// Readers: engines, fuel and hydraulics

/// Engines 1 and 2 and the main tanks: percent, lb, lb/h and degrees Celsius.
SIMTAP_EXPORT fsEngines(double* n1Eng1, double* n2Eng1, double* n1Eng2, double* n2Eng2,
                        double* leftQuantity, double* leftLevel, double* fuelFlow1, double* egt1,
                        double* rightQuantity, double* rightLevel, double* fuelFlow2, double* egt2,
                        double* totalAirTemp);

/// Engines 3 and 4. With group 64 the second output is the value at 0x0908.
SIMTAP_EXPORT fsEngines34(double* n1Eng3, double* n1Eng4, double* n2Eng3, double* n2Eng4,
                          double* fuelFlow3, double* egt3, double* fuelFlow4, double* egt4);

/// Four turbine values an engine. Those of engines 3 and 4 follow only while both readers and one
/// of the engine details are being called.
SIMTAP_EXPORT fsEnginesRJ(double* a1, double* b1, double* c1, double* d1, double* a2, double* b2,
                          double* c2, double* d2);
SIMTAP_EXPORT fsEnginesRJ34(double* a3, double* b3, double* c3, double* d3, double* a4, double* b4,
                            double* c4, double* d4);

/// Oil words; 16384 is 140 degrees Celsius or 55 psi. Engines 1 and 2 obey the overrides that
/// `fsOverrides` fetches. With group 64 the last four are values of a piston twin.
SIMTAP_EXPORT fsOils(double* temperature1, double* pressure1, double* temperature2,
                     double* pressure2, double* temperature3, double* pressure3,
                     double* temperature4, double* pressure4);

/// Vibration and oil quantity words.
SIMTAP_EXPORT fsOilsExtra(double* vibration1, double* vibration2, double* vibration3,
                          double* vibration4, double* quantity1, double* quantity2,
                          double* quantity3, double* quantity4);

/// Engine pressure ratios.
SIMTAP_EXPORT fsEPR(double* epr1, double* epr2, double* epr3, double* epr4);

/// `flags` has a bit an engine for each of: in reverse, anti-ice on, shut down.
SIMTAP_EXPORT fsEnginesFlags(double* flags, double* mixture3, double* speedbrakeArmed);

/// A bit an engine.
SIMTAP_EXPORT fsStarterFlags(int16_t* fuelOn, int16_t* starterOn, int16_t* burning);

/// Levers, percent.
SIMTAP_EXPORT fsThrottles(double* lever2, double* lever3, double* lever4);
SIMTAP_EXPORT fsProp(double* propeller1, double* propeller2, double* mixture1, double* mixture2);

/// Propeller speeds, absolute and relative.
SIMTAP_EXPORT fsPropRpm(double* rpm1, double* rpm2, double* rpm3, double* rpm4);
SIMTAP_EXPORT fsPropRpmPct(double* share1, double* share2, double* share3, double* share4);

/// Pounds a gallon, and capacities in gallons.
SIMTAP_EXPORT fsFuelTanks(double* fuelWeight, double* leftMain, double* rightMain, double* centre);

/// The other tanks in pairs: the pounds in both, and the level of the first in percent.
SIMTAP_EXPORT fsFuelEx(double* leftQuantity, double* leftLevel, double* rightQuantity,
                       double* rightLevel, double* centreQuantity, double* centreLevel);

/// The same tanks one by one, lb.
SIMTAP_EXPORT fsFuelExEx(double* left1, double* left2, double* right1, double* right2,
                         double* centre1, double* centre2);

/// Words of the hardware levers. While connected both return the byte at 0x0888, not a status.
SIMTAP_EXPORT fsRealThrottles(double* lever1, double* lever2, double* lever3, double* lever4);
SIMTAP_EXPORT ExtThrottle(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* h, double* i);

/// Pressures, from the systems program when it publishes any, and quantities; 16384 is full.
SIMTAP_EXPORT fsHydraulics(double* pressure1, double* pressure2, double* pressure3,
                           double* pressure4, double* quantity1, double* quantity2,
                           double* quantity3, double* quantity4);

/// The four words from 0x56D8, the first one last.
SIMTAP_EXPORT sysHyd(double* a, double* b, double* c, double* d);

/// The two words from 0x55E8.
SIMTAP_EXPORT fsAxisExtra(double* a, double* b);

// Readers: flight, weather and controls

/// The wind at the aircraft: 65536ths of a turn, and knots.
SIMTAP_EXPORT fsWind(double* direction, double* speed);
SIMTAP_EXPORT LayerTop(double* feet);

/// The weather layer at the aircraft's height. Above all layers the values are 0 and `layerNumber`
/// is left alone.
SIMTAP_EXPORT fsWX(double* value1, double* value2);
SIMTAP_EXPORT fsWXLayer(double* value1, double* value2, double* visibility, int32_t* layerNumber);

/// Gives layer `index` (1 to 3, or zeros for 0) and counts `index` on; any other writes nothing.
SIMTAP_EXPORT fsWXCheck(double* value1, double* value2, double* limit, int32_t* index);

/// Times of day have the hour in the low byte and the minute in the high byte.
SIMTAP_EXPORT fsReadTime(int32_t* utc);
SIMTAP_EXPORT fsTime(double* utc, double* second, double* localTime, double* zoneOffset);

/// The simulator's activity counter, and its word at 0x3364.
SIMTAP_EXPORT fsTick(double* tick);
SIMTAP_EXPORT fsTickMenu(double* tick, double* menu);

/// The first four bytes of the advisory text.
SIMTAP_EXPORT fsCheckMessage(int32_t* key);

/// Ground elevation in 256ths of a metre, and the altimeter in feet; both unsigned.
SIMTAP_EXPORT fsGround(double* elevation, double* altimeter);

/// The slip ball's byte, and the switch bytes from 0x3101, which need group 1, 2 or 64.
SIMTAP_EXPORT fsSlipAoA(double* slip, double* switches);

/// The word at 0x11BE and two angles in radians. A `loadFactor` of 625 is 1 g.
SIMTAP_EXPORT fsAngles(double* angleWord, double* angleOfAttack, double* sideslip);
SIMTAP_EXPORT fsAnglesEx(double* angleWord, double* angleOfAttack, double* sideslip,
                         double* loadFactor);

/// The six doubles from 0x2E98.
SIMTAP_EXPORT fsdAngles(double* a, double* b, double* c, double* d, double* e, double* f);

/// The true altitude in feet, to the metre, and three words; a `simRate` of 256 is normal.
SIMTAP_EXPORT fsExtras(double* altitude, double* simRate, double* angleWord, double* frameRate);

/// The doubles at 0x2E98, 0x2EA8 and 0x2EB8.
SIMTAP_EXPORT fsExtrasEx(double* a, double* b, double* c, double* zero);

/// Accelerations; `speedTrend` is in kt/s. Returns 1, with nothing written, for simulator type 1.
SIMTAP_EXPORT fsAccel(double* speedTrend, double* vertical, double* rotational,
                      double* longitudinal);

/// The three rates of rotation from 0x30A8.
SIMTAP_EXPORT fsRates(double* a, double* b, double* c);

/// Gear positions; 16383 is down.
SIMTAP_EXPORT fsAllGears(double* nose, double* left, double* right);

/// Two weights, and twice the byte at 0x036D plus that at 0x036C.
SIMTAP_EXPORT fsWeights(double* grossWeight, double* zeroFuelWeight, double* grossWeightAgain,
                        double* warnings);

/// The first officer's altimeter, in feet and inches of mercury, and the minimums word.
SIMTAP_EXPORT fsCopilotAlt(double* altitude, double* setting, double* minimums);

/// The standby altimeter's setting, inches of mercury. Returns 1.
SIMTAP_EXPORT fsStbyGauges(double* setting, double* settingAgain);

/// Air temperatures, degrees Celsius.
SIMTAP_EXPORT fsTemp(double* outside, double* total, double* zero, double* one);

/// The double at 0x2834.
SIMTAP_EXPORT fsElectrical(double* value, double* zero1, double* zero2, double* zero3);

/// The four leading-edge flap words.
SIMTAP_EXPORT fsLEFlaps(int32_t* a, int32_t* b, int32_t* c, int32_t* d);

/// Control positions; 16383 is full travel.
SIMTAP_EXPORT fsControls(double* flaps, double* spoilers, double* elevator, double* aileron,
                         double* rudder, double* trim, double* gear, double* parkingBrake,
                         double* pitotHeat, double* switches2, double* autobrake,
                         double* switches1);

/// Control inputs. `elevator` and `aileron` follow only once `fsControls` has been called.
SIMTAP_EXPORT fsControlsIn(double* flapLever, double* spoilerLever, double* elevator,
                           double* aileron, double* rudder, double* trim, double* gearLever,
                           double* brakeLeft, double* brakeRight, double* steering,
                           double* parkingBrake, double* switches1);

/// Joystick axes, unsigned; the cockpit's own elevator and aileron words go first.
SIMTAP_EXPORT fsAxis(double* elevator, double* aileron, double* rudder, double* flags,
                     double* throttle);

/// Trims as angles and as words.
SIMTAP_EXPORT fsTrimEx(double* rudderAngle, double* aileronAngle, double* rudderWord,
                       double* aileronWord);

/// The rudder input and the words at 0x573E and 0x5720. Returns 4 while connected.
SIMTAP_EXPORT fsRudderEx(double* rudder, double* a, double* b, double* zero);

// Readers: radios

/// Both navigation receivers, the first ADF, the markers and the altimeter setting in inches.
/// Flags are 128 with a signal, plus 1 for a localiser; frequencies are BCD, angles degrees. A DME
/// value is four characters; `needles1` has the localiser in its low byte, the glideslope above.
SIMTAP_EXPORT fsNavs(double* flags1, double* frequency1, int32_t* toFrom1, int32_t* course1,
                     double* dme1, double* radial1, double* needles1, double* glideslopeFlag1,
                     double* flags2, double* frequency2, int32_t* toFrom2, int32_t* course2,
                     double* dme2, double* radial2, double* adf, double* adfBearing, double* marker,
                     double* altimeter);

/// Frequencies and the transponder code, BCD.
SIMTAP_EXPORT fsComXpdr(double* com1, double* transponder);
SIMTAP_EXPORT fsComXpdrEx(double* com1, double* transponder, double* com2, double* adf2);
SIMTAP_EXPORT fsAdf2(double* frequency, double* bearing);

/// Station identifiers: each double is eight bytes of text.
SIMTAP_EXPORT fsNavIDs(double* nav1, double* nav2, double* adf1);

/// The second receiver's needles. They follow once another radio reader has been called.
SIMTAP_EXPORT fsLoc2(double* needles2, double* glideslopeFlag2, double* needles1,
                     double* signalWord);

/// The six words from 0x5494, under two names. `Vor0` gives two and returns 55 while connected.
SIMTAP_EXPORT fsNavss(double* a, double* b, double* c, double* d, double* e, double* f);
SIMTAP_EXPORT Vor0Sim(double* a, double* b, double* c, double* d, double* e, double* f);
SIMTAP_EXPORT Vor0(double* a, double* b);

/// The station of the first receiver, or with `fsILS2Ex` of the second: degrees and feet. `course`
/// runs from 180 to 540. Only `fsILS` needs the link.
SIMTAP_EXPORT fsILS(double* latitude, double* longitude, double* elevation, double* course,
                    double* glideSlope);
SIMTAP_EXPORT fsILSEx(double* latitude, double* longitude, double* elevation, double* course,
                      double* glideSlope, double* secondLatitude, double* secondLongitude);
SIMTAP_EXPORT fsILS2Ex(double* latitude, double* longitude, double* elevation, double* course,
                       double* glideSlope, double* secondLatitude, double* secondLongitude);

/// The GPS block, which the next poll fetches when `request` is not 0 or the GPS is `steering`.
SIMTAP_EXPORT fsGPSData(double* flags, double* latitude, double* longitude, const double* request,
                        double* zero, double* crossTrack, double* steering);

// Readers: autopilot, mode control panel and CDU

/// The simulator's autopilot. `modes`: 1 heading, 2 altitude, 4 NAV1, 8 glideslope, 16 approach,
/// 32 yaw damper, 64 on the ground, 128 flight director. `speedModes`: 1 autothrottle, 2 airspeed,
/// 4 Mach, 8 go-around. Selections in degrees, feet (truncated), ft/min, knots and 65536ths.
SIMTAP_EXPORT fsAutoPilotRead(double* master, double* modes, double* heading, double* altitude,
                              double* verticalSpeed, double* speedModes, double* airspeed,
                              double* mach);

/// The three mode words from 0x0500.
SIMTAP_EXPORT fsAPModesRead(double* active, double* armed, double* third);

/// The panel's selections: hundreds of feet, ft/min (unsigned), knots, hundredths and degrees.
SIMTAP_EXPORT fsMCPModes(double* altitude, double* verticalSpeed, double* airspeed, double* mach,
                         double* heading);

/// The three words from 0x04EA.
SIMTAP_EXPORT fsThrust(int32_t* first, int32_t* n1Reference, int32_t* referenceMode);

/// The three words from 0x0506.
SIMTAP_EXPORT fsModesRead(double* a, double* b, double* c);
SIMTAP_EXPORT fsEnginesWarn(int32_t* a, int32_t* b, int32_t* c);

/// The word at 0x051C.
SIMTAP_EXPORT fsMCPFlags(int32_t* flags);

/// When `engines` comes in above 10, ten times the engine type is added to the count.
SIMTAP_EXPORT fsCheck(int32_t* powerBits, int32_t* engines, int32_t* typeCounter);

/// Words of the CDU program, between 0x0512 and 0x052E.
SIMTAP_EXPORT fsCDUModes(int32_t* mode1, int32_t* mode2, int32_t* mode3, int32_t* mode4,
                         int32_t* mode5, int32_t* present);
SIMTAP_EXPORT fsCDUData(int32_t* typeCounter, int32_t* notification);
SIMTAP_EXPORT fsCDUExtras(int32_t* flags, int32_t* second, int32_t* third, int32_t* planFlags);
SIMTAP_EXPORT fsCDUPath(int32_t* path);

/// The eight panel words from 0x04F0, and those from 0x5520.
SIMTAP_EXPORT fsPanelRead(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* h);
SIMTAP_EXPORT fsPanelReadEx(double* a, double* b, double* c, double* d, double* e, double* f,
                            double* g, double* h);

/// The remote CDU's values from 0x5430, which need group 4 or 32, and the word at 0x5428.
SIMTAP_EXPORT fsRemoteCDU(double* a, double* b, double* c, double* d, double* e, double* f,
                          double* g, double* key);

/// The six V-speeds from 0x5510, and the CDU's words around them.
SIMTAP_EXPORT fsQVSpeeds(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f);
SIMTAP_EXPORT qvCDUValues(int32_t* a, int32_t* b, int32_t* speedWord, int32_t* d, int32_t* e,
                          int32_t* f);

/// The four 32-bit switch words from 0x5410.
SIMTAP_EXPORT fsMCPFlips(int32_t* a, int32_t* b, int32_t* c, int32_t* d);

/// The five words from 0x5406.
SIMTAP_EXPORT fsMCPInputs(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e);

/// The word at 0x050A.
SIMTAP_EXPORT fsMCPSwitch(double* value);

/// The two doubles from 0x5480.
SIMTAP_EXPORT MCPFlowRead(double* a, double* b);

// Readers: the other programs of the cockpit

/// The three doubles from 0x5460.
SIMTAP_EXPORT qvGetFix(double* a, double* b, double* c);

/// The fly-by-wire state word.
SIMTAP_EXPORT qvFBW(double* state);

/// The values at 0x574A, 0x574E, 0x55EE and 0x5749.
SIMTAP_EXPORT qvFailures(double* code, double* b, double* c, double* four, double* e);

/// The four 32-bit failure words from 0x55D0.
SIMTAP_EXPORT qvFailFlags(double* a, double* b, double* c, double* d);

/// Which simulator runs, and two failure values. Both return 1 while connected.
SIMTAP_EXPORT getSimulator(double* type, double* version, double* secondVersion, double* flags,
                           double* failureCode, double* failureWord);
SIMTAP_EXPORT getSimulator2(double* failureCode, double* failureWord, double* three, double* four,
                            double* five, double* six);

/// The six words from 0x5926. Returns 1 while connected.
SIMTAP_EXPORT FBWCtrls(double* a, double* b, double* c, double* d, double* e, double* f);

/// Words of the main instrument panel. `qvMipFBW` returns the word at 0x5535, not a status.
SIMTAP_EXPORT qvMip(double* a, double* b, double* c, double* d);
SIMTAP_EXPORT qvMipFBW(double* a, double* b, double* c, double* d);

/// The preselected altimeter settings, hundredths of an inch.
SIMTAP_EXPORT qvTempQNH(int32_t* captain, int32_t* firstOfficer);

/// Values of the sound program, from 0x5560, and the radio audio switches.
SIMTAP_EXPORT qvSoundsData(double* a, double* flag, double* c, double* d, double* e,
                           double* audioSwitches);

/// Words of the systems program. Returns 5.
SIMTAP_EXPORT qvSystemsData(double* present, double* messageFileVersion, double* third);

/// The three words from 0x5580.
SIMTAP_EXPORT qvInstData(double* a, double* b, double* c);

/// Dimmer levels: the six bytes from 0x55F0; the five after them, and the sixth again.
SIMTAP_EXPORT qvDimmer(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f);
SIMTAP_EXPORT qvDimmer2(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f);

/// The audio control panel, 32 bytes. Returns 1.
SIMTAP_EXPORT qvACP(void* buffer);

/// Key codes from other programs; an `exitCode` of 12345 asks the displays to end.
SIMTAP_EXPORT qvKeyIn(double* key, double* secondKey, double* exitCode);

/// Versions of the cockpit's programs. While connected it returns 100 plus the simulator type.
SIMTAP_EXPORT qvVersions(double* display, double* mcp, double* third);

/// The value at 0x547A, three times.
SIMTAP_EXPORT qvSelex(double* a, double* b, double* c);

/// Two bytes and five words from 0x55B0.
SIMTAP_EXPORT qvBrakes(double* a, double* b, double* c, double* d, double* e, double* f, double* g);

/// The guidance values at 0x58B0 and 0x58B8.
SIMTAP_EXPORT qvAutopilot(double* vertical, double* lateral, double* verticalAgain,
                          double* lateralAgain);
SIMTAP_EXPORT qvFDValues(double* vertical, double* lateral, double* lateralAgain);

/// Whether engine values are overridden, and five pairs of words for engines 1 and 2.
SIMTAP_EXPORT fsOverrides(double* active, double* a1, double* a2, double* b1, double* b2,
                          double* c1, double* c2, double* vibration1, double* vibration2,
                          double* e1, double* e2);

/// The words at 0x5280, 0x32FC and 0x0D0C; the last needs group 1, 2 or 64.
SIMTAP_EXPORT fsInterOthers(double* first, double* aircraftChanges, double* lights,
                            double* lightsAgain);

/// Four words from 0x48F0, and the 32 bits at 0x5490.
SIMTAP_EXPORT AirbusExtra(int32_t* a, int32_t* b, int32_t* c, int32_t* d);
SIMTAP_EXPORT AirbusExtraEx(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e);

// Readers: traffic

/// The count word of the traffic table and the word at 0x5520. They need group 1.
SIMTAP_EXPORT getTCASHeader(int32_t* count, int32_t* panelWord);

/// Asks the next exchange for the record `tableOffset` bytes into the table (40 a record), and
/// gives the one asked for before: degrees, feet, 65536ths of a turn, knots and ft/min. The two
/// exports have a buffer each.
SIMTAP_EXPORT getTCAS(const int32_t* tableOffset, int32_t* id, double* latitude, double* longitude,
                      double* altitude, int32_t* heading, int32_t* groundSpeed,
                      int32_t* verticalSpeed);
SIMTAP_EXPORT getTCASclose(const int32_t* tableOffset, int32_t* id, double* latitude,
                           double* longitude, double* altitude, int32_t* heading,
                           int32_t* groundSpeed, int32_t* verticalSpeed);

/// The callsign of the record that `getTCAS` gives, with a closing NUL: up to 19 bytes.
SIMTAP_EXPORT getTCASLabel(char* label);

/// The eight aircraft of the X-Plane extension, in 100000ths of a degree and feet. They follow
/// while `fsExtendXP` finds the extension running.
SIMTAP_EXPORT xpAI(double* lat1, double* lon1, double* alt1, double* lat2, double* lon2,
                   double* alt2, double* lat3, double* lon3, double* alt3, double* lat4,
                   double* lon4, double* alt4, double* lat5, double* lon5, double* alt5,
                   double* lat6, double* lon6, double* alt6, double* lat7, double* lon7,
                   double* alt7, double* lat8, double* lon8, double* alt8);

// Readers: particular simulators and aircraft

/// The X-Plane extension: non-zero while it runs, the height in tenths of a foot, and the value at
/// 0x5BC8. `xpAutopilot` follows once this has been called.
SIMTAP_EXPORT fsExtendXP(double* running, double* height, double* third);
SIMTAP_EXPORT xpAutopilot(double* a, double* b);

/// The four words from 0x5550.
SIMTAP_EXPORT fsStandAlone(double* mode, double* command, double* adf2Frequency, double* fourth);

/// The second communication radio and the standby frequencies, BCD, and the audio switches.
SIMTAP_EXPORT fsStandby(int32_t* com2, int32_t* standbyCom1, int32_t* standbyCom2,
                        int32_t* standbyNav1, int32_t* standbyNav2, int32_t* standbyNav1Again,
                        int32_t* audioSwitches, int32_t* zero);

/// The blocks of one maker's cockpit. `CasaEngine` ends with the constants 199 and 201.
SIMTAP_EXPORT CasaKeys(double* a, double* b, double* c, double* d);
SIMTAP_EXPORT CasaBits(double* a, double* b, double* c, double* d);
SIMTAP_EXPORT CasaCLS(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e);
SIMTAP_EXPORT CasaEngine(int32_t* a, int32_t* b, int32_t* c, int32_t* d, int32_t* e, int32_t* f,
                         int32_t* g, int32_t* h, int32_t* i, int32_t* j);

/// The navigator blocks at 0x5860, 0x5880 and 0x58A0. The first two doubles of the waypoint are
/// eight bytes of text each.
SIMTAP_EXPORT getVAVIWaypoint(double* a, double* b, double* c, double* d);
SIMTAP_EXPORT getVAVISettings(double* a, double* b, double* c, double* d);
SIMTAP_EXPORT getVAVIFlags(int32_t* a, int32_t* b, int32_t* c, int32_t* d);

/// The panel of a light aircraft; most of it needs group 64. The flight director's commands, in
/// degrees, do not. Outputs without a known meaning are named after their offsets.
SIMTAP_EXPORT fsGAStuff(int32_t* switches, int32_t* needle2, int32_t* at0C6C, int32_t* at08C8,
                        int32_t* at037C, double* at0AF8, double* at2880, double* at0B18,
                        double* mixture1, int32_t* starters, int32_t* at0C3E, int32_t* equipment,
                        double* at02CC, int32_t* at0960, int32_t* at08F4, int32_t* at0C6CAgain,
                        double* at3548, double* directorPitch, double* directorBank);
SIMTAP_EXPORT fsGAStuffEx(double* at3548, double* directorPitch, double* directorBank);
SIMTAP_EXPORT fsGAStuffEx2(double* rudderTrim, double* directorBank, double* at3548);

/// The byte at 0x0B51 and the two singles from 0x0B54.
SIMTAP_EXPORT fsxNew(int32_t* a, double* b, double* c);
SIMTAP_EXPORT gaTest(int32_t* sixteen);

/// The weather program's block. Returns the byte at 0x8600, or 12345 while not connected.
SIMTAP_EXPORT callActiveSky(int32_t* a, int32_t* b, int16_t* c, int32_t* d, const void* ignored);
