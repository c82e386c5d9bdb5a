#include "hyperkalemia.h"

#include "workup.h"

namespace kv::renal {

namespace {

using namespace workup;

struct Row {
    Test urinaryKPerDay, ccr, aldosterone;
    HyperkalemiaCause cause;
};

// A high excretion means the kidney sheds what comes in; a low one is sorted by the
// clearance and then the aldosterone. An excretion from 50 up to 60 names nothing, and
// an unmeasured aldosterone reads as 0, so low.
// clang-format off
constexpr Row kRows[] = {
    {atLeast(60), any, any, HyperkalemiaCause::ExcessIntakeOrCellNecrosis},
    {between(0, 50), between(0, 20), any, HyperkalemiaCause::RenalFailure},
    {between(0, 50), atLeast(20), below(10), HyperkalemiaCause::Addison},
    {between(0, 50), atLeast(20), atLeast(10), HyperkalemiaCause::SpironolactoneNephritisOrSLE},
};
// clang-format on

} // namespace

HyperkalemiaCause hyperkalemiaCause(const HyperkalemiaValues& v) {
    for (const Row& r : kRows)
        if (r.urinaryKPerDay(v.urinaryKPerDay) && r.ccr(v.ccr) && r.aldosterone(v.aldosterone))
            return r.cause;
    return HyperkalemiaCause::None;
}

} // namespace kv::renal
