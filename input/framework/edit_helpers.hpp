// The numeric-edit helpers every input page and calculation dialog shares: the strict decimal
// parser, reading an edit into a stored value within a range, showing a stored value, the
// keystroke filter that keeps an edit's text numeric while it is typed, the left/right alignment
// switch of focused and unfocused edits, and two combo-box one-liners.
//
// Protocol of a page: EN_SETFOCUS -> SetEditLeftAligned; EN_UPDATE of the focused numeric edit ->
// FilterNumericEdit; EN_KILLFOCUS -> unless CIACom::IsClosingFocus, ReadEditValue (true: a new
// value was taken), then SetEditRightAligned; on activation ShowEditValue with the same range.
#pragma once

#include "input/framework/field_ref.hpp"

#include <string>
#include <string_view>

namespace zeko {

class CWnd;
class CEdit;
class CComboBox;
struct CDesignRecord;

// Reads a whole text as a decimal number: blanks and tabs around it, an optional sign, digits
// with an optional decimal point, an optional exponent (e or E, optional sign, digits). Nothing
// else: no hexadecimal, no "inf" or "nan", no number too large for a double. A result of exactly
// 0 is taken only when the text (after leading blanks) starts with "0", so "-0", "+0" and ".0"
// are refused while "0", "00" and "0.0" pass. `out` receives the value of the number that the
// text starts with (0 when none), also when the text is refused.
bool ParseDouble(std::string_view text, double* out);

// Whether a value is entered and inside [min, max].
bool InRange(double v, double min, double max);

// A double formatted with a printf format for one double ("%2.3f"), blanks trimmed at both ends.
std::string FormatEditValue(double value, const char* fmt);
// The printf result as it is, for one double or one int (grid cells keep the format's width).
std::string FormatDouble(const char* fmt, double value);
std::string FormatInt(const char* fmt, int value);

// Reads the edit into `value` (the upper bound comes first). True only when a new value was
// taken; the edit is rewritten to show what is stored:
//  - a number equal to the stored value: shown formatted, false;
//  - a number outside [min, max]: the stored value stays and is shown (emptyText when it is not
//    entered), false;
//  - another number: taken and shown, true;
//  - a text that is no number: the stored value is shown when it is entered and inside the
//    range (untrimmed format); otherwise emptyText is shown and the value becomes not entered;
//    false;
//  - an empty text: emptyText is shown; a non-empty emptyText is taken as the value (true),
//    otherwise the value becomes not entered (false). A stored value outside [min, max], which
//    ShowEditValue showed as empty, is kept: an edit left empty changes nothing it did not show.
bool ReadEditValue(CWnd* edit, DoubleField value, double max, double min, const char* fmt,
                   const char* emptyText);

// Shows a stored value (the lower bound comes first): formatted when entered and inside
// [min, max], else an empty edit. Showing never changes what is stored.
void ShowEditValue(CWnd* edit, DoubleField value, double min, double max, const char* fmt);
// The same for a short whose not-entered value is -1; `fmt` formats one int.
void ShowEditShort(CWnd* edit, ShortField value, short min, short max, const char* fmt);

// A focused edit is edited left-aligned; an edit without the focus shows its number right-aligned.
void SetEditLeftAligned(CWnd* edit);
void SetEditRightAligned(CWnd* edit);

// The keystroke filter, run on every text update of a focused numeric edit. It removes at most
// one fault per pass (a doubled mark, a letter, a misplaced exponent mark or sign, a trailing
// character that cannot continue a number); the rewrite reports another update, so the page
// runs it again until the text is clean. True: the text was left as it is.
bool FilterNumericEdit(CEdit* edit);

// The design title from a title edit into the record (CP932): an emptied edit keeps the stored
// title. True when a different title was taken.
bool ReadTitleEdit(CWnd* edit, CDesignRecord* rec);

int ComboAddString(CComboBox* combo, std::string_view text);
void ComboResetContent(CComboBox* combo);

} // namespace zeko
