#include "zar/navdata/navigation_data.h"

#include "zar/base/file_system.h"
#include "zar/state/cockpit.h"

namespace zar {

void readNavaidDatabase(NavigationData& navData, Cockpit& cockpit, FileSystem& files) {
    navData.navaidList = NavaidDatabase(files.read("zar.nav").value_or(""));
    cockpit.map.navDataCycleText = navData.navaidList.cycleText();
}

}  // namespace zar
