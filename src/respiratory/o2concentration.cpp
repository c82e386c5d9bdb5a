/*
 * Holds the oxygen table and looks it up by text: the device name is matched first, then the flow
 * among that device's own rows. The pointers and spans handed out refer to constant static data,
 * so they stay valid for the whole run.
 */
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

// A device has either flow rows or an anyFlow text, not both.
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
    // Tested before the rows, so room air gives 21 even with an empty flow text.
    if (d->anyFlow) return d->anyFlow;
    for (const O2Flow& f : d->flows)
        if (flow == f.flow) return f.concentration;
    return nullptr;
}

const char* const kO2Card = R"(酸素濃度 は 投与法 と 酸素投与量 から次の表で引きます。

投与法　　　　　酸素投与量 (l/min) → 酸素濃度 (%)
ルームエア　　　流量によらず 21
経鼻カニューラ　1 → 24　2 → 28　3 → 32
　　　　　　　　4 → 36　5 → 40　6 → 44
フェイスマスク　5 → 40　6 → 40-50　7 → 50-60　8 → 60
バッグ付マスク　6 → 60　7 → 70　8 → 80　9 → 90　10 → 99

表の値をそのまま表示します（丸めはありません）。
投与法 を選ぶと 酸素投与量 はその投与法の流量の一覧になり、酸素濃度 は空欄になります。
表にない投与法・流量では 空欄です。)";

} // namespace kv::respiratory
