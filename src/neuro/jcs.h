// Japan Coma Scale: the level of arousal chooses a list of response descriptions;
// each description carries its scale value (0 to 300).
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace kv {
class CalcForm;
}

namespace kv::neuro {

struct JcsResponse {
    const char* text;
    int value;
};

struct JcsLevel {
    const char* arousal;
    std::span<const JcsResponse> responses; // in list order
};

// The three levels of arousal, awake first.
std::span<const JcsLevel> jcsLevels();

// The descriptions offered for an arousal text; none when it names no level.
std::span<const JcsResponse> jcsResponses(std::string_view arousal);

// The value of a description, matched exactly against all ten whatever the level;
// none when nothing matches.
std::optional<int> jcsValue(std::string_view description);

// The window's formula card (F1).
extern const char* const kJCSCard;

CalcForm* createJCS();

} // namespace kv::neuro
