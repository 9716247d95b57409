// What the per-pile sections of the bearing report's detailed chapter share: the walk over the
// pile-kind Nos. (a different-length design makes each No. current and recalculates it first),
// and the guard that gives the record and the engine back the No. that was current before, so
// that printing never leaves another No.'s calculation in the result dialog or the record.
#pragma once

#include <functional>
#include <vector>

namespace zeko {

class CSiji;

// For a different-length design: the record as it was at construction, and the engine
// recalculated for the No. then current, when the guard ends. A single-length design, which the
// chapter never recalculates, is left alone.
class CurrentPileKept {
  public:
    explicit CurrentPileKept(CSiji& siji);
    ~CurrentPileKept();
    CurrentPileKept(const CurrentPileKept&) = delete;
    CurrentPileKept& operator=(const CurrentPileKept&) = delete;

  private:
    CSiji& m_siji;
    std::vector<unsigned char> m_before;
};

// Runs `pass` for pile-kind No. g = 0 .. n-1 of the report (one pass for a single-length design,
// on the calculation as it stands). A No. the engine refuses on recalculation is left out.
void ForEachReportPile(CSiji& siji, const std::function<void(int g)>& pass);

} // namespace zeko
