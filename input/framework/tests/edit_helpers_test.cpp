// The numeric-edit helpers: a table of texts for the strict decimal parser, tables of the
// reading and showing rules (range, format, not entered, empty text), one pass of the keystroke
// filter per rule, and the handle on packed record members the helpers write through.
#include "input/framework/edit_helpers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/window.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Short alias for the not-entered marker, so the tables below can hold it in their stored, after
// and value columns.
constexpr double NE = kNotEntered;

// The table's rule for zero: a text whose value is zero is taken only when it begins with the
// digit 0. So "-0", "+0", ".0" and "1e-400", which underflows to zero, are all refused, while
// "0.5e1" passes because its value is 5.
TEST(ParseDouble, TakesDecimalNumbersOnly) {
    struct Row {
        const char* text;
        bool ok;
        double value; // checked when ok
        const char* why;
    };
    const std::vector<Row> rows = {
        {"0", true, 0.0, "a plain zero"},
        {"00", true, 0.0, "zeros"},
        {"0.0", true, 0.0, "zero with a point"},
        {"0.5e1", true, 5.0, "a number that starts with 0"},
        {"12.5", true, 12.5, "decimal"},
        {" \t12.5 \t", true, 12.5, "blanks and tabs around"},
        {"+5", true, 5.0, "explicit plus"},
        {"-2.5", true, -2.5, "negative"},
        {"5.", true, 5.0, "trailing point"},
        {".5", true, 0.5, "leading point"},
        {"1E-3", true, 0.001, "upper-case exponent"},
        {"1e+2", true, 100.0, "signed exponent"},
        {"1.7e308", true, 1.7e308, "the largest doubles still count"},
        {"-0", false, 0, "a zero must start with 0"},
        {"+0", false, 0, "a zero must start with 0"},
        {".0", false, 0, "a zero must start with 0"},
        {"", false, 0, "empty"},
        {"   ", false, 0, "only blanks"},
        {"abc", false, 0, "no number"},
        {"1e", false, 0, "exponent without digits"},
        {"1e+", false, 0, "exponent sign without digits"},
        {"1 2", false, 0, "two numbers"},
        {"1,5", false, 0, "a comma is no decimal point"},
        {"1d5", false, 0, "no d exponent"},
        {"0x10", false, 0, "no hexadecimal"},
        {"0x1p3", false, 0, "no hexadecimal float"},
        {"inf", false, 0, "no infinity"},
        {"-infinity", false, 0, "no infinity"},
        {"nan", false, 0, "no NaN"},
        {"NAN(1)", false, 0, "no NaN"},
        {"1e999", false, 0, "too large for a double"},
        {"1e-400", false, 0, "underflows to a zero that does not start with 0"},
    };
    for (const Row& row : rows) {
        // Seeding with the finite -7.0 lets the isfinite check also cover refused rows: whatever
        // the parser leaves in v, even for "1e999" or "inf", must still be a finite number.
        double v = -7.0;
        EXPECT_EQ(ParseDouble(row.text, &v), row.ok) << "\"" << row.text << "\": " << row.why;
        if (row.ok) {
            // Only accepted rows compare the value; a refused row may still have written a prefix
            // into v, as the next test shows.
            EXPECT_DOUBLE_EQ(v, row.value) << row.text;
        }
        EXPECT_TRUE(std::isfinite(v)) << "never an infinity or NaN: " << row.text;
    }
}

// A false result does not mean v was left alone: "12abc" is refused yet v holds 12, so a caller
// has to go by the return value alone.
TEST(ParseDouble, StoresThePrefixValueAlsoWhenRefusing) {
    double v = 0.0;
    EXPECT_FALSE(ParseDouble("12abc", &v));
    EXPECT_EQ(v, 12.0);
}

// One reading of an edit into a stored value.
struct ReadCase {
    const char* why;
    // stored is the value before the reading and after is the value expected once it is done;
    // result is the expected return, true only when the stored value was taken or changed; shown
    // is the edit's text afterwards.
    double stored;
    const char* text;
    double min, max;
    const char* fmt;
    // The text written when the value ends up not entered; when it is non-empty, a cleared edit
    // takes it as its number, as the "0.0" rows show.
    const char* emptyText;
    bool result;
    double after;
    const char* shown;
};

// Rows worth noting: an empty edit over 120 with a maximum of 89.999 keeps 120, but a non-number
// over that same value clears it to not entered. Taking the empty text returns true even when the
// stored 0.0 already equals it.
TEST(ReadEditValue, Rules) {
    const std::vector<ReadCase> cases = {
        {"the same number is no change, shown formatted", 5.0, "5", 0, 99.999, "%2.3f", "", false, 5.0,
         "5.000"},
        {"a new number inside the range is taken", 2.0, " 3.5", 0.001, 99.999, "%2.3f", "", true, 3.5,
         "3.500"},
        {"the upper bound is inside", 2.0, "99.999", 0.001, 99.999, "%2.3f", "", true, 99.999, "99.999"},
        {"out of range keeps the stored value", 2.0, "150", 0.001, 99.999, "%2.3f", "", false, 2.0, "2.000"},
        {"out of range over nothing stays empty", NE, "150", 0.001, 99.999, "%2.3f", "", false, NE, ""},
        {"out of range over nothing shows the empty text", NE, "150", 0.001, 99.999, "%2.3f", "0.0", false,
         NE, "0.0"},
        {"no number shows the stored value, format untrimmed", 2.0, "abc", 0, 10, "%7.3f", "", false, 2.0,
         "  2.000"},
        {"no number over an out-of-range value clears it", 120.0, "abc", 0, 89.999, "%2.3f", "", false, NE,
         ""},
        {"-0 is no number", 2.0, "-0", 0, 10, "%2.3f", "", false, 2.0, "2.000"},
        {"hexadecimal is no number", 2.0, "0x10", 0, 100, "%2.3f", "", false, 2.0, "2.000"},
        {"infinity is no number", 2.0, "inf", -1e300, 1e300, "%2.3f", "", false, 2.0, "2.000"},
        {"cleared: not entered", 2.0, "", 0, 10, "%2.3f", "", false, NE, ""},
        {"cleared with a default text takes it", 2.0, "", 0, 10, "%2.3f", "0.0", true, 0.0, "0.0"},
        {"the default is taken even when unchanged", 0.0, "", 0, 10, "%2.3f", "0.0", true, 0.0, "0.0"},
        {"an empty edit over a value it could not show keeps it", 120.0, "", 0, 89.999, "%2.3f", "", false,
         120.0, ""},
        {"negative values", -1.0, "-2.25", -99.999, 99.999, "%2.2f", "", true, -2.25, "-2.25"},
    };
    for (const ReadCase& c : cases) {
        // A new edit for every case keeps one row's text from reaching the next.
        CEdit edit(1001);
        edit.SetWindowText(c.text);
        double stored = c.stored;
        // ReadEditValue takes the maximum before the minimum, whereas ShowEditValue and
        // ShowEditShort take the minimum first, so each call has to be checked against its own
        // helper's order.
        EXPECT_EQ(ReadEditValue(&edit, &stored, c.max, c.min, c.fmt, c.emptyText), c.result) << c.why;
        EXPECT_EQ(stored, c.after) << c.why;
        EXPECT_EQ(edit.GetWindowText(), c.shown) << c.why;
    }
}

// Either null argument makes the reading return false, and v keeps its 1.0.
TEST(ReadEditValue, NullEditOrTargetReadsNothing) {
    double v = 1.0;
    EXPECT_FALSE(ReadEditValue(nullptr, &v, 10, 0, "%2.3f", ""));
    CEdit edit(1);
    edit.SetWindowText("5");
    EXPECT_FALSE(ReadEditValue(&edit, nullptr, 10, 0, "%2.3f", ""));
    EXPECT_EQ(v, 1.0);
}

// Out-of-range and not-entered values replace the earlier "old" text with an empty one, and the
// stored value is never clamped into the range.
TEST(ShowEditValue, ShowsInsideTheRangeAndNeverChangesTheValue) {
    struct Row {
        double value, min, max;
        const char* fmt;
        const char* shown;
    };
    const std::vector<Row> rows = {
        {45.0, 0, 89.999, "%2.3f", "45.000"},  {0.0, 0, 89.999, "%2.3f", "0.000"},
        {120.0, 0, 89.999, "%2.3f", ""}, // out of range: empty, and still 120 afterwards
        {-1.0, 0, 89.999, "%2.3f", ""},        {NE, 0, 89.999, "%2.3f", ""},
        {12345.0, 0, 1e9, "%100.0f", "12345"}, // a wide format's width never shows
    };
    for (const Row& row : rows) {
        CEdit edit(1);
        edit.SetWindowText("old");
        double v = row.value;
        ShowEditValue(&edit, &v, row.min, row.max, row.fmt);
        EXPECT_EQ(edit.GetWindowText(), row.shown) << row.value;
        EXPECT_EQ(v, row.value) << "showing must not change what is stored";
    }
    double v = 1.0;
    // No expectation follows: the call only has to return on the null edit without touching v.
    ShowEditValue(nullptr, &v, 0, 1, "%2.3f"); // nothing happens for a missing edit
}

// "%3d" would pad 3 to "  3", yet the expected text is "3"; 0, -1 and 9 fall outside 1 to 5 and
// show nothing.
TEST(ShowEditShort, ShowsInsideTheRangeAndNeverChangesTheValue) {
    struct Row {
        short value;
        const char* shown;
    };
    for (const Row row : {Row{3, "3"}, Row{-1, ""}, Row{0, ""}, Row{9, ""}}) {
        CEdit edit(1);
        short v = row.value;
        ShowEditShort(&edit, &v, 1, 5, "%3d");
        EXPECT_EQ(edit.GetWindowText(), row.shown) << row.value;
        EXPECT_EQ(v, row.value);
    }
}

// ZEKO_FIELD hands the helpers a handle in place of a plain pointer, so they can write members of
// the packed record that may sit at unaligned addresses.
TEST(FieldRef, ReachesPackedRecordMembers) {
    auto rec = CDesignRecord::Create();
    rec->m_dDiameter = 1.2; // an odd address
    CEdit edit(1);
    edit.SetWindowText("1.5");
    EXPECT_TRUE(ReadEditValue(&edit, ZEKO_FIELD(rec->m_dDiameter), 99.999, 0.001, "%2.3f", ""));
    // The unary plus turns the packed member into a plain value; EXPECT_EQ takes its arguments by
    // reference, and a reference cannot bind to a packed field.
    EXPECT_EQ(+rec->m_dDiameter, 1.5);
    const int g = 3;
    rec->m_aGroupLength[g] = 120.0;
    // 120 lies outside 0 to 99.999, so the edit is emptied while the array element keeps 120.
    ShowEditValue(&edit, ZEKO_FIELD(rec->m_aGroupLength[g]), 0.0, 99.999, "%2.3f");
    EXPECT_EQ(edit.GetWindowText(), "");
    EXPECT_EQ(+rec->m_aGroupLength[g], 120.0);
    rec->m_nPileKind = 4;
    ShowEditShort(&edit, ZEKO_FIELD(rec->m_nPileKind), 1, 7, "%d");
    EXPECT_EQ(edit.GetWindowText(), "4");
}

// One pass of the filter on a bare edit (no page runs it again on its own rewrite).
TEST(FilterNumericEdit, OneFaultPerPass) {
    // result true means the filter found nothing to change; after is the text once one pass has
    // run; selectsAll marks rows whose rewrite selects the whole new text.
    struct Row {
        const char* text;
        bool result;
        const char* after;
        bool selectsAll;
        const char* why;
    };
    // Each pass fixes one fault only: "1-5-" loses its middle sign but keeps the trailing one, and
    // "e5e" loses only its leading mark. Later faults are left to the pass that the rewrite itself
    // triggers on a page.
    const std::vector<Row> rows = {
        {"1.5", true, "1.5", false, "a number is left alone"},
        {"1e-", true, "1e-", false, "an exponent sign waits for its digits"},
        {"1E", true, "1E", false, "a mark after a digit waits for its exponent"},
        {"-", true, "-", false, "a lone minus starts a number"},
        {"-0", true, "-0", false, "0 may continue a number"},
        {"-.", true, "-.", false, "a point may continue a number"},
        {"1..5", false, "1.5", true, "doubled point collapsed"},
        {"1EE", false, "1E", true, "doubled mark collapsed"},
        {"1ee", false, "1e", true, "doubled mark collapsed"},
        {"--1", false, "-1", true, "doubled sign collapsed"},
        {"1x2", false, "12", true, "a letter before the end is removed"},
        {"12a", false, "12", false, "a trailing letter goes, without a selection"},
        {"5-", false, "5", true, "a sign after a digit goes"},
        {"1-5-", false, "15-", true, "a sign in the middle goes first"},
        {"1e5-", false, "1e5", true, "a trailing sign after an exponent's digits goes"},
        {"1e5e", false, "1e5", true, "a second exponent mark goes"},
        {"e5e", false, "5e", true, "a mark without a number before it goes"},
        {"e", false, "", true, "a lone mark goes"},
        {"1.5あ", false, "1.5", false, "a wide character goes whole"},
        {"", false, "", true, "empty"},
    };
    for (const Row& row : rows) {
        CEdit edit(1);
        edit.SetWindowText(row.text);
        // The caret starts at 1, so a rewrite that moves it to the start shows up below as e == 0.
        edit.SetSel(1, 1);
        EXPECT_EQ(FilterNumericEdit(&edit), row.result) << row.text << ": " << row.why;
        EXPECT_EQ(edit.GetWindowText(), row.after) << row.text << ": " << row.why;
        int s = 0, e = 0;
        edit.GetSel(s, e);
        // Byte length of the expected text; every expected text here is ASCII, so bytes and
        // characters agree.
        const int length = static_cast<int>(std::string(row.after).size());
        // Rows the filter leaves unchanged are not checked for their selection.
        if (row.selectsAll) {
            EXPECT_TRUE(s == 0 && e == length) << row.text << ": the whole text is selected";
        } else if (!row.result) {
            EXPECT_EQ(e, 0) << row.text << ": the rewrite leaves the caret at the start";
        }
    }
}

TEST(EditAlignment, LeftWhileEditedRightOtherwise) {
    CEdit edit(1);
    SetEditRightAligned(&edit);
    EXPECT_EQ(edit.GetAlignment(), Align::Right);
    SetEditLeftAligned(&edit);
    EXPECT_EQ(edit.GetAlignment(), Align::Left);
    // A null edit must be accepted without effect.
    SetEditLeftAligned(nullptr);
}

TEST(ComboHelpers, AddAndReset) {
    CComboBox combo(1);
    // Indexes come back in insertion order, 0 then 1; a null combo gives -1 in place of an index.
    EXPECT_EQ(ComboAddString(&combo, "常時"), 0);
    EXPECT_EQ(ComboAddString(&combo, "地震時"), 1);
    ComboResetContent(&combo);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(ComboAddString(nullptr, "x"), -1);
}

} // namespace
} // namespace zeko
