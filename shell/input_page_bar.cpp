// The input-page bar: page sets, completeness marks and the page buttons.
#include "shell/input_page_bar.hpp"

#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "shell/child_frame.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {

const DialogTemplate& PageBarTemplate() {
    // Built once on first use. Each slot takes 80 units: its check at x = 5 + 80·slot and its
    // button 10 units right; slot 5's button spans 415 to 480, inside the bar's width of 485.
    static const DialogTemplate t = [] {
        DialogTemplate d{IDD_PAGE_BAR, "", {0, 0, 485, 17}, "ＭＳ Ｐゴシック", 9, {}};
        for (int slot = 0; slot < CInputPageBar::kSlots; ++slot) {
            d.controls.push_back(dlg::CheckBox(CInputPageBar::CheckId(slot), "", {5 + 80 * slot, 4, 8, 10}));
            d.controls.push_back(dlg::Button(CInputPageBar::ButtonId(slot), "", {15 + 80 * slot, 2, 65, 14}));
        }
        return d;
    }();
    return t;
}

bool HasTitle(const CDesignRecord& rec) {
    return !FieldText(rec.m_szTitle).empty();
}
// True only when every bit of `bits` is set: word 0x41 with bits 0x40 gives true, with bits 0x48
// gives false.
bool Bits(int word, int bits) {
    return (word & bits) == bits;
}

// The page-button slot of a control id, or -1.
int SlotOfButton(int id) {
    // Button ids are even (1024 to 1034), so a check id or any other control gives -1.
    for (int slot = 0; slot < CInputPageBar::kSlots; ++slot) {
        if (CInputPageBar::ButtonId(slot) == id)
            return slot;
    }
    return -1;
}

bool AnyGroupFrictionOtherThan01(const CDesignRecord& rec) {
    const int groups = rec.GetGroupCount();
    // At most the first 30 groups are read, whatever the count. Friction types 0 and 1 need no
    // second friction page; any other type does.
    for (int g = 0; g < groups && g < 30; ++g) {
        const int type = rec.m_aGroupNsfType[g];
        if (type != 0 && type != 1)
            return true;
    }
    return false;
}

} // namespace

CInputPageBar::CInputPageBar() : CDialogBar(PageBarTemplate()) {}

const MessageMap* CInputPageBar::GetMessageMap() const {
    // Every slot's button and check go to one shared handler each; the handlers find the slot from
    // the focused control.
    static const MessageMap map = [] {
        MessageMapBuilder<CInputPageBar> b(CDialogBar::ClassMessageMap());
        for (int slot = 0; slot < kSlots; ++slot) {
            b.Command(static_cast<UINT>(ButtonId(slot)), &CInputPageBar::OnPageButton);
            b.Command(static_cast<UINT>(CheckId(slot)), &CInputPageBar::OnCheckBox);
            b.UpdateCommandUI(static_cast<UINT>(ButtonId(slot)), &CInputPageBar::OnUpdatePageButton);
        }
        return b.Build();
    }();
    return &map;
}

CInputPageBar* CInputPageBar::SecondBar() const {
    CMainFrame* main = GetMainFrame();
    // Only bar 1 has a second bar, so the calls it forwards stop after one step.
    if (!main || m_nBarNo != 1)
        return nullptr;
    return &main->m_wndPageBar2;
}

void CInputPageBar::SetCheck(int slot, int state) {
    // Calls before the window exists are ignored, so marks can be reset on a bar not yet created.
    if (!IsCreated())
        return;
    if (CWnd* c = GetDlgItem(CheckId(slot)))
        c->SetCheck(state);
}

void CInputPageBar::ShowPage(int slot, bool enable, const char* text) {
    CWnd* button = GetDlgItem(ButtonId(slot));
    CWnd* check = GetDlgItem(CheckId(slot));
    // Missing controls make the call do nothing rather than show half a page.
    if (!button || !check)
        return;
    button->ShowWindow(true);
    check->ShowWindow(true);
    button->EnableWindow(enable);
    check->EnableWindow(enable);
    button->SetWindowText(text);
}

void CInputPageBar::HidePage(int slot) {
    if (CWnd* b = GetDlgItem(ButtonId(slot)))
        b->ShowWindow(false);
    if (CWnd* c = GetDlgItem(CheckId(slot)))
        c->ShowWindow(false);
}

void CInputPageBar::SetPages(unsigned kind, const CDesignRecord* rec) {
    // Slots 1 to 5 are hidden, and only slot 0's mark is cleared. `show` fills slots from 0 in
    // order, so a set of n labels occupies slots 0 to n-1.
    SetCheck(0, 0);
    for (int slot = 1; slot < kSlots; ++slot)
        HidePage(slot);
    auto show = [this](std::initializer_list<const char*> texts, bool enable) {
        int slot = 0;
        for (const char* t : texts)
            ShowPage(slot++, enable, t);
    };
    const bool bar1 = m_nBarNo == 1;
    // Single means length mode 0; a null record counts as not single.
    const bool single = rec != nullptr && rec->m_nLengthMode == 0;
    switch (kind) {
    case kPagesNone:
        if (bar1)
            show({"標題", "基本データ", "杭の定数", "地盤反力係数", "許容値"}, false);
        else
            show({"杭配置", "杭配置２", "作用力"}, false);
        // Without a design no page is complete: the greyed boxes keep no mark of a closed design.
        for (int slot = 0; slot < kSlots; ++slot)
            SetCheck(slot, 0);
        break;
    case kPagesLiquefaction:
        show({"標題", "基本データ", "土質定数", "N値データ"}, true);
        break;
    case kPagesBearing:
        // With no record nothing is shown, yet the break still records the bearing kind below.
        if (!rec)
            break;
        if (bar1) {
            show({"標題", "杭条件", "杭配置", "基本データ(1)", "基本データ(2)", "杭の定数"}, true);
            // Bar 1 records its kind and fills bar 2 with the same kind and record. It then
            // returns, skipping the common assignment, while bar 2 takes the branches below.
            m_nKind = static_cast<int>(kind);
            if (CInputPageBar* second = SecondBar())
                second->SetPages(kind, rec);
            return;
        }
        if (single) {
            // Example: a single-length design with negative friction 2 and NSF type 3 gets four
            // pages; with type 0 or 1 it gets three, and without friction two.
            if (rec->m_nNegFriction == 2) {
                if (rec->m_nNsfType != 0 && rec->m_nNsfType != 1)
                    show({"地層データ", "負の周面摩擦力(１)", "負の周面摩擦力(２)", "N値データ"}, true);
                else
                    show({"地層データ", "負の周面摩擦力(１)", "N値データ"}, true);
            } else {
                show({"地層データ", "N値データ"}, true);
            }
        } else if (rec->m_nNegFriction == 2) {
            if (AnyGroupFrictionOtherThan01(*rec))
                show({"地層データ", "負の周面摩擦力(１)", "負の周面摩擦力(２)"}, true);
            else
                show({"地層データ", "負の周面摩擦力(１)"}, true);
        } else {
            show({"地層データ"}, true);
        }
        break;
    case kPagesStability:
        if (bar1) {
            show({"標題", "杭条件", "基本データ", "許容値", "杭配置", "杭配置２"}, true);
            m_nKind = static_cast<int>(kind);
            if (CInputPageBar* second = SecondBar())
                second->SetPages(kind, rec);
            return;
        }
        // The virtual caisson page appears only for a single-length design with group effect 1 and
        // push-in mode 1; a null record gives the four-page set.
        if (single && rec->m_nGroupEffect == 1 && rec->m_nPushInMode == 1)
            show({"杭の定数", "地盤反力係数", "作用力", "仮想ケーソン", "底版前面抵抗"}, true);
        else
            show({"杭の定数", "地盤反力係数", "作用力", "底版前面抵抗"}, true);
        break;
    case kPagesSection:
        // The cutoff page, inserted at slot 3, appears only for a PHC pile whose UsesCutoff()
        // returns 1.
        if (rec != nullptr && rec->m_nPileKind == kPilePhc && rec->UsesCutoff() == 1)
            show({"標題", "基本データ", "杭の定数", "カットオフ", "地盤反力係数"}, true);
        else
            show({"標題", "基本データ", "杭の定数", "地盤反力係数"}, true);
        break;
    case kPagesPileHead:
        show({"標題", "基本データ", "諸寸法"}, true);
        break;
    // Kind 1 shows nothing but is still recorded as the bar's kind.
    case 1:
        break;
    default:
        return; // an unknown kind only clears; the bar keeps its kind
    }
    m_nKind = static_cast<int>(kind);
}

void CInputPageBar::StabilityMarks(const CDesignRecord& rec) {
    const int s = rec.m_nAnteiStatus;
    // Slots 4 and 5 both read the same placement bit. Bar 1 then hands the record to bar 2 as a
    // stability reset.
    if (m_nBarNo == 1) {
        SetCheck(0, HasTitle(rec));
        SetCheck(1, Bits(s, kAnteiKuiJoken));
        SetCheck(2, Bits(s, kAnteiKihon));
        SetCheck(3, Bits(s, kAnteiKyoyo));
        SetCheck(4, Bits(s, kAnteiHaichi));
        SetCheck(5, Bits(s, kAnteiHaichi));
        if (CInputPageBar* second = SecondBar())
            second->ResetChecks(&rec, ID_INPUT_ANTEI);
        return;
    }
    SetCheck(0, Bits(s, kAnteiKuicst));
    SetCheck(1, Bits(s, kAnteiHanryoku));
    SetCheck(2, Bits(s, kAnteiSayo));
    // Slot 3 is retitled here, not left to SetPages, because which page it holds depends on the
    // length, group-effect and push-in modes at the time the marks are set.
    if (rec.m_nLengthMode != 0) {
        SetCheck(3, Bits(s, kAnteiFront));
        HidePage(4);
    } else if (rec.m_nGroupEffect == 1 && rec.m_nPushInMode == 1) {
        ShowPage(3, true, "仮想ケーソン");
        SetCheck(3, Bits(s, kAnteiCaisson));
        ShowPage(4, true, "底版前面抵抗");
        SetCheck(4, Bits(s, kAnteiFront));
    } else {
        ShowPage(3, true, "底版前面抵抗");
        SetCheck(3, Bits(s, kAnteiFront));
        HidePage(4);
    }
}

// On bar 2 the N-value bit 0x20 lands after the friction pages shown. For example, friction with
// NSF type 3 puts it on slot 3, friction with type 0 on slot 2, and no friction on slot 1.
void CInputPageBar::BearingMarks(const CDesignRecord& rec) {
    const int s = rec.m_nSijiStatus;
    if (m_nBarNo == 1) {
        SetCheck(0, HasTitle(rec));
        SetCheck(1, Bits(s, 0x40));
        SetCheck(2, Bits(s, 0x80));
        SetCheck(3, Bits(s, 0x01));
        SetCheck(4, Bits(s, 0x02));
        SetCheck(5, Bits(s, 0x04));
        if (CInputPageBar* second = SecondBar())
            second->ResetChecks(&rec, ID_INPUT_SIJI);
        return;
    }
    SetCheck(0, Bits(s, 0x08));
    const bool friction = rec.m_nNegFriction == 2;
    if (rec.m_nLengthMode == 0) {
        if (friction && rec.m_nNsfType != 0 && rec.m_nNsfType != 1) {
            SetCheck(1, Bits(s, 0x10));
            SetCheck(2, Bits(s, 0x100));
            SetCheck(3, Bits(s, 0x20));
        } else if (friction) {
            SetCheck(1, Bits(s, 0x10));
            SetCheck(2, Bits(s, 0x20));
        } else {
            SetCheck(1, Bits(s, 0x20));
        }
    } else if (friction) {
        // In multi-length designs no N-value mark is set, and slot 2 is marked only when some
        // group has friction type 3.
        SetCheck(1, Bits(s, 0x10));
        if (rec.CountGroupsWithFrictionType(3) > 0)
            SetCheck(2, Bits(s, 0x100));
    }
}

void CInputPageBar::ResetChecks(const CDesignRecord* rec, int type) {
    // All six marks are cleared first, so a null record leaves the bar blank. A type outside the
    // five falls back to the bar's kind; kind 0 or 1 returns with the marks clear.
    for (int slot = 0; slot < kSlots; ++slot)
        SetCheck(slot, 0);
    if (!rec)
        return;
    if (type != ID_INPUT_SIJI && type != ID_INPUT_ANTEI && type != ID_INPUT_DANMEN &&
        type != ID_INPUT_KUIHED && type != ID_INPUT_EKI) {
        switch (m_nKind) {
        case kPagesLiquefaction:
            type = ID_INPUT_EKI;
            break;
        case kPagesBearing:
            type = ID_INPUT_SIJI;
            break;
        case kPagesStability:
            type = ID_INPUT_ANTEI;
            break;
        case kPagesSection:
            type = ID_INPUT_DANMEN;
            break;
        case kPagesPileHead:
            type = ID_INPUT_KUIHED;
            break;
        default:
            return;
        }
    }
    switch (type) {
    case ID_INPUT_ANTEI:
        StabilityMarks(*rec);
        break;
    case ID_INPUT_SIJI:
        // The bearing page set depends on the design, so it is rebuilt first.
        SetPages(kPagesBearing, rec);
        BearingMarks(*rec);
        break;
    case ID_INPUT_DANMEN: {
        SetPages(kPagesSection, rec);
        const int s = rec->m_nDanmenStatus;
        // A cutoff page moves the reaction-coefficient mark (bit 0x08) from slot 3 to slot 4;
        // without it, bit 0x04 is not shown at all.
        const bool cutoff = rec->UsesCutoff() == 1;
        SetCheck(0, HasTitle(*rec));
        SetCheck(1, Bits(s, 0x01));
        SetCheck(2, Bits(s, 0x02));
        if (cutoff)
            SetCheck(3, Bits(s, 0x04));
        SetCheck(cutoff ? 4 : 3, Bits(s, 0x08));
        break;
    }
    case ID_INPUT_KUIHED:
        SetCheck(0, HasTitle(*rec));
        SetCheck(1, Bits(rec->m_nKuiHedStatus, 0x01));
        SetCheck(2, Bits(rec->m_nKuiHedStatus, 0x02));
        break;
    case ID_INPUT_EKI:
        SetCheck(0, HasTitle(*rec));
        SetCheck(1, Bits(rec->m_nEkiStatus, kEkiBitBasicData));
        SetCheck(2, Bits(rec->m_nEkiStatus, kEkiBitStrata));
        SetCheck(3, Bits(rec->m_nEkiStatus, kEkiBitNData));
        break;
    default:
        break;
    }
}

bool CInputPageBar::AllPagesChecked() const {
    // Hidden marks are skipped, so only pages in the current set count. On bar 1 the answer also
    // requires bar 2 to be complete.
    for (int slot = 0; slot < kSlots; ++slot) {
        CWnd* check = GetDlgItem(CheckId(slot));
        if (check && check->IsWindowVisible() && check->GetCheck() == 0)
            return false;
    }
    if (CInputPageBar* second = SecondBar())
        return second->AllPagesChecked();
    return true;
}

void CInputPageBar::OnPageButton() {
    // The slot is found from focus because all buttons share this handler. A button of another bar
    // fails the parent check.
    CWnd* focus = CWnd::GetFocus();
    if (!focus)
        return;
    const int slot = SlotOfButton(focus->GetDlgCtrlID());
    if (slot < 0 || focus->GetParent() != this)
        return;
    CZekoView* view = GetActiveCalcView();
    if (!view)
        return;
    // Bar 2's slots follow bar 1's six: its slot 1 opens the sheet at page 7. The start page is
    // set before OnInput so the sheet opens there.
    view->SetStartPage(slot + (m_nBarNo == 2 ? 6 : 0));
    UINT command = 0;
    switch (m_nKind) {
    case kPagesLiquefaction:
        command = ID_INPUT_EKI;
        break;
    case kPagesBearing:
        command = ID_INPUT_SIJI;
        break;
    case kPagesStability:
        command = ID_INPUT_ANTEI;
        break;
    case kPagesSection:
        command = ID_INPUT_DANMEN;
        break;
    case kPagesPileHead:
        command = ID_INPUT_KUIHED;
        break;
    default:
        return;
    }
    view->OnInput(command);
}

void CInputPageBar::OnCheckBox() {
    // The box has already toggled itself; turning it back keeps the mark a pure display.
    CWnd* focus = CWnd::GetFocus();
    // The box is found through focus; a control of another bar, or one that is not a check box, is
    // left untouched.
    if (!focus || focus->GetParent() != this || focus->Kind() != ControlKind::CheckBox)
        return;
    focus->SetCheck(focus->GetCheck() ? 0 : 1);
}

CZekoView* GetActiveCalcView() {
    // No view when the main frame itself is active. A result window yields its live view and a
    // design frame its active view; either gives null if that view is not a CZekoView.
    CMainFrame* main = GetMainFrame();
    if (!main)
        return nullptr;
    CFrameWnd* frame = main->GetActiveFrame();
    if (!frame || frame == main)
        return nullptr;
    if (CZekoFrameWnd* result = AsResultWindow(frame))
        return dynamic_cast<CZekoView*>(result->LiveView());
    return dynamic_cast<CZekoView*>(frame->GetActiveView());
}

} // namespace zeko
