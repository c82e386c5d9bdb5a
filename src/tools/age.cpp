#include "age.h"

#include "calcform/formtable.h"

namespace kv::tools {

std::vector<const char*> birthEraItems() {
    std::vector<const char*> items = itemsOf(eras(), &Era::name);
    items.push_back(kWestern);
    return items;
}

std::int64_t birthYearOffset(std::string_view era) {
    const Era* e = findEra(era);
    return e ? e->offset : 0;
}

std::int64_t ageOn(const Birth& b, const CivilDate& today) {
    const bool notYet = today.month < b.month || (today.month == b.month && today.day < b.day);
    return today.year - b.offset - b.eraYear - (notYet ? 1 : 0);
}

} // namespace kv::tools
