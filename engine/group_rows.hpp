// The pile positions of one group row of a different-length design as the engine's row arrays
// (one "row" of one pile per position), shared by the layer-state restore and the stiffness
// table so that both see the same deleted and staggered positions.
#pragma once

#include "engine/kui_calc.hpp"

namespace zeko {

// Fills m_dRowX, m_dRowAngle and m_dRowPiles of `engine` for group row `group` and direction
// `direction` (0 bridge axis, 1 perpendicular). Returns the number of positions, or kCalcFailed
// (nothing written) when the group, the direction or a count of the record is outside its table.
int FillGroupRows(CKuiCalc& engine, int group, int direction);

// Deleted-position marks of the arrangement, [axis row][perpendicular row], 0-based. Pairs that
// name no position of the 30 × 30 grid mark nothing. False when the deleted count is outside
// 0..40 (marks then all clear).
bool MarkDeletedPositions(const CDesignRecord* record, bool marks[30][30]);

} // namespace zeko
