// Editing in the pile-head dialog: the case kinds, names and load states of the design-case
// grid, the manual load rows, the cursor kept inside the data, the locked result grids, the
// numeric edits' filter and the notes' colours.
#include "calc/pilehead/kuihed.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

namespace {

// Case kinds in the order their stored codes count: a kind code is the index plus one, so code 6
// is LV1地震+温度 and code 9 is その他.
const char* const kCaseKinds[9] = {"常時",         "LV1地震時", "温度時",   "風時",  "衝突時",
                                   "LV1地震+温度", "温度+風",   "死荷重時", "その他"};
// Load states in code order; a design case's m_nCode and a manual row's nLoadState both hold the
// index plus one, 1 to 7.
const char* const kLoadStates[7] = {"常時", "温度時", "風時", "温度+風", "衝突時", "LV1地震時", "LV1+温度"};

// Puts a "|" after each name, and also before the first when leadingBar is set: {"A", "B"} gives
// "|A|B|" with the bar and "A|B|" without.
std::string List(const char* const* names, int n, bool leadingBar) {
    std::string s = leadingBar ? "|" : "";
    for (int i = 0; i < n; ++i) {
        s += names[i];
        s += "|";
    }
    return s;
}

// The list entry the editor chose: its index, or the entry the typed text equals, else -1.
int ChosenEntry(const CKuiGrid& g, const std::string& text, const char* const* names, int n) {
    // A combo index inside 0..n-1 wins over the text; any other index, such as -1 when nothing was
    // picked from the list, falls back to an exact match of the typed text.
    const long index = g.GetComboIndex();
    if (index >= 0 && index < n)
        return static_cast<int>(index);
    for (int i = 0; i < n; ++i)
        if (text == names[i])
            return i;
    return -1;
}

// The first 10 bytes of a typed case name, cut on a character boundary (CP932 out).
std::string CaseNameBytes(const std::string& utf8) {
    std::string cp932;
    // When the strict conversion fails, the result of ToCp932 is stored instead, so every edit
    // yields some name bytes.
    if (!TryToCp932(utf8, &cp932))
        cp932 = ToCp932(utf8);
    return cp932.substr(0, Cp932PrefixLength(cp932, 10));
}

// A COLORREF holds 0x00BBGGRR, so this value is pure blue.
constexpr COLORREF kBlue = 0xFF0000;

} // namespace

// ---- Design-case grid.

void CKuiHed::OnCaseGridBeforeEdit(long, long col, bool*) {
    CKuiGrid& g = m_gridCases;
    // Only the kind column (3) and the load-state column (6) get a list; OnCaseGridCellChanged
    // empties the list on every move, so a list never carries over to another column.
    if (col == 3) {
        // Only the first eight kinds are offered; code 9 is reached by typing a name that matches
        // none of them.
        g.SetComboList(List(kCaseKinds, 8, true));
    } else if (col == 6) {
        g.SetComboList(List(kLoadStates, 7, true));
        g.SetComboIndex(0);
    }
}

void CKuiHed::OnCaseGridAfterEdit(long row, long col) {
    CDesignRecord* r = m_pRecord;
    // Rows 0 and 1 are fixed, so grid row 2 is case 0; an edit on a row past the record's cases,
    // or past kCases, is ignored.
    const int i = static_cast<int>(row) - 2;
    if (r == nullptr || i < 0 || i >= std::min<int>(r->m_nCases, kCases))
        return;
    CKuiGrid& g = m_gridCases;
    CaseCode& code = r->m_aCaseCodes[i];
    const std::string text = g.GetTextMatrix(row, col);
    if (col == 3) {
        const int entry = ChosenEntry(g, text, kCaseKinds, 8);
        // A matched entry stores its index plus one (picking 温度時, index 2, stores 3); unmatched
        // typed text stores 9.
        code.m_nKind = static_cast<int16_t>(entry >= 0 ? entry + 1 : 9);
        // The field is zeroed first so a shorter new name leaves none of the old bytes behind.
        std::memset(code.m_szName, 0, sizeof code.m_szName);
        const std::string name = CaseNameBytes(text);
        std::memcpy(code.m_szName, name.data(), name.size());
        // Kind 6's name takes 12 CP932 bytes and is stored cut to 10 (LV1地震+温), so the cell shows
        // the full name instead of the stored bytes.
        const std::string shown =
            code.m_nKind == 6 ? std::string("LV1地震+温度") : ToUtf8(FieldText(code.m_szName));
        m_bFillingGrid = 1;
        g.SetCellTextAligned(row, col, shown.c_str(), flexAlignCenterCenter);
        m_bFillingGrid = 0;
    } else if (col == 6) {
        const int entry = ChosenEntry(g, text, kLoadStates, 7);
        // The load state is written only when it changes; the cell is then locked until the next
        // move reopens it.
        if (entry >= 0 && entry + 1 != code.m_nCode) {
            code.m_nCode = static_cast<int16_t>(entry + 1);
            g.SetEditable(flexEDNone);
        }
    }
}

void CKuiHed::OnCaseGridCellChanged() {
    if (m_pRecord == nullptr)
        return;
    CKuiGrid& g = m_gridCases;
    g.SetComboList("");
    const long row = g.GetRow();
    const long col = g.GetCol();
    // Case rows run from 2 to m_nCases + 1, so any row below them is locked whatever the column.
    if (row > m_pRecord->m_nCases + 1)
        g.SetEditable(flexEDNone);
    else
        g.SetEditable(col == 3 || col == 6 ? flexEDKbdMouse : flexEDNone);
}

void CKuiHed::OnCaseGridKeyDown(short* key, short shift) {
    if (m_pRecord == nullptr)
        return;
    CKuiGrid& g = m_gridCases;
    const long row = g.GetRow();
    // On a row past the cases the key is swallowed as well as the cell locked.
    if (row > m_pRecord->m_nCases + 1) {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    const long col = g.GetCol();
    g.SetEditable(col == 3 || col == 6 ? flexEDKbdMouse : flexEDNone);
    // Enter is turned into a Right arrow so confirming a cell moves on to the next one.
    if (*key == VK_RETURN)
        *key = VK_RIGHT;
    // FilterNavigationKey gets the case count as its row limit; a false result drops the key.
    if (!g.FilterNavigationKey(*key, shift, m_pRecord->m_nCases))
        *key = 0;
}

void CKuiHed::OnCaseGridKeyPress(long, long col, short* key) {
    // Only the kind column takes typed text; the load-state column is chosen from its list alone.
    if (col != 3)
        *key = 0;
}

// ---- Manual load grid.

void CKuiHed::OnManualGridBeforeEdit(long, long col, bool*) {
    CKuiGrid& g = m_gridManual;
    // Wall structures (m_nStructure 1) name the two directions differently from bridges; the
    // stored nDir is 1 or 2 either way.
    const bool wall = m_pRecord != nullptr && m_pRecord->m_nStructure == 1;
    if (col == 2) {
        static const char* const kBridge[2] = {"橋軸方向", "直角方向"};
        static const char* const kWall[2] = {"断面方向", "延長方向"};
        g.SetComboList(List(wall ? kWall : kBridge, 2, false));
        g.SetComboIndex(0);
    } else if (col == 3) {
        g.SetComboList(List(kCaseKinds, 9, true));
        g.SetEditable(flexEDKbdMouse);
    } else if (col == 7) {
        g.SetComboList(List(kLoadStates, 7, false));
        g.SetComboIndex(0);
    }
}

void CKuiHed::OnManualGridAfterEdit(long row, long col) {
    const int b = static_cast<int>(row) - 2;
    // An edit outside the data rows 0..kRows-1 changes no row but still applies the manual loads.
    if (b < 0 || b >= kRows) {
        ApplyManualLoads();
        return;
    }
    CKuiGrid& g = m_gridManual;
    ManualLoadRow& m = m_pManualRows[b];
    const std::string text = g.GetTextMatrix(row, col);
    m_bFillingGrid = 1;
    switch (col) {
    case 2: {
        const bool wall = m_pRecord != nullptr && m_pRecord->m_nStructure == 1;
        static const char* const kBridge[2] = {"橋軸方向", "直角方向"};
        static const char* const kWall[2] = {"断面方向", "延長方向"};
        const int entry = ChosenEntry(g, text, wall ? kWall : kBridge, 2);
        if (entry >= 0)
            m.nDir = static_cast<short>(entry + 1);
        break;
    }
    case 3: {
        const int entry = ChosenEntry(g, text, kCaseKinds, 9);
        // Unmatched text stores 8 here, unlike the design-case grid, which stores 9.
        m.nCaseCode = static_cast<short>(entry >= 0 ? entry + 1 : 8);
        std::memset(m_szManualCase[b], 0, sizeof m_szManualCase[b]);
        const std::string name = CaseNameBytes(text);
        std::memcpy(m_szManualCase[b], name.data(), name.size());
        const std::string shown =
            m.nCaseCode == 6 ? std::string("LV1地震+温度") : ToUtf8(FieldText(m_szManualCase[b]));
        g.SetCellTextAligned(row, col, shown.c_str(), flexAlignCenterCenter);
        break;
    }
    // The three force columns share one path: the reference binds column 4 to dN, 5 to dH and 6 to
    // dM.
    case 4:
    case 5:
    case 6: {
        double& value = col == 4 ? m.dN : (col == 5 ? m.dH : m.dM);
        double v = 0;
        // Text of only blanks and tabs marks the value not entered and empties the cell.
        if (text.find_first_not_of(" \t") == std::string::npos) {
            value = kNotEntered;
            g.SetTextMatrix(row, col, "");
        } else if (ParseDouble(text, &v) && v >= -99999.99 && v <= 99999.99) {
            value = v;
            g.SetCellValue(row, col, v, "%6.2f", kNotEntered);
        } else {
            g.SetCellValue(row, col, value, "%6.2f", kNotEntered);
        }
        break;
    }
    case 7: {
        const int entry = ChosenEntry(g, text, kLoadStates, 7);
        if (entry >= 0)
            m.nLoadState = static_cast<short>(entry + 1);
        break;
    }
    default:
        break;
    }
    m_bFillingGrid = 0;
    // The loads are applied after every edit, a rejected one included.
    ApplyManualLoads();
}

void CKuiHed::OnManualGridCellChanged() {
    CKuiGrid& g = m_gridManual;
    g.SetComboList("");
    // Enter clears m_nEditFlag in OnManualGridKeyDown, so the cell that Enter moves to stays
    // locked; the flag is set again here, so the next move opens its cell.
    const bool open = g.GetRow() <= m_nRowCount + 1 && m_nEditFlag != 0;
    g.SetEditable(open ? flexEDKbdMouse : flexEDNone);
    m_nEditFlag = 1;
}

void CKuiHed::OnManualGridKeyDown(short* key, short shift) {
    CKuiGrid& g = m_gridManual;
    if (g.GetRow() > m_nRowCount + 1) {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    g.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        m_nEditFlag = 0;
    }
    if (!g.FilterNavigationKey(*key, shift, m_nRowCount))
        *key = 0;
}

void CKuiHed::OnManualGridBeforeMove(long, long, long newRow, long, bool* cancel) {
    // The cursor may not go below the entered rows (2 to m_nRowCount + 1) except while the dialog
    // fills the grid itself.
    if (!m_bFillingGrid && newRow > m_nRowCount + 1)
        *cancel = true;
}

void CKuiHed::OnManualGridKeyPress(long, long col, short* key) {
    // The case column takes free text; every other column takes only digits, backspace, Enter,
    // '.', 'e', 'E' and '-'.
    if (col == 3)
        return;
    const short k = *key;
    const bool pass = (k >= '0' && k <= '9') || k == VK_BACK || k == VK_RETURN || k == '.' || k == 'e' ||
                      k == 'E' || k == '-';
    if (!pass)
        *key = 0;
}

void CKuiHed::OnManualGridMouseDown(short, short, float x, float) {
    m_gridManual.SelectByPress(x);
}

// ---- Result grids, edits and colours.

void CKuiHed::OnResultGridBeforeMove(long, long, long, long, bool* cancel) {
    // Result grids are read-only views: every move that does not come from filling is cancelled.
    if (!m_bFillingGrid)
        *cancel = true;
}

bool CKuiHed::GetEditDouble(int controlId, double* out) {
    CWnd* edit = GetDlgItem(controlId);
    double v = 0;
    // A missing control and unparsable text both return false, with kNotEntered in out.
    if (edit != nullptr && ParseDouble(edit->GetWindowText(), &v)) {
        *out = v;
        return true;
    }
    *out = kNotEntered;
    return false;
}

void CKuiHed::OnNumericEditUpdate(UINT id) {
    static constexpr int kEdits[] = {IDC_KUIHED_CASE,     IDC_KUIHED_PILE,       IDC_KUIHED_BAR1_DIA,
                                     IDC_KUIHED_BAR2_DIA, IDC_KUIHED_BAR1_COUNT, IDC_KUIHED_BAR2_COUNT};
    CWnd* focus = GetFocus();
    // Only the edit that has focus is filtered, so text the dialog sets into an unfocused edit is
    // left as it is.
    if (focus == nullptr || focus->GetDlgCtrlID() != static_cast<int>(id))
        return;
    // Edits other than the six numeric ones are left unfiltered.
    if (std::find(std::begin(kEdits), std::end(kEdits), static_cast<int>(id)) == std::end(kEdits))
        return;
    if (auto* edit = dynamic_cast<CEdit*>(focus))
        FilterNumericEdit(edit);
}

void CKuiHed::OnCtlColor() {
    for (int id : {IDC_KUIHED_NUMBERING_NOTE, IDC_KUIHED_SAVE_NOTE, IDC_KUIHED_FIXITY_NOTE, IDC_KUIHED_HINT})
        if (CWnd* w = GetDlgItem(id))
            w->SetTextColor(kBlue);
    // The bar note is blue only while results exist and step 4 is shown; otherwise its colour is
    // cleared.
    if (CWnd* w = GetDlgItem(IDC_KUIHED_BAR_NOTE)) {
        if (HasResults() && m_nStep == 4)
            w->SetTextColor(kBlue);
        else
            w->ClearTextColor();
    }
}

} // namespace zeko
