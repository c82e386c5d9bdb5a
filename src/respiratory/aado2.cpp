#include "aado2.h"

#include "calcform/numbers.h"

#include <cmath>

namespace kv::respiratory {

double aaDO2(double paO2, double paCO2, double fiO2Percent) {
    // 713 mmHg inspired gas pressure, 0.8 the respiratory quotient.
    return fiO2Percent * 713 / 100 - paCO2 / 0.8 - paO2;
}

double respiratoryIndex(double aaDO2, double paO2) {
    return divide(aaDO2, paO2);
}

std::optional<AaDO2Band> aaDO2Band(double a) {
    a = decimal(a);
    if (!std::isfinite(a)) return std::nullopt;
    if (a < 20) return AaDO2Band::Normal;
    if (a < 37.5) return AaDO2Band::Borderline;
    return AaDO2Band::Abnormal;
}

std::optional<RIBand> respiratoryIndexBand(double ri) {
    ri = decimal(ri);
    if (!std::isfinite(ri)) return std::nullopt;
    if (ri <= 0.33) return RIBand::Normal;
    if (ri <= 0.5) return RIBand::Borderline;
    if (ri < 2) return RIBand::Abnormal;
    return RIBand::Intubate;
}

} // namespace kv::respiratory
