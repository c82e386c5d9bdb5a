// Shunt of an atrial septal defect from the oxygen saturations of a catheter run:
// mean pulmonary-artery and mixed systemic venous saturations, the two shunt
// fractions and Qp/Qs. Numbers only; the window shows no verdict.
#pragma once

namespace kv {
class CalcForm;
}

namespace kv::circulation {

// Saturations in per cent, used as typed.
struct Saturations {
    double rPA, lPA, mPA; // right, left and main pulmonary artery
    double ivc, svc;      // venae cavae
    double pv;            // pulmonary vein
    double ao;            // aorta
};

// Unrounded; not finite wherever a value cannot be computed (PV − SV or PV − PA of zero,
// an overflow).
struct Shunt {
    double pa, sv;
    double leftToRight, rightToLeft; // per cent
    double qpQs;
};

Shunt shunt(const Saturations& s);

// The window's formula card (F1).
extern const char* const kShuntCard;

CalcForm* createShunt();

} // namespace kv::circulation
