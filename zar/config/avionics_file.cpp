#include "zar/config/avionics_file.h"

#include "zar/config/key_value.h"
#include "zar/config/settings_keys.h"
#include "zar/state/cockpit.h"

namespace zar {

void DoAvionicsBin(const ConfigContext& context, bool calledFromTypeLoad) {
    Cockpit& cockpit = context.cockpit;
    if (cockpit.link.netDir.empty()) return;
    const auto file = context.read(cockpit.link.netDir + "avionics_b.bin");
    if (!file) return;

    bool enabled = false;
    for (const std::string_view text : splitLines(*file)) {
        const auto line = parseKeyValue(text);
        if (!line) continue;
        if (line->key == "enabled" && line->value == "on") enabled = true;
        if (enabled) DoIniStuff(context, line->key, line->value);
    }

    if (!calledFromTypeLoad) {
        cockpit.aircraft.typeLoadTime.reset();
        cockpit.aircraft.typeReloadPending = true;
    }
    cockpit.requests.relist = true;
}

}  // namespace zar
