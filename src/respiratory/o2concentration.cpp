#include "o2concentration.h"

namespace kv::respiratory {

namespace {

// clang-format off
constexpr O2Flow kNasalCannula[] = {
    {"1", "24"}, {"2", "28"}, {"3", "32"}, {"4", "36"}, {"5", "40"}, {"6", "44"},
};
constexpr O2Flow kFaceMask[] = {
    {"5", "40"}, {"6", "40-50"}, {"7", "50-60"}, {"8", "60"},
};
constexpr O2Flow kReservoirMask[] = {
    {"6", "60"}, {"7", "70"}, {"8", "80"}, {"9", "90"}, {"10", "99"},
};

constexpr O2Device kDevices[] = {
    {"ルームエア", {}, "21"},
    {"経鼻カニューラ", kNasalCannula, nullptr},
    {"フェイスマスク", kFaceMask, nullptr},
    {"バッグ付マスク", kReservoirMask, nullptr},
};
// clang-format on

} // namespace

std::span<const O2Device> o2Devices() {
    return kDevices;
}

const O2Device* findO2Device(std::string_view name) {
    for (const O2Device& d : kDevices)
        if (name == d.name) return &d;
    return nullptr;
}

const char* o2Concentration(std::string_view device, std::string_view flow) {
    const O2Device* d = findO2Device(device);
    if (!d) return nullptr;
    if (d->anyFlow) return d->anyFlow;
    for (const O2Flow& f : d->flows)
        if (flow == f.flow) return f.concentration;
    return nullptr;
}

} // namespace kv::respiratory
