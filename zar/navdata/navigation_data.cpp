#include "zar/navdata/navigation_data.h"

#include "zar/config/config_context.h"
#include "zar/state/cockpit.h"

namespace zar {

void readNavaidDatabase(NavigationData& navData, const ConfigContext& context) {
    // The start has just tested that it is there.
    navData.navaidList =
        NavaidDatabase(context.readOrReport("zar.nav", FileLook::Plain).value_or(""));
    context.cockpit.map.navDataCycleText = navData.navaidList.cycleText();
}

}  // namespace zar
