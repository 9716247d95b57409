// The bearing pages that show no controls yet: their templates carry only the caption, and
// leaving one runs its completeness check, as every bearing page does.
#include "input/bearing/is_kuicst.hpp"

#include "record/design_record.hpp"

#include <map>

namespace zeko {

namespace {

const DialogTemplate& PlainTemplate(int id, const char* caption) {
    static std::map<int, DialogTemplate> templates;
    auto it = templates.find(id);
    if (it == templates.end())
        it = templates.emplace(id, DialogTemplate{id, caption, {0, 0, 379, 236}, "ＭＳ Ｐゴシック", 9, {}})
                 .first;
    return it->second;
}

} // namespace

CISKuiCst::CISKuiCst() : CISCom(1003) {
    SetTemplate(&PlainTemplate(1003, "杭の定数"));
}
bool CISKuiCst::OnKillActive() {
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

} // namespace zeko
