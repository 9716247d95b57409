// The bearing pages that show no controls yet: their templates carry only the caption, and
// leaving one runs its completeness check, as every bearing page does.
#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_chiso1.hpp"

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

CISChiso::CISChiso() : CISCom(1004) {
    SetTemplate(&PlainTemplate(1004, "地層データ"));
}
bool CISChiso::OnKillActive() {
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

CISChiso1::CISChiso1() : CISCom(1034) {
    SetTemplate(&PlainTemplate(1034, "地層データ"));
}
bool CISChiso1::OnKillActive() {
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

} // namespace zeko
