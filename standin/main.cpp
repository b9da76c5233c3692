#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string_view>

#include "standin/presets.h"
#include "standin/publish.h"
#include "standin/scripted_flight.h"
#include "standin/server.h"
#include "standin/world_files.h"

using namespace standin;

namespace {

constexpr const char* kUsage =
    "usage: zar-standin [parked|takeoff|cruise|approach] [OPTION...]\n"
    "Stands in for the simulator. Holds the named state, or else flies circuits.\n"
    "  --engines=N  fly with 2, 3 or 4 engines\n"
    "  --network    be the network client, not the simulator itself\n"
    "  --stall      answer nothing\n"
    "  --garbage    answer nonsense\n"
    "  --seconds=N  end after N seconds\n"
    "  --write-world  only write the navigation files that this folder lacks\n"
    "On Linux, SIMTAP_PLACE keeps several cockpits on one machine apart.\n";

constexpr int kFrameMs = 10;
constexpr double kLongestStep = 0.1;

struct Options {
    std::optional<FlightState> heldState;
    int engineCount = 2;
    double seconds = 0;  ///< 0 for ever.
};

bool applyArgument(std::string_view argument, Options& options, Simulator& simulator) {
    constexpr std::string_view kSeconds = "--seconds=";
    constexpr std::string_view kEngines = "--engines=";
    if (argument == "--network") {
        simulator.windowClass = "UIPCMAIN";
    } else if (argument == "--stall") {
        simulator.behaviour = Behaviour::Stalled;
    } else if (argument == "--garbage") {
        simulator.behaviour = Behaviour::Garbage;
    } else if (argument.starts_with(kEngines)) {
        options.engineCount = std::atoi(argument.substr(kEngines.size()).data());
        return options.engineCount >= 2 && options.engineCount <= 4;
    } else if (argument.starts_with(kSeconds)) {
        options.seconds = std::atof(argument.substr(kSeconds.size()).data());
        return options.seconds > 0;
    } else {
        options.heldState = preset(argument);
        return options.heldState.has_value();
    }
    return true;
}

void run(const Options& options, Simulator& simulator, Server& server) {
    ScriptedFlight flight(options.engineCount);
    simulator.load(withEngines(options.heldState.value_or(flight.state()), options.engineCount));

    const auto start = std::chrono::steady_clock::now();
    for (double before = 0; options.seconds == 0 || before < options.seconds;) {
        server.serve(kFrameMs);
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!options.heldState) {
            if (flight.finished()) flight = ScriptedFlight(options.engineCount);
            flight.advance(std::min(now - before, kLongestStep));
            publishFlight(flight.state(), simulator.area);
        }
        before = now;
    }
}

bool writeMissingWorldFiles() {
    for (const auto& [name, bytes] : worldFiles()) {
        if (std::ifstream(name)) continue;
        if (!(std::ofstream(name, std::ios::binary) << bytes << std::flush)) return false;
    }
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    if (count == 2 && arguments[1] == std::string_view("--write-world")) {
        return writeMissingWorldFiles() ? 0 : 1;
    }

    Options options;
    Simulator simulator;
    for (const char* argument : std::span(arguments + 1, arguments + count)) {
        if (!applyArgument(argument, options, simulator)) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }

    const auto server = openServer(simulator);
    if (!server) {
        std::fputs("zar-standin: cannot listen; is a simulator already running?\n", stderr);
        return 1;
    }
    run(options, simulator, *server);
    return 0;
}
