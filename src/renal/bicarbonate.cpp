#include "bicarbonate.h"

#include "calcform/numbers.h"

namespace kv::renal {

BicarbonateDose bicarbonateDose(double weight, double baseExcess) {
    BicarbonateDose d{};
    // 0.3 of the body weight is the space bicarbonate distributes in.
    d.total = ((baseExcess * -1) * weight) * 0.3;
    d.first = roundHalfEven(d.total / 2, 0);
    // 7% holds 7/8.4 of the bicarbonate of the 8.4% solution in each millilitre.
    d.ml7 = roundHalfEven((d.total * 8.4) / 7, 0);
    d.ml7First = roundHalfEven(d.ml7 / 2, 0);
    return d;
}

} // namespace kv::renal
