// The readers of what the other programs of the cockpit publish.

#include "zar/link/calling.h"

namespace zar {

using namespace reading;

// Mode control panel

std::optional<Guidance> SimLink::qvAutopilot() {
    Guidance guidance;
    const auto status =
        ZAR_CALL(qvAutopilot, &guidance.vertical, &guidance.lateral, Unused(), Unused());
    return ifDone(status, guidance);
}

std::optional<Guidance> SimLink::qvFDValues() {
    Guidance guidance;
    const auto status = ZAR_CALL(qvFDValues, &guidance.vertical, &guidance.lateral, Unused());
    return ifDone(status, guidance);
}

McpSelections SimLink::fsMCPModes() {
    McpSelections selected;
    ZAR_CALL(fsMCPModes, Word(selected.altitudeHundreds), Word(selected.vsWord),
             Word(selected.airspeed), Word(selected.machHundredths), Word(selected.heading));
    return selected;
}

std::optional<ApModes> SimLink::fsAPModesRead() {
    ApModes modes;
    const auto status = ZAR_CALL(fsAPModesRead, Word(modes.active), Word(modes.armed), Unused());
    return ifDone(status, modes);
}

int SimLink::fsMCPFlags() {
    int flags = 0;
    ZAR_CALL(fsMCPFlags, &flags);
    return flags;
}

Thrust SimLink::fsThrust() {
    Thrust thrust;
    ZAR_CALL(fsThrust, Unused(), &thrust.n1ReferenceTenths, &thrust.referenceMode);
    return thrust;
}

std::optional<Panel> SimLink::fsPanelRead() {
    Panel panel;
    const auto status =
        ZAR_CALL(fsPanelRead, Word(panel.lights), Word(panel.mcpCommand), Word(panel.command),
                 Word(panel.efisSwitches), Word(panel.rangeIndex), Word(panel.minimumsWord),
                 Unused(), Word(panel.statusWord));
    return ifDone(status, panel);
}

std::optional<int> SimLink::fsPanelReadEx() {
    int efisPanel = 0;
    const auto status = ZAR_CALL(fsPanelReadEx, Unused(), Unused(), Unused(), Unused(),
                                 Word(efisPanel), Unused(), Unused(), Unused());
    return ifDone(status, efisPanel);
}

// CDU

CduModes SimLink::fsCDUModes() {
    CduModes cdu;
    ZAR_CALL(fsCDUModes, &cdu.modes[0], &cdu.modes[1], &cdu.modes[2], &cdu.modes[3], &cdu.modes[4],
             &cdu.present);
    return cdu;
}

CduData SimLink::fsCDUData() {
    CduData cdu;
    ZAR_CALL(fsCDUData, &cdu.typeCounter, &cdu.notification);
    return cdu;
}

CduExtras SimLink::fsCDUExtras() {
    CduExtras cdu;
    ZAR_CALL(fsCDUExtras, &cdu.flags, Unused(), Unused(), &cdu.planFlags);
    return cdu;
}

int SimLink::fsCDUPath() {
    int path = 0;
    ZAR_CALL(fsCDUPath, &path);
    return path;
}

std::optional<int> SimLink::qvCDUValues() {
    int speedWord = 0;
    const auto status =
        ZAR_CALL(qvCDUValues, Unused(), Unused(), &speedWord, Unused(), Unused(), Unused());
    return ifDone(status, speedWord);
}

std::optional<PlanCentres> SimLink::getVAVIWaypoint() {
    PlanCentres centres;
    const auto status = ZAR_CALL(getVAVIWaypoint, Text(centres.captain), Text(centres.firstOfficer),
                                 Unused(), Unused());
    return ifDone(status, centres);
}

// Systems and the rest

Check SimLink::fsCheck() {
    Check check;
    ZAR_CALL(fsCheck, &check.powerBits, &check.engineCount, Unused());
    return check;
}

Systems SimLink::qvSystemsData() {
    Systems systems;
    ZAR_CALL(qvSystemsData, Word(systems.present), Word(systems.messageFileVersion), Unused());
    return systems;
}

int SimLink::qvInstData() {
    int word = 0;
    ZAR_CALL(qvInstData, Unused(), Word(word), Unused());
    return word;
}

std::optional<int> SimLink::qvFBW() {
    int state = 0;
    const auto status = ZAR_CALL(qvFBW, Word(state));
    return ifDone(status, state);
}

std::optional<std::array<int, 4>> SimLink::qvFailFlags() {
    std::array<int, 4> words{};
    const auto status =
        ZAR_CALL(qvFailFlags, Word(words[0]), Word(words[1]), Word(words[2]), Word(words[3]));
    return ifDone(status, words);
}

std::array<int, 6> SimLink::qvDimmer() {
    std::array<int, 6> levels{};
    ZAR_CALL(qvDimmer, &levels[0], &levels[1], &levels[2], &levels[3], &levels[4], &levels[5]);
    return levels;
}

std::optional<Versions> SimLink::qvVersions() {
    Versions versions;
    const auto status = ZAR_CALL(qvVersions, Word(versions.display), Word(versions.mcp), Unused());
    return ifConnected(status, versions);
}

std::optional<RemoteKeys> SimLink::qvKeyIn() {
    RemoteKeys keys;
    const auto status = ZAR_CALL(qvKeyIn, Word(keys.key), Unused(), Word(keys.exitCode));
    return ifDone(status, keys);
}

std::optional<StandAlone> SimLink::fsStandAlone() {
    StandAlone standAlone;
    const auto status = ZAR_CALL(fsStandAlone, Word(standAlone.mode), Word(standAlone.command),
                                 Word(standAlone.adf2Frequency), Unused());
    return ifDone(status, standAlone);
}

}  // namespace zar
