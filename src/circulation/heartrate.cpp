#include "heartrate.h"

#include "calcform/numbers.h"

namespace kv::circulation {

namespace {

// clang-format off
constexpr Exertion kExertions[] = {
    {"非常にきつい", 0},
    {"かなりきつい", 20},
    {"きつい", 40},
    {"ややきつい", 60},
    {"楽である", 80},
    {"かなり楽である", 100},
    {"非常に楽である", 120},
};
// clang-format on

} // namespace

std::span<const Exertion> exertions() {
    return kExertions;
}

double maximumHeartRate(double age) {
    return 210 - (age * 0.8);
}

ExerciseRange exerciseRange(double maximum) {
    return {roundHalfEven(maximum * 0.4, 0), roundHalfEven(maximum * 0.6, 0)};
}

double exertionHeartRate(double maximum, std::string_view exertion) {
    for (const Exertion& e : kExertions)
        if (exertion == e.text) return maximum - e.subtracted;
    return 0;
}

} // namespace kv::circulation
