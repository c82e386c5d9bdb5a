// The Hugh-Jones grades of dyspnoea, as a reference card: no inputs, no buttons.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::respiratory {

// The window's formula card (F1).
extern const char* const kHJCard;

CalcForm* createHJ();

} // namespace kv::respiratory
