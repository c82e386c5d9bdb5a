#include "hypokalemia.h"

#include "workup.h"

namespace kv::renal {

namespace {

using namespace workup;

struct Row {
    Test urinaryK, hco3, urinaryCl;
    HypokalemiaCause cause;
};

// A low urinary K points outside the kidney; with renal loss the bicarbonate and then
// the urinary chloride sort the cause.
// clang-format off
constexpr Row kRows[] = {
    {between(0, 30), any, any, HypokalemiaCause::Diarrhoea},
    {atLeast(30), between(0, 24), any, HypokalemiaCause::TubularAcidosis},
    {atLeast(30), atLeast(24), between(0, 10), HypokalemiaCause::VomitingOrHyperventilation},
    {atLeast(30), atLeast(24), atLeast(10), HypokalemiaCause::DiureticsOrSteroids},
};
// clang-format on

} // namespace

HypokalemiaCause hypokalemiaCause(const HypokalemiaValues& v) {
    for (const Row& r : kRows)
        if (r.urinaryK(v.urinaryK) && r.hco3(v.hco3) && r.urinaryCl(v.urinaryCl)) return r.cause;
    return HypokalemiaCause::None;
}

} // namespace kv::renal
