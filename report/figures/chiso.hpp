// The soil figures: the boring log of the bearing-capacity input (depth scale, the soil column
// hatched by soil kind, the N-value chart and a sketch of the pile) and the embedment figure
// (杭根入図: footing and column, the piles below it, the ground and the layer boundaries with
// dimension lines). The main view draws the boring log; the stability, bearing and embedment
// reports draw the embedment figure into their metafiles, the bearing report also the log.
#pragma once

#include "report/figures/figure.hpp"

#include <cstdint>

namespace zeko {

struct CDesignRecord;

// The hatching's own pseudo-random sequence, the classic C-library one: x ← x·214013 + 2531011
// (mod 2^32), value (x >> 16) & 0x7FFF, so 0..32767. Each figure owns one, so no other code can
// move its dots and a fresh figure repeats them; seeded with 1 its first values are 41, 18467,
// 6334, 26500, 19169.
class HatchRandom {
  public:
    static constexpr int kMax = 32767;
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next() {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

  private:
    std::uint32_t m_state = 1;
};

class CChisoFigure : public CFigure {
  public:
    CChisoFigure();

    // The boring log in `rect` of a drawing `size` large; in half mode the log takes the left
    // half (the caller's size is halved in place) and the embedment figure the right half.
    void DrawBoringLog(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom, BOOL half);
    // The embedment figure, placed by `rect` alone (`size` and `flag` are not read). Derives the
    // layer-boundary rows into the record's boundary-line table, except in a different-length
    // design with bearing strata, whose entered rows it draws.
    void DrawStrata(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom, int flag);

    // Hatch patterns of one layer band from `top` to `bottom` (m below the top of the log) in the
    // soil column x = 3..6; k is device units per metre, e the log's horizontal mark factor.
    void HatchClay(double top, double bottom, double k);
    void HatchCohesive(double top, double bottom, double k);
    void HatchSoftRock(double top, double bottom, double k);
    void HatchLoam(double top, double bottom, double k);
    void HatchSilt(double top, double bottom, double k, double e);
    void HatchOrganic(double top, double bottom, double k, double e);
    void HatchCobbles(double top, double bottom, double k);
    void HatchGravel(double top, double bottom, double k);
    void HatchSand(double top, double bottom, double k);
    void HatchShells(double top, double bottom, double k, double depthRange);
    // Clips the diagonal from (x1, y1) (lower end) to (x2, y2) (upper end) to the band.
    static void ClipDiagonal(double& x1, double& y1, double& x2, double& y2, double top, double bottom);

    // The part of the boundary segment a–b (metres) inside the band xmin ≤ x ≤ xmax, its clipped
    // ends on the band's sides between ymin and ymax. False when nothing of it is drawn.
    static bool ClipBoundary(double ax, double ay, double bx, double by, double xmin, double xmax,
                             double ymin, double ymax, double* x1, double* y1, double* x2, double* y2);

    // Marks of one pattern and steps of one loop are capped: a thickness or scale from damaged
    // input must not make a drawing run without end.
    static constexpr int kMaxMarks = 20000;
    static constexpr int kMaxSteps = 2000;

    HatchRandom m_random;

  private:
    // Hatches one layer by its soil code (1..21; other codes get no pattern).
    void HatchLayer(int code, double top, double bottom, double k, double e, double depthRange);
    void Scatter(double top, double bottom, double d, double count);
    double Random() { return m_random.Next() / static_cast<double>(HatchRandom::kMax); }
};

} // namespace zeko
