// Shared helpers of the stability pages.
#include "input/stability/page_util.hpp"

#include "platform/window.hpp"

#include <climits>

namespace zeko {

int ReadCount(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\v' || text[i] == '\f'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1;
            break;
        }
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void EnableItems(CWnd* page, std::initializer_list<int> ids, bool enable) {
    if (page == nullptr)
        return;
    for (int id : ids) {
        if (CWnd* w = page->GetDlgItem(id))
            w->EnableWindow(enable);
    }
}

void ShowItems(CWnd* page, std::initializer_list<int> ids, bool show) {
    if (page == nullptr)
        return;
    for (int id : ids) {
        if (CWnd* w = page->GetDlgItem(id))
            w->ShowWindow(show);
    }
}

} // namespace zeko
