// The table of the input pages' completeness checks that the document runs after every load.
#include "input/checks/input_checks.hpp"

#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_chiso1.hpp"
#include "input/bearing/is_com.hpp"
#include "input/bearing/is_kihon1.hpp"
#include "input/bearing/is_kihon2.hpp"
#include "input/bearing/is_kuicst.hpp"
#include "input/bearing/is_n.hpp"
#include "input/bearing/siji_haichi.hpp"
#include "input/bearing/siji_joken.hpp"
#include "input/pilehead/ih_kihon.hpp"
#include "input/pilehead/ih_sunpo.hpp"
#include "input/section/id_cst1.hpp"
#include "input/section/id_cst2.hpp"
#include "input/section/id_cst3.hpp"
#include "input/section/id_cst4.hpp"
#include "input/section/id_cst5.hpp"
#include "input/section/id_cst6.hpp"
#include "input/section/id_cst7.hpp"
#include "input/section/id_cutoff.hpp"
#include "input/section/id_kihon.hpp"
#include "input/stability/ia_haichi1.hpp"
#include "input/stability/ia_haichi2.hpp"
#include "input/stability/ia_hanryoku.hpp"
#include "input/stability/ia_kihon.hpp"
#include "input/stability/ia_kuicst.hpp"
#include "input/stability/ia_kuijoken.hpp"
#include "input/stability/ia_kyoyo.hpp"
#include "input/stability/ia_sayo.hpp"
#include "input/stability/ia_sayo1.hpp"

namespace zeko {

// Fills the slots of one table with the page checks named in the includes above, one static check
// per slot, and returns the table by value, so each call gives its caller an independent copy.
InputPageChecks StandardInputPageChecks() {
    InputPageChecks c;
    c.sijiKihon1 = &CISKihon1::CheckInput;
    c.sijiKihon2 = &CISKihon2::CheckInput;
    c.sijiKuiCst = &CISKuiCst::CheckInput;
    c.sijiChiso = &CISChiso::CheckInput;
    c.sijiChiso1 = &CISChiso1::CheckInput;
    c.sijiN = &CISN::CheckInput;
    c.sijiHaichi = &CSijiHaichi::CheckInput;
    c.sijiJoken = &CSijiJoken::CheckInput;
    // The friction slot takes CheckFrictionInput of the shared CISCom class, not a CheckInput of
    // its own page.
    c.sijiFriction = &CISCom::CheckFrictionInput;
    c.anteiKuiJoken = &CIAKuiJoken::CheckInput;
    // CheckStrata is reached through a lambda rather than by its address: the lambda passes the
    // record and the int through and discards anything CheckStrata returns, so the slot sees a
    // plain call of those two arguments.
    c.anteiStrata = [](CDesignRecord* rec, int alongRake) { CIAHanryoku::CheckStrata(rec, alongRake); };
    c.anteiHaichi1 = &CIAHaichi1::CheckInput;
    c.anteiHaichi2 = &CIAHaichi2::CheckInput;
    c.anteiKihon = &CIAKihon::CheckInput;
    c.anteiKuicst = &CIAKuicst::CheckInput;
    c.anteiKyoyo = &CIAKyoyo::CheckInput;
    c.anteiSayo = &CIASayo::CheckInput;
    c.anteiSayo1 = &CIASayo1::CheckInput;
    // The order fixes the index: entry k of danmenCst holds the check of CIDCst(k+1), so entry 0
    // is CIDCst1 and entry 6 is CIDCst7.
    c.danmenCst = {&CIDCst1::CheckInput, &CIDCst2::CheckInput, &CIDCst3::CheckInput, &CIDCst4::CheckInput,
                   &CIDCst5::CheckInput, &CIDCst6::CheckInput, &CIDCst7::CheckInput};
    c.danmenCutoff = &CIDCutoff::CheckInput;
    c.danmenKihon = &CIDKihon::CheckInput;
    c.kuiHedKihon = &CIHKihon::CheckInput;
    c.kuiHedSunpo = &CIHSunpo::CheckInput;
    return c;
}

} // namespace zeko
