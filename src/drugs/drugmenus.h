// The four drug menus both drug windows carry, by organ system; each drug table
// row names the menu it belongs to.
#pragma once

namespace kv::drugs {

enum class DrugGroup { Circulatory, Respiratory, Neurological, Other };

struct DrugMenu {
    DrugGroup group;
    const char* name; // the menu's control name
    const char* caption;
};

// clang-format off
inline constexpr DrugMenu kDrugMenus[] = {
    {DrugGroup::Circulatory, "mnuJunkanki", "循環器"},
    {DrugGroup::Respiratory, "mnuKokyuki", "呼吸器"},
    {DrugGroup::Neurological, "mnuShinkei", "神経"},
    {DrugGroup::Other, "mnuSonota", "その他"},
};
// clang-format on

} // namespace kv::drugs
