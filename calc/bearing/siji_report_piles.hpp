// The guard of the bearing report's detailed chapter: it gives the record and the engine back the
// No. that was current before, so that printing never leaves another No.'s calculation in the
// result dialog or the record.
#pragma once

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

} // namespace zeko
