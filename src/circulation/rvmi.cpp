#include "rvmi.h"

namespace kv::circulation {

namespace {

constexpr double kLowCardiacIndex = 2.2; // l/min/m², at most
constexpr double kHighRap = 10;          // mmHg, at least

} // namespace

RvmiJudgement rvmiJudgement(double rap, double pcwp, double ci) {
    const bool infarction = ci <= kLowCardiacIndex && rap >= pcwp && rap >= kHighRap;
    return infarction ? RvmiJudgement::Infarction : RvmiJudgement::Undetermined;
}

} // namespace kv::circulation
