// The stored-results list and its row table: the selection sort by each kind of key (the order of
// equal keys, masked rows, empty texts), the count guard, the colour tags; the dialog's pairing of
// the entries into fixed- and hinged-head rows, the case names it splits, the verdict colours,
// sorting, deleting after a sort and restoring, a different-length design's filter, and Escape,
// which closes the list without deleting.
#include "calc/section/dialogs/result_list_dlg.hpp"

#include "engine/tests/design_fixture.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeko {
namespace {

// ---- the row table ------------------------------------------------------------------------------

ResultListRow Row(const char* direction, const char* pileNo, const char* m, const char* stress = "") {
    // The row is value-initialised, so each strncpy that leaves the last byte unwritten keeps
    // every field terminated, even when the text is cut.
    ResultListRow r{};
    // The direction is stored as CP932 bytes; these are the bytes the byte-order case compares.
    const std::string d = ToCp932(direction);
    std::strncpy(r.szDirection, d.c_str(), sizeof r.szDirection - 1);
    std::strncpy(r.szPileNo, pileNo, sizeof r.szPileNo - 1);
    std::strncpy(r.szM, m, sizeof r.szM - 1);
    std::strncpy(r.szStress1, stress, sizeof r.szStress1 - 1);
    return r;
}

// Maps the shown order back to stored indices. With m_bSorted 0, GetRow gives rows in stored
// order; with 1, in sorted order. Each shown row is then found by pointer among the stored ones,
// so {2, 1, 0} means the first shown row is the third stored. m_bSorted is left at 1.
std::vector<int> Order(CSortableRowTable& t) {
    std::vector<int> order;
    std::vector<ResultListRow*> stored;
    t.m_bSorted = 0;
    for (int i = 0; i < t.GetRowCount(); ++i)
        stored.push_back(t.GetRow(i, true));
    t.m_bSorted = 1;
    for (int i = 0; i < t.GetRowCount(); ++i)
        for (std::size_t k = 0; k < stored.size(); ++k)
            if (t.GetRow(i, true) == stored[k])
                order.push_back(static_cast<int>(k));
    return order;
}

// Each case adds its a rows as fixed-head rows and as many hinged rows (b's where given), then
// sorts; the fixed flag chooses which rows give the key.
TEST(SortableRowTable, SortsByEachKindOfKey) {
    struct Case {
        const char* why;
        std::vector<ResultListRow> a, b;
        int column;
        bool descending, fixed;
        std::vector<int> order;
    };
    // In the first case the zero comes first and the two equal keys come out reversed, so equal
    // keys do not keep their order. "*****" sorts between -1 and 5. In the pile-No. case "x" comes
    // lowest, then 3, then 12. In the stress case the tags are stripped and "***" comes first.
    const Case cases[] = {
        {"equal keys swap: 1, 1, 0 give 2, 1, 0",
         {Row("", " 1", "1.00"), Row("", " 1", "1.00"), Row("", " 1", "0.00")},
         {},
         5,
         false,
         true,
         {2, 1, 0}},
        {"masked rows sort as 0",
         {Row("", " 1", "   5.00"), Row("", " 1", "*****"), Row("", " 1", "  -1.00")},
         {},
         5,
         false,
         true,
         {2, 1, 0}},
        {"descending",
         {Row("", " 1", "2"), Row("", " 1", "7"), Row("", " 1", "4")},
         {},
         5,
         true,
         true,
         {1, 2, 0}},
        {"the hinged rows give the key",
         {Row("", " 1", "2"), Row("", " 1", "7"), Row("", " 1", "4")},
         {Row("", " 1", "9"), Row("", " 1", "3"), Row("", " 1", "5")},
         5,
         false,
         false,
         {1, 2, 0}},
        {"an empty text first, then byte order",
         {Row("直角", " 1", ""), Row("", " 1", ""), Row("橋軸", " 1", "")},
         {},
         0,
         false,
         true,
         {1, 2, 0}},
        {"pile No. as an integer after blanks",
         {Row("", "12", ""), Row("", " 3", ""), Row("", "x", "")},
         {},
         3,
         false,
         true,
         {2, 1, 0}},
        {"stresses without their tags",
         {Row("", " 1", "", "\t[33 120.5\t[30"), Row("", " 1", "", "\t[36  80.0\t[30"),
          Row("", " 1", "", "***")},
         {},
         8,
         false,
         true,
         {2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new session per case, so the closing check sees only this case's messages.
        HeadlessSession ui;
        CSortableRowTable t;
        for (const ResultListRow& r : c.a)
            t.AddRow(r, true);
        // Without b the fixed row is reused, so both arrays have the same length; unequal lengths
        // empty the table, as the next test shows.
        for (std::size_t i = 0; i < c.a.size(); ++i)
            t.AddRow(i < c.b.size() ? c.b[i] : c.a[i], false);
        t.SortByColumn(c.column, c.descending, c.fixed);
        EXPECT_EQ(t.m_bSorted, 1);
        EXPECT_EQ(Order(t), c.order);
        EXPECT_TRUE(ui.services.Messages().empty());
    }
}

// With two fixed rows and one hinged, the count is 0 and an error message appears; a sort still
// sets m_bSorted but leaves no row to get.
TEST(SortableRowTable, ArraysOfDifferentLengthCountAsEmptyAndSayWhy) {
    HeadlessSession ui;
    CSortableRowTable t;
    t.AddRow(Row("", " 1", "1"), true);
    t.AddRow(Row("", " 1", "1"), false);
    t.AddRow(Row("", " 1", "2"), true);
    EXPECT_EQ(t.GetRowCount(), 0);
    EXPECT_EQ(ui.services.LastMessage(), "エラー：0001");
    t.SortByColumn(5, false, true);
    EXPECT_EQ(t.m_bSorted, 1);
    EXPECT_EQ(t.GetRow(0, true), nullptr);
    EXPECT_EQ(ui.services.Messages().size(), 2u) << "each count says it again";
}

// The cases show the first four and last four bytes being dropped; texts of eight bytes or fewer
// give an empty string.
TEST(SortableRowTable, StripColourTags) {
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"\t[33 120.5\t[30", " 120.5"}, {"***", ""}, {"abcd", ""}, {"abcdefgh", ""}, {"abcdXefgh", "X"}};
    for (const auto& c : cases)
        EXPECT_EQ(CSortableRowTable::StripColourTags(c.text), c.stripped) << c.text;
}

// ---- the dialog ---------------------------------------------------------------------------------

using Entry = CResultListDlg::Entry;
using Name = CResultListDlg::Name;

// Results of one design: entry values by slot, case names, the dialog made headless on them.
struct ListSession {
    HeadlessSession ui;
    test::Design d;
    // Each entry is 43 doubles. Add sets the slots the tests use, and slot 42 holds the marks the
    // dialog writes on delete and restore.
    std::vector<std::array<double, 43>> entries;
    // Case names, 30 bytes each, in CP932 with a terminating zero.
    std::vector<std::array<char, 30>> names;
    // Passed to the dialog by pointer, so setting it to 0 later empties the list at the next
    // BuildRows.
    int count = 0;
    int scPart = 0;
    // Passed only when stresses are wanted; without it the stress columns stay empty.
    double boundary = 0.0;
    std::unique_ptr<CResultListDlg> dlg;

    explicit ListSession(int pileKind = 1, int headFix = 1) {
        d->m_nPileKind = static_cast<int16_t>(pileKind);
        d->m_nHeadFix = static_cast<int16_t>(headFix);
        d->m_nUnitSI = 1;
    }
    // An entry: distance d0, M, N, S, head code, pile No., direction, buoyancy.
    std::array<double, 43>& Add(double d0, double m, double n, double s, int head, double pile = 1,
                                double direction = 1, double buoyancy = 0, const char* caseName = "常時") {
        // Slots 0 to 3 hold the distance, M, N and S; 32 to 34 hold pile No., direction and
        // buoyancy. The head code's slot depends on the pile kind: 20 for kind 6, 29 for kinds 2
        // and 4, and 15 otherwise.
        std::array<double, 43> e{};
        e[0] = d0;
        e[1] = m;
        e[2] = n;
        e[3] = s;
        const int kind = d->m_nPileKind;
        e[kind == 6 ? 20 : (kind == 2 || kind == 4 ? 29 : 15)] = head;
        e[32] = pile;
        e[33] = direction;
        e[34] = buoyancy;
        entries.push_back(e);
        std::array<char, 30> name{};
        const std::string cp = ToCp932(caseName);
        // At most 29 bytes are copied, so the last byte stays zero.
        std::memcpy(name.data(), cp.data(), std::min<std::size_t>(cp.size(), 29));
        names.push_back(name);
        count = static_cast<int>(entries.size());
        // The reference is valid only until the next Add, since push_back may reallocate the
        // vector.
        return entries.back();
    }
    // A fixed-head entry and its hinged-head partner.
    void AddPair(double d0, double m, double pile = 1) {
        // Head code 1 is the fixed head and 2 the hinged head; the partner has half the moment and
        // slightly lower N and S.
        Add(d0, m, 100.0, 10.0, 1, pile);
        Add(d0, m / 2, 90.0, 9.0, 2, pile);
    }
    CResultListDlg& Open(bool withStresses = false) {
        // The vectors' storage is handed over as the dialog's Entry and Name arrays, so marks the
        // dialog writes appear in `entries`. The same names serve both name arguments.
        dlg = std::make_unique<CResultListDlg>(d.get(), reinterpret_cast<Entry*>(entries.data()), &count,
                                               reinterpret_cast<const Name*>(names.data()),
                                               reinterpret_cast<const Name*>(names.data()), nullptr, &scPart,
                                               withStresses ? &boundary : nullptr);
        EXPECT_TRUE(dlg->Create(nullptr));
        // From here on, the driver's clicks and choices go to this modeless dialog.
        ui.driver.SetWindow(dlg.get());
        return *dlg;
    }
    std::string Cell(long row, long col) { return dlg->m_grid.GetTextMatrix(row, col); }
    // The table's rows as "<d0 of the entry>" or "*" for a masked row, A then B.
    std::pair<std::vector<std::string>, std::vector<std::string>> Rows() {
        std::vector<std::string> a, b;
        const int n = dlg->m_table.GetRowCount();
        for (int p = 0; p < n; ++p)
            for (bool fixed : {true, false}) {
                const ResultListRow* r = dlg->m_table.GetRow(p, fixed);
                // "***" in the position field marks a masked row; its entry's distance is still
                // given, prefixed with "*".
                const std::string pos(r->szPosition);
                (fixed ? a : b)
                    .push_back(pos == "***" ? "*" + std::to_string(static_cast<int>(r->adEntry[0]))
                                            : std::to_string(static_cast<int>(r->adEntry[0])));
            }
        return {a, b};
    }
};

// Rows() lists each position's fixed and hinged entries by distance. A case with an error is
// checked only for the message and for an empty first grid row.
TEST(ResultListDlg, PairsTheEntriesIntoFixedAndHingedRows) {
    using V = std::vector<std::string>;
    struct Case {
        const char* why;
        int headFix;
        std::function<void(ListSession&)> entries;
        V a, b;
        bool error;
    };
    const Case cases[] = {
        {"a fixed entry and its hinged partner",
         1,
         [](ListSession& s) { s.AddPair(1, 50); },
         {"1"},
         {"1"},
         false},
        {"fixed entries without partners get masked ones",
         3,
         [](ListSession& s) {
             // Head fixity 3 with fixed entries only: each entry gets a masked hinged row carrying
             // its own distance.
             s.Add(1, 50, 100, 10, 1);
             s.Add(2, 40, 100, 10, 1);
         },
         {"1", "2"},
         {"*1", "*2"},
         false},
        {"an entry without N is skipped",
         1,
         [](ListSession& s) {
             s.Add(1, 50, 100, 10, 1);
             // An N of 0 drops entry 2, so entry 3 becomes entry 1's partner.
             s.Add(2, 40, 0, 10, 2);
             s.Add(3, 30, 100, 10, 2);
         },
         {"1"},
         {"3"},
         false},
        {"an entry without a moment pairs with itself (its hinged row masked)",
         1,
         [](ListSession& s) {
             s.Add(1, 50, 100, 10, 1);
             // Neither fixed entry finds a hinged partner, so both hinged rows are masked, each
             // carrying its fixed entry.
             s.Add(2, 0, 100, 10, 1);
         },
         {"1", "2"},
         {"*1", "*2"},
         false},
        {"a first entry of the hinged head stands alone",
         1,
         [](ListSession& s) { s.Add(1, 50, 100, 10, 2); },
         {},
         {},
         true},
        {"head fixity 2: every fixed row masked",
         2,
         [](ListSession& s) { s.AddPair(1, 50); },
         {"*1", "*1"},
         {"1", "1"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ListSession s(1, c.headFix);
        c.entries(s);
        s.Open();
        if (c.error) {
            EXPECT_EQ(s.ui.services.LastMessage(), "エラー：0001");
            // Grid row 2 is the first data row; it stays empty after the error.
            EXPECT_EQ(s.Cell(2, 6), "");
            continue;
        }
        const auto [a, b] = s.Rows();
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_TRUE(s.ui.services.Messages().empty());
    }
}

// Grid rows 2 and 3 hold the pair's fixed and hinged rows, and columns 2 to 10 hold the texts.
// These are the case name split into state and suffix, direction 2 and buoyancy 1 as words, the
// distance to three decimals, and M rounded to two (123.456 to 123.46).
TEST(ResultListDlg, RowTextsAndTheGrid) {
    ListSession s(1, 1);
    s.Add(1.5, 123.456, 200.0, 30.0, 1, 3, 2, 1, "LV1地震+温度");
    s.Add(1.5, 60.0, 180.0, 25.0, 2, 3, 2, 1, "LV1地震+温度");
    s.Open();
    const std::vector<std::string> fixedRow = {"直角",   "地震時",   "考慮",     " 3",      "固　定",
                                               " 1.500", "  123.46", "  200.00", "   30.00"};
    const std::vector<std::string> hingedRow = {"直角",   "+ 温度",   "考慮",     " 3",      "ヒンジ",
                                                " 1.500", "   60.00", "  180.00", "   25.00"};
    for (long col = 2; col <= 10; ++col) {
        EXPECT_EQ(s.Cell(2, col), fixedRow[static_cast<std::size_t>(col - 2)]) << col;
        EXPECT_EQ(s.Cell(3, col), hingedRow[static_cast<std::size_t>(col - 2)]) << col;
    }
    EXPECT_EQ(s.Cell(2, 11), "") << "no boundary depth: no stresses";
    // Row 4, past the data, has the grey background.
    EXPECT_EQ(s.dlg->m_grid.GetCell(CellProperty::BackColor, 4, 2), 0xC0C0C0);
    // Three bytes make up one full-width character in UTF-8, here the first character of the units
    // text.
    EXPECT_EQ(s.dlg->GetDlgItemText(CResultListDlg::kUnits).substr(0, 3), "Ｍ");
    EXPECT_NE(s.dlg->GetDlgItemText(CResultListDlg::kUnits).find("（N/ｍ㎡）"), std::string::npos);
    // The No. chooser stays hidden for this design.
    EXPECT_FALSE(s.dlg->GetDlgItem(CResultListDlg::kKindNo)->IsWindowVisible());
}

// LV1 is dropped and 地震 becomes 地震時, and a suffix after + gets "+ " in front. 温度 and 風時 get a
// full-width space between their characters while 常時 does not. Other names pass through, except
// that レベル1地震 gains 時.
TEST(ResultListDlg, SplitCaseName) {
    const struct {
        const char* name;
        const char* state;
        const char* suffix;
    } cases[] = {
        {"常時", "常時", ""},
        {"LV1地震+温度", "地震時", "+ 温度"},
        {"LV1地震時", "地震時", ""},
        {"温度+風", "温　度", "+ 風"},
        {"温度時", "温度時", ""},
        {"風時", "風　時", ""},
        {"衝突時", "衝突時", ""},
        {"その他", "その他", ""},
        {"レベル1地震", "レベル1地震時", ""},
        {"死荷重時", "死荷重時", ""},
        {"自由名", "自由名", ""},
    };
    for (const auto& c : cases) {
        std::string state, suffix;
        CResultListDlg::SplitCaseName(c.name, &state, &suffix);
        EXPECT_EQ(state, c.state) << c.name;
        EXPECT_EQ(suffix, c.suffix) << c.name;
    }
}

// For each pile kind, the entry slots of two stresses and the shear with their allowables. Each
// value is 10, and its allowable is 5 to be over or 20 to stay within.
TEST(ResultListDlg, StressesAreColouredByTheirVerdict) {
    struct Case {
        int kind;
        int slots[6]; // value 1, allowable 1, value 2, allowable 2, shear, its allowable
        bool over[3];
    };
    const Case cases[] = {
        {1, {11, 13, 12, 14, 17, 19}, {true, false, true}},
        {3, {11, 13, 12, 14, 17, 16}, {false, true, false}}, // PHC: σmin red below its allowable
        {2, {21, 24, 22, 25, 23, 30}, {true, true, false}},
        {6, {12, 16, 13, 17, 15, 19}, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ListSession s(c.kind, 1);
        for (int k = 0; k < 2; ++k) {
            std::array<double, 43>& e = s.Add(1.0, 10.0, 100.0, 5.0, k == 0 ? 1 : 2);
            for (int v = 0; v < 3; ++v) {
                e[c.slots[2 * v]] = 10.0;
                // For kind 3 the second stress counts as over when it is below its allowable, so
                // the setup flips the allowable to get the intended colour.
                const bool over = c.kind == 3 && v == 1 ? !c.over[v] : c.over[v];
                e[c.slots[2 * v + 1]] = over ? 5.0 : 20.0;
            }
        }
        s.Open(true);
        for (int v = 0; v < 3; ++v) {
            const long col = 11 + v;
            // As COLORREF values, 0x0000FF is red for an exceeded value and 0xFF0000 is blue
            // otherwise.
            EXPECT_EQ(s.dlg->m_grid.GetCell(CellProperty::ForeColor, 2, col), c.over[v] ? 0x0000FF : 0xFF0000)
                << v;
            // Stresses show one decimal in six characters, while the shear shows two decimals.
            EXPECT_EQ(s.Cell(2, col), v == 2 ? " 10.00" : "  10.0");
        }
    }
}

// The pairs have distances 1, 2 and 3 and moments 30, 10 and 20, so ascending M shows 2, 3, 1.
// Each pair takes two grid rows, hence rows 2, 4 and 6.
TEST(ResultListDlg, SortDeleteAfterASortAndRestore) {
    ListSession s(1, 1);
    s.AddPair(1, 30);
    s.AddPair(2, 10);
    s.AddPair(3, 20);
    CResultListDlg& dlg = s.Open();

    // With no column chosen, sorting only asks for one.
    dlg.m_comboSort.SetCurSel(-1);
    dlg.OnSort();
    EXPECT_EQ(s.ui.services.LastMessage(), "右のコンボボックスから並べ替えする\n項目を選択して下さい。");
    dlg.m_comboSort.SetCurSel(5); // Ｍ, by the fixed-head rows
    dlg.OnSort();
    EXPECT_EQ(s.Cell(2, 7), " 2.000") << "ascending first";
    EXPECT_EQ(s.Cell(4, 7), " 3.000");
    // Each repeated sort flips the direction, so the third sort is ascending again and the first
    // shown pair has distance 2.
    dlg.OnSort();
    EXPECT_EQ(s.Cell(2, 7), " 1.000") << "then descending";
    dlg.OnSort();

    // The first shown pair is entries 2 and 3 (the smallest Ｍ): those are marked, not the stored
    // pair at the same table position.
    dlg.m_grid.Select(2, 2);
    // Deleting sets bit 2 in slot 42 of both entries of the selected pair, then shows the stored
    // order again without them.
    s.ui.driver.Click(CResultListDlg::kDelete);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<int>(s.entries[static_cast<std::size_t>(i)][42]) & 2, i == 2 || i == 3 ? 2 : 0)
            << i;
    EXPECT_EQ(s.Cell(2, 7), " 1.000") << "the stored order again, without the deleted pair";
    EXPECT_EQ(s.Cell(4, 7), " 3.000");
    EXPECT_EQ(s.Cell(6, 7), "");
    EXPECT_TRUE(dlg.IsCreated()) << "削　除 leaves the list open";

    // Restoring clears only the delete mark: entry 4's flag 1 is kept, and all three pairs are
    // shown again.
    s.entries[4][42] = 1; // a position-index flag stays
    s.ui.driver.Click(CResultListDlg::kRestore);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<int>(s.entries[static_cast<std::size_t>(i)][42]), i == 4 ? 1 : 0) << i;
    EXPECT_EQ(s.Cell(2, 7), " 1.000");
    EXPECT_EQ(s.Cell(6, 7), " 3.000");

    // Nothing to sort.
    s.count = 0;
    dlg.BuildRows();
    dlg.OnSort();
    EXPECT_EQ(s.ui.services.LastMessage(), "並べ替えするデータがありません。");
}

// Three results whose keys order them differently per column; whatever the key and direction,
// 削　除 marks exactly the results the selected rows show, and a list opened again on the same
// entries shows only the others.
TEST(ResultListDlg, DeleteMarksTheShownResultsWhateverTheSort) {
    struct Result {
        double direction, buoyancy, pile, d0, m, n, s, stress1, stress2, shear;
        const char* caseName;
    };
    // A value of -99 gives an empty direction or buoyancy text, which sorts first. Each result r
    // yields a fixed entry 2r and a hinged entry 2r+1 with half the moment.
    const Result results[3] = {
        {2, 1, 3, 2, 30, 150, 7, 4, 9, 0.5, "地震時"},
        {-99, 0, 1, 3, 10, 250, 5, 6, 7, 0.3, "風時"},
        {1, -99, 2, 1, 20, 50, 9, 2, 8, 0.7, "常時"},
    };
    struct Key {
        int column;
        const char* why;
        int ascending[3]; // the results in ascending order of the key
    };
    const Key keys[] = {
        {0, "direction: empty, 橋軸, 直角", {1, 2, 0}},
        {1, "state: 常, 地, 風 in CP932", {2, 0, 1}},
        {2, "buoyancy: empty, 考慮, 無視", {2, 0, 1}},
        {3, "pile No.", {1, 2, 0}},
        {4, "position", {2, 0, 1}},
        {5, "Ｍ", {1, 2, 0}},
        {6, "Ｎ", {2, 0, 1}},
        {7, "Ｓ", {1, 0, 2}},
        {8, "stress 1", {2, 0, 1}},
        {9, "stress 2", {1, 2, 0}},
        {10, "shear", {1, 0, 2}},
    };
    auto build = [&](ListSession& s) {
        for (const Result& r : results)
            for (int head : {1, 2}) {
                std::array<double, 43>& e = s.Add(r.d0, head == 1 ? r.m : r.m / 2, r.n, r.s, head, r.pile,
                                                  r.direction, r.buoyancy, r.caseName);
                e[11] = r.stress1;
                e[12] = r.stress2;
                e[17] = r.shear;
            }
    };
    // Every key and direction gets a fresh session, since deleting changes the entries.
    for (const Key& k : keys)
        for (bool descending : {false, true}) {
            SCOPED_TRACE(std::string(k.why) + (descending ? ", descending" : ", ascending"));
            ListSession s(1, 1);
            build(s);
            CResultListDlg& dlg = s.Open(true);
            dlg.m_comboSort.SetCurSel(k.column);
            dlg.OnSort();
            if (descending)
                dlg.OnSort();
            int shown[3];
            // For descending, the ascending order is read backwards; shown[p] is the result at
            // shown pair p.
            for (int p = 0; p < 3; ++p)
                shown[p] = k.ascending[descending ? 2 - p : p];
            for (int p = 0; p < 3; ++p)
                ASSERT_EQ(s.Cell(2 + 2 * p, 7), FormatDouble("%6.3f", results[shown[p]].d0)) << p;

            // The second and third shown results, fixed- and hinged-head rows.
            dlg.m_grid.Select(4, 2, 7, 2);
            s.ui.driver.Click(CResultListDlg::kDelete);
            for (int r = 0; r < 3; ++r) {
                // Every result except the first shown has both entries marked 2; the first shown
                // keeps 0.
                const bool marked = r != shown[0];
                for (int e : {2 * r, 2 * r + 1})
                    EXPECT_EQ(static_cast<int>(s.entries[static_cast<std::size_t>(e)][42]), marked ? 2 : 0)
                        << "entry " << e;
            }

            // The old dialog is destroyed before a new one opens on the same entries, and the new
            // one shows only the first shown result's pair.
            s.dlg.reset();
            s.Open(true);
            EXPECT_EQ(s.Cell(2, 7), FormatDouble("%6.3f", results[shown[0]].d0));
            EXPECT_EQ(s.Cell(3, 7), FormatDouble("%6.3f", results[shown[0]].d0));
            EXPECT_EQ(s.Cell(4, 7), "");
            EXPECT_TRUE(s.ui.services.Messages().empty());
        }
}

// Every entry gets flag 1 in slot 42. On opening, the current group goes from -1 to 0 and the
// chooser appears with three items, with no result in group 0. Piles 4 and 8 then show as " 2" and
// " 3" once their groups are chosen.
TEST(ResultListDlg, ADifferentLengthDesignListsTheChosenNo) {
    ListSession s(1, 1);
    s.d->m_nLengthMode = 1;
    s.d->m_nSlopeDir = 0;
    s.d->m_nRowsAxis = 3;
    s.d->m_nRowsPerp = 3;
    s.d->m_nGroupRowsAxis = 3;
    s.d->m_nPattern = 1;
    // Positions by index: (0,0) (0,1) (0,2) (1,0) ...; No. 4 lies in row 2, No. 8 in row 3.
    for (double pile : {4.0, 8.0}) {
        s.Add(1, 10, 100, 5, 1, pile)[42] = 1;
        s.Add(1, 5, 100, 5, 2, pile)[42] = 1;
    }
    s.d->m_nCurGroup = -1;
    CResultListDlg& dlg = s.Open();
    EXPECT_EQ(s.d->m_nCurGroup, 0);
    EXPECT_TRUE(dlg.GetDlgItem(CResultListDlg::kKindNo)->IsWindowVisible());
    EXPECT_EQ(dlg.GetDlgItemAs<CComboBox>(CResultListDlg::kKindNo)->GetCount(), 3);
    EXPECT_EQ(s.Cell(2, 5), "") << "no result of No. 1";
    s.ui.driver.ChooseItem(CResultListDlg::kKindNo, 1);
    EXPECT_EQ(s.d->m_nCurGroup, 1);
    EXPECT_EQ(s.Cell(2, 5), " 2");
    EXPECT_EQ(s.Cell(4, 5), "");
    s.ui.driver.ChooseItem(CResultListDlg::kKindNo, 2);
    EXPECT_EQ(s.Cell(2, 5), " 3");
}

// With a row selected, Escape, the close box and OK each end the modal run with IDOK; no entry
// gets a delete mark and no problem is reported.
TEST(ResultListDlg, EscapeAndTheCloseBoxCloseWithoutDeleting) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        ListSession s(1, 1);
        s.AddPair(1, 30);
        // Built without the last two arguments that Open passes, and run modally instead of being
        // created.
        CResultListDlg dlg(s.d.get(), reinterpret_cast<Entry*>(s.entries.data()), &s.count,
                           reinterpret_cast<const Name*>(s.names.data()),
                           reinterpret_cast<const Name*>(s.names.data()), nullptr);
        s.ui.services.Then([&] {
            dlg.m_grid.Select(2, 2);
            if (way == 0)
                s.ui.driver.Escape();
            else if (way == 1)
                s.ui.driver.CloseBox();
            else
                s.ui.driver.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(s.entries[0][42], 0.0);
        EXPECT_EQ(s.entries[1][42], 0.0);
        EXPECT_TRUE(s.ui.services.Problems().empty());
    }
}

} // namespace
} // namespace zeko
