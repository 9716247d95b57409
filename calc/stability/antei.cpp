// The stability calculation run: the guards that keep the engine from computing with incomplete
// input or with case choices that no longer fit the load cases, the engine call, making pile-kind
// No. 1 current afterwards, and the per-case extremes with the current allowable values that the
// result dialog and the report read. Also the load-state names and case labels of the report.
#include "calc/stability/antei.hpp"

#include "engine/group_analysis.hpp"
#include "input/framework/ia_com.hpp"
#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

void MarkActiveDocumentModified() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(app->m_pMainWnd);
    if (auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame); mdi != nullptr && mdi->MDIGetActive() != nullptr)
        frame = mdi->MDIGetActive();
    if (frame == nullptr)
        return;
    if (CDocument* doc = frame->GetActiveDocument())
        doc->SetModifiedFlag(true);
}

int InputCaseCount(const CDesignRecord* r) {
    return std::clamp<int>(r->m_nCases, 0, kMaxInputCases);
}
int CalcCaseCount(const CDesignRecord* r) {
    return std::clamp<int>(r->m_nCalcCases, 0, kMaxComputedCases);
}

namespace {

constexpr int kCaseCapacity = 100; // the engine's per-case arrays

// The pages whose completeness bits are missing, as the warning names them.
std::string IncompletePages(const CDesignRecord* r) {
    static const struct {
        int bits;
        const char* name;
    } kPages[] = {
        {kAnteiKihon, "基本データ"}, {kAnteiKuicst, "杭の定数"}, {kAnteiHanryoku, "地盤反力係数"},
        {kAnteiKyoyo, "許容値"},     {kAnteiHaichi, "杭配置"},   {kAnteiSayo, "作用力"},
    };
    std::string list;
    for (const auto& p : kPages) {
        if ((r->m_nAnteiStatus & p.bits) == p.bits)
            continue;
        if (!list.empty())
            list += "、";
        list += p.name;
    }
    return list;
}

void ReplaceAll(std::string* text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text->find(from, at)) != std::string::npos) {
        text->replace(at, from.size(), to);
        at += to.size();
    }
}

} // namespace

CAntei::CAntei(CDesignRecord* record) : CDialog(AnteiDialogTemplate()), m_KuiCalc(record), m_pRecord(record) {
    for (int j = 0; j < 3; ++j) {
        m_pKh[j] = m_KuiCalc.m_apLayerKh[j];
        m_pKhUnrelaxed[j] = m_KuiCalc.m_apLayerKh[3 + j];
    }
    // A dialog shown before any run reads zeros, never what the heap held.
    CKuiCalc& e = m_KuiCalc;
    std::memset(e.m_nRowCalc, 0, sizeof e.m_nRowCalc);
    for (double* a : {e.m_dMaxPN, e.m_dMinPN, e.m_dPushAllow, e.m_dPullAllow, e.m_dMaxHeadM, e.m_dMaxBodyM,
                      e.m_dGroundDisp, e.m_dGroundDispH, e.m_dMaxPileDisp, e.m_dMaxPileDispH})
        std::fill(a, a + kCaseCapacity, 0.0);
    std::memset(e.m_dDisp, 0, sizeof e.m_dDisp);
    std::memset(e.m_dDispH, 0, sizeof e.m_dDispH);
    std::memset(e.m_dPileDisp, 0, sizeof e.m_dPileDisp);
    std::memset(e.m_dPileDispH, 0, sizeof e.m_dPileDispH);
    std::memset(e.m_dPileGroundDisp, 0, sizeof e.m_dPileGroundDisp);
    std::memset(e.m_dPileGroundDispH, 0, sizeof e.m_dPileGroundDispH);
    // β of the KH grid, also for a pile-kind No. the calculation had no row for.
    std::memset(e.m_dGroupBeta, 0, sizeof e.m_dGroupBeta);
}

CAntei::~CAntei() {
    DestroyWindow();
}

bool CAntei::Create(CWnd* parent) {
    m_pParent = parent;
    return CDialog::Create(parent);
}

void CAntei::SetStatusText(const char* text) {
    GetServices().SetStatusText(text != nullptr ? text : "");
}

void CAntei::Refresh() {}

int CAntei::Run(int action, CWnd* caller, CDesignRecord* record, int flags) {
    m_pRecord = record;
    m_KuiCalc.m_pRec = record;
    m_nAction = action;
    if (action == 3) {
        m_pReportFrame = caller;
        const int result = WriteReport();
        m_nAction = 1;
        return result;
    }
    if (action != 1)
        return 0;
    if (record == nullptr)
        return -1;

    CDesignRecord* r = record;
    m_pView = caller;
    int start = 1;

    // Nothing is touched, not even the case kinds, until the input is complete.
    if (!IsAnteiInputComplete(r)) {
        AfxMessageBox("入力が完了していないため、安定計算を実行できません。\n未完了の入力：" +
                          IncompletePages(r),
                      MB_OK | MB_ICONWARNING);
        return -1;
    }

    const int cases = InputCaseCount(r);
    for (int i = 0; i < cases; ++i) {
        LoadCase& lc = r->m_aCases[i];
        if (lc.m_nKind != 6 && ToUtf8(FieldText(lc.m_szName)).find("地震") != std::string::npos)
            lc.m_nKind = 2;
    }

    if (r->m_nAnteiDone != 0 && (flags & 0xFFFF) != 0) {
        int n = 0;
        for (int i = 0; i < cases; ++i) {
            const LoadCase& lc = r->m_aCases[i];
            n += 1;
            if (lc.m_nKind == 2 && r->m_nLiquefaction == 0 && r->m_nLiqCases == 0 && lc.m_nSpringCase == 2)
                n += 1;
        }
        // A stored choice must name one of the n calculated cases: anything else (a negative
        // entry too) would index the result tables outside the calculation.
        for (int i = 0; i < cases; ++i) {
            const int c = r->m_aStabilityCaseMap[i];
            if (c < 0 || c >= n) {
                AfxMessageBox("安定計算時の荷重ケースと現在の荷重ケースが一致していません。\n安定計算を再度実"
                              "行してください。",
                              MB_OK | MB_ICONWARNING);
                return -1;
            }
        }
        start = 0;
    }

    if (r->m_nGroupEffect == 1 && r->m_nCaissonMode == 1)
        r->CalcVirtualCaisson();

    m_KuiCalc.m_nStatus = 0;
    const int calculated = m_KuiCalc.CalcPileGroup(start);
    // The engine split a level-1 case in the record's input: the design has changed, run or not.
    if (m_KuiCalc.m_bRecordChanged != 0)
        MarkActiveDocumentModified();
    if (calculated != 0) {
        if (m_KuiCalc.m_nStatus == 1)
            SetStatusText("軸直角バネ定数が作成できません");
        else if (m_KuiCalc.m_szCalcError[0] != '\0')
            AfxMessageBox(m_KuiCalc.m_szCalcError, MB_OK | MB_ICONWARNING);
        return -1;
    }
    r->m_nAnteiDone = 1;
    r->m_nCalcRun = 1;

    // Pile-kind No. 1 becomes current (pile constants and layers; the engine's arrays stay).
    r->m_nCurGroup = 0;
    CopyGroupPileToCurrent(r, 0);
    const int layers = r->m_aPileLayers[0].nLayers;
    if (layers >= 0 && layers <= 30)
        CopyGroupLayersToCurrent(r, 0, layers);

    EvaluateResults(0);
    return 0;
}

void CAntei::EvaluateResults(int unused) {
    (void)unused;
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    EvaluateExtremes(0);
    if (r->m_nLengthMode != 0)
        return;

    // The fields end with the values of the last case: with the virtual caisson its direction
    // limits the push-in allowables here, before the readers limit them again per case.
    const bool caisson = r->m_nGroupEffect != 0 && r->m_nCaissonMode != 0;
    const int m = CalcCaseCount(r);
    for (int i = 0; i < m; ++i) {
        r->m_dPushIn = r->m_adGroupPushIn[0];
        r->m_dPushInL1Liq = r->m_adGroupPushInL1Liq[0];
        r->m_dPushInL1 = r->m_adGroupPushInL1[0];
        const int d = r->m_aCheckCases[i].m_nDirection - 1;
        if (caisson && (d == 0 || d == 1)) {
            r->m_dPushIn = MinDouble(r->m_dPushIn, r->m_adCaissonPushIn[d][0]);
            r->m_dPushInL1 = MinDouble(r->m_dPushInL1, r->m_adCaissonPushIn[d][1]);
            r->m_dPushInL1Liq = MinDouble(r->m_dPushInL1Liq, r->m_adCaissonPushIn[d][2]);
        }
        r->m_dSijiValue = r->m_adGroupSijiValue[0];
        r->m_dPushInNsf = r->m_adGroupPushInNsf[0];
        r->m_dPullOut = r->m_adGroupPullOut[0];
        r->m_dPullOutL1Liq = r->m_adGroupPullOutL1Liq[0];
        r->m_dPullOutL1 = r->m_adGroupPullOutL1[0];
    }
}

void CAntei::EvaluateExtremes(int type) {
    CDesignRecord* r = m_pRecord;
    if (r->m_nLengthMode != 0)
        m_KuiCalc.CheckReactions(type);
    else
        m_KuiCalc.FindExtremeReactions(type, &r->m_aReactionTable[0][0]);
}

// ---- Load-state names and case labels

namespace {

// The load-state name rule both reports share. `level1Kind2`: a kind-2 case prints as the
// level-1 seismic state; `level2Suffix`: the short spelling "LV2地震" gets its 時 as "LV1地震" does.
std::string NormaliseName(std::string_view name, short kind, bool level1Kind2, bool level2Suffix) {
    std::string s(name);
    if (s != "レベル1地震時") {
        ReplaceAll(&s, "LV1地震", "レベル1地震");
        if (s == "レベル1地震")
            s = "レベル1地震時";
    }
    if (kind == 6)
        s = "LV1地震+温度";
    if (kind == 7)
        s = "温度+風";
    if (kind == 2 && level1Kind2)
        s = "レベル1地震時";
    ReplaceAll(&s, "LV2地震", "レベル2地震");
    if (level2Suffix && s == "レベル2地震")
        s = "レベル2地震時";
    return s;
}

} // namespace

std::string NormaliseLoadStateName(std::string_view name, short kind, short linkCode) {
    return NormaliseName(name, kind, linkCode != 20 && linkCode != 21 && linkCode != 22, false);
}

std::string NormaliseSectionLoadStateName(std::string_view name, short kind, int structure) {
    return NormaliseName(name, kind, structure == 0, true);
}

std::string CAntei::CaseLabel(int direction, int upliftType, int buoyancy, int caseIndex) const {
    const CDesignRecord* r = m_pRecord;
    const bool wall = r->m_nStructure == 1;
    std::string label = direction == 1 ? (wall ? "断面方向" : "橋軸方向") : (wall ? "延長方向" : "直角方向");
    label += upliftType == 2 ? "  揚圧力" : "  浮力";
    label += buoyancy != 0 ? "  考慮" : "  無視";
    if (caseIndex < 0 || caseIndex >= static_cast<int>(std::size(r->m_aCheckCases)))
        return label;
    const CheckCase& c = r->m_aCheckCases[caseIndex];
    std::string name = NormaliseLoadStateName(ToUtf8(FieldText(c.szName)), c.nKind, r->m_nLinkCode);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    label += " " + name;
    if (c.nSpringSet > 1 && m_KuiCalc.m_bLiqOccurs == 1 && m_KuiCalc.m_bRunNoLiq == 1)
        label += c.nLiquefied == 1 ? " 液状化考慮" : " 液状化無視";
    return label;
}

} // namespace zeko
