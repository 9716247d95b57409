// Small helpers the stability pages share: reading a typed row count (ReadCount, with the
// framework's cell reading), switching a page's controls on or off by id, and
// the direction the pile groups follow.
#pragma once

#include "input/framework/cell_int.hpp"

#include <initializer_list>

namespace zeko {

class CWnd;
struct CDesignRecord;

void EnableItems(CWnd* page, std::initializer_list<int> ids, bool enable);
void ShowItems(CWnd* page, std::initializer_list<int> ids, bool show);

// The pile groups of a different-length design follow each other in the slope direction; a
// single-length design uses the bridge axis.
bool SlopeIsPerpendicular(const CDesignRecord& r);

} // namespace zeko
