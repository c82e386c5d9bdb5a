#include "menutable.h"

#include "circulation/swanganz.h"
#include "drugs/bolusdose.h"
#include "drugs/infusionrate.h"
#include "neuro/gcs.h"
#include "neuro/hdsr.h"
#include "neuro/jcs.h"
#include "renal/aniongap.h"
#include "respiratory/aado2.h"
#include "respiratory/hughjones.h"
#include "respiratory/lungcompliance.h"
#include "respiratory/o2concentration.h"
#include "respiratory/o2cylinder.h"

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

    {"mnuCVS", "mnuEcho", "心エコー（EFの計算）", "frmEcho", nullptr},
    {"mnuCVS", "mnuHR", "最大心拍数の計算", "frmHR", nullptr},
    {"mnuCVS", "mnuSwanGantz", "SwanGantzの計算", "frmSwanGantz", &circulation::createSwanGantz},
    {"mnuCVS", "mnuRVMI", "右室梗塞の判定", "frmRVMI", nullptr},
    {"mnuCVS", "mnuShunt", "シャント率", "frmShunt", nullptr},
    {"mnuCVS", "mnuECG", "QTc時間", "frmQTc", nullptr},
    {"mnuCVS", "mnuWPW", "WPW症候群", "frmWPW", nullptr},
    {"mnuCVS", "mnuFontaine", "Ankle Pressure Index", "frmFontaine", nullptr},
    {"mnuCVS", "mnuKBT", "バルーン径", "frmBalloon", nullptr},

    {"mnuCNS", "mnuGCS", "GCS", "frmGCS", &neuro::createGCS},
    {"mnuCNS", "mnuJCS", "JCS", "frmJCS", &neuro::createJCS},
    {"mnuCNS", "mnuHDSR", "ＨＤＳ－Ｒ", "frmHDSR", &neuro::createHDSR},

    {"mnuDIV", "mnuDIVdrip", "薬剤点滴投与速度の計算", "frmDrug1", &drugs::createDrug1},
    {"mnuDIV", "mnuDIVdose", "薬剤静注投与量の計算", "frmDrug2", &drugs::createDrug2},
    {"mnuDIV", "mnuMol", "輸液成分の計算", "frmElectrolyte", nullptr},
    {"mnuDIV", "mnuAlbumin", "必要アルブミン投与量の算出", "frmAlbumin", nullptr},
    {"mnuDIV", "mnuBloodTransfusion", "必要輸血量の算出", "frmBloodTransfusion", nullptr},

    {"mnuElectrolyte", "mnuRF", "腎不全の判定", "frmRF", nullptr},
    {"mnuElectrolyte", "mnuPOsm", "血漿浸透圧の概算式", "frmPOsm", nullptr},
    {"mnuElectrolyte", "mnuAnionGap", "酸塩基データの計算", "frmAnionGap", &renal::createAnionGap},
    {"mnuElectrolyte", "mnuNaHCO", "メイロンの投与量の計算", "frmNaHCO", nullptr},
    {"mnuElectrolyte", "mnuHypokalemia", "低カリウム血症の鑑別", "frmHypokalemia", nullptr},
    {"mnuElectrolyte", "mnuHyperkalemia", "高カリウム血症の鑑別", "frmHyperkalemia", nullptr},
    {"mnuElectrolyte", "mnuHypoNa", "低ナトリウム血症の鑑別", "frmHypoNa", nullptr},
    {"mnuElectrolyte", "mnuHyperNa", "高ナトリウム血症の鑑別", "frmHyperNa", nullptr},
    {"mnuElectrolyte", "menuCa", "カルシウム濃度の補正", "frmCa", nullptr},

    {"mnuMetabolic", "mnuLDL", "LDLコレステロール", "frmLDL", nullptr},
    {"mnuMetabolic", "mnuObesity", "肥満度", "frmObesity", nullptr},
    {"mnuMetabolic", "mnuBase", "基礎代謝量", "frmBase", nullptr},
    {"mnuMetabolic", "mnuDM", "糖尿病の食事療法", "frmDM", nullptr},
    {"mnuMetabolic", "mnuCRF", "腎不全の食事療法", "frmCRF", nullptr},

    {"mnuETC", "mnuDayCalc", "日数の計算", "frmDayCalc", nullptr},
    {"mnuETC", "mnuAGE", "年齢の計算", "frmAge", nullptr},
    {"mnuETC", "mnuDate", "和暦・西暦変換", "frmDate", nullptr},
    {"mnuETC", "mnuPressure", "圧力表示変換", "frmPressure", nullptr},
    {"mnuETC", "mnuFrench", "フレンチ・ゲージサイズ変換", "frmFrench", nullptr},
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
