#include "pressure.h"

#include "calcform/formtable.h"

#include <limits>

namespace kv::tools {

namespace {

// clang-format off
constexpr PressureUnit kUnits[] = {
    {"ATM", "PSI", 14.7},
    {"PSI", "ATM", 0.06805},
};
// clang-format on

} // namespace

std::span<const PressureUnit> pressureUnits() {
    return kUnits;
}

const PressureUnit* pressureUnit(std::string_view name) {
    return rowOf<PressureUnit>(kUnits, &PressureUnit::name, name);
}

double convertPressure(double value, std::string_view unit) {
    const PressureUnit* u = pressureUnit(unit);
    return u ? value * u->factor : std::numeric_limits<double>::quiet_NaN();
}

const char* const kPressureCard = R"(変換後圧力値 = 圧力値 × 係数

単位　変換後　係数
ATM　 PSI　　 14.7
PSI　 ATM　　 0.06805

表示: 小数第1位に偶数丸め

圧力値 と 変換後圧力値 の横の単位は、Calculate が変換に使った単位です
（選んだ単位でも、打ち込んだ ATM・PSI でも）。
単位 を選び直して横の単位が変わると、変換後圧力値 を空にします。
一覧にない 単位 では、変換後圧力値 と横の単位を空にします。)";

} // namespace kv::tools
