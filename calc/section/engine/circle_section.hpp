// Stresses and resisting moments of reinforced-concrete sections of circular shape whose bars
// lie on one circle, taken as a thin steel ring: the solid circle (cast-in-place piles, the
// virtual section of the pile-head check, the filling of a cut-off pile head) and the annulus
// (PHC and hollow RC piles, the ring of a cut-off pile head). Plane sections, no concrete in
// tension. Units: cm, kgf, kgf·cm and kgf/cm2 (SI callers convert with the factor 10); the two
// resisting-moment routines take N in tf and give Mr in tf·m. No state is kept.
#pragma once

namespace zeko {

// What a stress routine leaves for the callers and the reports (all doubles, in this order).
struct CircleStressResult {
    double m_dUnused;    // never written
    double m_dNp;        // n·As / (π R²)
    double m_dEcc;       // e0: solid M / N (0 for M = 0, 100000 for N = 0); annulus |M| / N (0 for N = 0)
    double m_dEccRatio;  // e0 / R
    double m_dBarRatio;  // ρ = rs / R
    double m_dMomentSum; // solid M + N·R (M for N = 0); annulus (|M| + N·R) / 100000
    double m_dAxisAngle; // φ, half the central angle of the compressed arc (0 .. π)
    double m_dCoefC;     // concrete coefficient: σc = Cc·M' / R³
    double m_dCoefS;     // steel coefficient: σs = n·Cs·M' / R³
    double m_dSigmaC;    // largest concrete compression
    double m_dSigmaS;    // steel stress, tension positive
    double m_dTau;       // mean shear stress
    double m_dShearN;    // solid: axial-force shear factor cN; annulus: shear coefficient W
    double m_dTauAllowN; // solid: given allowable shear × cN
};

// Solid circle of radius R with the bar area As on radius rs (c: outer face to the outermost
// bar centre). shearMode 1 turns the axial-force shear factor off; barPosition 1 gives σs at
// the bar ring, 2 at the outermost bar.
void CircularSectionStress(double R, double n, double rs, double c, double M, double N, double S,
                           int shearMode, int barPosition, double As, double tauAllow,
                           CircleStressResult* out);
// φ from np, e0/R and ρ of r (a scan refined tenfold, at most seven passes).
void FindNeutralAxisAngle(CircleStressResult* r);
// Cc, Cs, σc and σs of the solid circle at φ of r.
void CircularStressFromAngle(CircleStressResult* r, double R, double n, double rs, double c, int barPosition);

// Annulus ri..R with the steel area As on radius rs; M enters as |M|. shearOut receives S·W;
// shearArea 2 gives τ = S / (π (R² − ri²)), any other value τ = S / As.
void AnnularSectionStress(double ri, double R, double rs, double n, double M, double N, double S, double As,
                          double* sigmaC, double* sigmaS, double* shearOut, double* tau,
                          CircleStressResult* out, int shearArea);
// e/R of the cracked annulus at φ less e; psi, q and sin ψ of the inner circle go out.
double AnnularAxisResidual(double phi, double phi1, double phi2, double k, double np, double rho, double e,
                           double* psi, double* q, double* sinPsi);

// Resisting moment under the axial force N (tf): the moment (tf·m) at which the concrete or
// the steel reaches its allowable stress. 0 normal end, 1 neither stress can govern (solid)
// or the ring's steel stress is not positive (annulus), 2 the trial moment fell below 1.
int CircularSectionResistingMoment(double R, double n, double rs, double* Mr, double N, double As,
                                   double sigmaCa, double sigmaSa, double tauAllow, CircleStressResult* out);
int AnnularSectionResistingMoment(double ri, double R, double rs, double n, double* Mr, double N, double As,
                                  double sigmaCa, double sigmaSa, double* shearOut, double* tau,
                                  CircleStressResult* out, int shearArea);

// The steps of both resisting-moment iterations: the share of the step towards the candidate
// after this many evaluations, and the stop once the governing ratio lies just below 1.
double ResistingMomentRelaxation(int evaluations);
bool ResistingMomentReached(double concreteRatio, double steelRatio);

// Bars of designations dia1 (and dia2 on a second circle layerGap further in) at the given
// pitch on the circle R − cover: counts, pitches made even, area and the bars' centroid radius.
void ArrangeBarsOnCircle(double R, double cover, int layers, double layerGap, short dia1, short dia2,
                         double* pitch1, double* pitch2, double* pitch, double* area, int* count,
                         double* centroidRadius);

} // namespace zeko
