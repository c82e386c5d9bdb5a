#include "fena.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::renal {

double fena(double urinaryNa, double plasmaNa, double urinaryCr, double plasmaCr) {
    return divide(divide(urinaryNa, plasmaNa), divide(urinaryCr, plasmaCr)) * 100;
}

std::optional<RenalFailure> renalFailure(double f) {
    f = decimal(f);
    if (!std::isfinite(f)) return std::nullopt;
    return f >= 1 ? RenalFailure::Renal : RenalFailure::Prerenal;
}

} // namespace kv::renal
