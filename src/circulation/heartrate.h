// Maximum heart rate by age, the range of rates suited to exercise, and the rate
// at a chosen level of perceived exertion.
#pragma once

#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::circulation {

struct Exertion {
    const char* text;  // as listed in the choice box
    double subtracted; // beats per minute below the maximum
};

std::span<const Exertion> exertions();

// Unrounded, in beats per minute; NaN (no rate) where it would fall below 0.
double maximumHeartRate(double ageYears);

// The ends of the exercise range, unrounded, from the unrounded maximum (each end is
// rounded on its own when written).
struct ExerciseRange {
    double low, high;
};
ExerciseRange exerciseRange(double maximum);

// The unrounded rate at the exertion whose text matches exactly; NaN for a text that
// is not in the table, and where the rate would fall below 0.
double exertionHeartRate(double maximum, std::string_view exertion);

// The window's formula card (F1).
extern const char* const kHRCard;

CalcForm* createHR();

} // namespace kv::circulation
