#include "zar/navdata/navigation_data.h"

#include "zar/config/config_context.h"
#include "zar/state/cockpit.h"

namespace zar {

void readNavaidDatabase(NavigationData& navData, const ConfigContext& context) {
    navData.navaidList = NavaidDatabase(context.readOrReport("zar.nav").value_or(""));
    context.cockpit.map.navDataCycleText = navData.navaidList.cycleText();
}

}  // namespace zar
