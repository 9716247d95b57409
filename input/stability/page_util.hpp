// Small helpers the stability pages share: reading a typed row count as the C library's atoi
// reads it, without its undefined overflow, and switching a page's controls on or off by id.
#pragma once

#include <initializer_list>
#include <string_view>

namespace zeko {

class CWnd;

// Blanks, an optional sign and the digits that follow; anything after them is ignored and a text
// without digits reads 0 (atoi's reading). Values beyond the range of an int saturate, so no
// typed text overflows.
int ReadCount(std::string_view text);

void EnableItems(CWnd* page, std::initializer_list<int> ids, bool enable);
void ShowItems(CWnd* page, std::initializer_list<int> ids, bool show);

} // namespace zeko
