#pragma once

#include "simtap/poll_row.h"

namespace simtap {

inline constexpr When kAny{};
/// The main group: everything that a remote CDU can do without.
inline constexpr When kMain = kAny.unless(group::kRemoteCduOnly);

// clang-format off

/// What `fsReadData` queues, in order. Records that name the same cache share its storage.
inline constexpr Row kPollTable[] = {
    // Transfers
    {kAny, {{Record::Kind::GenericWrite}}},
    {kAny.once(Flag::reqLocks), {get(0x5F00, 64)}},
    {kAny.once(Flag::pendRemotePush), {put(0x5C00, 700)}},
    {kAny.once(Flag::reqRemotePop), {get(0x5C00, 701)}},
    {kAny.sticky(Flag::reqWakite), {get(0x4500, 257)}},
    {kAny, {{Record::Kind::Pages}}},
    {kAny.once(Flag::reqNetDir), {get(0x5B00, 128)}},
    {kAny.once(Flag::pendNetDirWrite), {put(0x5B00, 128)}},

    // The other programs of the cockpit
    {kAny.once(Flag::reqFix), {get(0x5460, 24)}},
    {kAny.once(Flag::reqFBW), {get(0x58FC, 2)}},
    {kAny.once(Flag::reqFDValues),
     {get(0x58B0, 8, Copy::FlightDirector), get(0x58B8, 8, Copy::FlightDirector)}},
    {kAny.once(Flag::reqActiveSky),
     {get(0x8600, 1), get(0x8602, 2), get(0x8628, 4), get(0x862C, 4), get(0x8630, 2)}},
    {kAny.once(Flag::reqSimulator),
     {get(0x5749, 1), get(0x574A, 4), get(0x574E, 2), get(0x55D0, 16),
      get(0x3308, 2, Copy::Simulator), get(0x3306, 4), get(0x3322, 2), get(0x6FFE, 2),
      get(0x55EE, 2), get(0x5860, 32), get(0x5880, 32), get(0x58A0, 32)}},
    {kAny.once(Flag::pendSimOverride), {put(0x11000, 37)}},
    {kAny.once(Flag::reqVAVI), {get(0x5860, 32), get(0x5880, 32), get(0x58A0, 32)}},
    {kAny.once(Flag::reqSimState),
     {get(0x55B0, 12), get(0x3122, 1, Copy::SimState), get(0x5560, 16), get(0x05DC, 2),
      get(0x3541, 1), get(0x0264, 2), get(0x0262, 2)}},
    {kAny.once(Flag::reqSystems), {get(0x5570, 6)}},
    {kAny.once(Flag::reqInstData), {get(0x5580, 6), get(0x5926, 16)}},
    {kAny.once(Flag::reqDimmer), {get(0x55F0, 11)}},
    {kAny, {get(0x5400, 48)}},

    // Flight and aircraft
    {kMain,
     {get(0x0020, 4), get(0x31E4, 4), get(0x023B, 2), get(0x0238, 2), get(0x023A, 1),
      get(0x0246, 2), get(0x0240, 2), get(0x0274, 2), get(0x029C, 2), get(0x02A0, 2),
      get(0x0AEC, 2), get(0x0609, 1), get(0x337E, 2), get(0x3364, 2), get(0x02B4, 12),
      get(0x02C8, 4), get(0x31A0, 8), get(0x0330, 2)}},
    {kMain.sticky(Flag::reqWeights),
     {get(0x30C0, 8), get(0x3BFC, 4), get(0x036C, 1), get(0x036D, 1)}},
    {kMain.once(Flag::reqDAngles), {get(0x2E98, 48, Copy::AngleRates)}},
    {kMain.sticky(Flag::reqAirbusExtra), {get(0x48F0, 16), get(0x5490, 4)}},
    {kMain.once(Flag::reqTempQNH), {get(0x5536, 4)}},
    {kMain.once(Flag::reqMip),
     {get(0x5530, 2), get(0x5535, 2, Copy::Mip), get(0x5544, 2), get(0x56F7, 2), get(0x6DCE, 2),
      get(0x5718, 2)}},
    {kMain, {get(0x5535, 2)}},
    {kMain.once(Flag::reqStbyGauges), {get(0x553E, 2)}},
    {kMain.once(Flag::reqACP), {get(0x38E0, 32)}},
    {kMain, {get(0x0366, 2), get(0x036E, 1)}},
    {kAny, {get(0x04E0, 80), get(0x0560, 36)}},
    {kMain.once(Flag::reqAutoPilot), {get(0x07BC, 88)}},

    // Engines and fuel
    {kMain, {get(0x0844, 56), get(0x088C, 2)}},
    {kMain.once(Flag::reqThrottles),
     {get(0x0924, 2), get(0x09BC, 2), get(0x0A54, 2), get(0x08B2, 2), get(0x094A, 2),
      get(0x09E2, 2), get(0x0A7A, 2), get(0x0890, 2), get(0x0928, 2), get(0x09C0, 2),
      get(0x0A58, 2), get(0x0BCC, 4), get(0x088E, 2), get(0x0926, 2),
      get(0x0890, 2, Copy::Propellers), get(0x0928, 2, Copy::Propellers)}},
    {kMain.sticky(Flag::reqEngines),
     {get(0x0898, 2), get(0x0930, 2), get(0x0896, 2), get(0x092E, 2)}},
    {kMain.sticky(Flag::reqEngineDetail), {get(0x55E0, 12)}},
    {kMain.sticky(Flag::reqSysHyd), {get(0x56D8, 8)}},
    {kMain.once(Flag::reqOverrides), {get(0x5800, 41), get(0x5852, 8)}},
    {kMain.once(Flag::reqStarters),
     {get(0x0890, 6, Copy::Starters), get(0x0928, 6, Copy::Starters),
      get(0x09C0, 6, Copy::Starters), get(0x0A58, 6, Copy::Starters)}},
    {kMain.once(Flag::reqRealThrottles),
     {get(0x3330, 8, Copy::RealThrottles), get(0x5910, 20), get(0x0888, 1)}},
    {kMain.once(Flag::reqGears), {get(0x0BEC, 12, Copy::Gears), get(0x30A8, 24)}},
    {kMain.once(Flag::reqMCPFlow), {get(0x5480, 8), get(0x5488, 8)}},
    {kMain.once(Flag::reqElectrical), {get(0x2834, 8)}},
    {kMain.once(Flag::reqLEFlaps), {get(0x30E8, 8)}},
    {kMain.once(Flag::reqGPS), {get(0x6004, 4), get(0x60AC, 8), get(0x60B4, 8), get(0x6058, 8)}},
    {kMain.in(group::kFirstEngine | group::kDisplay), {get(0x08B8, 38)}},
    {kMain.sticky(Flag::reqPropRpm),
     {get(0x2400, 8), get(0x2500, 8), get(0x2600, 8), get(0x2700, 8), get(0x2408, 8),
      get(0x2508, 8), get(0x2608, 8), get(0x2708, 8)}},
    {kMain.in(group::kDisplay).sticky(Flag::reqEnginesRJ),
     {get(0x2028, 24), get(0x2128, 24), get(0x08E8, 20), get(0x0980, 20)}},
    {kMain.in(group::kDisplay).sticky(Flag::reqEnginesRJ).sticky(Flag::reqEnginesRJ34),
     {get(0x2228, 24), get(0x2328, 24)}},
    {kMain.in(group::kDisplay).sticky(Flag::reqEngineDetail), {get(0x08B8, 38), get(0x0950, 38)}},
    {kMain.in(group::kDisplay).sticky(Flag::reqEngineDetail).sticky(Flag::reqEnginesRJ34),
     {get(0x0A18, 20), get(0x0AB0, 20), get(0x37E8, 8, Copy::RegionalJet34),
      get(0x3728, 8, Copy::RegionalJet34)}},
    {kMain.in(group::kDisplay).sticky(Flag::reqEngineDetail), {get(0x37E8, 8), get(0x3728, 8)}},
    {kMain.in(group::kDisplay).once(Flag::reqEngineDetail),
     {get(0x09E8, 38), get(0x0A80, 38), get(0x09C6, 2), get(0x09C8, 2), get(0x0A5E, 2),
      get(0x0A60, 2), get(0x0918, 8), get(0x09B0, 8), get(0x0A48, 8), get(0x0AE0, 8)}},
    {kMain.given(Gate::Helicopter), {get(0x0908, 4)}},
    {kMain.sticky(Flag::reqFuel),
     {get(0x0AF4, 2), get(0x0B74, 56), get(0x1244, 4), get(0x1248, 4)}},

    // Controls
    {kMain.sticky(Flag::reqControls),
     {get(0x0BB2, 2), get(0x0BB6, 2), get(0x0BBA, 2), get(0x0BD0, 2)}},
    {kMain, {get(0x0BC8, 2), get(0x0BCA, 2), get(0x0BC0, 2), get(0x0BE0, 2), get(0x3101, 7)}},
    {kMain.sticky(Flag::reqControlsIn),
     {get(0x0BC4, 2), get(0x0BC6, 2), get(0x0C08, 2), get(0x0C0A, 2),
      get(0x0BC8, 2, Copy::ControlsIn), get(0x0BDC, 2), get(0x0BD0, 2, Copy::ControlsIn),
      get(0x0BE8, 2)}},
    {kMain, {get(0x0BF0, 4), get(0x32FC, 2)}},

    // Particular aircraft
    {kMain.sticky(Flag::reqGAStuff),
     {get(0x0C59, 2, Copy::GaStuff), get(0x0C6C, 2), get(0x3AB8, 4), get(0x3B78, 4),
      get(0x0778, 48), get(0x060C, 2)}},
    {kMain.sticky(Flag::reqSelex), {get(0x547A, 4)}},
    {kMain.sticky(Flag::reqCasa),
     {get(0x5A80, 8), get(0x4516, 4), get(0x45F0, 4), get(0x451C, 4), get(0x454C, 4),
      get(0x55B0, 2, Copy::Casa), get(0x55B2, 2, Copy::Casa), get(0x55B4, 2, Copy::Casa),
      get(0x55B6, 2, Copy::Casa), get(0x55B8, 2, Copy::Casa), get(0x57D0, 20)}},
    {kMain.in(group::kLightAircraft),
     {get(0x08C8, 2, Copy::LightAircraft), get(0x0960, 2, Copy::LightAircraft),
      get(0x08C0, 2, Copy::LightAircraft), get(0x0958, 2, Copy::LightAircraft),
      get(0x0918, 8, Copy::LightAircraft), get(0x09B0, 8, Copy::LightAircraft), get(0x037C, 2),
      get(0x0B18, 8), get(0x0AF8, 2), get(0x2880, 8), get(0x0B6A, 1), get(0x0B71, 1),
      get(0x0B73, 1), get(0x02CC, 8), get(0x37F0, 8), get(0x3730, 8), get(0x0892, 2),
      get(0x092A, 2), get(0x0890, 2, Copy::LightAircraft), get(0x0C3E, 2),
      get(0x0C6C, 2, Copy::LightAircraft), get(0x08B2, 2, Copy::LightAircraft),
      get(0x3125, 2, Copy::LightAircraft), get(0x028C, 1), get(0x0281, 1), get(0x0280, 1),
      get(0x3548, 8)}},
    {kMain.sticky(Flag::reqGAStuff), {get(0x2EE8, 8), get(0x2EF0, 8)}},
    {kMain.sticky(Flag::reqFsxNew), {get(0x0B50, 16)}},

    // Radios
    {kMain.sticky(Flag::reqStandby),
     {get(0x311E, 2, Copy::Standby), get(0x3120, 2, Copy::Standby), get(0x3118, 16)}},
    {kMain.sticky(Flag::reqNavs),
     {get(0x3300, 2), get(0x0C48, 26), get(0x0C29, 4), get(0x0C33, 4), get(0x02D4, 2),
      get(0x02D6, 2), get(0x02D8, 2), get(0x034C, 12), get(0x0C6A, 2), get(0x0C6E, 1),
      get(0x0C6F, 1), get(0x0BAC, 6), get(0x3000, 8), get(0x301F, 8), get(0x303E, 8)}},
    {kMain.once(Flag::reqVor0), {get(0x5494, 12)}},

    // Air data
    {kMain, {get(0x0EC6, 2), get(0x0B66, 1), get(0x0E8A, 2)}},
    {kMain.sticky(Flag::reqWeather),
     {get(0x0E90, 2), get(0x0E92, 2), get(0x0ECA, 34), get(0x0EEE, 2)}},
    {kMain.once(Flag::reqAngles),
     {get(0x11BA, 2), get(0x11BE, 2), get(0x2ED0, 8), get(0x2ED8, 8), get(0x2E98, 8),
      get(0x2EA8, 8), get(0x2EB8, 8)}},
    {kMain,
     {get(0x11C6, 2), get(0x0E8C, 2), get(0x11D0, 2), get(0x1278, 2), get(0x132C, 4),
      get(0x2EE0, 4), get(0x2F80, 1), get(0x3308, 2)}},
    {kMain.sticky(Flag::reqAccel), {get(0x3060, 32)}},
    {kMain, {get(0x3324, 4)}},
    {kMain.sticky(Flag::reqExtendXP), {get(0x5BA0, 48)}},
    {kMain, {get(0x5550, 8)}},

    // Axes and trims
    {kMain.sticky(Flag::reqAxis),
     {get(0x3328, 2), get(0x332A, 2), get(0x332C, 2), get(0x584A, 2), get(0x584C, 2),
      get(0x5280, 2)}},
    {kMain.sticky(Flag::reqAxis).given(Gate::SecondAxis), {getInto(0x3330, {0x332E, 2})}},
    {kMain.sticky(Flag::reqAxis).unless(group::kSecondAxis), {get(0x332E, 2)}},
    {kMain.sticky(Flag::reqAxis), {get(0x310A, 2)}},
    {kMain.sticky(Flag::reqTrim),
     {get(0x2EC0, 8), get(0x2EB0, 8), get(0x0C04, 2), get(0x0C02, 2), get(0x0C0A, 4, Copy::Trim),
      get(0x5720, 2), get(0x573E, 2)}},
    {kMain.in(group::kAxes | group::kLightAircraft | group::kDisplay),
     {get(0x3101, 4, Copy::Switches), get(0x0D0C, 2)}},

    // Texts, remote CDU and traffic
    {kMain, {get(0x3380, 4), get(0x5520, 20)}},
    {kAny.in(group::kRemoteCdu | group::kRemoteCduOnly),
     {get(0x5430, 2), get(0x5432, 2), get(0x5434, 8), get(0x543D, 8), get(0x5446, 8),
      get(0x544E, 8), get(0x5456, 8)}},
    {kAny.given(Gate::ExtensionRunning), {get(0x7010, 150)}},
    {kAny, {get(0x0C1A, 2)}},
    {kAny.sticky(Flag::reqSpeeds), {get(0x5508, 24)}},
    {kAny.in(group::kDisplay), {get(0x5520, 2, Copy::Traffic), get(0xF004, 2)}},

    // Staged writes
    {kAny.once(Flag::pendAPHdg), {put(0x07CC, 4)}},
    {kAny.once(Flag::pendAPHdgControls), {put(0x0718, 24)}},
    {kAny.once(Flag::pendAPAltControls), {put(0x0700, 24)}},
    {kAny.once(Flag::pendN1Limits), {put(0x04EC, 2), put(0x04EE, 2)}},
    {kAny.once(Flag::pendVAVIWaypoint), {put(0x5860, 32, Copy::Main)}},
    {kAny.once(Flag::pendFix), {put(0x5460, 24, Copy::Main)}},
    {kAny.once(Flag::pendThrottle),
     {put(0x0A54, 2), put(0x09BC, 2), put(0x0924, 2), put(0x088C, 2)}},
    {kAny.once(Flag::pendAPFlags), {put(0x310A, 1)}},
    {kAny.once(Flag::pendAPVS), {put(0x07EC, 4), put(0x07F2, 2)}},
    {kAny.once(Flag::pendAPIAS), {put(0x07E2, 4)}},
    {kAny.once(Flag::pendAPMach), {put(0x07E8, 4)}},
    {kAny.once(Flag::pendAPAlt), {put(0x07D8, 4), put(0x07D4, 4)}},
    {kAny.once(Flag::pendAileAxis), {put(0x0BB6, 2), put(0x0BBA, 2)}},
    {kAny.once(Flag::pendElevAxis), {put(0x0BC0, 2), put(0x0BB2, 2)}},
    {kAny.once(Flag::pendElevAxisEx), {put(0x0BB2, 2, Copy::StagedEx)}},
    {kAny.once(Flag::pendAPModes), {put(0x0500, 2), put(0x0502, 2), put(0x0504, 2)}},

    // Axes, as they are after the writes
    {kAny.in(group::kAxes), {get(0x332C, 2)}},
    {kAny.in(group::kAxes).given(Gate::SecondAxis), {getInto(0x3330, {0x332E, 2})}},
    {kAny.in(group::kAxes).unless(group::kSecondAxis), {get(0x332E, 2)}},
    {kAny.in(group::kAxes), {get(0x310A, 2)}},
};

/// What `fsReadDataMin` queues, into the same caches.
inline constexpr Row kReducedPollTable[] = {
    {kAny,
     {get(0x0020, 4), get(0x31E4, 4), get(0x029C, 2), get(0x02A0, 2), get(0x02B4, 12),
      get(0x02C8, 4), get(0x0330, 2), get(0x04E0, 80), get(0x0560, 36), get(0x337E, 2),
      get(0x3364, 2)}},
    {kAny.given(Gate::Helicopter), {get(0x0908, 4)}},
    {kAny.sticky(Flag::reqFuel), {get(0x0AF4, 2), get(0x0B74, 56), get(0x1244, 4), get(0x1248, 4)}},
    {kAny, {get(0x11C6, 2), get(0x11D0, 2), get(0x3324, 4), get(0x5400, 48), get(0x5520, 20)}},
};

// clang-format on

}  // namespace simtap
