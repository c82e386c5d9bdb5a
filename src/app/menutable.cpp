#include "menutable.h"

#include "circulation/balloon.h"
#include "circulation/echo.h"
#include "circulation/fontaine.h"
#include "circulation/heartrate.h"
#include "circulation/qtc.h"
#include "circulation/rvmi.h"
#include "circulation/shunt.h"
#include "circulation/swanganz.h"
#include "circulation/wpw.h"
#include "drugs/albumin.h"
#include "drugs/bloodtransfusion.h"
#include "drugs/bolusdose.h"
#include "drugs/electrolyte.h"
#include "drugs/infusionrate.h"
#include "metabolic/basalmetabolism.h"
#include "metabolic/diabetesdiet.h"
#include "metabolic/ldl.h"
#include "metabolic/obesity.h"
#include "metabolic/renaldiet.h"
#include "neuro/gcs.h"
#include "neuro/hdsr.h"
#include "neuro/jcs.h"
#include "renal/aniongap.h"
#include "renal/bicarbonate.h"
#include "renal/calcium.h"
#include "renal/fena.h"
#include "renal/hyperkalemia.h"
#include "renal/hypernatremia.h"
#include "renal/hypokalemia.h"
#include "renal/hyponatremia.h"
#include "renal/osmolality.h"
#include "respiratory/aado2.h"
#include "respiratory/hughjones.h"
#include "respiratory/lungcompliance.h"
#include "respiratory/o2concentration.h"
#include "respiratory/o2cylinder.h"
#include "tools/age.h"
#include "tools/daycount.h"
#include "tools/eraconversion.h"
#include "tools/french.h"
#include "tools/pressure.h"

#include <cstring>

namespace kv::app {

namespace {

// clang-format off
constexpr TopMenu kTopMenus[] = {
    {"mnuRS", "呼吸"},      {"mnuCVS", "循環"},         {"mnuCNS", "神経"},
    {"mnuDIV", "薬剤・輸血"}, {"mnuElectrolyte", "腎・電解質"}, {"mnuMetabolic", "代謝"},
    {"mnuETC", "その他"},
};
// clang-format on

// Entries without a window (終了, Korvandaについて, separators) are the menu
// window's own and are wired there by name.
// clang-format off
constexpr MenuEntry kEntries[] = {
    {"mnuRS", "mnuAaDO2", "A-aDO2, RespiratoryIndex", "frmAaDO2", &respiratory::createAaDO2},
    {"mnuRS", "mnuLungCompliance", "肺コンプライアンス", "frmLungCompliance", &respiratory::createLungCompliance},
    {"mnuRS", "mnuHJ", "Hugh-Jones分類", "frmHJ", &respiratory::createHJ},
    {"mnuRS", "mnuO2", "酸素濃度", "frmO2", &respiratory::createO2},
    {"mnuRS", "mnuBombe", "酸素ボンベ使用可能時間", "frmBombe", &respiratory::createBombe},

    {"mnuCVS", "mnuEcho", "心エコー（EFの計算）", "frmEcho", &circulation::createEcho},
    {"mnuCVS", "mnuHR", "最大心拍数の計算", "frmHR", &circulation::createHR},
    {"mnuCVS", "mnuSwanGantz", "SwanGantzの計算", "frmSwanGantz", &circulation::createSwanGantz},
    {"mnuCVS", "mnuRVMI", "右室梗塞の判定", "frmRVMI", &circulation::createRVMI},
    {"mnuCVS", "mnuShunt", "シャント率", "frmShunt", &circulation::createShunt},
    {"mnuCVS", "mnuECG", "QTc時間", "frmQTc", &circulation::createQTc},
    {"mnuCVS", "mnuWPW", "WPW症候群", "frmWPW", &circulation::createWPW},
    {"mnuCVS", "mnuFontaine", "Ankle Pressure Index", "frmFontaine", &circulation::createFontaine},
    {"mnuCVS", "mnuKBT", "バルーン径", "frmBalloon", &circulation::createBalloon},

    {"mnuCNS", "mnuGCS", "GCS", "frmGCS", &neuro::createGCS},
    {"mnuCNS", "mnuJCS", "JCS", "frmJCS", &neuro::createJCS},
    {"mnuCNS", "mnuHDSR", "ＨＤＳ－Ｒ", "frmHDSR", &neuro::createHDSR},

    {"mnuDIV", "mnuDIVdrip", "薬剤点滴投与速度の計算", "frmDrug1", &drugs::createDrug1},
    {"mnuDIV", "mnuDIVdose", "薬剤静注投与量の計算", "frmDrug2", &drugs::createDrug2},
    {"mnuDIV", "mnuMol", "輸液成分の計算", "frmElectrolyte", &drugs::createElectrolyte},
    {"mnuDIV", "mnuAlbumin", "必要アルブミン投与量の算出", "frmAlbumin", &drugs::createAlbumin},
    {"mnuDIV", "mnuBloodTransfusion", "必要輸血量の算出", "frmBloodTransfusion", &drugs::createBloodTransfusion},

    {"mnuElectrolyte", "mnuRF", "腎不全の判定", "frmRF", &renal::createRF},
    {"mnuElectrolyte", "mnuPOsm", "血漿浸透圧の概算式", "frmPOsm", &renal::createPOsm},
    {"mnuElectrolyte", "mnuAnionGap", "酸塩基データの計算", "frmAnionGap", &renal::createAnionGap},
    {"mnuElectrolyte", "mnuNaHCO", "メイロンの投与量の計算", "frmNaHCO", &renal::createNaHCO},
    {"mnuElectrolyte", "mnuHypokalemia", "低カリウム血症の鑑別", "frmHypokalemia", &renal::createHypokalemia},
    {"mnuElectrolyte", "mnuHyperkalemia", "高カリウム血症の鑑別", "frmHyperkalemia", &renal::createHyperkalemia},
    {"mnuElectrolyte", "mnuHypoNa", "低ナトリウム血症の鑑別", "frmHypoNa", &renal::createHypoNa},
    {"mnuElectrolyte", "mnuHyperNa", "高ナトリウム血症の鑑別", "frmHyperNa", &renal::createHyperNa},
    {"mnuElectrolyte", "menuCa", "カルシウム濃度の補正", "frmCa", &renal::createCa},

    {"mnuMetabolic", "mnuLDL", "LDLコレステロール", "frmLDL", &metabolic::createLDL},
    {"mnuMetabolic", "mnuObesity", "肥満度", "frmObesity", &metabolic::createObesity},
    {"mnuMetabolic", "mnuBase", "基礎代謝量", "frmBase", &metabolic::createBase},
    {"mnuMetabolic", "mnuDM", "糖尿病の食事療法", "frmDM", &metabolic::createDM},
    {"mnuMetabolic", "mnuCRF", "腎不全の食事療法", "frmCRF", &metabolic::createCRF},

    {"mnuETC", "mnuDayCalc", "日数の計算", "frmDayCalc", &tools::createDayCalc},
    {"mnuETC", "mnuAGE", "年齢の計算", "frmAge", &tools::createAge},
    {"mnuETC", "mnuDate", "和暦・西暦変換", "frmDate", &tools::createDate},
    {"mnuETC", "mnuPressure", "圧力表示変換", "frmPressure", &tools::createPressure},
    {"mnuETC", "mnuFrench", "フレンチ・ゲージサイズ変換", "frmFrench", &tools::createFrench},
    {"mnuETC", "mnuBar", nullptr, nullptr, nullptr},
    {"mnuETC", "mnuEnd", "終了", nullptr, nullptr},
    {"mnuETC", "mnuSeparate", nullptr, nullptr, nullptr},
    {"mnuETC", "mnuInformation", "Korvandaについて", nullptr, nullptr},
};
// clang-format on

} // namespace

std::span<const TopMenu> topMenus() {
    return kTopMenus;
}
std::span<const MenuEntry> menuEntries() {
    return kEntries;
}

const MenuEntry* findWindow(const char* window) {
    for (const MenuEntry& e : kEntries)
        if (e.window && std::strcmp(e.window, window) == 0) return &e;
    return nullptr;
}

CalcForm* createWindow(const char* window) {
    const MenuEntry* e = findWindow(window);
    return e && e->create ? e->create() : nullptr;
}

} // namespace kv::app
