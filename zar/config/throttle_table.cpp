#include "zar/config/throttle_table.h"

#include "zar/config/binary_image.h"
#include "zar/state/cockpit.h"

namespace zar {
namespace {

constexpr std::string_view kThrottleFile = "test.thr";

template <typename Image>
void transfer(Image& image, Cockpit& cockpit) {
    for (auto& n1 : cockpit.engines.throttleN1Table) image.template field<float>(n1);
}

}  // namespace

bool readThrottleTable(const ConfigContext& context) {
    const auto read = context.readOrReport(kThrottleFile);
    const std::string bytes = read.value_or("");
    ImageReader image(bytes);
    transfer(image, context.cockpit);
    return read || !context.exists(kThrottleFile);
}

bool saveThrottleTable(const ConfigContext& context) {
    return saveImage(context, kThrottleFile,
                     [&](ImageWriter& image) { transfer(image, context.cockpit); });
}

}  // namespace zar
