// Construction of the engine objects and the six per-layer kH arrays that every engine of
// the program shares (the spring and pile-body steps of one calculation read what the
// subgrade-reaction step of the same calculation left there).
#include "engine/kui_calc.hpp"

namespace zeko {

namespace {
double g_layerKh[6][30];
} // namespace

CKuiCalcBase::CKuiCalcBase(CDesignRecord* record) : m_nStatus(0), m_pRec(record), m_dGroundMoment(0.0) {}

CKuiCalcBase::~CKuiCalcBase() = default;

CKuiCalc::CKuiCalc(CDesignRecord* record) : CKuiCalcBase(record) {
    m_apLayerKh[0] = LayerArray1();
    m_apLayerKh[1] = LayerArray2();
    m_apLayerKh[2] = LayerArray3();
    m_apLayerKh[3] = LayerArray4();
    m_apLayerKh[4] = LayerArray5();
    m_apLayerKh[5] = LayerArray6();
    for (double& v : m_dMinPN)
        v = 0.0;
}

CKuiCalc::~CKuiCalc() = default;

double* CKuiCalc::LayerArray1() { return g_layerKh[0]; }
double* CKuiCalc::LayerArray2() { return g_layerKh[1]; }
double* CKuiCalc::LayerArray3() { return g_layerKh[2]; }
double* CKuiCalc::LayerArray4() { return g_layerKh[3]; }
double* CKuiCalc::LayerArray5() { return g_layerKh[4]; }
double* CKuiCalc::LayerArray6() { return g_layerKh[5]; }

} // namespace zeko
