#include "eraconversion.h"

namespace kv::tools {

namespace {

// Years divisible by 12 are 申.
constexpr const char* kZodiac[] = {"申", "酉", "戌", "亥", "子", "丑",
                                   "寅", "卯", "辰", "巳", "午", "未"};

} // namespace

std::optional<std::int64_t> westernYear(const Era& era, std::int64_t eraYear) {
    const std::optional<std::int64_t> last = lastEraYear(era);
    if (eraYear < 1 || (last && eraYear > *last)) return std::nullopt;
    return eraYear + era.offset;
}

std::optional<EraYear> eraYearOf(std::int64_t year) {
    const Era* era = eraOn({year, 1, 1});
    if (!era) return std::nullopt;
    return EraYear{era, year - era->offset};
}

const char* zodiacSign(std::int64_t year) {
    const std::int64_t i = ((year % 12) + 12) % 12;
    return kZodiac[i];
}

} // namespace kv::tools
