// The Hugh-Jones grades of dyspnoea, as a reference card: no inputs, no buttons.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::respiratory {

CalcForm* createHJ();

} // namespace kv::respiratory
