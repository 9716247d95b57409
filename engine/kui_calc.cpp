// Construction of the engine objects. Every member starts zeroed (the declarations say so), and
// m_apLayerKh points at this object's own six per-layer kH arrays.
#include "engine/kui_calc.hpp"

namespace zeko {

CKuiCalcBase::CKuiCalcBase(CDesignRecord* record) : m_pRec(record) {}

CKuiCalcBase::~CKuiCalcBase() = default;

CKuiCalc::CKuiCalc(CDesignRecord* record) : CKuiCalcBase(record) {
    for (int i = 0; i < 6; ++i)
        m_apLayerKh[i] = m_dLayerKh[i];
}

CKuiCalc::~CKuiCalc() = default;

} // namespace zeko
