#include "pressure.h"

#include "calcform/formtable.h"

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

double convertPressure(double value, std::string_view unit) {
    const PressureUnit* u = rowOf<PressureUnit>(kUnits, &PressureUnit::name, unit);
    return u ? value * u->factor : 0;
}

const char* const kPressureCard = R"(変換後圧力値 = 圧力値 × 係数

単位　変換後　係数
ATM　 PSI　　 14.7
PSI　 ATM　　 0.06805

表示: 小数第1位に偶数丸め
一覧にない 単位 では 0 と表示します。)";

} // namespace kv::tools
