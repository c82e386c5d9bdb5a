// Glasgow Coma Scale: the best eye, motor and verbal responses, each found by its
// exact item text, give a code such as E4M6V5 and a total of 3 to 15.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::neuro {

enum class GcsComponent { Eye, Motor, Verbal };

struct GcsItem {
    const char* text; // the item of the component's choice box
    const char* code; // "E4"
    int points;
};

// The items of a component, best response first: the order of its list.
std::span<const GcsItem> gcsItems(GcsComponent component);

// The item whose text equals `text` exactly; nullptr when none does.
const GcsItem* findGcsItem(GcsComponent component, std::string_view text);

struct GcsScore {
    std::string code; // the codes of eye, motor and verbal, in that order
    int total = 0;
};

// None unless all three texts match an item: an unrated response is no finding.
std::optional<GcsScore> gcsScore(std::string_view eye, std::string_view motor,
                                 std::string_view verbal);

// The window's formula card (F1).
extern const char* const kGCSCard;

CalcForm* createGCS();

} // namespace kv::neuro
