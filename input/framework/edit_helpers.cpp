// The numeric-edit helpers: strict decimal parsing, reading and showing stored values, the
// keystroke filter and the alignment switch. They keep no state of their own; the stored value
// is reached through a FieldRef, so record members are never addressed through typed pointers.
#include "input/framework/edit_helpers.hpp"

#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "platform/number_format.hpp"
#include "platform/text.hpp"
#include "platform/window.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsExponentMark(char c) {
    return c == 'e' || c == 'E';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Trim(std::string s) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// printf of one argument into a string of any length (a "%100.0f" or a huge value is long).
template <class T> std::string Format(const char* fmt, T value) {
    if (fmt == nullptr)
        return {};
    char small[64];
    const int n = std::snprintf(small, sizeof small, fmt, value);
    if (n < 0)
        return {};
    if (static_cast<std::size_t>(n) < sizeof small)
        return std::string(small, static_cast<std::size_t>(n));
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), fmt, value);
    big.resize(static_cast<std::size_t>(n));
    return big;
}

// The characters of a UTF-8 text, each as its bytes (a stray byte counts as one character), so
// that the filter never cuts a multi-byte character in two.
std::vector<std::string> SplitChars(const std::string& s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t len = 1;
        if (lead >= 0xC0 && lead < 0xE0)
            len = 2;
        else if (lead >= 0xE0 && lead < 0xF0)
            len = 3;
        else if (lead >= 0xF0 && lead < 0xF8)
            len = 4;
        if (i + len > s.size())
            len = 1;
        for (std::size_t k = 1; k < len; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                len = 1;
                break;
            }
        }
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string Join(const std::vector<std::string>& chars) {
    std::string s;
    for (const std::string& c : chars)
        s += c;
    return s;
}

// The character as an ASCII byte, or 0 for a multi-byte character.
char Ascii(const std::string& c) {
    return c.size() == 1 ? c[0] : '\0';
}

// Replaces every non-overlapping `from`, left to right; true when one was found.
bool ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    bool any = false;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
        any = true;
    }
    return any;
}

} // namespace

bool InRange(double v, double min, double max) {
    return IsEntered(v) && min <= v && v <= max;
}

bool ParseDouble(std::string_view text, double* out) {
    double dummy = 0.0;
    if (out == nullptr)
        out = &dummy;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && IsBlank(text[i]))
        ++i;
    const char first = i < n ? text[i] : '\0';

    // The longest decimal number at i: sign, digits, point, digits, exponent.
    std::size_t p = i;
    if (p < n && IsSign(text[p]))
        ++p;
    const std::size_t intStart = p;
    while (p < n && IsDigit(text[p]))
        ++p;
    const std::size_t intDigits = p - intStart;
    std::size_t fracDigits = 0;
    if (p < n && text[p] == '.') {
        std::size_t q = p + 1;
        while (q < n && IsDigit(text[q]))
            ++q;
        fracDigits = q - (p + 1);
        if (intDigits + fracDigits > 0)
            p = q;
    }
    if (intDigits + fracDigits == 0) {
        *out = 0.0;
        return false;
    }
    if (p < n && IsExponentMark(text[p])) {
        std::size_t q = p + 1;
        if (q < n && IsSign(text[q]))
            ++q;
        const std::size_t digits = q;
        while (q < n && IsDigit(text[q]))
            ++q;
        if (q > digits)
            p = q;
    }

    // from_chars reads the C locale's notation whatever the program's locale, but takes no '+'.
    std::size_t from = i;
    if (text[from] == '+')
        ++from;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data() + from, text.data() + p, value);
    if (ec != std::errc() || ptr != text.data() + p) {
        // Beyond the range of a double: refused, never stored as an infinity.
        *out = 0.0;
        return false;
    }
    *out = value;
    if (value == 0.0 && first != '0')
        return false;
    while (p < n && IsBlank(text[p]))
        ++p;
    return p == n;
}

std::string FormatEditValue(double value, const char* fmt) {
    return Trim(FormatDouble(fmt, value));
}
std::string FormatDouble(const char* fmt, double value) {
    return fmt != nullptr ? FormatNumber(fmt, value) : std::string();
}
std::string FormatInt(const char* fmt, int value) {
    return Format(fmt, value);
}

bool ReadEditValue(CWnd* edit, DoubleField value, double max, double min, const char* fmt,
                   const char* emptyText) {
    if (edit == nullptr || value.IsNull())
        return false;
    const char* empty = emptyText ? emptyText : "";
    const std::string text = edit->GetWindowText();
    const double stored = value.Get();

    double x = 0.0;
    if (ParseDouble(text, &x)) {
        if (x == stored) {
            edit->SetWindowText(FormatEditValue(stored, fmt));
            return false;
        }
        if (x < min || x > max) {
            edit->SetWindowText(IsEntered(stored) ? FormatEditValue(stored, fmt) : std::string(empty));
            return false;
        }
        value.Set(x);
        edit->SetWindowText(FormatEditValue(x, fmt));
        return true;
    }
    if (!text.empty()) {
        if (InRange(stored, min, max)) {
            edit->SetWindowText(FormatDouble(fmt, stored));
        } else {
            edit->SetWindowText(empty);
            value.Set(kNotEntered);
        }
        return false;
    }
    edit->SetWindowText(empty);
    // ShowEditValue showed an entered value outside the range as an empty edit; leaving that
    // edit empty is no edit of the value.
    if (IsEntered(stored) && !InRange(stored, min, max))
        return false;
    if (*empty != '\0') {
        double d = 0.0;
        ParseDouble(empty, &d);
        value.Set(d);
        return true;
    }
    value.Set(kNotEntered);
    return false;
}

void ShowEditValue(CWnd* edit, DoubleField value, double min, double max, const char* fmt) {
    if (edit == nullptr)
        return;
    const double v = value.IsNull() ? kNotEntered : value.Get();
    edit->SetWindowText(InRange(v, min, max) ? FormatEditValue(v, fmt) : std::string());
}

void ShowEditShort(CWnd* edit, ShortField value, short min, short max, const char* fmt) {
    if (edit == nullptr)
        return;
    const int v = value.IsNull() ? -1 : value.Get();
    const bool shown = v != -1 && v >= min && v <= max;
    edit->SetWindowText(shown ? Trim(Format(fmt, v)) : std::string());
}

void SetEditLeftAligned(CWnd* edit) {
    if (edit)
        edit->SetAlignment(Align::Left);
}

void SetEditRightAligned(CWnd* edit) {
    if (edit)
        edit->SetAlignment(Align::Right);
}

bool FilterNumericEdit(CEdit* edit) {
    if (edit == nullptr)
        return true;
    const std::string text = edit->GetWindowText();
    const auto rewrite = [edit](const std::string& t) { edit->SetWindowText(t); };
    const auto selectAll = [edit] {
        edit->SetSel(0, 100);
        return false;
    };

    double number = 0.0;
    if (ParseDouble(text, &number) && text.find('d') == std::string::npos)
        return true;

    // A doubled mark, one kind per pass.
    std::string collapsed = text;
    if (ReplaceAll(collapsed, "EE", "E") || ReplaceAll(collapsed, "ee", "e") ||
        ReplaceAll(collapsed, "++", "+") || ReplaceAll(collapsed, "--", "-") ||
        ReplaceAll(collapsed, "..", ".")) {
        rewrite(collapsed);
        return selectAll();
    }
    if (text.empty())
        return selectAll();

    std::vector<std::string> c = SplitChars(text);
    const std::size_t last = c.size() - 1;
    const auto removeAt = [&](std::size_t k) {
        c.erase(c.begin() + static_cast<std::ptrdiff_t>(k));
        rewrite(Join(c));
    };

    // A letter before the end, other than an exponent mark.
    for (std::size_t k = 0; k < last; ++k) {
        const char ch = Ascii(c[k]);
        if (IsAsciiLetter(ch) && !IsExponentMark(ch)) {
            removeAt(k);
            return selectAll();
        }
    }

    const char end = Ascii(c[last]);
    if (IsExponentMark(end)) {
        for (std::size_t k = 0; k < last; ++k) {
            if (!IsExponentMark(Ascii(c[k])))
                continue;
            // A second mark after a number loses the new one; a mark without a number before
            // it loses the old one.
            removeAt(k > 0 && IsDigit(Ascii(c[k - 1])) ? last : k);
            return selectAll();
        }
        if (last > 0 && IsDigit(Ascii(c[last - 1])))
            return true;
        removeAt(last);
        return selectAll();
    }

    if (IsSign(end)) {
        for (std::size_t k = 0; k < last; ++k) {
            if (!IsSign(Ascii(c[k])))
                continue;
            if (k == 0)
                continue;
            if (k >= 2 && IsExponentMark(Ascii(c[k - 1])))
                continue;
            removeAt(k);
            return selectAll();
        }
        if (last == 0 || IsExponentMark(Ascii(c[last - 1])))
            return true;
        removeAt(last);
        return selectAll();
    }

    if (end == '0' || end == '.')
        return true;
    removeAt(last);
    return false;
}

bool ReadTitleEdit(CWnd* edit, CDesignRecord* rec) {
    if (edit == nullptr || rec == nullptr)
        return false;
    const std::string text = edit->GetWindowText();
    if (text.empty())
        return false; // an emptied title keeps the stored one
    const std::string cp932 = ToCp932(text);
    if (cp932 == FieldText(rec->m_szTitle))
        return false;
    CopyToField(rec->m_szTitle, cp932);
    return true;
}

int ComboAddString(CComboBox* combo, std::string_view text) {
    return combo ? combo->AddString(text) : -1;
}

void ComboResetContent(CComboBox* combo) {
    if (combo)
        combo->ResetContent();
}

} // namespace zeko
