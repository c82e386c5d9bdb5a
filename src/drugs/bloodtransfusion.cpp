#include "bloodtransfusion.h"

namespace kv::drugs {

namespace {

// clang-format off
constexpr SexConstants kSexes[] = {
    {"男性", 72, 12},
    {"女性", 68, 15},
};
// clang-format on

// A sex typed by hand that is not exactly 男性 (a trailing space included).
constexpr const SexConstants& kOtherwise = kSexes[1];

} // namespace

std::span<const SexConstants> sexConstants() {
    return kSexes;
}

const SexConstants& sexConstantsFor(std::string_view sex) {
    for (const SexConstants& s : kSexes)
        if (sex == s.sex) return s;
    return kOtherwise;
}

double redCellMillilitres(double current, double target, double weight, std::string_view sex) {
    const SexConstants& s = sexConstantsFor(sex);
    return (((target - current) * s.bloodVolume) * weight) / s.divisor;
}

double redCellUnits(double millilitres) {
    return millilitres / 200;
}

} // namespace kv::drugs
