// Small helpers the stability pages share: reading a typed row count as the C library's atoi
// reads it, without its undefined overflow, switching a page's controls on or off by id, and
// the direction the pile groups follow.
#pragma once

#include <initializer_list>
#include <string_view>

namespace zeko {

class CWnd;
struct CDesignRecord;

// Blanks, an optional sign and the digits that follow; anything after them is ignored and a text
// without digits reads 0 (atoi's reading). Values beyond the range of an int saturate, so no
// typed text overflows.
int ReadCount(std::string_view text);

void EnableItems(CWnd* page, std::initializer_list<int> ids, bool enable);
void ShowItems(CWnd* page, std::initializer_list<int> ids, bool show);

// The pile groups of a different-length design follow each other in the slope direction; a
// single-length design uses the bridge axis.
bool SlopeIsPerpendicular(const CDesignRecord& r);

} // namespace zeko
