// Inspired oxygen concentration by delivery device and flow, looked up in a fixed
// table: each device lists the flows offered for it and the concentration each gives.
#pragma once

#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::respiratory {

struct O2Flow {
    const char* flow;          // l/min, as the flow list shows it
    const char* concentration; // %, a value or a range ("40-50")
};

struct O2Device {
    const char* name;
    std::span<const O2Flow> flows; // in list order; none for room air
    const char* anyFlow;           // the concentration whatever the flow, or nullptr
};

// The devices in the order of their list, room air first.
std::span<const O2Device> o2Devices();

// The device whose name equals `name` exactly; nullptr when none does.
const O2Device* findO2Device(std::string_view name);

// The concentration text for a device and a flow text, both matched exactly;
// nullptr when either matches nothing in the table.
const char* o2Concentration(std::string_view device, std::string_view flow);

// The window's formula card (F1).
extern const char* const kO2Card;

CalcForm* createO2();

} // namespace kv::respiratory
