// The stored-results list: its template, the pairing of the entries into fixed- and hinged-head
// rows, the row texts with their verdict colours, sorting, deleting and restoring.
#include "calc/section/dialogs/result_list_dlg.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zeko {

namespace {

// These are COLORREF values, which store blue-green-red from the high byte down. So 0x0000FF is
// red and 0xFF0000 is blue.
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
// Prefixes that Tagged puts on a stress text. FillGrid tests which prefix a text starts with to
// colour the cell, then removes the tags through StripColourTags.
constexpr const char* kOverTag = "\t[33";
constexpr const char* kWithinTag = "\t[36";
constexpr const char* kEndTag = "\t[30";

// A UTF-8 text into a row field as CP932, cut to fit with its terminating zero.
template <std::size_t N> void Put(char (&field)[N], const std::string& utf8) {
    // The field is zero-filled and at most N-1 bytes are copied, so the field always ends with a
    // zero. Longer texts are cut.
    const std::string cp = ToCp932(utf8);
    std::memset(field, 0, N);
    std::memcpy(field, cp.data(), std::min(cp.size(), N - 1));
}

// Reads the field up to its first zero, or the whole field if it has none, and converts it back to
// UTF-8.
template <std::size_t N> std::string Utf8Of(const char (&field)[N]) {
    return ToUtf8(std::string_view(field, strnlen(field, N)));
}

bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// A stress text: the verdict tag, the value and the end tag.
std::string Tagged(double value, bool over, const char* format) {
    // For example, 12.3456 exceeding its allowable becomes the over tag, then " 12.3" by %6.1f,
    // then the end tag.
    return std::string(over ? kOverTag : kWithinTag) + FormatDouble(format, value) + kEndTag;
}

} // namespace

const DialogTemplate& ResultListTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CResultListDlg::kTemplateId,
        "結果一覧",
        {0, 0, 520, 300},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(CResultListDlg::kKindLabel, "杭種：", {7, 9, 24, 10}),
            ComboBox(CResultListDlg::kKindNo, {32, 7, 40, 80}),
            Button(CResultListDlg::kSort, "並べ替え", {300, 6, 50, 14}).Hidden().Disabled(),
            ComboBox(CResultListDlg::kSortKey, {356, 7, 60, 120}).Hidden().Disabled(),
            Radio(CResultListDlg::kFixed, "固定", {422, 9, 36, 10}).Group().Hidden().Disabled(),
            Radio(CResultListDlg::kHinged, "ヒンジ", {460, 9, 40, 10}).Hidden().Disabled(),
            Grid(CResultListDlg::kGrid, {7, 26, 506, 220}),
            Static(CResultListDlg::kUnits, "", {7, 252, 200, 30}),
            Button(CResultListDlg::kRestore, "保　存", {345, 278, 52, 14}),
            Button(CResultListDlg::kDelete, "削　除", {403, 278, 52, 14}),
            Button(IDOK, "閉じる", {461, 278, 52, 14}).Default(),
        },
    };
    return t;
}

// m_aGridRowMap gets one slot per grid row. Every sort direction starts at 1, so the first sort on
// a key passes false.
CResultListDlg::CResultListDlg(CDesignRecord* record, Entry* entries, int* count, const Name* caseNames,
                               const Name* positionNames, CWnd* parent, int* scPart, double* boundaryDepth)
    : CDialog(kTemplateId, parent), m_aGridRowMap(kGridRows, 0), m_pRecord(record), m_pEntries(entries),
      m_pCount(count), m_pCaseNames(caseNames), m_pPositionNames(positionNames), m_pScPart(scPart),
      m_pBoundaryDepth(boundaryDepth) {
    SetTemplate(&ResultListTemplate());
    std::fill(std::begin(m_aSortDirection), std::end(m_aSortDirection), 1);
}

const MessageMap* CResultListDlg::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CResultListDlg>(CDialog::ClassMessageMap())
                                      .Command(kSort, &CResultListDlg::OnSort)
                                      .Command(kDelete, &CResultListDlg::OnDelete)
                                      .Command(kRestore, &CResultListDlg::OnRestore)
                                      .Control(CBN_SELENDOK, kKindNo, &CResultListDlg::OnSelendokPileKind)
                                      .GridBeforeRowColChange(kGrid, &CResultListDlg::OnBeforeRowColChange)
                                      .GridClick(kGrid, &CResultListDlg::OnGridClick)
                                      .Build();
    return &map;
}

void CResultListDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kSortKey, m_comboSort);
    // The unit text and the fixity radio are exchanged here. The sort combo is only bound as a
    // control.
    DDX_Text(pDX, kUnits, m_strUnits);
    DDX_Radio(pDX, kFixed, m_nFixity);
}

// Cancel or Esc ends the dialog with IDOK, the same result as 閉じる.
void CResultListDlg::OnCancel() {
    EndDialog(IDOK);
}

// Pile-kind grouping applies only when the record's length mode is non-zero. Without a record, it
// never applies.
bool CResultListDlg::Grouped() const {
    return m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0;
}

bool CResultListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SubclassDlgItem(kGrid, m_grid);
    const CDesignRecord* r = m_pRecord;
    const int kind = r != nullptr ? r->m_nPileKind : 0;
    // Kinds 1, 3, 5 and 7 get σmax/σmin captions. Kind 6 with SC part 2 shows both caption pairs.
    const bool steelCaptions = kind == 1 || kind == 3 || kind == 5 || kind == 7;
    const bool scWithPhc = kind == 6 && m_pScPart != nullptr && *m_pScPart == 2;

    // While m_bFilling is set, OnBeforeRowColChange lets every move through.
    m_bFilling = 1;
    m_grid.SetGridSize(kGridRows, kGridCols);
    m_grid.SetFixedRows(2);
    m_grid.SetFixedCols(1);
    static const char* const kHeads[kGridCols] = {"No",   "",           "荷重\n方向", "荷重\n状態", "浮力\n",
                                                  "列\n", "杭頭\n条件", "位置\n",     "Ｍ\n",       "Ｎ\n",
                                                  "Ｓ\n", "",           "",           "τ\n"};
    static const int kWidths[kGridCols] = {420, 0,   470, 1320, 450, 400, 600,
                                           750, 950, 950, 950,  750, 750, 750};
    for (long col = 0; col < kGridCols; ++col) {
        m_grid.SetColWidth(col, kWidths[col]);
        m_grid.SetTextMatrix(0, col, kHeads[col]);
        m_grid.SetFixedAlignment(col, flexAlignCenterCenter);
    }
    m_grid.SetTextMatrix(0, 11, scWithPhc ? "σｃ\nσmax\n" : (steelCaptions ? "σmax\n" : "σｃ\n"));
    m_grid.SetTextMatrix(0, 12, scWithPhc ? "σｓ\nσmin\n" : (steelCaptions ? "σmin\n" : "σｓ\n"));
    m_grid.SetRowHeight(0, 460);
    // Row 1 is a fixed row drawn at height 0, so only the header row is visible.
    m_grid.SetRowHeight(1, 0);
    m_grid.NumberRows(2);
    m_grid.SetCell(CellProperty::BackColor, 2, 2, kGridRows - 1, kGridCols - 1, static_cast<long>(kWhite));
    for (long col : {0, 2, 3, 4})
        m_grid.SetColAlignment(col, flexAlignCenterCenter);
    m_grid.SetOption(0x67, 1);
    m_grid.SetOption(0x3D, 3);
    m_grid.SetSelectionMode(flexSelectionByRow);
    m_bFilling = 0;

    // Rows are built only when there is a record, and the units follow m_nUnitSI. The text reaches
    // the label through the UpdateData(false) at the end.
    if (r != nullptr) {
        BuildRows();
        m_strUnits = r->m_nUnitSI == 1 ? "Ｍ　　　　　　　　　：（kN･m）\nＮ、Ｓ　　　　　　　：（kN）\n"
                                         "σｃ、σｓ、τ　　：（N/ｍ㎡）"
                                       : "Ｍ　　　　　　　　　：（tf･m）\nＮ、Ｓ　　　　　　　：（tf）\n"
                                         "σｃ、σｓ、τ　　：（kgf/ｍ㎡）";
    }
    m_comboSort.ResetContent();
    for (const char* key : {"荷重方向", "荷重状態", "浮力", "列", "位置", "Ｍ", "Ｎ", "Ｓ"})
        m_comboSort.AddString(key);
    m_comboSort.AddString(steelCaptions ? "σmax" : "σｃ");
    m_comboSort.AddString(steelCaptions ? "σmin" : "σｓ");
    m_comboSort.AddString("τ");

    // When the record is hinged-only (m_nHeadFix 2), the fixed radio is disabled and hinged (index
    // 1) is selected.
    if (CWnd* fixed = GetDlgItem(kFixed)) {
        const bool hingedOnly = r != nullptr && r->m_nHeadFix == 2;
        fixed->EnableWindow(!hingedOnly);
        if (hingedOnly)
            m_nFixity = 1;
    }

    CComboBox* kinds = GetDlgItemAs<CComboBox>(kKindNo);
    if (kinds != nullptr)
        kinds->ResetContent();
    const bool grouped = Grouped();
    for (int id : {kKindNo, kKindLabel})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(grouped);
    if (r != nullptr) {
        if (grouped) {
            if (m_pRecord->m_nCurGroup < 0)
                m_pRecord->m_nCurGroup = 0;
            // The combo lists Nos. 1..n. n is the group row count across or along the axis, chosen
            // by slope direction and clamped to 0..30.
            const int n =
                std::clamp<int>(r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis, 0, 30);
            if (kinds != nullptr) {
                for (int i = 0; i < n; ++i)
                    kinds->AddString(FormatInt("%d", i + 1));
                kinds->SetCurSel(m_pRecord->m_nCurGroup);
            }
        } else {
            // Without grouping, the current group is forced to 0, so filters and the pile No.
            // comparison start from the first group.
            m_pRecord->m_nCurGroup = 0;
        }
    }
    UpdateData(false);
    return true;
}

// Each pile kind keeps its head-condition code at a different index of the entry. BuildRows treats
// a code of 2 as the hinged partner of a pending fixed row.
int CResultListDlg::HeadCode(const Entry& e) const {
    switch (m_pRecord->m_nPileKind) {
    case 6:
        return static_cast<int>(e[20]);
    case 2:
    case 4:
        return static_cast<int>(e[29]);
    default:
        return static_cast<int>(e[15]);
    }
}

void CResultListDlg::ListPilePositions() {
    m_positions.clear();
    const CDesignRecord* r = m_pRecord;
    if (!Grouped())
        return;
    // Deletion marks use 1-based axis and perpendicular numbers. At most 40 marks are read, and
    // marks outside a 30×30 grid are ignored.
    bool deleted[30][30] = {};
    const int marks = std::clamp<int>(r->m_nDeleted, 0, 40);
    for (int k = 0; k < marks; ++k) {
        const int i = r->m_aDeleted[k].nAxis - 1;
        const int j = r->m_aDeleted[k].nPerp - 1;
        if (i >= 0 && i < 30 && j >= 0 && j < 30)
            deleted[i][j] = true;
    }
    const int axis = std::clamp<int>(r->m_nRowsAxis, 0, 30);
    const int perp = std::clamp<int>(r->m_nRowsPerp, 0, 30);
    for (int i = 0; i < axis; ++i)
        for (int j = 0; j < perp; ++j) {
            // Pattern 2 keeps positions where both indices share parity. For example, a 3×3 grid
            // gives (0,0), (0,2), (1,1), (2,0) and (2,2). Other patterns keep every position not
            // marked deleted. The list is capped at 30.
            const bool listed = r->m_nPattern == 2 ? (i % 2) == (j % 2) : !deleted[i][j];
            if (listed && m_positions.size() < 30)
                m_positions.emplace_back(i, j);
        }
}

// Splits a load-case name into a state, shown on the fixed row, and a suffix, shown on the hinged
// row.
void CResultListDlg::SplitCaseName(const std::string& name, std::string* state, std::string* suffix) {
    const bool plus = Contains(name, "+");
    suffix->clear();
    // The branches are tried in order. A combined case with + and 地震 is caught before plain 地震時,
    // giving 地震時 and + 温度.
    if (Contains(name, "常") && Contains(name, "時")) {
        *state = name;
    } else if (plus && Contains(name, "地震")) {
        *state = "地震時";
        *suffix = "+ 温度";
    } else if (Contains(name, "地震時")) {
        *state = "地震時";
    } else if (plus && Contains(name, "風")) {
        *state = "温　度";
        *suffix = "+ 風";
    } else if (Contains(name, "温度時")) {
        *state = "温度時";
    } else if (Contains(name, "風") && Contains(name, "時")) {
        *state = "風　時";
    } else if (Contains(name, "衝突時")) {
        *state = "衝突時";
    } else if (Contains(name, "その他")) {
        *state = "その他";
    } else if (Contains(name, "レベル1地震")) {
        *state = "レベル1地震時";
    } else if (Contains(name, "死荷重時")) {
        *state = "死荷重時";
    } else {
        *state = name;
    }
}

ResultListRow CResultListDlg::FormatRow(int i, bool fixed, bool masked) const {
    const CDesignRecord* r = m_pRecord;
    const Entry& d = m_pEntries[i];
    ResultListRow row{};
    const bool wall = r->m_nStructure != 0;
    // The value -99 in the direction or buoyancy slot leaves that field empty.
    if (d[33] != -99)
        Put(row.szDirection, d[33] == 1 ? (wall ? "断面" : "橋軸") : (wall ? "延長" : "直角"));
    std::string state, suffix;
    SplitCaseName(Utf8Of(m_pCaseNames[i]), &state, &suffix);
    Put(row.szState, fixed ? state : suffix);
    if (d[34] != -99)
        Put(row.szBuoyancy, d[34] > 0 ? "考慮" : "無視");
    const int flags = static_cast<int>(d[42]);
    // Without the position flag, the pile No. is |d[32]|. With it, d[32] is a 1-based index into
    // m_positions, and an index outside the list leaves the field empty.
    if ((flags & kFlagPositionIndex) == 0) {
        Put(row.szPileNo, FormatInt("%2d", static_cast<int>(std::fabs(d[32]))));
    } else {
        // For example, with the 3×3 checkerboard, d[32] = 4 picks (2,0). That shows 3 when the
        // direction runs along the rows and 1 otherwise.
        const int p = static_cast<int>(d[32]) - 1;
        if (p >= 0 && p < static_cast<int>(m_positions.size())) {
            const bool alongRows = (r->m_nSlopeDir == 0 && d[33] == 1) || (r->m_nSlopeDir == 1 && d[33] == 2);
            const auto& pos = m_positions[static_cast<std::size_t>(p)];
            Put(row.szPileNo, FormatInt("%2d", (alongRows ? pos.first : pos.second) + 1));
        }
    }
    Put(row.szHead, fixed ? "固　定" : "ヒンジ");
    // A row is hidden when it is a masked partner, a fixed row under hinged-only, or a hinged row
    // with zero moment. Its position and forces then show asterisks.
    const bool hidden = masked || (fixed && r->m_nHeadFix == 2) || (!fixed && d[1] == 0);
    if (hidden) {
        Put(row.szPosition, "***");
        Put(row.szM, "*****");
        Put(row.szN, "*****");
        Put(row.szS, "*****");
    } else {
        Put(row.szPosition, FormatDouble("%6.3f", d[0]));
        Put(row.szM, FormatDouble("%8.2f", d[1]));
        Put(row.szN, FormatDouble("%8.2f", d[2]));
        Put(row.szS, FormatDouble("%8.2f", d[3]));
    }
    // Stress columns are filled only when a boundary depth was passed. Without one, they stay
    // empty.
    if (m_pBoundaryDepth != nullptr) {
        if (hidden) {
            Put(row.szStress1, "***");
            Put(row.szStress2, "***");
            Put(row.szShear, "***");
        } else {
            const int kind = r->m_nPileKind;
            const double boundary = *m_pBoundaryDepth;
            // An SC pile whose part 2 applies takes the steel layout once the boundary depth is
            // positive and no deeper than the row's position d[0].
            const bool phcPart =
                kind == 6 && m_pScPart != nullptr && *m_pScPart == 2 && boundary > 0 && boundary <= d[0];
            // The allowable shear comes from a kind-specific slot. For kind 4, it depends on the
            // shear method.
            double tauA = d[19];
            if (kind == 2)
                tauA = d[30];
            else if (kind == 3)
                tauA = d[16];
            else if (kind == 4)
                tauA = r->m_nShearMethod == 2 ? d[26] : d[28];
            if (kind == 1 || kind == 3 || kind == 5 || kind == 7 || phcPart) {
                Put(row.szStress1, Tagged(d[11], d[11] > d[13], "%6.1f"));
                // For kind 3, the second stress counts as over when it falls below its allowable.
                // Every other comparison counts over when the value exceeds it.
                Put(row.szStress2, Tagged(d[12], kind == 3 ? d[12] < d[14] : d[12] > d[14], "%6.1f"));
                Put(row.szShear, Tagged(d[17], d[17] > tauA, "%6.2f"));
            } else if (kind == 2 || kind == 4) {
                Put(row.szStress1, Tagged(d[21], d[21] > d[24], "%6.1f"));
                Put(row.szStress2, Tagged(d[22], d[22] > d[25], "%6.1f"));
                Put(row.szShear, Tagged(d[23], d[23] > tauA, "%6.2f"));
            } else {
                Put(row.szStress1, Tagged(d[12], d[12] > d[16], "%6.1f"));
                Put(row.szStress2, Tagged(d[13], d[13] > d[17], "%6.1f"));
                Put(row.szShear, Tagged(d[15], d[15] > tauA, "%6.2f"));
            }
        }
    }
    // The row keeps a copy of the whole entry and its index. FillGrid reads the flags from this
    // copy, and OnDelete uses the index to mark the source.
    std::memcpy(row.adEntry, d, sizeof row.adEntry);
    row.nEntry = i;
    return row;
}

// The table is rebuilt from scratch, and positions are listed first because FormatRow looks them
// up. The combo is re-synced to m_nCurGroup before the grid is filled.
void CResultListDlg::BuildRows() {
    ListPilePositions();
    if (CComboBox* kinds = GetDlgItemAs<CComboBox>(kKindNo);
        kinds != nullptr && Grouped() && kinds->GetCurSel() != m_pRecord->m_nCurGroup)
        kinds->SetCurSel(m_pRecord->m_nCurGroup);
    m_table.m_bSorted = 0;
    m_table.RemoveAll();
    const int count = m_pCount != nullptr ? *m_pCount : 0;
    const int kind = m_pRecord->m_nPileKind;
    // Under hinged-only, every entry gives a hidden fixed row and a hinged row.
    if (m_pRecord->m_nHeadFix == 2) {
        for (int i = 0; i < count; ++i) {
            m_table.AddRow(FormatRow(i, true, false), true);
            m_table.AddRow(FormatRow(i, false, false), false);
        }
    } else {
        // state 1 means a fixed row is waiting for its hinged partner. state 2 means the last row
        // was a hinged partner, and state 3 a zero-moment pair.
        int state = 0;
        bool first = false; // a row has been added
        for (int i = 0; i < count; ++i) {
            const Entry& d = m_pEntries[i];
            // Entries with zero axial force are skipped, except for kind 4.
            if (kind != 4 && d[2] == 0)
                continue;
            const int h = HeadCode(d);
            // A moment-carrying entry with head code 2 becomes the hinged partner of a pending
            // fixed row, or stands alone as the very first row.
            if (d[1] != 0 && h == 2 && (state == 1 || !first)) {
                m_table.AddRow(FormatRow(i, false, false), false);
                state = 2;
            } else if (d[1] != 0) {
                // A pending fixed row with no hinged partner is closed by a masked hinged row
                // built from the previous entry.
                if (state == 1)
                    m_table.AddRow(FormatRow(i - 1, false, true), false);
                m_table.AddRow(FormatRow(i, true, false), true);
                state = 1;
            } else {
                // A zero-moment entry pairs with itself: its hinged row is hidden because d[1] is
                // 0.
                if (state == 1)
                    m_table.AddRow(FormatRow(i - 1, false, true), false);
                m_table.AddRow(FormatRow(i, false, false), false);
                m_table.AddRow(FormatRow(i, true, false), true);
                state = 3;
            }
            first = true;
        }
        // A fixed row still pending at the end is closed the same way, from the last entry.
        if (state == 1)
            m_table.AddRow(FormatRow(count - 1, false, true), false);
    }
    FillGrid();
}

void CResultListDlg::FillGrid() {
    m_bFilling = 1;
    m_grid.Clear(1, 1);
    m_grid.SetCell(CellProperty::ForeColor, 2, 2, kGridRows - 1, kGridCols - 1, 0);
    const int n = m_table.GetRowCount();
    long r = 2;
    // Slot j walks each table row twice: even j is the fixed row and odd j the hinged row. Filling
    // stops when the grid runs out of rows.
    for (int j = 0; j < 2 * n && r < kGridRows; ++j) {
        const ResultListRow* row = m_table.GetRow(j / 2, j % 2 == 0);
        if (row == nullptr)
            continue;
        // With grouping, only rows whose pile No. equals the current group + 1 are shown. Rows
        // flagged deleted are never shown.
        if (Grouped() && std::atoi(row->szPileNo) != m_pRecord->m_nCurGroup + 1)
            continue;
        if ((static_cast<int>(row->adEntry[42]) & kFlagDeleted) != 0)
            continue;
        // Records which table slot sits in each grid row, so OnDelete can find the pair behind a
        // selected line.
        m_aGridRowMap[static_cast<std::size_t>(r)] = static_cast<short>(j);
        m_grid.SetTextMatrix(r, 2, Utf8Of(row->szDirection));
        m_grid.SetTextMatrix(r, 3, Utf8Of(row->szState));
        m_grid.SetTextMatrix(r, 4, Utf8Of(row->szBuoyancy));
        m_grid.SetTextMatrix(r, 5, Utf8Of(row->szPileNo));
        m_grid.SetTextMatrix(r, 6, Utf8Of(row->szHead));
        m_grid.SetTextMatrix(r, 7, Utf8Of(row->szPosition));
        m_grid.SetTextMatrix(r, 8, Utf8Of(row->szM));
        m_grid.SetTextMatrix(r, 9, Utf8Of(row->szN));
        m_grid.SetTextMatrix(r, 10, Utf8Of(row->szS));
        const char* const stresses[3] = {row->szStress1, row->szStress2, row->szShear};
        for (int k = 0; k < 3; ++k) {
            const std::string text(stresses[k], strnlen(stresses[k], sizeof row->szStress1));
            const long col = 11 + k;
            COLORREF colour = 0;
            std::string shown = text;
            // An over tag colours the cell red and a within tag blue. Text without a tag is shown
            // as it is, in colour 0.
            if (text.rfind(kOverTag, 0) == 0 || text.rfind(kWithinTag, 0) == 0) {
                colour = text.rfind(kOverTag, 0) == 0 ? kRed : kBlue;
                shown = CSortableRowTable::StripColourTags(text);
            }
            m_grid.SetTextMatrix(r, col, shown);
            m_grid.SetCell(CellProperty::ForeColor, r, col, r, col, static_cast<long>(colour));
        }
        ++r;
    }
    // Filled rows get a white background and the unused rows below a grey one.
    if (r > 2)
        m_grid.SetCell(CellProperty::BackColor, 2, 2, r - 1, kGridCols - 1, static_cast<long>(kWhite));
    if (r < kGridRows)
        m_grid.SetCell(CellProperty::BackColor, r, 2, kGridRows - 1, kGridCols - 1, static_cast<long>(kGrey));
    // The count of shown rows bounds the rows OnDelete accepts.
    m_nShownRows = r - 2;
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    m_bFilling = 0;
}

void CResultListDlg::OnSort() {
    // Reads the fixity radio before sorting, because the sort is told whether fixed is selected.
    UpdateData(true);
    if (m_table.GetRowCount() == 0) {
        AfxMessageBox("並べ替えするデータがありません。", MB_OK);
        return;
    }
    const int c = m_comboSort.GetCurSel();
    // A negative selection means no key was chosen. Indexes past kColumns are refused as well.
    if (c < 0 || c >= CSortableRowTable::kColumns) {
        AfxMessageBox("右のコンボボックスから並べ替えする\n項目を選択して下さい。", MB_OK);
        return;
    }
    // Each key keeps its own direction and flips it on every press. Pressing the same key twice
    // therefore reverses the order.
    m_aSortDirection[c] = m_aSortDirection[c] != 0 ? 0 : 1;
    m_table.SortByColumn(c, m_aSortDirection[c] != 0, m_nFixity == 0);
    FillGrid();
}

void CResultListDlg::OnDelete() {
    const int count = m_pCount != nullptr ? *m_pCount : 0;
    for (long row : m_grid.GetSelectedRows()) {
        // Only grid rows that show data are acted on. The header rows and the grey rows below are
        // ignored.
        if (row < 2 || row >= 2 + m_nShownRows)
            continue;
        // A result is the table row's fixed- and hinged-head pair; its entries are the ones the pair
        // was made from, so the mark follows what the user saw whatever the sort and however the
        // entries were paired (a masked partner, an entry without a moment that pairs with itself).
        const int position = m_aGridRowMap[static_cast<std::size_t>(row)] / 2;
        for (bool fixed : {true, false}) {
            const ResultListRow* shown = m_table.GetRow(position, fixed);
            const int i = shown != nullptr ? shown->nEntry : -1;
            // The deleted flag is ORed into the entry's flag word, so the position-index bit is
            // kept.
            if (i >= 0 && i < count)
                m_pEntries[i][42] = static_cast<double>(static_cast<int>(m_pEntries[i][42]) | kFlagDeleted);
        }
    }
    // A rebuild is needed because FillGrid reads the flags from the copies made in FormatRow,
    // which still hold the old flags.
    BuildRows();
}

void CResultListDlg::OnRestore() {
    const int count = m_pCount != nullptr ? *m_pCount : 0;
    for (int i = 0; i < count; ++i)
        m_pEntries[i][42] = static_cast<double>(static_cast<int>(m_pEntries[i][42]) & kFlagPositionIndex);
    BuildRows();
}

void CResultListDlg::OnSelendokPileKind() {
    const CComboBox* kinds = GetDlgItemAs<CComboBox>(kKindNo);
    if (kinds == nullptr || kinds->GetCurSel() < 0)
        return;
    // The combo index becomes the current group directly: item k lists No. k+1, which FillGrid
    // matches.
    m_pRecord->m_nCurGroup = static_cast<int16_t>(kinds->GetCurSel());
    BuildRows();
}

void CResultListDlg::OnBeforeRowColChange(long, long, long newRow, long, bool* cancel) {
    if (m_bFilling != 0)
        return;
    // Ignored while filling. Otherwise, a move is cancelled when newRow - 1 exceeds twice the
    // table's row count. For example, with 3 table rows, moves to row 8 or beyond are cancelled.
    if (newRow - 1 > 2 * m_table.GetRowCount())
        *cancel = true;
}

} // namespace zeko
