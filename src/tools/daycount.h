// The number of days from one Western date to another, both days counted.
#pragma once

#include "calendar.h"

#include <cstdint>

namespace kv {
class CalcForm;
}

namespace kv::tools {

// Second minus first plus one: a day against itself is 1, the day before it 0. Both
// must be real dates.
std::int64_t dayCount(const CivilDate& from, const CivilDate& to);

// The window's formula card (F1).
extern const char* const kDayCalcCard;

CalcForm* createDayCalc();

} // namespace kv::tools
