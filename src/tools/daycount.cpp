#include "daycount.h"

namespace kv::tools {

std::int64_t dayCount(const CivilDate& from, const CivilDate& to) {
    return daysFromCivil(to) - daysFromCivil(from) + 1;
}

} // namespace kv::tools
