#pragma once

/// The interface offsets that the data cycle names itself; the link library knows the others.
/// docs/interface.md describes them all.
namespace zar::offset {

inline constexpr int kAltimeterSetting = 0x0330;
inline constexpr int kMcpCommand = 0x04F2;
inline constexpr int kPanelCommand = 0x04F4;
inline constexpr int kCockpitStatus = 0x04FE;
inline constexpr int kCockpitPower = 0x0510;
inline constexpr int kAircraftPath = 0x3C00;
inline constexpr int kAircraftTitle = 0x3D00;
inline constexpr int kDisplayVersion = 0x5400;
inline constexpr int kSystemMessages = 0x54A0;
inline constexpr int kCopilotAltimeterSetting = 0x552E;

}  // namespace zar::offset
