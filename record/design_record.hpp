// The design record: the whole design of one document as one packed 3,617,577-byte image whose
// input part is, byte for byte, the blocks of the design file. Every part of the program reads and
// writes fields here by name; the offsets are proven below, so the readers and writers can move
// whole byte ranges. Several subsystems know some fields under their own names; those names are
// aliases of the same bytes (anonymous unions). The record lives on the heap only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "record/kuihed_results.hpp"
#include "record/vocabulary.hpp"

namespace zeko {

// Regions of the record image.
inline constexpr std::size_t kRecordSize = 3617577;
inline constexpr std::size_t kInputPartSize = 426072; // record+0..426071, copied whole
inline constexpr std::size_t kResultGridOffset = 426073;
inline constexpr std::size_t kResultGridSize = 2520000;
inline constexpr std::size_t kKuiHedResultsOffset = 2946078;
inline constexpr std::size_t kSettingsTailOffset = 3614097;
inline constexpr std::size_t kCaissonWorkOffset = 3614269;
inline constexpr int kMaxGroups = 30; // pile-kind Nos. per table

#pragma pack(push, 1)

// 61-byte load case of m_aCases (record+4138 + 61c). Stability pages and the engine know the
// fields as m_n..., the reports as n.../d...; both name the same bytes.
struct LoadCase {
    union {
        int16_t m_nDirection;
        int16_t nDir;
    }; // +0  1 axis, 2 perpendicular
    union {
        int16_t m_nKind;
        int16_t nKind;
    }; // +2  load state 1..9
    union {
        char m_szName[11];
        char szName[11];
    }; // +4  name, at most 10 bytes
    union {
        int16_t m_nBuoyancy;
        int16_t nBuoyancy;
    }; // +15 0 ignored, 1 considered
    union {
        double m_dV;
        double dV;
    }; // +17 vertical force
    union {
        double m_dH;
        double dH;
    }; // +25 horizontal force
    union {
        double m_dM;
        double dM;
    }; // +33 moment
    union {
        int16_t m_nSpringCase;
        int16_t nSpringSet;
        int16_t m_nKhSet;
    }; // +41 springs 1 normal, 2 LV1
    union {
        int16_t m_nAllowCase;
        int16_t nAllowSet;
    };                      // +43 allowables 1 normal, 2 LV1
    double m_adReserved[2]; // +45 kept, not used
};

// 63-byte calculated case of m_aCheckCases (record+330519 + 63c): the load-case fields at the same
// positions, then the liquefaction flag of the run that considers liquefaction.
struct CheckCase {
    union {
        int16_t m_nDirection;
        int16_t nDir;
    }; // +0
    union {
        int16_t m_nKind;
        int16_t nKind;
    }; // +2
    union {
        char m_szName[11];
        char szName[11];
    }; // +4
    union {
        int16_t m_nBuoyancy;
        int16_t nBuoyancy;
    }; // +15
    union {
        double m_dV;
        double dV;
    }; // +17
    union {
        double m_dH;
        double dH;
    }; // +25
    union {
        double m_dM;
        double dM;
    }; // +33
    union {
        int16_t m_nKhSet;
        int16_t nSpringSet;
        int16_t m_nSpringCase;
    }; // +41 1..3
    union {
        int16_t m_nAllowCase;
        int16_t nAllowSet;
    };                      // +43
    double m_adReserved[2]; // +45, +53
    union {
        int16_t m_nLiquefaction;
        int16_t nLiquefied;
    }; // +61 1 liquefaction considered
};

// 15-byte entry of the case-code table (record+259013 + 15c).
struct CaseCode {
    int16_t m_nKind;   // +0  case kind 1..9
    char m_szName[11]; // +2  case name
    int16_t m_nCode;   // +13 load-state code 1..7
};

// 12-byte pile row (record+7250 + 12r, +7611 + 12r).
struct PileRow {
    union {
        double dDistance;
        double m_dDistance;
    }; // +0  distance from the centre (m)
    union {
        int16_t nPiles;
        int16_t m_nPiles;
    };              // +8  piles in the row
    int16_t nSpare; // +10 kept
};
using PileRowEntry = PileRow;
using RowEntry = PileRow;

// 4-byte deleted pile position (record+3973 + 4k), both 1-based.
struct DeletedPile {
    int16_t nAxis; // +0 position along the bridge axis
    int16_t nPerp; // +2 position perpendicular
};

// 24-byte subgrade layer of the current pile (record+3253 + 24i).
struct PileLayer {
    double dThickness; // +0  m
    double dE0;        // +8  deformation modulus
    union {
        double dSeismicFactor;
        double dDE;
    }; // +16 seismic factor DE
};
using LayerRow = PileLayer;

// 1,442-byte layer table of one pile-kind No. (record+206117 + 1442g).
struct PileLayerEntry {
    int16_t nLayers;           // +0    layers in use
    double dThickness[30];     // +2
    double dN[30];             // +242  N value
    double dE0[30];            // +482
    double dMuAxis[30];        // +722  group-effect factor, axis
    double dMuPerp[30];        // +962  group-effect factor, perpendicular
    double dSeismicFactor[30]; // +1202 DE
};
using PileLayers = PileLayerEntry;
using PileLayerTable = PileLayerEntry;

// 28-byte bearing stratum (record+431 + 28r).
struct StrataRow {
    double dThickness; // +0
    int16_t nSoil;     // +8  soil name code 1..21
    int16_t nSoilType; // +10 0 sandy, else cohesive
    double dCohesion;  // +12
    double dE0;        // +20
};
using StratumRow = StrataRow;

// 24-byte N-value row (record+1272 + 24r, liquefaction rows at record+294649 + 24r).
struct NValueRow {
    double dDepth;      // +0
    double dN;          // +8
    double dNCorrected; // +16
};
using EkiNRow = NValueRow;

// 24-byte negative-skin-friction soil row (record+92331 + 24r).
struct NsfStratumRow {
    double dThickness; // +0
    double dTau;       // +8
    double dGamma;     // +16
};
using FrictionLayer = NsfStratumRow;

// 76-byte liquefaction stratum (record+93338 + 76g).
struct EkiStratum {
    double dThickness; // +0
    double dDepth;     // +8
    double dGammaT1;   // +16
    double dGammaT2;   // +24
    double dGammaSub2; // +32 gamma' t2
    int16_t nSoilKind; // +40
    int16_t nSoilNo;   // +42
    double dFc;        // +44
    double dD50;       // +52
    double dD10;       // +60
    double dIp;        // +68 plasticity index
};

// 56-byte result cell of ReactionTable and ResultGrid: seven doubles.
struct PileResultCell {
    union {
        struct {
            double dN;             // 0 axial force, rigid head
            double dS;             // 1 force across the pile, rigid head
            double dMHead;         // 2 head moment
            double dMGround;       // 3 largest body moment, rigid head
            double dNHinged;       // 4 axial force, hinged head
            double dSHinged;       // 5 force across the pile, hinged head
            double dMGroundHinged; // 6 largest body moment, head moment 0
        };
        double d[7];
    };
};
using ReactionCell = PileResultCell;
using PileHeadForces = PileResultCell;

// 168-byte entry of the hidden per-pile load panel (record+107235 + 1680c + 168j).
struct CasePileLoad {
    char szName[11];       // +0
    double dH1;            // +11
    double dH2;            // +19
    double dP1;            // +27
    double dP2;            // +35
    int32_t anRowMask[30]; // +43
    uint32_t nGroupMask;   // +163
    uint8_t nMode;         // +167 0 all piles, 1 by group, 255 none
};

// 480-byte stratum boundary line (record+191236 + 480e): x[30] then y[30].
struct BoundaryLine {
    double x[30];
    double y[30];
};

// 16-byte pile-group row of a different-length design (record+249378 + 16r, +249859 + 16r).
struct GroupGeom {
    double dPos;   // distance from the footing centre (m)
    double dAngle; // inclination from the vertical (degrees)
};

// 82-byte level-2 limit block (record+296571).
struct Level2LimitBlock {
    int16_t nFlag;
    double adValues[10];
};

// 324-byte pile-body load entry (record+298452 + 324c; calculated cases at +337085 + 324c).
struct PileLoadEntry {
    int32_t nCount;    // +0   loads in use, at most 10
    double adH[10][2]; // +4   h1, h2 of load k (m)
    double adP[10][2]; // +164 P1, P2 of load k (kN/m)
};

// 48-byte virtual-caisson stratum (record+424584 + 48i).
struct CaissonStratum {
    double dThickness; // +0
    double dCohesion;  // +8
    double dPhi;       // +16 degrees
    double dGammaWet;  // +24
    double dGammaSub;  // +32
    double dDE;        // +40
};

// 168-byte rebar-cage ring entry of one pile-kind No. (record+419491 + 168i).
struct RingEntry {
    int16_t m_nReserved;       // +0
    int16_t m_nRingKind;       // +2   0 two-tier, 1 single
    int16_t m_nMainBarDia[2];  // +4
    double m_dMainBarCount[2]; // +8
    double m_dMainBarPitch[2]; // +24
    double m_dMainBarCover;    // +40
    double m_dLayerGap;        // +48
    double m_dHoopDia;         // +56
    double m_dHoopPitch[2];    // +64
    double m_dAnchorFactor;    // +80
    int16_t m_nSteelType;      // +88  0 flat bar, 1 flat bar + bar, 2 angle
    int16_t m_nSteelSize;      // +90
    int16_t m_nRingBarDia;     // +92
    double m_dRingThickness;   // +94
    double m_dLoadLength[2];   // +102
    double m_dHangPoints;      // +118
    double m_dCageWeight;      // +126
    double m_dBoltLoad;        // +134
    int16_t m_nRingHangPoints; // +142
    double m_dSigmaSaLying;    // +144
    double m_dSigmaSaLifting;  // +152
    double m_dTauA;            // +160
};

// 146-byte PHC/SC section constants of one check zone (kept in the stored section results).
struct PileConstantBlock {
    int16_t m_nPileClass;     // +0
    double m_dDiameter;       // +2
    double m_dThickness;      // +10
    double m_dPrestress;      // +18
    double m_dYoungModulus;   // +26
    double m_dInertia;        // +34
    double m_dSectionArea;    // +42
    double m_dSectionModulus; // +50
    double m_dConcAllow;      // +58
    double m_dAllowTension;   // +66
    double m_dAllowTensionEq; // +74
    double m_dAllowShear;     // +82
    double m_dAllowShearEq;   // +90
    double m_dSpiralArea;     // +98
    double m_dSpiralPitch;    // +106
    double m_dSpiralAllow;    // +114
    double m_dSpiralAllowEq;  // +122
    double m_dPcCover;        // +130
    int32_t m_nShearMethod;   // +138
    int32_t m_nRectConvert;   // +142
};

// Catalogue dimensions of an H-steel size, all in metres.
struct HSteelDimensions {
    double H;
    double B;
    double t1;
    double t2;
    double r;
};

// The record. Construct it only through Create (heap, zero-filled); copy it only with
// CopyDesignRecord. Field order and widths are the file's: never add, move or resize a member.
// Members sit at odd addresses: read and write them by name and index (the compiler emits
// unaligned accesses), but never bind a reference or pointer to a double, short or int member
// or element (no `double&`, no range-for over a double array, no passing one to a `const T&`
// parameter such as gtest's EXPECT_EQ - write `+rec->m_dX` there); move whole tables through
// Bytes() and offsetof.
struct CDesignRecord {
    static std::unique_ptr<CDesignRecord> Create();

    CDesignRecord(const CDesignRecord&) = delete;
    CDesignRecord& operator=(const CDesignRecord&) = delete;

    // Small queries (read only).
    int GetGroupCount() const;
    int CountGroupsWithFrictionType(int type) const;
    const char* GetPileKindName() const;
    int HasSeveralRows(int direction) const;
    int UsesCutoff() const;

    // The record's computations, built with the section, case-table and caisson code.
    void CalcSteelPipeSections();
    static void GetHSteelDimensions(double size, HSteelDimensions* out);
    static double HSteelArea(double size, double corrosion);
    static double HSteelInertiaX(double size, double corrosion);
    static double HSteelInertiaY(double size, double corrosion);
    static double HSteelModulusX(double size, double corrosion);
    static double HSteelModulusY(double size, double corrosion);
    void BuildCaseTable(int keepCodes);
    int CanRelaxDisplacementLimit() const;
    void CalcDiameterDefaults();
    int IsRingDataComplete(int16_t pileKindNo) const;
    int CalcVirtualCaisson();
    static void CalcBearingFactors(double phiDeg, double* nc, double* nq, double* ngamma);

    // The raw image, for block reads and writes.
    unsigned char* Bytes() { return reinterpret_cast<unsigned char*>(this); }
    const unsigned char* Bytes() const { return reinterpret_cast<const unsigned char*>(this); }

    // ---- fields, in record order -------------------------------------------------------------

    // ---- GeneralBlock: record+0..232: title, dates, status words, current pile
    char m_szTitle[61];
    char m_szCreated[9];
    char m_szUpdated[9];
    int16_t m_nSijiStatus;
    int16_t m_nSijiDone;
    int16_t m_nAnteiStatus;
    int16_t m_nAnteiDone;
    int16_t m_nDanmenStatus;
    int16_t m_nDosCaseFlag;
    int16_t m_nKuiHedStatus;
    int16_t m_nKuiHedChecks;
    int16_t m_nPileKind;
    int16_t m_nMethod;
    int16_t m_nPileClass;
    double m_dDiameter;
    union {
        double m_dSoilDiameter;
        double m_dColumnDiameter;
        double m_dSoilCementDiameter;
    };
    union {
        double m_dPipeDiameter;
        double m_dSteelPipeDiameter;
    };
    union {
        double m_dPipeThickness;
        double m_dSteelThickness;
    };
    union {
        double m_dWallThickness;
        double m_dThickness;
    };
    double m_dCorrosion;
    union {
        double m_dEmbedLength;
        double m_dLength;
        double m_dEmbeddedLength;
    };
    union {
        double m_dProjection;
        double m_dProtrusion;
    };
    union {
        double m_dYoung;
        double m_dYoungModulus;
    };
    double m_dInertia;
    int16_t m_nE0Method;
    union {
        double m_dPushNormal;
        double m_dAllowPushNormal;
        double m_dPushIn;
        double m_dRaNormal;
    };
    union {
        double m_dPushSeismic;
        double m_dAllowPushQuake;
        double m_dPushInL1;
        double m_dRaSeismic;
    };
    union {
        double m_dPullNormal;
        double m_dAllowPullNormal;
        double m_dPullOut;
        double m_dPaNormal;
    };
    union {
        double m_dPullSeismic;
        double m_dAllowPullQuake;
        double m_dPullOutL1;
        double m_dPaSeismic;
    };
    union {
        double m_dAllowPushDeadNsf;
        double m_dPushInNsf;
        double m_dRaNegFriction;
    };
    union {
        double m_dPileLength;
        double m_dBearingLength;
        double m_dBearingPileLength;
    };
    int16_t m_nLengthModeCopy;
    uint8_t m_res233[1];

    // ---- GroundBlock: record+234..429: bearing type, counts, ground values, safety factors
    int16_t m_nBearingType;
    union {
        int16_t m_nGroupPileCount;
        int16_t m_nPileCount;
    };
    union {
        double m_dFootingDepth;
        double m_dBearingBottomDepth;
    };
    union {
        double m_dRequiredEmbedment;
        double m_dBearingEmbed;
    };
    union {
        double m_dSeismicBaseDepth;
        double m_dSeismicBase;
    };
    union {
        int16_t m_nStrata;
        int16_t m_nStrataCount;
    };
    union {
        int16_t m_nFrictionLayerCount;
        int16_t m_nNsfStrataCount;
    };
    union {
        int16_t m_nNValues;
        int16_t m_nNCount;
        int16_t m_nNValueCount;
    };
    union {
        int16_t m_nNsf;
        int16_t m_nNegFriction;
        int16_t m_nNegativeFriction;
    };
    union {
        double m_dInnerSoilWeight;
        double m_dEffWeight;
    };
    union {
        double m_dSoilWetWeight;
        double m_dEmbedGammaWet;
    };
    int16_t m_nTipTreatment;
    union {
        int16_t m_nNsfReduction;
        int16_t m_nNsfType;
        int16_t m_nNegFrictionType;
        int16_t m_nFrictionType;
    };
    int16_t m_nTipGround;
    union {
        int16_t m_nNsfPattern;
        int16_t m_nNegFrictionArrangement;
    };
    union {
        double m_dQu;
        double m_dTipStrength;
    };
    union {
        double m_dSoilSubWeight;
        double m_dEmbedGammaSub;
    };
    union {
        double m_dWaterLevel;
        double m_dBearingWaterLevel;
    };
    double m_dGroupPerimeter;
    union {
        double m_dGroupBaseArea;
        double m_dGroupArea;
    };
    union {
        double m_dSijiL1;
        double m_dNsfL1;
        double m_dNegFrictionL2;
    };
    union {
        double m_dSijiL2;
        double m_dNsfL2;
        double m_dNegFrictionL1;
    };
    union {
        double m_dNeutralPoint;
        double m_dNeutralDepth;
    };
    double m_dSafetyPushNormal;
    double m_dSafetyPushSeismic;
    double m_dSafetyPullNormal;
    double m_dSafetyPullSeismic;
    union {
        int32_t m_nInnerSoilInput;
        int32_t m_nEffWeightMode;
    };
    int32_t m_nDrivenTip;
    uint8_t m_res398[8];
    int16_t m_nBearingBoundary;
    int16_t m_nBearingLayerUnclear;
    double m_dConvEmbedDepth;
    double m_dSafetyGamma;
    int16_t m_nTipFriction1D;
    union {
        int16_t m_nShortPileOption;
        int16_t m_nKvShortPile;
        int16_t m_nShortPileKv;
    };
    uint8_t m_res430[1];

    // ---- StrataTable: record+431: 30 soil layers of 28 bytes
    StrataRow m_aStrata[30];
    uint8_t m_res1271[1];

    // ---- NValueTable: record+1272: 80 N-value rows of 24 bytes
    NValueRow m_aNValues[80];
    uint8_t m_res3192[1];

    // ---- ArrangementBlock: record+3193..4136: rows, fixity, counts, spacings, subgrade layers
    int16_t m_nRowsAxis;
    int16_t m_nRowsPerp;
    int16_t m_nHeadFix;
    int16_t m_nTipCond;
    union {
        int16_t m_nLayers;
        int16_t m_nKhLayerCount;
    };
    int16_t m_nCases;
    union {
        double m_dSpacingAxis;
        double m_dRowSpacingAxis;
    };
    union {
        double m_dSpacingPerp;
        double m_dRowSpacingPerp;
    };
    double m_dKv;
    union {
        double m_dAllowDispNormal;
        double m_dAllowDisp;
    };
    union {
        double m_dAllowDispSeismic;
        double m_dAllowDispQuake;
        double m_dAllowDispL1;
    };
    int16_t m_nDeleted;
    int16_t m_nPattern;
    uint8_t m_res3249[2];
    union {
        int16_t m_nWaterPressure;
        int16_t m_nUpliftType;
        int16_t m_nWaterLevelType;
    };
    union {
        PileLayer m_aLayers[30];
        PileLayer m_aKhLayers[30];
        PileLayer m_aLayerRows[30];
    };
    DeletedPile m_aDeleted[40];
    union {
        int16_t m_nHeadMomentFooting;
        int16_t m_nHeadMomentOpt;
    };
    int16_t m_nCalcCases;
    uint8_t m_res4137[1];

    // ---- LoadCaseTable: record+4138: 51 load cases of 61 bytes
    LoadCase m_aCases[51];
    uint8_t m_res7249[1];

    // ---- RowTables: record+7250 and +7611: 30 rows of 12 bytes per direction
    union {
        PileRow m_aRowsAxis[30];
        PileRow m_aRowTableAxis[30];
    };
    uint8_t m_res7610[1];
    union {
        PileRow m_aRowsPerp[30];
        PileRow m_aRowTablePerp[30];
    };
    uint8_t m_res7971[1];

    // ---- PileConstBlock: record+7972..8173: constants of the current pile-kind No.
    union {
        double m_dSteelAllow;
        double m_dAllowStress;
    };
    double m_dPrestress;
    union {
        double m_dAllowComp;
        double m_dConcAllowComp;
        double m_dConcAllow;
    };
    union {
        double m_dAllowTension;
        double m_dAllowTensionNormal;
    };
    union {
        double m_dAllowTensionEq;
        double m_dAllowTensionSeismic;
    };
    double m_dAllowShear;
    union {
        double m_dAllowShearEq;
        double m_dAllowShear2;
        double m_dAllowShearHead;
    };
    union {
        double m_dRebarCover;
        double m_dBarCover;
    };
    union {
        double m_dRebarGap;
        double m_dRebarLayerGap;
    };
    union {
        int16_t m_nStressPoint;
        int16_t m_nHeadRebarPos;
        int16_t m_nStressPosition;
    };
    union {
        double m_dArea;
        double m_dSectionArea;
    };
    union {
        double m_dModulus;
        double m_dModulusZ;
        double m_dSectionModulus;
    };
    int16_t m_nCutoff;
    union {
        double m_dFillConcComp;
        double m_dFillConcreteAllow;
    };
    union {
        double m_dCutoffRebarNormal;
        double m_dCutoffBarAllow;
    };
    union {
        double m_dCutoffRebarSeismic;
        double m_dCutoffBarAllowEq;
    };
    double m_dBarArea;
    union {
        int16_t m_nRebarDia;
        int16_t m_nRCValue1;
        int16_t m_nRcBarSize;
        int16_t m_nBarDia;
    };
    union {
        int16_t m_nRebarCount;
        int16_t m_nRCValue2;
        int16_t m_nRcBarCount;
        int16_t m_nBarCount;
    };
    union {
        int16_t m_nCoreRebarDia;
        int16_t m_nFillRebarDia;
        int16_t m_nFillBarDia;
    };
    union {
        int16_t m_nCoreRebarCount;
        int16_t m_nFillRebarCount;
        int16_t m_nFillBarCount;
    };
    union {
        double m_dPipeArea;
        double m_dSteelArea;
    };
    union {
        int16_t m_nShearMode;
        int16_t m_nShearMethod;
    };
    union {
        double m_dFillConcShear;
        double m_dFillShearAllow;
    };
    double m_dCutoffRange;
    double m_dAllowStress2;
    union {
        double m_dAllowStress2Eq;
        double m_dAllowShearEqHead;
    };
    double m_dFillShearAllowEq;
    union {
        int16_t m_nScShearBasis;
        int16_t m_nScShearArea;
    };
    double m_dConcreteShear;
    union {
        double m_dYoungRatio;
        double m_dModulusRatio;
    };
    union {
        int16_t m_nSiteWeld;
        int16_t m_nSiteWeldCheck;
    };
    uint8_t m_res8174[1];

    // ---- KuiHedConstBlock: record+8175..8328: pile-head connection data of the current No.
    union {
        int16_t m_nConnection;
        int16_t m_nJointMethod;
        int16_t m_nHeadJoint;
    };
    union {
        int16_t m_nConcreteClass;
        int16_t m_nFootingConcrete;
        int16_t m_nFootingGrade;
    };
    union {
        double m_dBarAllowNormal;
        double m_dHeadRebarNormal;
        double m_dHeadBarAllow;
    };
    union {
        double m_dBarAllowSeismic;
        double m_dHeadRebarSeismic;
        double m_dHeadBarAllowEq;
    };
    double m_dHeadEmbed;
    double m_dHeadToTop;
    double m_dFrontToSide;
    double m_dVirtualDiameter;
    double m_dVirtualCover;
    union {
        double m_dLayerDistance;
        double m_dVirtualRebarGap;
        double m_dVirtualLayerGap;
    };
    union {
        int16_t m_nBarStressPos;
        int16_t m_nRebarPos;
        int16_t m_nHeadStressPos;
    };
    union {
        double m_dPullOutDepth;
        double m_dPullShearDepth;
    };
    union {
        double m_dAllowCompression;
        double m_dHeadConcComp;
        double m_dHeadConcreteAllow;
    };
    union {
        double m_dHeadConcShear;
        double m_dHeadShearAllow;
    };
    union {
        double m_dAllowBondB;
        double m_dHeadConcBond;
        double m_dHeadBondAllow;
    };
    union {
        double m_dAllowBearingH;
        double m_dHeadBearingH;
        double m_dHeadBearingAllowH;
    };
    union {
        double m_dAllowBearingV;
        double m_dHeadBearingV;
        double m_dHeadBearingAllowV;
    };
    union {
        int16_t m_nDesignMoment;
        int16_t m_nHeadMoment;
    };
    union {
        int16_t m_nPunchOption;
        int16_t m_nPunchingMethod;
    };
    double m_dFootingBarDia;
    double m_dFootingBarCount;
    union {
        double m_dAllowBondA;
        double m_dHeadBondAllowA;
    };
    union {
        double m_dAnchorFactor;
        double m_dHeadAnchorFactor;
    };
    uint8_t m_res8329[1];

    // ---- ReactionTable: record+8330: [50 cases][30] result cells of 56 bytes
    PileResultCell m_aReactionTable[50][30];
    uint8_t m_res92330[1];

    // ---- SijiBlock: record+92331..93308: negative-friction soil constants and unit weights
    union {
        NsfStratumRow m_aNsfStrata[30];
        NsfStratumRow m_aFrictionLayers[30];
    };
    uint8_t m_res93051[1];
    union {
        double m_aStrataDE[30];
        double m_aStrataDE1[30];
        double m_aReduction[30];
    };
    uint8_t m_res93292[1];
    double m_dPileUnitWeight;
    double m_dWaterUnitWeight;
    uint8_t m_res93309[1];

    // ---- EkiBlock: record+93310..95617: liquefaction input
    int16_t m_nEkiStatus;
    uint8_t m_res93312[2];
    double m_dEkiWaterLevel;
    union {
        double m_dEkiFootingLevel;
        double m_dEkiFootingDepth;
    };
    int16_t m_nEkiRegion;
    int16_t m_nEkiGroundType;
    int16_t m_nEkiKhgLowerLimit;
    union {
        int16_t m_nEkiStrata;
        int16_t m_nEkiStrataCount;
    };
    EkiStratum m_aEkiStrata[30];
    uint8_t m_res95618[1];

    // ---- StrataNsfCohesion: record+95619: 30 doubles
    double m_aStrataNsfCohesion[30];
    uint8_t m_res95859[1];

    // ---- RowAngles: record+95860: per-row inclinations
    double m_aRowAngles[30][2];
    uint8_t m_res96340[1];

    // ---- GroupPileFields: record+96341..99280: per-No. copies of the current pile fields
    union {
        int16_t m_aGroupPileClass[30];
        int16_t m_aGroupClass[30];
        int16_t m_anGroupPileClass[30];
        int16_t m_aPileClass[30];
    };
    union {
        double m_aGroupPipeThickness[30];
        double m_aGroupSteelThickness[30];
        double m_adGroupSteelThickness[30];
        double m_aPipeThickness[30];
    };
    union {
        double m_adWallThickness[30];
        double m_aGroupWallThickness[30];
        double m_adGroupThickness[30];
        double m_aThickness[30];
    };
    union {
        double m_adCorrosion[30];
        double m_aGroupCorrosion[30];
        double m_adGroupCorrosion[30];
        double m_aCorrosion[30];
    };
    union {
        double m_aGroupLength[30];
        double m_adGroupLength[30];
        double m_adGroupEmbedment[30];
        double m_aGroupPileLength[30];
        double m_aEmbedLength[30];
    };
    union {
        double m_aGroupProjection[30];
        double m_aGroupProtrusion[30];
        double m_adGroupProjection[30];
        double m_aProjection[30];
    };
    union {
        double m_aGroupYoung[30];
        double m_aGroupYoungModulus[30];
        double m_adGroupYoung[30];
        double m_aYoungModulus[30];
    };
    union {
        double m_aGroupInertia[30];
        double m_adGroupInertia[30];
        double m_aInertia[30];
    };
    union {
        double m_aAllowPushNormal[30];
        double m_adGroupPushIn[30];
        double m_aGroupRaNormal[30];
    };
    union {
        double m_aAllowPushQuake[30];
        double m_adGroupPushInL1[30];
        double m_aGroupRaSeismic[30];
    };
    union {
        double m_aAllowPullNormal[30];
        double m_adGroupPullOut[30];
        double m_aGroupPaNormal[30];
    };
    union {
        double m_aAllowPullQuake[30];
        double m_adGroupPullOutL1[30];
        double m_aGroupPaSeismic[30];
    };
    union {
        double m_aGroupBearingLength[30];
        double m_aGroupBearingPileLength[30];
        double m_adGroupPileLength[30];
        double m_aPileLength[30];
    };
    uint8_t m_res99281[1];

    // ---- UnsavedGroupTables: record+99282..99761: in no file block
    double m_aGroupRuLevel2[30];
    double m_aGroupPuLevel2[30];

    // ---- GroupBearingFields: record+99762..101381: per-No. bearing fields
    union {
        double m_aGroupEffWeight[30];
        double m_adGroupInnerSoilWeight[30];
    };
    double m_aGroupQd[30];
    uint8_t m_res100242[60];
    double m_aGroupTipN[30];
    double m_aGroupAverageN[30];
    double m_aGroupBearingEmbed[30];
    union {
        int16_t m_aGroupEffWeightMode[30];
        int16_t m_anGroupInnerSoilInput[30];
    };
    union {
        int16_t m_aGroupNsfType[30];
        int16_t m_aGroupNegFrictionType[30];
        int16_t m_anGroupFrictionType[30];
    };
    union {
        double m_aGroupNeutralPoint[30];
        double m_adGroupNeutralPoint[30];
    };
    uint8_t m_res101382[1];

    // ---- GroupSpringFields: record+101383..102102
    union {
        double m_aGroupKv[30];
        double m_adGroupKv[30];
        double m_aKv[30];
    };
    double m_aGroupAllowDispNormal[30];
    double m_aGroupAllowDispSeismic[30];
    uint8_t m_res102103[1];

    // ---- GroupSectionTable: record+102104..103843: per-No. section constants
    union {
        double m_aGroupPrestress[30];
        double m_aPrestress[30];
    };
    union {
        double m_adBarCover[30];
        double m_aBarCover[30];
    };
    union {
        double m_adLayerGap[30];
        double m_aRebarLayerGap[30];
    };
    union {
        double m_adArea[30];
        double m_aGroupArea[30];
        double m_aSectionArea[30];
    };
    union {
        double m_adModulus[30];
        double m_aGroupModulus[30];
        double m_aGroupModulusZ[30];
        double m_aSectionModulus[30];
    };
    union {
        int16_t m_aGroupRebarDia[30];
        int16_t m_aGroupRCValue1[30];
        int16_t m_aBarDia[30];
    };
    union {
        int16_t m_aGroupRebarCount[30];
        int16_t m_aGroupRCValue2[30];
        int16_t m_aBarCount[30];
    };
    int16_t m_aFillBarDia[30];
    int16_t m_aFillBarCount[30];
    union {
        double m_aGroupPipeArea[30];
        double m_aGroupSectionValue[30];
        double m_aPipeArea[30];
    };
    union {
        int16_t m_aGroupLowerPile[30];
        int16_t m_anGroupLowerPilePHC[30];
        int16_t m_aLowerPile[30];
    };
    uint8_t m_res103844[1];

    // ---- GroupKuiHedTable: record+103845..105644: per-No. pile-head data
    union {
        double m_dKindEmbedLength[30];
        double m_adGroupHeadEmbed[30];
        double m_aHeadEmbed[30];
    };
    union {
        double m_dKindHeadToTop[30];
        double m_aHeadToTop[30];
    };
    union {
        double m_dKindFrontToSide[30];
        double m_aFrontToSide[30];
    };
    union {
        double m_dKindVirtualDiameter[30];
        double m_aVirtualDiameter[30];
    };
    union {
        double m_dKindVirtualCover[30];
        double m_aVirtualCover[30];
    };
    union {
        double m_dKindLayerDistance[30];
        double m_aVirtualLayerGap[30];
    };
    union {
        int16_t m_nKindBarStressPos[30];
        int16_t m_aHeadStressPos[30];
    };
    union {
        double m_dKindPullOutDepth[30];
        double m_aPullOutDepth[30];
    };
    union {
        int16_t m_nKindDesignMoment[30];
        int16_t m_aHeadMoment[30];
    };
    uint8_t m_res105645[1];

    // ---- DesignMethodBlock: record+105646..105723
    int16_t m_nCurGroup;
    int16_t m_nLengthMode;
    int16_t m_nSlopeDir;
    int16_t m_nGroupRowsAxis;
    int16_t m_nGroupRowsPerp;
    double m_dGroupSpacingAxis;
    double m_dGroupSpacingPerp;
    union {
        double m_dFigFootingThick;
        double m_dFigHf;
    };
    union {
        double m_dFigFootingWidth;
        double m_dFigB;
        double m_dFigFootingWidthMinus;
    };
    union {
        double m_dFigEccentricity;
        double m_dFigE;
        double m_dFigFootingWidthPlus;
    };
    double m_dFigColumnHeight;
    union {
        double m_dFigColumnWidth;
        double m_dFigBp;
    };
    union {
        double m_dSectionMM;
        double m_dStirrupPitch;
    };
    union {
        int16_t m_nLowerPile;
        int16_t m_nLowerPilePHC;
    };
    int16_t m_nPier;
    uint8_t m_res105724[1];

    // ---- RowPileLengths: record+105725..106204
    double m_aRowLengthAxis[30];
    double m_aRowLengthPerp[30];
    uint8_t m_res106205[1];

    // ---- EkiSiteBlock: record+106206..106469
    union {
        double m_dShoreDistance;
        double m_dEkiShoreDistance;
    };
    union {
        double m_dWaterDepthDiff;
        double m_dEkiWaterBottomDiff;
    };
    double m_aEkiSiteValues[30];
    union {
        double m_dTestSurface;
        double m_dEkiTestSurface;
    };
    uint8_t m_res106470[1];

    // ---- OptionBlock: record+106471..107034
    union {
        int16_t m_nGroupKhCorr;
        int16_t m_nGroupEffect;
    };
    union {
        double m_dMuSpacingAxis;
        double m_dGroupEffectAxis;
    };
    union {
        double m_dMuSpacingPerp;
        double m_dGroupEffectPerp;
    };
    double m_aStrataMuAxis[31];
    double m_aStrataMuPerp[31];
    double m_dThinLayerFactor;
    int16_t m_nBearingMethod;
    double m_dRuLevel2;
    double m_dPuLevel2;
    double m_dGroundPeriod;
    double m_dTipNInput;
    double m_dAverageNInput;
    uint8_t m_res107035[1];

    // ---- CaseOptionBlock: record+107036..107233
    int16_t m_anCaseOptions[2];
    int16_t m_nSpatialCases;
    double m_adCaseOptions[11];
    union {
        int16_t m_nCaseBodyLoad[51];
        int16_t m_abPileLoad[51];
        int16_t m_aCasePileLoad[51];
    };
    union {
        int16_t m_nHeadForceFooting;
        int16_t m_nHeadForceOpt;
    };
    uint8_t m_res107234[1];

    // ---- CasePileTable: record+107235: [50][10] entries of 168 bytes
    CasePileLoad m_aCasePileTable[50][10];
    uint8_t m_res191235[1];

    // ---- PileStrata: record+191236: 31 entries of 480 bytes
    union {
        BoundaryLine m_aBoundaryLines[31];
        double m_aStrataBoundary[31][60];
    };
    uint8_t m_res206116[1];

    // ---- PileLayerTable: record+206117: 30 entries of 1,442 bytes
    PileLayerEntry m_aPileLayers[30];
    uint8_t m_res249377[1];

    // ---- PileBearingBlock: record+249378..251179
    union {
        GroupGeom m_aGroupGeomAxis[30];
        GroupGeom m_aSijiRowsAxis[30];
        GroupGeom m_aPileHeadsAxis[30];
    };
    uint8_t m_res249858[1];
    union {
        GroupGeom m_aGroupGeomPerp[30];
        GroupGeom m_aSijiRowsPerp[30];
        GroupGeom m_aPileHeadsPerp[30];
    };
    uint8_t m_res250339[1];
    char m_aLayerSoilNames[30][28];
    uint8_t m_res251180[1];

    // ---- PileDepthTable: record+251181: 30 entries of 240 bytes
    double m_aPileBoundaryLevels[30][30];
    uint8_t m_res258381[1];

    // ---- NamedEntryTable: record+258382: 30 entries of 21 bytes
    char m_aNamedEntries[30][21];
    uint8_t m_res259012[1];

    // ---- CaseCodeTable: record+259013: 51 entries of 15 bytes
    CaseCode m_aCaseCodes[51];
    uint8_t m_res259778[1];

    // ---- SijiOptionBlock: record+259779..260260
    int16_t m_nLevel2Ultimate;
    uint8_t m_res259781[240];
    double m_aGroupThinLayerFactor[30];
    uint8_t m_res260261[1];

    // ---- GroupRebarTable: record+260262..263863: per-No. reinforcement
    int16_t m_nRebarOption;
    double m_aHoopArea[30];
    double m_aHoopPitch[30];
    double m_aHeadBarDia[2][30];
    double m_aChangeBarDia[2][30];
    double m_aHeadBarCount[2][30];
    double m_aChangeBarCount[2][30];
    double m_aHeadBarCtc[2][30];
    double m_aChangeBarCtc[2][30];
    double m_aMaxAggregate[30];
    uint8_t m_res263864[1];

    // ---- GroupHeadFields: record+263865..265844
    double m_aGroupSoilUnitWeight[30];
    union {
        double m_dKindFootingBarDia[30];
        double m_aFootingBarDia[30];
    };
    union {
        double m_dKindFootingBarCount[30];
        double m_aFootingBarCount[30];
    };
    uint8_t m_res264585[240];
    double m_aAllowShear[30];
    double m_aAllowTension[30];
    double m_aAllowTensionEq[30];
    int16_t m_aCutoff[30];
    double m_aStirrupPitch[30];
    uint8_t m_res265845[1];

    // ---- LayerTableA: record+265846: [30 No.][2 directions][30] doubles
    union {
        double m_aLayerTableA[30][2][30];
        double m_aGroupKh1[30][2][30];
    };
    union {
        double m_aLayerTableB[30][2][30];
        double m_aGroupKh2[30][2][30];
    };
    uint8_t m_res294646[1];

    // ---- EkiNTable: record+294647..296568
    union {
        int16_t m_nEkiNValues;
        int16_t m_nEkiNCount;
    };
    union {
        NValueRow m_aEkiNValues[80];
        NValueRow m_aEkiN[80];
    };
    uint8_t m_res296569[2];

    // ---- Level2LimitTable: record+296571..296652
    Level2LimitBlock m_aLevel2Limits;
    uint8_t m_res296653[1];

    // ---- EkiOptionBlock: record+296654..296671
    union {
        int16_t m_nKhgMode;
        int16_t m_nEkiKhgInput;
    };
    double m_adEkiOptionValues[2];
    uint8_t m_res296672[2];

    // ---- PileCondBlock: record+296674..296983
    union {
        int16_t m_nRaked;
        int16_t m_bRakedPiles;
        int16_t m_nRakedPile;
        int16_t m_nRakedPiles;
    };
    union {
        int16_t m_nNoLiquefaction;
        int16_t m_nLiqEmbedded;
        int16_t m_nLiqIgnoredOnly;
        int16_t m_nLiquefaction;
    };
    union {
        int16_t m_nLiqCalcMode;
        int16_t m_nLiqCalcBoth;
        int16_t m_nLiqConsideredOnly;
        int16_t m_nLiqCases;
    };
    union {
        int16_t m_nRakedLengthMode;
        int16_t m_nRakedLengthMethod;
        int16_t m_nRakedLength;
    };
    union {
        int16_t m_nRelaxDisp;
        int16_t m_nRelaxChoice;
    };
    union {
        int16_t m_nRelaxLayer;
        int16_t m_nRelaxLayerKind;
        int16_t m_nRelaxLayerType;
    };
    union {
        double m_dRelaxPercent;
        double m_dRelaxDispRatio;
        double m_dRelaxRefDisp;
    };
    union {
        int16_t m_nKvCoefMode;
        int16_t m_nKvFactorMode;
        int16_t m_bAlphaInput;
    };
    union {
        double m_dKvCoef;
        double m_dKvFactor;
        double m_dAlpha;
    };
    union {
        int16_t m_nWingRatio;
        int16_t m_nRotaryWing2D;
    };
    double m_dTipPhi;
    union {
        int16_t m_nKvFormula;
        int16_t m_nScComposite;
    };
    int16_t m_nThinLayerMode;
    double m_dThinLayerThickness;
    double m_dLowerClayQu;
    union {
        int16_t m_nHStrongAxis;
        int16_t m_nStrongAxis;
        int16_t m_nHWebAxis;
    };
    double m_dInertiaWeak;
    double m_aStrataUnitWeight[30];
    uint8_t m_res296984[1];

    // ---- PileCondTables: record+296985..298450
    union {
        double m_aSijiAngle2Axis[30];
        double m_aRakeAngleAxis[30];
    };
    union {
        double m_aSijiAngle2Perp[30];
        double m_aRakeAngleCross[30];
    };
    uint8_t m_res297465[1];
    union {
        double m_aAngle2Axis[30];
        double m_aRowRakeAngleAxis[30];
        double m_adGroupAngleAxis[30];
    };
    union {
        double m_aAngle2Perp[30];
        double m_aRowRakeAngleCross[30];
        double m_adGroupAnglePerp[30];
        double m_aRakeAnglePerp[30];
    };
    uint8_t m_res297946[1];
    union {
        double m_dAllowDispSeismicLiq;
        double m_dAllowDispLiq;
        double m_dAllowDispL1Liq;
    };
    union {
        double m_aAllowPushLiq[30];
        double m_adGroupPushInL1Liq[30];
        double m_aGroupRaSeismicLiq[30];
    };
    union {
        double m_aAllowPullLiq[30];
        double m_adGroupPullOutL1Liq[30];
        double m_aGroupPaSeismicLiq[30];
    };
    union {
        double m_dAllowPushLiq;
        double m_dPushInL1Liq;
        double m_dRaSeismicLiq;
    };
    union {
        double m_dAllowPullLiq;
        double m_dPullOutL1Liq;
        double m_dPaSeismicLiq;
    };
    uint8_t m_res298451[1];

    // ---- PileLoadTable: record+298452: 51 entries of 324 bytes
    PileLoadEntry m_aPileLoads[51];
    uint8_t m_res314976[1];

    // ---- FrontResistBlock: record+314977..315138
    int16_t m_nFrontResist;
    double m_dFrontDepth;
    double m_dFootingSizeAxis;
    double m_dFootingSizePerp;
    double m_dFootingThickness;
    double m_dFrontAlphaE0;
    double m_dFrontPhi;
    union {
        double m_dFrontGammaSub;
        double m_dFrontGammaBuoy;
    };
    double m_dFrontGamma;
    union {
        int16_t m_nRectConversion;
        int16_t m_nRectConvert;
    };
    int16_t m_nCutoffRectConvert;
    double m_dSpiralArea;
    double m_dSpiralPitch;
    double m_dSpiralAllow;
    double m_dSpiralAllowEq;
    double m_dPcCover;
    union {
        double m_dModulusWeak;
        double m_dModulusZWeak;
    };
    union {
        int16_t m_nEdgePile;
        int16_t m_nPunchingPiles;
    };
    int16_t m_nCutoffShearMethod;
    double m_dCutoffSpiralArea;
    double m_dCutoffSpiralPitch;
    double m_dCutoffSpiralAllow;
    double m_dCutoffSpiralAllowEq;
    double m_dCutoffPcCover;
    uint8_t m_res315139[1];

    // ---- GroupInertiaTables: record+315140..315619
    union {
        double m_aGroupInertiaWeak[30];
        double m_aInertiaWeak[30];
    };
    union {
        double m_aGroupModulusWeak[30];
        double m_aGroupModulusZWeak[30];
        double m_aModulusWeak[30];
    };
    uint8_t m_res315620[1];

    // ---- GroupOptionCopies: record+315621..316116
    double m_dRuLevel2Copy;
    double m_dPuLevel2Copy;
    double m_aGroupRuLevel2Copy[30];
    double m_aGroupPuLevel2Copy[30];
    uint8_t m_res316117[1];

    // ---- LayerTableC: record+316118: [30][2][30] doubles
    union {
        double m_aLayerTableC[30][2][30];
        double m_aGroupKh3[30][2][30];
    };
    uint8_t m_res330518[1];

    // ---- CheckCaseTable: record+330519: 101 calculated cases of 63 bytes
    CheckCase m_aCheckCases[101];
    uint8_t m_res336882[1];

    // ---- CheckCaseResults: record+336883..369808
    union {
        int16_t m_nCheckCaseBodyLoad[101];
        int16_t m_abCasePileLoad[101];
    };
    PileLoadEntry m_aCasePileLoads[101];
    uint8_t m_res369809[1];

    // ---- CaseFlags: record+369810..372330
    union {
        int32_t m_aCalcCaseOf[50];
        int32_t m_aStabilityCaseMap[50];
    };
    union {
        int32_t m_aCaseEntry[50];
        int32_t m_aSectionCaseMap[50];
    };
    union {
        int32_t m_nCaseList[50];
        int32_t m_aHeadCaseMap[50];
    };
    uint8_t m_res370410[1];
    union {
        int32_t m_anNsfCheck[30];
        int32_t m_aNfCheck[30];
    };
    union {
        double m_adNsfConcrete[30];
        double m_aNfConcreteStrength[30];
    };
    union {
        double m_adNsfYield[30];
        double m_aNfYieldPoint[30];
    };
    union {
        double m_adNsfWeight[30];
        double m_aNfEffectiveWeight[30];
    };
    union {
        int32_t m_anNsfBarSize[30];
        int32_t m_aNfBarDia[30];
    };
    union {
        int32_t m_anNsfBarCount[30];
        int32_t m_aNfBarCount[30];
    };
    union {
        double m_adNsfSteelArea[30];
        double m_aNfSteelArea[30];
    };
    union {
        double m_adNsfThickness[30];
        double m_aNfWallThickness[30];
    };
    union {
        double m_adNsfCorrosion[30];
        double m_aNfCorrosion[30];
    };
    union {
        int32_t m_anNsfMember[30];
        int32_t m_aNfMember[30];
    };
    uint8_t m_res372331[2];

    // ---- LayerTableD: record+372333: three [30][2][30] tables
    union {
        double m_aLayerTableD[30][2][30];
        double m_aGroupKh4[30][2][30];
    };
    union {
        double m_aLayerTableE[30][2][30];
        double m_aGroupKh5[30][2][30];
    };
    union {
        double m_aLayerTableF[30][2][30];
        double m_aGroupKh6[30][2][30];
    };
    uint8_t m_res415533[1];

    // ---- CalcOptBlock: record+415534..418301: five ranges
    union {
        int16_t m_aGroupKvCoefMode[30];
        int16_t m_aGroupKvFactorMode[30];
        int16_t m_anGroupAlphaInput[30];
    };
    union {
        double m_aGroupKvCoef[30];
        double m_aGroupKvFactor[30];
        double m_adGroupAlpha[30];
    };
    uint8_t m_res415834[1];
    double m_aGroupSoilWetWeight[30];
    double m_aGroupSoilSubWeight[30];
    uint8_t m_res416315[1];
    union {
        double m_dRnfReduced;
        double m_dSijiValue;
    };
    union {
        double m_aGroupRnfReduced[30];
        double m_adGroupSijiValue[30];
        double m_aNegFrictionForce[30];
    };
    union {
        double m_aAllowPushNsf[30];
        double m_adGroupPushInNsf[30];
        double m_aGroupRaNegFriction[30];
    };
    uint8_t m_res416804[1];
    union {
        double m_dKhgType1;
        double m_dEkiKhgLevel2Type1;
    };
    union {
        double m_dKhgType2;
        double m_dEkiKhgLevel2Type2;
    };
    union {
        double m_dKhgLevel1;
        double m_dEkiKhgLevel1;
    };
    union {
        double m_aStrataDE2[30];
        double m_aStrataDE2a[30];
    };
    union {
        double m_aStrataDE3[30];
        double m_aStrataDE2b[30];
    };
    uint8_t m_res417309[1];
    double m_dRuLevel2TypeI;
    double m_dRuLevel2TypeII;
    double m_dPuLevel2TypeI;
    double m_dPuLevel2TypeII;
    double m_aGroupRuLevel2TypeI[30];
    double m_aGroupRuLevel2TypeII[30];
    double m_aGroupPuLevel2TypeI[30];
    double m_aGroupPuLevel2TypeII[30];
    uint8_t m_res418302[1];

    // ---- KuiHedOptBlock: record+418303..418406
    int16_t m_nConsolidationCheck;
    double m_dStressAfter;
    double m_dYieldStress;
    int16_t m_nRotaryMethod;
    union {
        int16_t m_nFriction1B;
        int16_t m_nBetaFriction;
        int16_t m_nOneOverBeta;
    };
    double m_dSiteWeldRate;
    union {
        int16_t m_bFootingChecks;
        int16_t m_nBearingCalc;
    };
    union {
        int16_t m_nVirtualMethod;
        int16_t m_nVirtualRcCheck;
    };
    double m_dYieldMain;
    union {
        double m_dYieldLateral;
        double m_dYieldDiagonal;
    };
    union {
        int16_t m_nLateralBarDia;
        int16_t m_nDiagBarDia;
    };
    union {
        int16_t m_nLateralBarCount;
        int16_t m_nDiagBarCount;
    };
    union {
        double m_dLateralSpacing;
        double m_dDiagBarPitch;
    };
    union {
        double m_dLateralLength;
        double m_dDiagEffLength;
    };
    union {
        double m_dLateralArea;
        double m_dDiagBarArea;
    };
    union {
        double m_dUserSigmaCk;
        double m_dFootingStrength;
    };
    union {
        double m_dUserEc;
        double m_dFootingYoung;
    };
    double m_dStressBefore;
    union {
        int16_t m_nConcreteCompression;
        int16_t m_nHeadCompression;
    };
    uint8_t m_res418407[1];

    // ---- KuiHedKindTable: record+418408..419489
    union {
        int16_t m_nKindLateralBarDia[30];
        int16_t m_aDiagBarDia[30];
    };
    union {
        int16_t m_nKindLateralBarCount[30];
        int16_t m_aDiagBarCount[30];
    };
    union {
        double m_dKindLateralSpacing[30];
        double m_aDiagBarPitch[30];
    };
    union {
        double m_dKindLateralLength[30];
        double m_aDiagEffLength[30];
    };
    union {
        double m_dKindLateralArea[30];
        double m_aDiagBarArea[30];
    };
    double m_aKindHeadValues[30];
    union {
        int16_t m_nLiqJudge;
        int16_t m_nEkiJudgeRule;
    };
    uint8_t m_res419490[1];

    // ---- RingTable: record+419491: 30 ring entries of 168 bytes
    RingEntry m_aRings[30];
    uint8_t m_res424531[1];

    // ---- CaissonBlock: record+424532..426071
    union {
        int16_t m_nPushInMode;
        int16_t m_nCaissonMode;
    };
    union {
        double m_dCaissonWidthAxis;
        double m_dCaissonWidthX;
    };
    union {
        double m_dCaissonWidthPerp;
        double m_dCaissonWidthY;
        double m_dCaissonWidthCross;
    };
    double m_dCaissonArea;
    union {
        double m_dCaissonWaterDepth;
        double m_dCaissonWaterLevel;
    };
    union {
        double m_dCaissonBaseDepth;
        double m_dCaissonBottom;
    };
    union {
        double m_dCaissonOverburden;
        double m_dCaissonSoilWeight;
        double m_dCaissonGamma2Df;
    };
    union {
        int16_t m_nCaissonStrata;
        int16_t m_nCaissonStrataCount;
    };
    CaissonStratum m_aCaissonStrata[30];
    union {
        double m_adCaissonCapacity[2][3];
        double m_aCaissonPush[2][3];
        double m_adCaissonPushIn[2][3];
    };
    uint8_t m_res426072[1];

    // ---- ResultGrid: record+426073: [50][30][30] result cells
    PileResultCell m_aResultGrid[50][30][30];
    uint8_t m_res2946073[1];

    // ---- Pointer slot: record+2946074
    uint32_t m_pResults;

    // ---- KuiHedResults: record+2946078: saved pile-head results
    KuiHedResults m_KuiHedResults;
    uint8_t m_res3614096[1];

    // ---- SettingsTail: record+3614097..3614268
    uint32_t m_pReport;
    int32_t m_nReportMode;
    int32_t m_bPreview;
    char m_szWorkDir[128];
    int32_t m_bLinked;
    int32_t m_bLinkedStarted;
    int16_t m_nCalcRun;
    double m_dUnitFactor;
    int32_t m_nUnitSI;
    int32_t m_nStructure;
    int16_t m_nLinkCode;
    int32_t m_bAnteiValid;

    // ---- CaissonWork: record+3614269..3617576: virtual-caisson work area
    double m_dCaissonNc;
    double m_dCaissonNq;
    double m_dCaissonNr;
    double m_adCaissonAlpha[2];
    double m_adCaissonBeta[2];
    double m_dCaissonC;
    double m_dCaissonGamma1;
    double m_adCaissonWidth[2];
    double m_dCaissonGamma2DfCopy;
    double m_dCaissonPerimeter;
    int32_t m_nCaissonDepths;
    double m_adCaissonThick[32];
    double m_adCaissonDepth[32];
    double m_adCaissonGamma[32];
    double m_adCaissonTauTop[32];
    double m_adCaissonTauBottom[32];
    double m_adCaissonTauLiqTop[32];
    double m_adCaissonTauLiqBottom[32];
    double m_adCaissonCohesion[32];
    double m_adCaissonPhi[32];
    double m_adCaissonDE[32];
    double m_adCaissonSigmaTop[32];
    double m_adCaissonSigmaBottom[32];
    double m_dCaissonSumLTau;
    double m_dCaissonSumLTauLiq;
    double m_dCaissonQf;
    double m_dCaissonQfLiq;
    double m_adCaissonQd[2];
    double m_dCaissonWeight;
    double m_adCaissonQp[2];
    uint8_t m_res3617521[48];
    double m_dCaissonPileCount;

  private:
    CDesignRecord() = default;
};

#pragma pack(pop)

// Gives a new design its defaults: zero-fills the whole image first, so no result, table or
// spare byte of an earlier design survives, then sets every documented default. Only the work
// folder and the unit factor, which the document sets after every new design and read, keep
// their values. The stored section results live outside the image: their owner empties them.
void ResetDesignRecord(CDesignRecord* record);

// Sets the documented defaults field by field and leaves every other byte as it was.
void ResetDesignRecordFields(CDesignRecord* record);

// Copies the input part and the copied settings fields from source to target; the result grid,
// the pointer slots, the pile-head results and the caisson work area stay the target's.
// Returns 1 (0 when either record is missing).
int CopyDesignRecord(CDesignRecord* target, const CDesignRecord* source);

// Puts a few choice codes and values of a freshly read record back into range; returns 1.
int FixDesignRecord(CDesignRecord* record);

double LogLogInterpolate(double x, double y1, double x1, double y2, double x2);

// ---- entry layouts -------------------------------------------------------------------------------
static_assert(sizeof(LoadCase) == 61);
static_assert(offsetof(LoadCase, m_nDirection) == 0 && offsetof(LoadCase, nDir) == 0);
static_assert(offsetof(LoadCase, m_nKind) == 2 && offsetof(LoadCase, nKind) == 2);
static_assert(offsetof(LoadCase, m_szName) == 4 && offsetof(LoadCase, szName) == 4);
static_assert(offsetof(LoadCase, m_nBuoyancy) == 15 && offsetof(LoadCase, nBuoyancy) == 15);
static_assert(offsetof(LoadCase, m_dV) == 17 && offsetof(LoadCase, dV) == 17);
static_assert(offsetof(LoadCase, m_dH) == 25 && offsetof(LoadCase, dH) == 25);
static_assert(offsetof(LoadCase, m_dM) == 33 && offsetof(LoadCase, dM) == 33);
static_assert(offsetof(LoadCase, m_nSpringCase) == 41 && offsetof(LoadCase, nSpringSet) == 41);
static_assert(offsetof(LoadCase, m_nKhSet) == 41);
static_assert(offsetof(LoadCase, m_nAllowCase) == 43 && offsetof(LoadCase, nAllowSet) == 43);
static_assert(offsetof(LoadCase, m_adReserved) == 45);
static_assert(sizeof(CheckCase) == 63);
static_assert(offsetof(CheckCase, m_nDirection) == 0 && offsetof(CheckCase, nDir) == 0);
static_assert(offsetof(CheckCase, m_nKind) == 2 && offsetof(CheckCase, nKind) == 2);
static_assert(offsetof(CheckCase, m_szName) == 4 && offsetof(CheckCase, szName) == 4);
static_assert(offsetof(CheckCase, m_nBuoyancy) == 15 && offsetof(CheckCase, nBuoyancy) == 15);
static_assert(offsetof(CheckCase, m_dV) == 17 && offsetof(CheckCase, m_dH) == 25 &&
              offsetof(CheckCase, m_dM) == 33);
static_assert(offsetof(CheckCase, m_nKhSet) == 41 && offsetof(CheckCase, nSpringSet) == 41);
static_assert(offsetof(CheckCase, m_nAllowCase) == 43 && offsetof(CheckCase, m_adReserved) == 45);
static_assert(offsetof(CheckCase, m_nLiquefaction) == 61 && offsetof(CheckCase, nLiquefied) == 61);
static_assert(sizeof(CaseCode) == 15);
static_assert(offsetof(CaseCode, m_szName) == 2 && offsetof(CaseCode, m_nCode) == 13);
static_assert(sizeof(PileRow) == 12);
static_assert(offsetof(PileRow, nPiles) == 8 && offsetof(PileRow, nSpare) == 10);
static_assert(sizeof(DeletedPile) == 4);
static_assert(sizeof(PileLayer) == 24 && offsetof(PileLayer, dSeismicFactor) == 16);
static_assert(sizeof(PileLayerEntry) == 1442);
static_assert(offsetof(PileLayerEntry, dThickness) == 2 && offsetof(PileLayerEntry, dN) == 242);
static_assert(offsetof(PileLayerEntry, dE0) == 482 && offsetof(PileLayerEntry, dMuAxis) == 722);
static_assert(offsetof(PileLayerEntry, dMuPerp) == 962 && offsetof(PileLayerEntry, dSeismicFactor) == 1202);
static_assert(sizeof(StrataRow) == 28);
static_assert(offsetof(StrataRow, nSoil) == 8 && offsetof(StrataRow, nSoilType) == 10);
static_assert(offsetof(StrataRow, dCohesion) == 12 && offsetof(StrataRow, dE0) == 20);
static_assert(sizeof(NValueRow) == 24 && sizeof(NsfStratumRow) == 24);
static_assert(sizeof(EkiStratum) == 76);
static_assert(offsetof(EkiStratum, nSoilKind) == 40 && offsetof(EkiStratum, nSoilNo) == 42);
static_assert(offsetof(EkiStratum, dFc) == 44 && offsetof(EkiStratum, dIp) == 68);
static_assert(sizeof(PileResultCell) == 56);
static_assert(offsetof(PileResultCell, dNHinged) == 32 && offsetof(PileResultCell, dMGroundHinged) == 48);
static_assert(sizeof(CasePileLoad) == 168);
static_assert(offsetof(CasePileLoad, dH1) == 11 && offsetof(CasePileLoad, anRowMask) == 43);
static_assert(offsetof(CasePileLoad, nGroupMask) == 163 && offsetof(CasePileLoad, nMode) == 167);
static_assert(sizeof(BoundaryLine) == 480);
static_assert(sizeof(GroupGeom) == 16);
static_assert(sizeof(Level2LimitBlock) == 82);
static_assert(sizeof(PileLoadEntry) == 324);
static_assert(offsetof(PileLoadEntry, adH) == 4 && offsetof(PileLoadEntry, adP) == 164);
static_assert(sizeof(CaissonStratum) == 48 && offsetof(CaissonStratum, dDE) == 40);
static_assert(sizeof(RingEntry) == 168);
static_assert(offsetof(RingEntry, m_nRingKind) == 2 && offsetof(RingEntry, m_nMainBarDia) == 4);
static_assert(offsetof(RingEntry, m_dMainBarCount) == 8 && offsetof(RingEntry, m_dMainBarPitch) == 24);
static_assert(offsetof(RingEntry, m_dMainBarCover) == 40 && offsetof(RingEntry, m_dLayerGap) == 48);
static_assert(offsetof(RingEntry, m_dHoopDia) == 56 && offsetof(RingEntry, m_dHoopPitch) == 64);
static_assert(offsetof(RingEntry, m_dAnchorFactor) == 80 && offsetof(RingEntry, m_nSteelType) == 88);
static_assert(offsetof(RingEntry, m_nSteelSize) == 90 && offsetof(RingEntry, m_nRingBarDia) == 92);
static_assert(offsetof(RingEntry, m_dRingThickness) == 94 && offsetof(RingEntry, m_dLoadLength) == 102);
static_assert(offsetof(RingEntry, m_dHangPoints) == 118 && offsetof(RingEntry, m_dCageWeight) == 126);
static_assert(offsetof(RingEntry, m_dBoltLoad) == 134 && offsetof(RingEntry, m_nRingHangPoints) == 142);
static_assert(offsetof(RingEntry, m_dSigmaSaLying) == 144 && offsetof(RingEntry, m_dSigmaSaLifting) == 152);
static_assert(offsetof(RingEntry, m_dTauA) == 160);
static_assert(sizeof(PileConstantBlock) == 146);
static_assert(offsetof(PileConstantBlock, m_dDiameter) == 2 &&
              offsetof(PileConstantBlock, m_dConcAllow) == 58);
static_assert(offsetof(PileConstantBlock, m_dSpiralArea) == 98 &&
              offsetof(PileConstantBlock, m_dPcCover) == 130);
static_assert(offsetof(PileConstantBlock, m_nShearMethod) == 138 &&
              offsetof(PileConstantBlock, m_nRectConvert) == 142);

// ---- the record: offset, size in bytes, meaning ----------------------------------------------------
static_assert(sizeof(CDesignRecord) == kRecordSize);
static_assert(offsetof(CDesignRecord, m_szTitle) ==
              0); //        61  design title, at most 60 characters (CP932)
static_assert(offsetof(CDesignRecord, m_szCreated) == 61);   //         9  creation date "%y-%m-%d"
static_assert(offsetof(CDesignRecord, m_szUpdated) == 70);   //         9  update date "%y-%m-%d"
static_assert(offsetof(CDesignRecord, m_nSijiStatus) == 79); //         2  bearing input status bits
static_assert(offsetof(CDesignRecord, m_nSijiDone) ==
              81); //         2  1 when a bearing result with push-in capacity exists
static_assert(offsetof(CDesignRecord, m_nAnteiStatus) ==
              83); //         2  stability input status bits (0x7F enables the calculation)
static_assert(offsetof(CDesignRecord, m_nAnteiDone) == 85);    //         2  stability results exist
static_assert(offsetof(CDesignRecord, m_nDanmenStatus) == 87); //         2  section input status bits
static_assert(offsetof(CDesignRecord, m_nDosCaseFlag) ==
              89); //         2  set by the DOS import; 1 keeps case kinds unmapped
static_assert(offsetof(CDesignRecord, m_nKuiHedStatus) == 91); //         2  pile-head input status bits
static_assert(offsetof(CDesignRecord, m_nKuiHedChecks) ==
              93); //         2  pile-head checks 0..4 that ran, one bit each
static_assert(offsetof(CDesignRecord, m_nPileKind) == 95);  //         2  pile kind 1..7 (4 cast-in-place)
static_assert(offsetof(CDesignRecord, m_nMethod) == 97);    //         2  construction method 1..7, 0 none
static_assert(offsetof(CDesignRecord, m_nPileClass) == 99); //         2  pile class 1 A, 2 B, 3 C
static_assert(offsetof(CDesignRecord, m_dDiameter) ==
              101); //         8  pile diameter D (m); H-steel: nominal size
static_assert(offsetof(CDesignRecord, m_dSoilDiameter) ==
              109); //         8  soil-cement column diameter (m), kind 7 (also m_dColumnDiameter,
                    //         m_dSoilCementDiameter)
static_assert(offsetof(CDesignRecord, m_dColumnDiameter) == 109);
static_assert(offsetof(CDesignRecord, m_dSoilCementDiameter) == 109);
static_assert(offsetof(CDesignRecord, m_dPipeDiameter) ==
              117); //         8  steel-pipe diameter (m), kind 7 (also m_dSteelPipeDiameter)
static_assert(offsetof(CDesignRecord, m_dSteelPipeDiameter) == 117);
static_assert(offsetof(CDesignRecord, m_dPipeThickness) ==
              125); //         8  steel-pipe thickness (mm) (also m_dSteelThickness)
static_assert(offsetof(CDesignRecord, m_dSteelThickness) == 125);
static_assert(offsetof(CDesignRecord, m_dWallThickness) ==
              133); //         8  wall thickness t (mm) (also m_dThickness)
static_assert(offsetof(CDesignRecord, m_dThickness) == 133);
static_assert(offsetof(CDesignRecord, m_dCorrosion) == 141); //         8  corrosion allowance (mm)
static_assert(offsetof(CDesignRecord, m_dEmbedLength) ==
              149); //         8  embedded length L (m) (also m_dLength, m_dEmbeddedLength)
static_assert(offsetof(CDesignRecord, m_dLength) == 149);
static_assert(offsetof(CDesignRecord, m_dEmbeddedLength) == 149);
static_assert(offsetof(CDesignRecord, m_dProjection) ==
              157); //         8  projection length h0 (m) (also m_dProtrusion)
static_assert(offsetof(CDesignRecord, m_dProtrusion) == 157);
static_assert(offsetof(CDesignRecord, m_dYoung) ==
              165); //         8  Young's modulus E of the pile (also m_dYoungModulus)
static_assert(offsetof(CDesignRecord, m_dYoungModulus) == 165);
static_assert(offsetof(CDesignRecord, m_dInertia) ==
              173); //         8  moment of inertia I (m4); H-steel strong axis
static_assert(offsetof(CDesignRecord, m_nE0Method) == 181); //         2  how E0 is found 1..3, other: from N
static_assert(
    offsetof(CDesignRecord, m_dPushNormal) ==
    183); //         8  allowable push-in force, normal (also m_dAllowPushNormal, m_dPushIn, m_dRaNormal)
static_assert(offsetof(CDesignRecord, m_dAllowPushNormal) == 183);
static_assert(offsetof(CDesignRecord, m_dPushIn) == 183);
static_assert(offsetof(CDesignRecord, m_dRaNormal) == 183);
static_assert(offsetof(CDesignRecord, m_dPushSeismic) ==
              191); //         8  allowable push-in force, level-1 seismic (also m_dAllowPushQuake,
                    //         m_dPushInL1, m_dRaSeismic)
static_assert(offsetof(CDesignRecord, m_dAllowPushQuake) == 191);
static_assert(offsetof(CDesignRecord, m_dPushInL1) == 191);
static_assert(offsetof(CDesignRecord, m_dRaSeismic) == 191);
static_assert(
    offsetof(CDesignRecord, m_dPullNormal) ==
    199); //         8  allowable pull-out force, normal (also m_dAllowPullNormal, m_dPullOut, m_dPaNormal)
static_assert(offsetof(CDesignRecord, m_dAllowPullNormal) == 199);
static_assert(offsetof(CDesignRecord, m_dPullOut) == 199);
static_assert(offsetof(CDesignRecord, m_dPaNormal) == 199);
static_assert(offsetof(CDesignRecord, m_dPullSeismic) ==
              207); //         8  allowable pull-out force, level-1 seismic (also m_dAllowPullQuake,
                    //         m_dPullOutL1, m_dPaSeismic)
static_assert(offsetof(CDesignRecord, m_dAllowPullQuake) == 207);
static_assert(offsetof(CDesignRecord, m_dPullOutL1) == 207);
static_assert(offsetof(CDesignRecord, m_dPaSeismic) == 207);
static_assert(offsetof(CDesignRecord, m_dAllowPushDeadNsf) ==
              215); //         8  allowable push-in with negative skin friction (bearing result) (also
                    //         m_dPushInNsf, m_dRaNegFriction)
static_assert(offsetof(CDesignRecord, m_dPushInNsf) == 215);
static_assert(offsetof(CDesignRecord, m_dRaNegFriction) == 215);
static_assert(offsetof(CDesignRecord, m_dPileLength) ==
              223); //         8  pile length "杭長" (m) (also m_dBearingLength, m_dBearingPileLength)
static_assert(offsetof(CDesignRecord, m_dBearingLength) == 223);
static_assert(offsetof(CDesignRecord, m_dBearingPileLength) == 223);
static_assert(offsetof(CDesignRecord, m_nLengthModeCopy) ==
              231); //         2  copy of m_nLengthMode made by the writer
static_assert(offsetof(CDesignRecord, m_res233) == 233); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nBearingType) ==
              234); //         2  1 end-bearing, 2 friction, 3 friction equal to end-bearing
static_assert(offsetof(CDesignRecord, m_nGroupPileCount) ==
              236); //         2  pile count of the negative-friction group calculation (also m_nPileCount)
static_assert(offsetof(CDesignRecord, m_nPileCount) == 236);
static_assert(offsetof(CDesignRecord, m_dFootingDepth) ==
              238); //         8  depth of the footing bottom (G.L.-m) (also m_dBearingBottomDepth)
static_assert(offsetof(CDesignRecord, m_dBearingBottomDepth) == 238);
static_assert(offsetof(CDesignRecord, m_dRequiredEmbedment) ==
              246); //         8  embedment into the bearing layer (m) (also m_dBearingEmbed)
static_assert(offsetof(CDesignRecord, m_dBearingEmbed) == 246);
static_assert(offsetof(CDesignRecord, m_dSeismicBaseDepth) ==
              254); //         8  seismic base surface (G.L.-m) (also m_dSeismicBase)
static_assert(offsetof(CDesignRecord, m_dSeismicBase) == 254);
static_assert(offsetof(CDesignRecord, m_nStrata) ==
              262); //         2  rows in use in m_aStrata (also m_nStrataCount)
static_assert(offsetof(CDesignRecord, m_nStrataCount) == 262);
static_assert(offsetof(CDesignRecord, m_nFrictionLayerCount) ==
              264); //         2  rows in use in m_aNsfStrata (also m_nNsfStrataCount)
static_assert(offsetof(CDesignRecord, m_nNsfStrataCount) == 264);
static_assert(offsetof(CDesignRecord, m_nNValues) ==
              266); //         2  rows in use in m_aNValues (also m_nNCount, m_nNValueCount)
static_assert(offsetof(CDesignRecord, m_nNCount) == 266);
static_assert(offsetof(CDesignRecord, m_nNValueCount) == 266);
static_assert(
    offsetof(CDesignRecord, m_nNsf) ==
    268); //         2  negative skin friction 1 no, 2 considered (also m_nNegFriction, m_nNegativeFriction)
static_assert(offsetof(CDesignRecord, m_nNegFriction) == 268);
static_assert(offsetof(CDesignRecord, m_nNegativeFriction) == 268);
static_assert(offsetof(CDesignRecord, m_dInnerSoilWeight) ==
              270); //         8  effective weight of the soil inside the pile (also m_dEffWeight)
static_assert(offsetof(CDesignRecord, m_dEffWeight) == 270);
static_assert(offsetof(CDesignRecord, m_dSoilWetWeight) ==
              278); //         8  mean unit weight of embedded soil, wet (also m_dEmbedGammaWet)
static_assert(offsetof(CDesignRecord, m_dEmbedGammaWet) == 278);
static_assert(offsetof(CDesignRecord, m_nTipTreatment) == 286); //         2  tip treatment 1..3
static_assert(offsetof(CDesignRecord, m_nNsfReduction) ==
              288); //         2  negative-friction reduction 1 none, 2 (a), 3 (b) (also m_nNsfType,
                    //         m_nNegFrictionType, m_nFrictionType)
static_assert(offsetof(CDesignRecord, m_nNsfType) == 288);
static_assert(offsetof(CDesignRecord, m_nNegFrictionType) == 288);
static_assert(offsetof(CDesignRecord, m_nFrictionType) == 288);
static_assert(offsetof(CDesignRecord, m_nTipGround) == 290); //         2  ground at the pile tip
static_assert(
    offsetof(CDesignRecord, m_nNsfPattern) ==
    292); //         2  arrangement of reduction (b): 1 grid, else staggered (also m_nNegFrictionArrangement)
static_assert(offsetof(CDesignRecord, m_nNegFrictionArrangement) == 292);
static_assert(offsetof(CDesignRecord, m_dQu) ==
              294); //         8  unconfined compressive strength qu (also m_dTipStrength)
static_assert(offsetof(CDesignRecord, m_dTipStrength) == 294);
static_assert(offsetof(CDesignRecord, m_dSoilSubWeight) ==
              302); //         8  mean unit weight of embedded soil, submerged (also m_dEmbedGammaSub)
static_assert(offsetof(CDesignRecord, m_dEmbedGammaSub) == 302);
static_assert(offsetof(CDesignRecord, m_dWaterLevel) ==
              310); //         8  water level (G.L.-m) (also m_dBearingWaterLevel)
static_assert(offsetof(CDesignRecord, m_dBearingWaterLevel) == 310);
static_assert(offsetof(CDesignRecord, m_dGroupPerimeter) == 318); //         8  perimeter of the pile group
static_assert(offsetof(CDesignRecord, m_dGroupBaseArea) ==
              326); //         8  base area of the pile group (also m_dGroupArea)
static_assert(offsetof(CDesignRecord, m_dGroupArea) == 326);
static_assert(offsetof(CDesignRecord, m_dSijiL1) ==
              334); //         8  dimension L1 of reduction (b) (also m_dNsfL1, m_dNegFrictionL2)
static_assert(offsetof(CDesignRecord, m_dNsfL1) == 334);
static_assert(offsetof(CDesignRecord, m_dNegFrictionL2) == 334);
static_assert(offsetof(CDesignRecord, m_dSijiL2) ==
              342); //         8  dimension L2 of reduction (b) (also m_dNsfL2, m_dNegFrictionL1)
static_assert(offsetof(CDesignRecord, m_dNsfL2) == 342);
static_assert(offsetof(CDesignRecord, m_dNegFrictionL1) == 342);
static_assert(offsetof(CDesignRecord, m_dNeutralPoint) ==
              350); //         8  neutral point depth (also m_dNeutralDepth)
static_assert(offsetof(CDesignRecord, m_dNeutralDepth) == 350);
static_assert(offsetof(CDesignRecord, m_dSafetyPushNormal) ==
              358); //         8  safety factor n, push-in, normal
static_assert(offsetof(CDesignRecord, m_dSafetyPushSeismic) ==
              366); //         8  safety factor n, push-in, seismic
static_assert(offsetof(CDesignRecord, m_dSafetyPullNormal) ==
              374); //         8  safety factor n, pull-out, normal
static_assert(offsetof(CDesignRecord, m_dSafetyPullSeismic) ==
              382); //         8  safety factor n, pull-out, seismic
static_assert(offsetof(CDesignRecord, m_nInnerSoilInput) ==
              390); //         4  inner-soil weight 0 computed, 1 entered (also m_nEffWeightMode)
static_assert(offsetof(CDesignRecord, m_nEffWeightMode) == 390);
static_assert(offsetof(CDesignRecord, m_nDrivenTip) ==
              394); //         4  kv treatment for L/D<10 / driven tip 1 closed, 2 open
static_assert(offsetof(CDesignRecord, m_res398) == 398); //         8  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nBearingBoundary) ==
              406); //         2  bearing-layer boundary, 0-based
static_assert(offsetof(CDesignRecord, m_nBearingLayerUnclear) ==
              408); //         2  0 bearing layer clear, 1 not
static_assert(offsetof(CDesignRecord, m_dConvEmbedDepth) ==
              410); //         8  converted embedment into the bearing layer (m)
static_assert(offsetof(CDesignRecord, m_dSafetyGamma) ==
              418); //         8  correction of the push-in safety factor
static_assert(offsetof(CDesignRecord, m_nTipFriction1D) ==
              426); //         2  skin friction within 1 D above the tip
static_assert(
    offsetof(CDesignRecord, m_nShortPileOption) ==
    428); //         2  kv for L/D < 10 on the stability page, 0-based (also m_nKvShortPile, m_nShortPileKv)
static_assert(offsetof(CDesignRecord, m_nKvShortPile) == 428);
static_assert(offsetof(CDesignRecord, m_nShortPileKv) == 428);
static_assert(offsetof(CDesignRecord, m_res430) == 430);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aStrata) == 431);    //       840  bearing strata
static_assert(offsetof(CDesignRecord, m_res1271) == 1271);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aNValues) == 1272);  //      1920  N-value rows
static_assert(offsetof(CDesignRecord, m_res3192) == 3192);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nRowsAxis) == 3193); //         2  pile rows along the bridge axis
static_assert(offsetof(CDesignRecord, m_nRowsPerp) == 3195); //         2  pile rows perpendicular
static_assert(offsetof(CDesignRecord, m_nHeadFix) ==
              3197); //         2  head fixity 1 fixed, 2 hinged, 3 both
static_assert(offsetof(CDesignRecord, m_nTipCond) ==
              3199); //         2  tip condition 1 fixed, 2 hinged, 3 free
static_assert(offsetof(CDesignRecord, m_nLayers) ==
              3201); //         2  rows in use in m_aLayers (also m_nKhLayerCount)
static_assert(offsetof(CDesignRecord, m_nKhLayerCount) == 3201);
static_assert(offsetof(CDesignRecord, m_nCases) == 3203); //         2  load cases in use in m_aCases
static_assert(offsetof(CDesignRecord, m_dSpacingAxis) ==
              3205); //         8  pile spacing along the axis (m) (also m_dRowSpacingAxis)
static_assert(offsetof(CDesignRecord, m_dRowSpacingAxis) == 3205);
static_assert(offsetof(CDesignRecord, m_dSpacingPerp) ==
              3213); //         8  pile spacing perpendicular (m) (also m_dRowSpacingPerp)
static_assert(offsetof(CDesignRecord, m_dRowSpacingPerp) == 3213);
static_assert(offsetof(CDesignRecord, m_dKv) == 3221); //         8  axial spring constant
static_assert(offsetof(CDesignRecord, m_dAllowDispNormal) ==
              3229); //         8  allowable displacement, normal (mm) (also m_dAllowDisp)
static_assert(offsetof(CDesignRecord, m_dAllowDisp) == 3229);
static_assert(
    offsetof(CDesignRecord, m_dAllowDispSeismic) ==
    3237); //         8  allowable displacement, seismic (mm) (also m_dAllowDispQuake, m_dAllowDispL1)
static_assert(offsetof(CDesignRecord, m_dAllowDispQuake) == 3237);
static_assert(offsetof(CDesignRecord, m_dAllowDispL1) == 3237);
static_assert(offsetof(CDesignRecord, m_nDeleted) ==
              3245); //         2  deleted pile positions in use (at most 40)
static_assert(offsetof(CDesignRecord, m_nPattern) == 3247); //         2  arrangement 1 grid, 2 staggered
static_assert(offsetof(CDesignRecord, m_res3249) == 3249);  //         2  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nWaterPressure) ==
              3251); //         2  2 uplift, else buoyancy (also m_nUpliftType, m_nWaterLevelType)
static_assert(offsetof(CDesignRecord, m_nUpliftType) == 3251);
static_assert(offsetof(CDesignRecord, m_nWaterLevelType) == 3251);
static_assert(offsetof(CDesignRecord, m_aLayers) ==
              3253); //       720  subgrade layers of the current pile (also m_aKhLayers, m_aLayerRows)
static_assert(offsetof(CDesignRecord, m_aKhLayers) == 3253);
static_assert(offsetof(CDesignRecord, m_aLayerRows) == 3253);
static_assert(offsetof(CDesignRecord, m_aDeleted) == 3973); //       160  deleted pile positions
static_assert(offsetof(CDesignRecord, m_nHeadMomentFooting) ==
              4133); //         2  head restraining moment for the footing design (also m_nHeadMomentOpt)
static_assert(offsetof(CDesignRecord, m_nHeadMomentOpt) == 4133);
static_assert(offsetof(CDesignRecord, m_nCalcCases) == 4135); //         2  number of calculated cases
static_assert(offsetof(CDesignRecord, m_res4137) == 4137);    //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aCases) == 4138);     //      3111  load cases
static_assert(offsetof(CDesignRecord, m_res7249) == 7249);    //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aRowsAxis) ==
              7250); //       360  rows along the axis (also m_aRowTableAxis)
static_assert(offsetof(CDesignRecord, m_aRowTableAxis) == 7250);
static_assert(offsetof(CDesignRecord, m_res7610) == 7610); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aRowsPerp) ==
              7611); //       360  rows perpendicular (also m_aRowTablePerp)
static_assert(offsetof(CDesignRecord, m_aRowTablePerp) == 7611);
static_assert(offsetof(CDesignRecord, m_res7971) == 7971); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dSteelAllow) ==
              7972); //         8  allowable stress of the steel pipe (also m_dAllowStress)
static_assert(offsetof(CDesignRecord, m_dAllowStress) == 7972);
static_assert(offsetof(CDesignRecord, m_dPrestress) == 7980); //         8  effective prestress
static_assert(
    offsetof(CDesignRecord, m_dAllowComp) ==
    7988); //         8  allowable compressive stress of the concrete (also m_dConcAllowComp, m_dConcAllow)
static_assert(offsetof(CDesignRecord, m_dConcAllowComp) == 7988);
static_assert(offsetof(CDesignRecord, m_dConcAllow) == 7988);
static_assert(offsetof(CDesignRecord, m_dAllowTension) ==
              7996); //         8  allowable tensile stress, normal (also m_dAllowTensionNormal)
static_assert(offsetof(CDesignRecord, m_dAllowTensionNormal) == 7996);
static_assert(offsetof(CDesignRecord, m_dAllowTensionEq) ==
              8004); //         8  allowable tensile stress, seismic (also m_dAllowTensionSeismic)
static_assert(offsetof(CDesignRecord, m_dAllowTensionSeismic) == 8004);
static_assert(offsetof(CDesignRecord, m_dAllowShear) == 8012); //         8  allowable shear stress, normal
static_assert(
    offsetof(CDesignRecord, m_dAllowShearEq) ==
    8020); //         8  allowable shear stress, seismic / pile head (also m_dAllowShear2, m_dAllowShearHead)
static_assert(offsetof(CDesignRecord, m_dAllowShear2) == 8020);
static_assert(offsetof(CDesignRecord, m_dAllowShearHead) == 8020);
static_assert(offsetof(CDesignRecord, m_dRebarCover) ==
              8028); //         8  reinforcement cover (also m_dBarCover)
static_assert(offsetof(CDesignRecord, m_dBarCover) == 8028);
static_assert(offsetof(CDesignRecord, m_dRebarGap) ==
              8036); //         8  distance between bar layers 1 and 2 (also m_dRebarLayerGap)
static_assert(offsetof(CDesignRecord, m_dRebarLayerGap) == 8036);
static_assert(offsetof(CDesignRecord, m_nStressPoint) ==
              8044); //         2  position of the bar stress (also m_nHeadRebarPos, m_nStressPosition)
static_assert(offsetof(CDesignRecord, m_nHeadRebarPos) == 8044);
static_assert(offsetof(CDesignRecord, m_nStressPosition) == 8044);
static_assert(offsetof(CDesignRecord, m_dArea) ==
              8046); //         8  section area (cm2) (also m_dSectionArea)
static_assert(offsetof(CDesignRecord, m_dSectionArea) == 8046);
static_assert(offsetof(CDesignRecord, m_dModulus) ==
              8054); //         8  section modulus (cm3) (also m_dModulusZ, m_dSectionModulus)
static_assert(offsetof(CDesignRecord, m_dModulusZ) == 8054);
static_assert(offsetof(CDesignRecord, m_dSectionModulus) == 8054);
static_assert(offsetof(CDesignRecord, m_nCutoff) == 8062); //         2  cut-off check range, 2 with cut-off
static_assert(offsetof(CDesignRecord, m_dFillConcComp) ==
              8064); //         8  allowable compression of the filling concrete (also m_dFillConcreteAllow)
static_assert(offsetof(CDesignRecord, m_dFillConcreteAllow) == 8064);
static_assert(offsetof(CDesignRecord, m_dCutoffRebarNormal) ==
              8072); //         8  basic allowable bar tension, normal (also m_dCutoffBarAllow)
static_assert(offsetof(CDesignRecord, m_dCutoffBarAllow) == 8072);
static_assert(offsetof(CDesignRecord, m_dCutoffRebarSeismic) ==
              8080); //         8  basic allowable bar tension, seismic (also m_dCutoffBarAllowEq)
static_assert(offsetof(CDesignRecord, m_dCutoffBarAllowEq) == 8080);
static_assert(offsetof(CDesignRecord, m_dBarArea) ==
              8088); //         8  steel area of the PHC cut-off ring section (cm2)
static_assert(offsetof(CDesignRecord, m_nRebarDia) ==
              8096); //         2  bar diameter (also m_nRCValue1, m_nRcBarSize, m_nBarDia)
static_assert(offsetof(CDesignRecord, m_nRCValue1) == 8096);
static_assert(offsetof(CDesignRecord, m_nRcBarSize) == 8096);
static_assert(offsetof(CDesignRecord, m_nBarDia) == 8096);
static_assert(offsetof(CDesignRecord, m_nRebarCount) ==
              8098); //         2  number of bars (also m_nRCValue2, m_nRcBarCount, m_nBarCount)
static_assert(offsetof(CDesignRecord, m_nRCValue2) == 8098);
static_assert(offsetof(CDesignRecord, m_nRcBarCount) == 8098);
static_assert(offsetof(CDesignRecord, m_nBarCount) == 8098);
static_assert(offsetof(CDesignRecord, m_nCoreRebarDia) ==
              8100); //         2  bar diameter of the filled part (also m_nFillRebarDia, m_nFillBarDia)
static_assert(offsetof(CDesignRecord, m_nFillRebarDia) == 8100);
static_assert(offsetof(CDesignRecord, m_nFillBarDia) == 8100);
static_assert(offsetof(CDesignRecord, m_nCoreRebarCount) ==
              8102); //         2  number of bars of the filled part (also m_nFillRebarCount, m_nFillBarCount)
static_assert(offsetof(CDesignRecord, m_nFillRebarCount) == 8102);
static_assert(offsetof(CDesignRecord, m_nFillBarCount) == 8102);
static_assert(offsetof(CDesignRecord, m_dPipeArea) ==
              8104); //         8  steel-pipe section area (cm2) (also m_dSteelArea)
static_assert(offsetof(CDesignRecord, m_dSteelArea) == 8104);
static_assert(offsetof(CDesignRecord, m_nShearMode) ==
              8112); //         2  shear carried 1 concrete, 2 with bars, -1 none (also m_nShearMethod)
static_assert(offsetof(CDesignRecord, m_nShearMethod) == 8112);
static_assert(offsetof(CDesignRecord, m_dFillConcShear) ==
              8114); //         8  allowable shear of the filling concrete (also m_dFillShearAllow)
static_assert(offsetof(CDesignRecord, m_dFillShearAllow) == 8114);
static_assert(offsetof(CDesignRecord, m_dCutoffRange) == 8122); //         8  cut-off check range value
static_assert(offsetof(CDesignRecord, m_dAllowStress2) ==
              8130); //         8  allowable shear, seismic, cast-in-place
static_assert(offsetof(CDesignRecord, m_dAllowStress2Eq) ==
              8138); //         8  copy kept by the cast-in-place page (also m_dAllowShearEqHead)
static_assert(offsetof(CDesignRecord, m_dAllowShearEqHead) == 8138);
static_assert(offsetof(CDesignRecord, m_dFillShearAllowEq) ==
              8146); //         8  allowable shear of the filling concrete, seismic
static_assert(offsetof(CDesignRecord, m_nScShearBasis) ==
              8154); //         2  SC shear on 1 concrete, 2 steel-pipe area (also m_nScShearArea)
static_assert(offsetof(CDesignRecord, m_nScShearArea) == 8154);
static_assert(offsetof(CDesignRecord, m_dConcreteShear) ==
              8156); //         8  shear stress of the SC concrete (N/mm2)
static_assert(offsetof(CDesignRecord, m_dYoungRatio) ==
              8164); //         8  Young's modulus ratio n (also m_dModulusRatio)
static_assert(offsetof(CDesignRecord, m_dModulusRatio) == 8164);
static_assert(offsetof(CDesignRecord, m_nSiteWeld) ==
              8172); //         2  site weld 1 none, 2 present (also m_nSiteWeldCheck)
static_assert(offsetof(CDesignRecord, m_nSiteWeldCheck) == 8172);
static_assert(offsetof(CDesignRecord, m_res8174) == 8174); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nConnection) ==
              8175); //         2  connection method 1 A, else B (also m_nJointMethod, m_nHeadJoint)
static_assert(offsetof(CDesignRecord, m_nJointMethod) == 8175);
static_assert(offsetof(CDesignRecord, m_nHeadJoint) == 8175);
static_assert(
    offsetof(CDesignRecord, m_nConcreteClass) ==
    8177); //         2  footing concrete class 1..4, 5 other (also m_nFootingConcrete, m_nFootingGrade)
static_assert(offsetof(CDesignRecord, m_nFootingConcrete) == 8177);
static_assert(offsetof(CDesignRecord, m_nFootingGrade) == 8177);
static_assert(
    offsetof(CDesignRecord, m_dBarAllowNormal) ==
    8179); //         8  base allowable bar tension, normal (also m_dHeadRebarNormal, m_dHeadBarAllow)
static_assert(offsetof(CDesignRecord, m_dHeadRebarNormal) == 8179);
static_assert(offsetof(CDesignRecord, m_dHeadBarAllow) == 8179);
static_assert(
    offsetof(CDesignRecord, m_dBarAllowSeismic) ==
    8187); //         8  base allowable bar tension, seismic (also m_dHeadRebarSeismic, m_dHeadBarAllowEq)
static_assert(offsetof(CDesignRecord, m_dHeadRebarSeismic) == 8187);
static_assert(offsetof(CDesignRecord, m_dHeadBarAllowEq) == 8187);
static_assert(offsetof(CDesignRecord, m_dHeadEmbed) ==
              8195); //         8  embedment of the pile in the footing
static_assert(offsetof(CDesignRecord, m_dHeadToTop) == 8203);   //         8  pile head to footing top
static_assert(offsetof(CDesignRecord, m_dFrontToSide) == 8211); //         8  pile front to footing side
static_assert(offsetof(CDesignRecord, m_dVirtualDiameter) ==
              8219); //         8  diameter of the virtual RC section
static_assert(offsetof(CDesignRecord, m_dVirtualCover) == 8227); //         8  cover of the virtual RC section
static_assert(offsetof(CDesignRecord, m_dLayerDistance) ==
              8235); //         8  distance between bar layers (also m_dVirtualRebarGap, m_dVirtualLayerGap)
static_assert(offsetof(CDesignRecord, m_dVirtualRebarGap) == 8235);
static_assert(offsetof(CDesignRecord, m_dVirtualLayerGap) == 8235);
static_assert(
    offsetof(CDesignRecord, m_nBarStressPos) ==
    8243); //         2  bar stress position 1 centroid, 2 outermost (also m_nRebarPos, m_nHeadStressPos)
static_assert(offsetof(CDesignRecord, m_nRebarPos) == 8243);
static_assert(offsetof(CDesignRecord, m_nHeadStressPos) == 8243);
static_assert(offsetof(CDesignRecord, m_dPullOutDepth) ==
              8245); //         8  effective height against pull-out shear (also m_dPullShearDepth)
static_assert(offsetof(CDesignRecord, m_dPullShearDepth) == 8245);
static_assert(offsetof(CDesignRecord, m_dAllowCompression) ==
              8253); //         8  allowable compression of the footing concrete (also m_dHeadConcComp,
                     //         m_dHeadConcreteAllow)
static_assert(offsetof(CDesignRecord, m_dHeadConcComp) == 8253);
static_assert(offsetof(CDesignRecord, m_dHeadConcreteAllow) == 8253);
static_assert(offsetof(CDesignRecord, m_dHeadConcShear) ==
              8261); //         8  allowable shear of the footing concrete (also m_dHeadShearAllow)
static_assert(offsetof(CDesignRecord, m_dHeadShearAllow) == 8261);
static_assert(offsetof(CDesignRecord, m_dAllowBondB) ==
              8269); //         8  allowable bond stress (also m_dHeadConcBond, m_dHeadBondAllow)
static_assert(offsetof(CDesignRecord, m_dHeadConcBond) == 8269);
static_assert(offsetof(CDesignRecord, m_dHeadBondAllow) == 8269);
static_assert(
    offsetof(CDesignRecord, m_dAllowBearingH) ==
    8277); //         8  allowable bearing stress, horizontal (also m_dHeadBearingH, m_dHeadBearingAllowH)
static_assert(offsetof(CDesignRecord, m_dHeadBearingH) == 8277);
static_assert(offsetof(CDesignRecord, m_dHeadBearingAllowH) == 8277);
static_assert(
    offsetof(CDesignRecord, m_dAllowBearingV) ==
    8285); //         8  allowable bearing stress, vertical (also m_dHeadBearingV, m_dHeadBearingAllowV)
static_assert(offsetof(CDesignRecord, m_dHeadBearingV) == 8285);
static_assert(offsetof(CDesignRecord, m_dHeadBearingAllowV) == 8285);
static_assert(offsetof(CDesignRecord, m_nDesignMoment) ==
              8293); //         2  design moment 1 head moment, else larger (also m_nHeadMoment)
static_assert(offsetof(CDesignRecord, m_nHeadMoment) == 8293);
static_assert(offsetof(CDesignRecord, m_nPunchOption) ==
              8295); //         2  horizontal punching shear 1 concrete, 2 with bars (also m_nPunchingMethod)
static_assert(offsetof(CDesignRecord, m_nPunchingMethod) == 8295);
static_assert(offsetof(CDesignRecord, m_dFootingBarDia) == 8297); //         8  footing bar diameter D
static_assert(offsetof(CDesignRecord, m_dFootingBarCount) ==
              8305); //         8  footing bars n in the effective width
static_assert(offsetof(CDesignRecord, m_dAllowBondA) ==
              8313); //         8  allowable pull-out shear stress (also m_dHeadBondAllowA)
static_assert(offsetof(CDesignRecord, m_dHeadBondAllowA) == 8313);
static_assert(offsetof(CDesignRecord, m_dAnchorFactor) ==
              8321); //         8  anchorage length factor n (also m_dHeadAnchorFactor)
static_assert(offsetof(CDesignRecord, m_dHeadAnchorFactor) == 8321);
static_assert(offsetof(CDesignRecord, m_res8329) == 8329); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aReactionTable) ==
              8330); //     84000  pile results per calculated case and row
static_assert(offsetof(CDesignRecord, m_res92330) == 92330); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aNsfStrata) ==
              92331); //       720  thickness, tau, gamma (also m_aFrictionLayers)
static_assert(offsetof(CDesignRecord, m_aFrictionLayers) == 92331);
static_assert(offsetof(CDesignRecord, m_res93051) == 93051); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aStrataDE) ==
              93052); //       240  reduction factor per stratum (also m_aStrataDE1, m_aReduction)
static_assert(offsetof(CDesignRecord, m_aStrataDE1) == 93052);
static_assert(offsetof(CDesignRecord, m_aReduction) == 93052);
static_assert(offsetof(CDesignRecord, m_res93292) == 93292); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dPileUnitWeight) ==
              93293); //         8  unit weight of the pile material
static_assert(offsetof(CDesignRecord, m_dWaterUnitWeight) == 93301); //         8  unit weight of water
static_assert(offsetof(CDesignRecord, m_res93309) == 93309);         //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nEkiStatus) == 93310); //         2  liquefaction input status bits
static_assert(offsetof(CDesignRecord, m_res93312) == 93312);   //         2  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dEkiWaterLevel) == 93314); //         8  ground-water level (G.L.-m)
static_assert(offsetof(CDesignRecord, m_dEkiFootingLevel) ==
              93322); //         8  level of the footing bottom (also m_dEkiFootingDepth)
static_assert(offsetof(CDesignRecord, m_dEkiFootingDepth) == 93322);
static_assert(offsetof(CDesignRecord, m_nEkiRegion) == 93330);        //         2  regional class, from 1
static_assert(offsetof(CDesignRecord, m_nEkiGroundType) == 93332);    //         2  ground type, from 1
static_assert(offsetof(CDesignRecord, m_nEkiKhgLowerLimit) == 93334); //         2  liquefaction option
static_assert(offsetof(CDesignRecord, m_nEkiStrata) ==
              93336); //         2  liquefaction strata in use (also m_nEkiStrataCount)
static_assert(offsetof(CDesignRecord, m_nEkiStrataCount) == 93336);
static_assert(offsetof(CDesignRecord, m_aEkiStrata) == 93338); //      2280  liquefaction strata
static_assert(offsetof(CDesignRecord, m_res95618) == 95618);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aStrataNsfCohesion) ==
              95619); //       240  cohesion per stratum for negative friction
static_assert(offsetof(CDesignRecord, m_res95859) == 95859); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aRowAngles) ==
              95860); //       480  angle 1 of row i: [i][0] axis, [i][1] perpendicular
static_assert(offsetof(CDesignRecord, m_res96340) == 96340); //         1  spare or unnamed bytes
static_assert(
    offsetof(CDesignRecord, m_aGroupPileClass) ==
    96341); //        60  mirrors m_nPileClass (also m_aGroupClass, m_anGroupPileClass, m_aPileClass)
static_assert(offsetof(CDesignRecord, m_aGroupClass) == 96341);
static_assert(offsetof(CDesignRecord, m_anGroupPileClass) == 96341);
static_assert(offsetof(CDesignRecord, m_aPileClass) == 96341);
static_assert(offsetof(CDesignRecord, m_aGroupPipeThickness) ==
              96401); //       240  mirrors m_dPipeThickness (also m_aGroupSteelThickness,
                      //       m_adGroupSteelThickness, m_aPipeThickness)
static_assert(offsetof(CDesignRecord, m_aGroupSteelThickness) == 96401);
static_assert(offsetof(CDesignRecord, m_adGroupSteelThickness) == 96401);
static_assert(offsetof(CDesignRecord, m_aPipeThickness) == 96401);
static_assert(offsetof(CDesignRecord, m_adWallThickness) ==
              96641); //       240  mirrors m_dWallThickness (also m_aGroupWallThickness, m_adGroupThickness,
                      //       m_aThickness)
static_assert(offsetof(CDesignRecord, m_aGroupWallThickness) == 96641);
static_assert(offsetof(CDesignRecord, m_adGroupThickness) == 96641);
static_assert(offsetof(CDesignRecord, m_aThickness) == 96641);
static_assert(
    offsetof(CDesignRecord, m_adCorrosion) ==
    96881); //       240  mirrors m_dCorrosion (also m_aGroupCorrosion, m_adGroupCorrosion, m_aCorrosion)
static_assert(offsetof(CDesignRecord, m_aGroupCorrosion) == 96881);
static_assert(offsetof(CDesignRecord, m_adGroupCorrosion) == 96881);
static_assert(offsetof(CDesignRecord, m_aCorrosion) == 96881);
static_assert(offsetof(CDesignRecord, m_aGroupLength) ==
              97121); //       240  mirrors m_dEmbedLength (also m_adGroupLength, m_adGroupEmbedment,
                      //       m_aGroupPileLength, m_aEmbedLength)
static_assert(offsetof(CDesignRecord, m_adGroupLength) == 97121);
static_assert(offsetof(CDesignRecord, m_adGroupEmbedment) == 97121);
static_assert(offsetof(CDesignRecord, m_aGroupPileLength) == 97121);
static_assert(offsetof(CDesignRecord, m_aEmbedLength) == 97121);
static_assert(
    offsetof(CDesignRecord, m_aGroupProjection) ==
    97361); //       240  mirrors m_dProjection (also m_aGroupProtrusion, m_adGroupProjection, m_aProjection)
static_assert(offsetof(CDesignRecord, m_aGroupProtrusion) == 97361);
static_assert(offsetof(CDesignRecord, m_adGroupProjection) == 97361);
static_assert(offsetof(CDesignRecord, m_aProjection) == 97361);
static_assert(
    offsetof(CDesignRecord, m_aGroupYoung) ==
    97601); //       240  mirrors m_dYoung (also m_aGroupYoungModulus, m_adGroupYoung, m_aYoungModulus)
static_assert(offsetof(CDesignRecord, m_aGroupYoungModulus) == 97601);
static_assert(offsetof(CDesignRecord, m_adGroupYoung) == 97601);
static_assert(offsetof(CDesignRecord, m_aYoungModulus) == 97601);
static_assert(offsetof(CDesignRecord, m_aGroupInertia) ==
              97841); //       240  mirrors m_dInertia (also m_adGroupInertia, m_aInertia)
static_assert(offsetof(CDesignRecord, m_adGroupInertia) == 97841);
static_assert(offsetof(CDesignRecord, m_aInertia) == 97841);
static_assert(offsetof(CDesignRecord, m_aAllowPushNormal) ==
              98081); //       240  mirrors m_dPushNormal (also m_adGroupPushIn, m_aGroupRaNormal)
static_assert(offsetof(CDesignRecord, m_adGroupPushIn) == 98081);
static_assert(offsetof(CDesignRecord, m_aGroupRaNormal) == 98081);
static_assert(offsetof(CDesignRecord, m_aAllowPushQuake) ==
              98321); //       240  mirrors m_dPushSeismic (also m_adGroupPushInL1, m_aGroupRaSeismic)
static_assert(offsetof(CDesignRecord, m_adGroupPushInL1) == 98321);
static_assert(offsetof(CDesignRecord, m_aGroupRaSeismic) == 98321);
static_assert(offsetof(CDesignRecord, m_aAllowPullNormal) ==
              98561); //       240  mirrors m_dPullNormal (also m_adGroupPullOut, m_aGroupPaNormal)
static_assert(offsetof(CDesignRecord, m_adGroupPullOut) == 98561);
static_assert(offsetof(CDesignRecord, m_aGroupPaNormal) == 98561);
static_assert(offsetof(CDesignRecord, m_aAllowPullQuake) ==
              98801); //       240  mirrors m_dPullSeismic (also m_adGroupPullOutL1, m_aGroupPaSeismic)
static_assert(offsetof(CDesignRecord, m_adGroupPullOutL1) == 98801);
static_assert(offsetof(CDesignRecord, m_aGroupPaSeismic) == 98801);
static_assert(offsetof(CDesignRecord, m_aGroupBearingLength) ==
              99041); //       240  mirrors m_dPileLength (also m_aGroupBearingPileLength,
                      //       m_adGroupPileLength, m_aPileLength)
static_assert(offsetof(CDesignRecord, m_aGroupBearingPileLength) == 99041);
static_assert(offsetof(CDesignRecord, m_adGroupPileLength) == 99041);
static_assert(offsetof(CDesignRecord, m_aPileLength) == 99041);
static_assert(offsetof(CDesignRecord, m_res99281) == 99281); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupRuLevel2) ==
              99282); //       240  level-2 ultimate push-in per No.
static_assert(offsetof(CDesignRecord, m_aGroupPuLevel2) ==
              99522); //       240  level-2 ultimate pull-out + W per No.
static_assert(offsetof(CDesignRecord, m_aGroupEffWeight) ==
              99762); //       240  mirrors m_dInnerSoilWeight (also m_adGroupInnerSoilWeight)
static_assert(offsetof(CDesignRecord, m_adGroupInnerSoilWeight) == 99762);
static_assert(offsetof(CDesignRecord, m_aGroupQd) == 100002);       //       240  tip resistance qd per No.
static_assert(offsetof(CDesignRecord, m_res100242) == 100242);      //        60  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupTipN) == 100302);     //       240  N at the pile tip per No.
static_assert(offsetof(CDesignRecord, m_aGroupAverageN) == 100542); //       240  average N over 4D per No.
static_assert(offsetof(CDesignRecord, m_aGroupBearingEmbed) ==
              100782); //       240  embedment into the bearing layer per No.
static_assert(offsetof(CDesignRecord, m_aGroupEffWeightMode) ==
              101022); //        60  mirrors m_nInnerSoilInput (low 16 bits) (also m_anGroupInnerSoilInput)
static_assert(offsetof(CDesignRecord, m_anGroupInnerSoilInput) == 101022);
static_assert(
    offsetof(CDesignRecord, m_aGroupNsfType) ==
    101082); //        60  mirrors m_nNsfReduction (also m_aGroupNegFrictionType, m_anGroupFrictionType)
static_assert(offsetof(CDesignRecord, m_aGroupNegFrictionType) == 101082);
static_assert(offsetof(CDesignRecord, m_anGroupFrictionType) == 101082);
static_assert(offsetof(CDesignRecord, m_aGroupNeutralPoint) ==
              101142); //       240  mirrors m_dNeutralPoint (also m_adGroupNeutralPoint)
static_assert(offsetof(CDesignRecord, m_adGroupNeutralPoint) == 101142);
static_assert(offsetof(CDesignRecord, m_res101382) == 101382); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupKv) ==
              101383); //       240  mirrors m_dKv (also m_adGroupKv, m_aKv)
static_assert(offsetof(CDesignRecord, m_adGroupKv) == 101383);
static_assert(offsetof(CDesignRecord, m_aKv) == 101383);
static_assert(offsetof(CDesignRecord, m_aGroupAllowDispNormal) ==
              101623); //       240  mirrors m_dAllowDispNormal
static_assert(offsetof(CDesignRecord, m_aGroupAllowDispSeismic) ==
              101863);                                         //       240  mirrors m_dAllowDispSeismic
static_assert(offsetof(CDesignRecord, m_res102103) == 102103); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupPrestress) ==
              102104); //       240  mirrors m_dPrestress (also m_aPrestress)
static_assert(offsetof(CDesignRecord, m_aPrestress) == 102104);
static_assert(offsetof(CDesignRecord, m_adBarCover) ==
              102344); //       240  mirrors m_dRebarCover (also m_aBarCover)
static_assert(offsetof(CDesignRecord, m_aBarCover) == 102344);
static_assert(offsetof(CDesignRecord, m_adLayerGap) ==
              102584); //       240  mirrors m_dRebarGap (also m_aRebarLayerGap)
static_assert(offsetof(CDesignRecord, m_aRebarLayerGap) == 102584);
static_assert(offsetof(CDesignRecord, m_adArea) ==
              102824); //       240  mirrors m_dArea (also m_aGroupArea, m_aSectionArea)
static_assert(offsetof(CDesignRecord, m_aGroupArea) == 102824);
static_assert(offsetof(CDesignRecord, m_aSectionArea) == 102824);
static_assert(
    offsetof(CDesignRecord, m_adModulus) ==
    103064); //       240  mirrors m_dModulus (also m_aGroupModulus, m_aGroupModulusZ, m_aSectionModulus)
static_assert(offsetof(CDesignRecord, m_aGroupModulus) == 103064);
static_assert(offsetof(CDesignRecord, m_aGroupModulusZ) == 103064);
static_assert(offsetof(CDesignRecord, m_aSectionModulus) == 103064);
static_assert(offsetof(CDesignRecord, m_aGroupRebarDia) ==
              103304); //        60  mirrors m_nRebarDia (also m_aGroupRCValue1, m_aBarDia)
static_assert(offsetof(CDesignRecord, m_aGroupRCValue1) == 103304);
static_assert(offsetof(CDesignRecord, m_aBarDia) == 103304);
static_assert(offsetof(CDesignRecord, m_aGroupRebarCount) ==
              103364); //        60  mirrors m_nRebarCount (also m_aGroupRCValue2, m_aBarCount)
static_assert(offsetof(CDesignRecord, m_aGroupRCValue2) == 103364);
static_assert(offsetof(CDesignRecord, m_aBarCount) == 103364);
static_assert(offsetof(CDesignRecord, m_aFillBarDia) == 103424);   //        60  mirrors m_nCoreRebarDia
static_assert(offsetof(CDesignRecord, m_aFillBarCount) == 103484); //        60  mirrors m_nCoreRebarCount
static_assert(offsetof(CDesignRecord, m_aGroupPipeArea) ==
              103544); //       240  mirrors m_dPipeArea (also m_aGroupSectionValue, m_aPipeArea)
static_assert(offsetof(CDesignRecord, m_aGroupSectionValue) == 103544);
static_assert(offsetof(CDesignRecord, m_aPipeArea) == 103544);
static_assert(offsetof(CDesignRecord, m_aGroupLowerPile) ==
              103784); //        60  mirrors m_nLowerPile (also m_anGroupLowerPilePHC, m_aLowerPile)
static_assert(offsetof(CDesignRecord, m_anGroupLowerPilePHC) == 103784);
static_assert(offsetof(CDesignRecord, m_aLowerPile) == 103784);
static_assert(offsetof(CDesignRecord, m_res103844) == 103844); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dKindEmbedLength) ==
              103845); //       240  mirrors m_dHeadEmbed (also m_adGroupHeadEmbed, m_aHeadEmbed)
static_assert(offsetof(CDesignRecord, m_adGroupHeadEmbed) == 103845);
static_assert(offsetof(CDesignRecord, m_aHeadEmbed) == 103845);
static_assert(offsetof(CDesignRecord, m_dKindHeadToTop) ==
              104085); //       240  mirrors m_dHeadToTop (also m_aHeadToTop)
static_assert(offsetof(CDesignRecord, m_aHeadToTop) == 104085);
static_assert(offsetof(CDesignRecord, m_dKindFrontToSide) ==
              104325); //       240  mirrors m_dFrontToSide (also m_aFrontToSide)
static_assert(offsetof(CDesignRecord, m_aFrontToSide) == 104325);
static_assert(offsetof(CDesignRecord, m_dKindVirtualDiameter) ==
              104565); //       240  mirrors m_dVirtualDiameter (also m_aVirtualDiameter)
static_assert(offsetof(CDesignRecord, m_aVirtualDiameter) == 104565);
static_assert(offsetof(CDesignRecord, m_dKindVirtualCover) ==
              104805); //       240  mirrors m_dVirtualCover (also m_aVirtualCover)
static_assert(offsetof(CDesignRecord, m_aVirtualCover) == 104805);
static_assert(offsetof(CDesignRecord, m_dKindLayerDistance) ==
              105045); //       240  mirrors m_dLayerDistance (also m_aVirtualLayerGap)
static_assert(offsetof(CDesignRecord, m_aVirtualLayerGap) == 105045);
static_assert(offsetof(CDesignRecord, m_nKindBarStressPos) ==
              105285); //        60  mirrors m_nBarStressPos (also m_aHeadStressPos)
static_assert(offsetof(CDesignRecord, m_aHeadStressPos) == 105285);
static_assert(offsetof(CDesignRecord, m_dKindPullOutDepth) ==
              105345); //       240  mirrors m_dPullOutDepth (also m_aPullOutDepth)
static_assert(offsetof(CDesignRecord, m_aPullOutDepth) == 105345);
static_assert(offsetof(CDesignRecord, m_nKindDesignMoment) ==
              105585); //        60  mirrors m_nDesignMoment (also m_aHeadMoment)
static_assert(offsetof(CDesignRecord, m_aHeadMoment) == 105585);
static_assert(offsetof(CDesignRecord, m_res105645) == 105645); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nCurGroup) == 105646); //         2  current pile-kind No.
static_assert(offsetof(CDesignRecord, m_nLengthMode) ==
              105648); //         2  0 single length, 1 different lengths
static_assert(offsetof(CDesignRecord, m_nSlopeDir) ==
              105650); //         2  slope direction 0 axis, 1 perpendicular
static_assert(offsetof(CDesignRecord, m_nGroupRowsAxis) == 105652); //         2  group rows along the axis
static_assert(offsetof(CDesignRecord, m_nGroupRowsPerp) == 105654); //         2  group rows perpendicular
static_assert(offsetof(CDesignRecord, m_dGroupSpacingAxis) ==
              105656); //         8  pile spacing along the axis, different lengths
static_assert(offsetof(CDesignRecord, m_dGroupSpacingPerp) ==
              105664); //         8  pile spacing perpendicular, different lengths
static_assert(offsetof(CDesignRecord, m_dFigFootingThick) ==
              105672); //         8  figure: footing thickness hf (also m_dFigHf)
static_assert(offsetof(CDesignRecord, m_dFigHf) == 105672);
static_assert(offsetof(CDesignRecord, m_dFigFootingWidth) ==
              105680); //         8  figure: footing width b (also m_dFigB, m_dFigFootingWidthMinus)
static_assert(offsetof(CDesignRecord, m_dFigB) == 105680);
static_assert(offsetof(CDesignRecord, m_dFigFootingWidthMinus) == 105680);
static_assert(offsetof(CDesignRecord, m_dFigEccentricity) ==
              105688); //         8  figure: eccentricity e (also m_dFigE, m_dFigFootingWidthPlus)
static_assert(offsetof(CDesignRecord, m_dFigE) == 105688);
static_assert(offsetof(CDesignRecord, m_dFigFootingWidthPlus) == 105688);
static_assert(offsetof(CDesignRecord, m_dFigColumnHeight) ==
              105696); //         8  figure: column or wall height hp
static_assert(offsetof(CDesignRecord, m_dFigColumnWidth) ==
              105704); //         8  figure: column or wall width bp (also m_dFigBp)
static_assert(offsetof(CDesignRecord, m_dFigBp) == 105704);
static_assert(offsetof(CDesignRecord, m_dSectionMM) ==
              105712); //         8  further dimension (mm) (also m_dStirrupPitch)
static_assert(offsetof(CDesignRecord, m_dStirrupPitch) == 105712);
static_assert(offsetof(CDesignRecord, m_nLowerPile) ==
              105720); //         2  SC lower pile 0 SC, 1 PHC (also m_nLowerPilePHC)
static_assert(offsetof(CDesignRecord, m_nLowerPilePHC) == 105720);
static_assert(offsetof(CDesignRecord, m_nPier) == 105722);     //         2  0 abutment, 1 pier
static_assert(offsetof(CDesignRecord, m_res105724) == 105724); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aRowLengthAxis) ==
              105725); //       240  embedded length per row along the axis
static_assert(offsetof(CDesignRecord, m_aRowLengthPerp) ==
              105965); //       240  embedded length per perpendicular row
static_assert(offsetof(CDesignRecord, m_res106205) == 106205); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dShoreDistance) ==
              106206); //         8  distance from the waterline (also m_dEkiShoreDistance)
static_assert(offsetof(CDesignRecord, m_dEkiShoreDistance) == 106206);
static_assert(offsetof(CDesignRecord, m_dWaterDepthDiff) ==
              106214); //         8  height difference to the water bottom (also m_dEkiWaterBottomDiff)
static_assert(offsetof(CDesignRecord, m_dEkiWaterBottomDiff) == 106214);
static_assert(offsetof(CDesignRecord, m_aEkiSiteValues) == 106222); //       240  site values
static_assert(offsetof(CDesignRecord, m_dTestSurface) ==
              106462); //         8  ground surface at the penetration test (also m_dEkiTestSurface)
static_assert(offsetof(CDesignRecord, m_dEkiTestSurface) == 106462);
static_assert(offsetof(CDesignRecord, m_res106470) == 106470); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nGroupKhCorr) ==
              106471); //         2  group-pile correction of kH (also m_nGroupEffect)
static_assert(offsetof(CDesignRecord, m_nGroupEffect) == 106471);
static_assert(offsetof(CDesignRecord, m_dMuSpacingAxis) ==
              106473); //         8  spacing for mu, axis (also m_dGroupEffectAxis)
static_assert(offsetof(CDesignRecord, m_dGroupEffectAxis) == 106473);
static_assert(offsetof(CDesignRecord, m_dMuSpacingPerp) ==
              106481); //         8  spacing for mu, perpendicular (also m_dGroupEffectPerp)
static_assert(offsetof(CDesignRecord, m_dGroupEffectPerp) == 106481);
static_assert(offsetof(CDesignRecord, m_aStrataMuAxis) == 106489); //       248  per-stratum column, 31 values
static_assert(offsetof(CDesignRecord, m_aStrataMuPerp) ==
              106737); //       248  second per-stratum column, 31 values
static_assert(offsetof(CDesignRecord, m_dThinLayerFactor) ==
              106985); //         8  thin-layer correction of the bearing capacity
static_assert(offsetof(CDesignRecord, m_nBearingMethod) == 106993); //         2  bearing option
static_assert(offsetof(CDesignRecord, m_dRuLevel2) == 106995);      //         8  level-2 ultimate push-in
static_assert(offsetof(CDesignRecord, m_dPuLevel2) == 107003);     //         8  level-2 ultimate pull-out + W
static_assert(offsetof(CDesignRecord, m_dGroundPeriod) == 107011); //         8  ground period TG (s)
static_assert(offsetof(CDesignRecord, m_dTipNInput) ==
              107019); //         8  N at the tip given in the result dialog
static_assert(offsetof(CDesignRecord, m_dAverageNInput) ==
              107027); //         8  average N given in the result dialog
static_assert(offsetof(CDesignRecord, m_res107035) == 107035);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_anCaseOptions) == 107036); //         4  two options
static_assert(offsetof(CDesignRecord, m_nSpatialCases) == 107040); //         2  cases of the 3-D load page
static_assert(offsetof(CDesignRecord, m_adCaseOptions) == 107042); //        88  eleven values
static_assert(offsetof(CDesignRecord, m_nCaseBodyLoad) ==
              107130); //       102  case carries pile-body loads (also m_abPileLoad, m_aCasePileLoad)
static_assert(offsetof(CDesignRecord, m_abPileLoad) == 107130);
static_assert(offsetof(CDesignRecord, m_aCasePileLoad) == 107130);
static_assert(offsetof(CDesignRecord, m_nHeadForceFooting) ==
              107232); //         2  head horizontal force for the footing design (also m_nHeadForceOpt)
static_assert(offsetof(CDesignRecord, m_nHeadForceOpt) == 107232);
static_assert(offsetof(CDesignRecord, m_res107234) == 107234);      //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aCasePileTable) == 107235); //     84000  hidden per-pile load panel
static_assert(offsetof(CDesignRecord, m_res191235) == 191235);      //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aBoundaryLines) ==
              191236); //     14880  x[30], y[30] per line (also m_aStrataBoundary)
static_assert(offsetof(CDesignRecord, m_aStrataBoundary) == 191236);
static_assert(offsetof(CDesignRecord, m_res206116) == 206116);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aPileLayers) == 206117); //     43260  layers of each pile-kind No.
static_assert(offsetof(CDesignRecord, m_res249377) == 249377);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupGeomAxis) ==
              249378); //       480  group rows along the axis (also m_aSijiRowsAxis, m_aPileHeadsAxis)
static_assert(offsetof(CDesignRecord, m_aSijiRowsAxis) == 249378);
static_assert(offsetof(CDesignRecord, m_aPileHeadsAxis) == 249378);
static_assert(offsetof(CDesignRecord, m_res249858) == 249858); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupGeomPerp) ==
              249859); //       480  group rows perpendicular (also m_aSijiRowsPerp, m_aPileHeadsPerp)
static_assert(offsetof(CDesignRecord, m_aSijiRowsPerp) == 249859);
static_assert(offsetof(CDesignRecord, m_aPileHeadsPerp) == 249859);
static_assert(offsetof(CDesignRecord, m_res250339) == 250339); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aLayerSoilNames) ==
              250340);                                         //       840  soil name of every push-in layer
static_assert(offsetof(CDesignRecord, m_res251180) == 251180); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aPileBoundaryLevels) ==
              251181); //      7200  level of boundary crossings per row
static_assert(offsetof(CDesignRecord, m_res258381) == 258381);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aNamedEntries) == 258382); //       630  named entries
static_assert(offsetof(CDesignRecord, m_res259012) == 259012);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aCaseCodes) ==
              259013); //       765  case kinds, names and load-state codes
static_assert(offsetof(CDesignRecord, m_res259778) == 259778); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nLevel2Ultimate) ==
              259779); //         2  level-2 ultimate capacity 0 no, 1 yes
static_assert(offsetof(CDesignRecord, m_res259781) == 259781); //       240  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupThinLayerFactor) ==
              260021);                                            //       240  mirrors m_dThinLayerFactor
static_assert(offsetof(CDesignRecord, m_res260261) == 260261);    //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nRebarOption) == 260262); //         2  option
static_assert(offsetof(CDesignRecord, m_aHoopArea) == 260264);  //       240  hoop area at the pile head (mm2)
static_assert(offsetof(CDesignRecord, m_aHoopPitch) == 260504); //       240  hoop pitch (mm)
static_assert(offsetof(CDesignRecord, m_aHeadBarDia) ==
              260744); //       480  main-bar diameter at the head, layer 1 and 2
static_assert(offsetof(CDesignRecord, m_aChangeBarDia) ==
              261224); //       480  main-bar diameter below the change
static_assert(offsetof(CDesignRecord, m_aHeadBarCount) == 261704); //       480  main-bar count at the head
static_assert(offsetof(CDesignRecord, m_aChangeBarCount) ==
              262184);                                           //       480  main-bar count below the change
static_assert(offsetof(CDesignRecord, m_aHeadBarCtc) == 262664); //       480  main-bar spacing at the head
static_assert(offsetof(CDesignRecord, m_aChangeBarCtc) ==
              263144); //       480  main-bar spacing below the change
static_assert(offsetof(CDesignRecord, m_aMaxAggregate) ==
              263624);                                         //       240  maximum aggregate size Dk (mm)
static_assert(offsetof(CDesignRecord, m_res263864) == 263864); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupSoilUnitWeight) ==
              263865); //       240  soil unit weight per No., reduction (b)
static_assert(offsetof(CDesignRecord, m_dKindFootingBarDia) ==
              264105); //       240  mirrors m_dFootingBarDia (also m_aFootingBarDia)
static_assert(offsetof(CDesignRecord, m_aFootingBarDia) == 264105);
static_assert(offsetof(CDesignRecord, m_dKindFootingBarCount) ==
              264345); //       240  mirrors m_dFootingBarCount (also m_aFootingBarCount)
static_assert(offsetof(CDesignRecord, m_aFootingBarCount) == 264345);
static_assert(offsetof(CDesignRecord, m_res264585) == 264585);     //       240  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aAllowShear) == 264825);   //       240  allowable shear per No.
static_assert(offsetof(CDesignRecord, m_aAllowTension) == 265065); //       240  mirrors m_dAllowTension (PHC)
static_assert(offsetof(CDesignRecord, m_aAllowTensionEq) ==
              265305);                                       //       240  mirrors m_dAllowTensionEq (PHC)
static_assert(offsetof(CDesignRecord, m_aCutoff) == 265545); //        60  mirrors m_nCutoff
static_assert(offsetof(CDesignRecord, m_aStirrupPitch) == 265605); //       240  mirrors m_dSectionMM (mm)
static_assert(offsetof(CDesignRecord, m_res265845) == 265845);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aLayerTableA) ==
              265846); //     14400  kH of spring set 1 (also m_aGroupKh1)
static_assert(offsetof(CDesignRecord, m_aGroupKh1) == 265846);
static_assert(offsetof(CDesignRecord, m_aLayerTableB) ==
              280246); //     14400  kH of spring set 2 (also m_aGroupKh2)
static_assert(offsetof(CDesignRecord, m_aGroupKh2) == 280246);
static_assert(offsetof(CDesignRecord, m_res294646) == 294646); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nEkiNValues) ==
              294647); //         2  liquefaction N rows in use (also m_nEkiNCount)
static_assert(offsetof(CDesignRecord, m_nEkiNCount) == 294647);
static_assert(offsetof(CDesignRecord, m_aEkiNValues) ==
              294649); //      1920  liquefaction N rows (also m_aEkiN)
static_assert(offsetof(CDesignRecord, m_aEkiN) == 294649);
static_assert(offsetof(CDesignRecord, m_res296569) == 296569);     //         2  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aLevel2Limits) == 296571); //        82  level-2 limit values
static_assert(offsetof(CDesignRecord, m_res296653) == 296653);     //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nKhgMode) ==
              296654); //         2  treatment of KHG (also m_nEkiKhgInput)
static_assert(offsetof(CDesignRecord, m_nEkiKhgInput) == 296654);
static_assert(offsetof(CDesignRecord, m_adEkiOptionValues) == 296656); //        16  two values
static_assert(offsetof(CDesignRecord, m_res296672) == 296672);         //         2  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nRaked) ==
              296674); //         2  0 vertical, 1 raked (also m_bRakedPiles, m_nRakedPile, m_nRakedPiles)
static_assert(offsetof(CDesignRecord, m_bRakedPiles) == 296674);
static_assert(offsetof(CDesignRecord, m_nRakedPile) == 296674);
static_assert(offsetof(CDesignRecord, m_nRakedPiles) == 296674);
static_assert(offsetof(CDesignRecord, m_nNoLiquefaction) ==
              296676); //         2  embedment ground liquefies 0 yes, 1 no (also m_nLiqEmbedded,
                       //         m_nLiqIgnoredOnly, m_nLiquefaction)
static_assert(offsetof(CDesignRecord, m_nLiqEmbedded) == 296676);
static_assert(offsetof(CDesignRecord, m_nLiqIgnoredOnly) == 296676);
static_assert(offsetof(CDesignRecord, m_nLiquefaction) == 296676);
static_assert(offsetof(CDesignRecord, m_nLiqCalcMode) ==
              296678); //         2  0 both runs, 1 liquefaction only (also m_nLiqCalcBoth,
                       //         m_nLiqConsideredOnly, m_nLiqCases)
static_assert(offsetof(CDesignRecord, m_nLiqCalcBoth) == 296678);
static_assert(offsetof(CDesignRecord, m_nLiqConsideredOnly) == 296678);
static_assert(offsetof(CDesignRecord, m_nLiqCases) == 296678);
static_assert(
    offsetof(CDesignRecord, m_nRakedLengthMode) ==
    296680); //         2  0 raked length, 1 vertical equivalent (also m_nRakedLengthMethod, m_nRakedLength)
static_assert(offsetof(CDesignRecord, m_nRakedLengthMethod) == 296680);
static_assert(offsetof(CDesignRecord, m_nRakedLength) == 296680);
static_assert(offsetof(CDesignRecord, m_nRelaxDisp) ==
              296682); //         2  relaxation of the displacement limit (also m_nRelaxChoice)
static_assert(offsetof(CDesignRecord, m_nRelaxChoice) == 296682);
static_assert(offsetof(CDesignRecord, m_nRelaxLayer) ==
              296684); //         2  relaxation layer type (also m_nRelaxLayerKind, m_nRelaxLayerType)
static_assert(offsetof(CDesignRecord, m_nRelaxLayerKind) == 296684);
static_assert(offsetof(CDesignRecord, m_nRelaxLayerType) == 296684);
static_assert(offsetof(CDesignRecord, m_dRelaxPercent) ==
              296686); //         8  reference displacement (% of D) (also m_dRelaxDispRatio, m_dRelaxRefDisp)
static_assert(offsetof(CDesignRecord, m_dRelaxDispRatio) == 296686);
static_assert(offsetof(CDesignRecord, m_dRelaxRefDisp) == 296686);
static_assert(offsetof(CDesignRecord, m_nKvCoefMode) ==
              296694); //         2  kv factor a 0 computed, 1 entered (also m_nKvFactorMode, m_bAlphaInput)
static_assert(offsetof(CDesignRecord, m_nKvFactorMode) == 296694);
static_assert(offsetof(CDesignRecord, m_bAlphaInput) == 296694);
static_assert(offsetof(CDesignRecord, m_dKvCoef) ==
              296696); //         8  entered kv factor a (also m_dKvFactor, m_dAlpha)
static_assert(offsetof(CDesignRecord, m_dKvFactor) == 296696);
static_assert(offsetof(CDesignRecord, m_dAlpha) == 296696);
static_assert(offsetof(CDesignRecord, m_nWingRatio) ==
              296704); //         2  blade ratio of rotating piles (also m_nRotaryWing2D)
static_assert(offsetof(CDesignRecord, m_nRotaryWing2D) == 296704);
static_assert(offsetof(CDesignRecord, m_dTipPhi) == 296706); //         8  internal friction angle at the tip
static_assert(offsetof(CDesignRecord, m_nKvFormula) ==
              296714); //         2  SC axial spring formula (also m_nScComposite)
static_assert(offsetof(CDesignRecord, m_nScComposite) == 296714);
static_assert(offsetof(CDesignRecord, m_nThinLayerMode) == 296716); //         2  thin-layer correction mode
static_assert(offsetof(CDesignRecord, m_dThinLayerThickness) ==
              296718); //         8  tip to bottom of the thin layer (m)
static_assert(offsetof(CDesignRecord, m_dLowerClayQu) ==
              296726); //         8  qu of the lower cohesive ground
static_assert(offsetof(CDesignRecord, m_nHStrongAxis) ==
              296734); //         2  H-steel strong-axis direction (also m_nStrongAxis, m_nHWebAxis)
static_assert(offsetof(CDesignRecord, m_nStrongAxis) == 296734);
static_assert(offsetof(CDesignRecord, m_nHWebAxis) == 296734);
static_assert(offsetof(CDesignRecord, m_dInertiaWeak) == 296736); //         8  weak-axis moment of inertia
static_assert(offsetof(CDesignRecord, m_aStrataUnitWeight) == 296744); //       240  unit weight per stratum
static_assert(offsetof(CDesignRecord, m_res296984) == 296984);         //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aSijiAngle2Axis) ==
              296985); //       240  angle 2 of the bearing rows, axis (also m_aRakeAngleAxis)
static_assert(offsetof(CDesignRecord, m_aRakeAngleAxis) == 296985);
static_assert(offsetof(CDesignRecord, m_aSijiAngle2Perp) ==
              297225); //       240  angle 2 of the bearing rows, perpendicular (also m_aRakeAngleCross)
static_assert(offsetof(CDesignRecord, m_aRakeAngleCross) == 297225);
static_assert(offsetof(CDesignRecord, m_res297465) == 297465); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aAngle2Axis) ==
              297466); //       240  angle 2 of the rows, axis (also m_aRowRakeAngleAxis, m_adGroupAngleAxis)
static_assert(offsetof(CDesignRecord, m_aRowRakeAngleAxis) == 297466);
static_assert(offsetof(CDesignRecord, m_adGroupAngleAxis) == 297466);
static_assert(offsetof(CDesignRecord, m_aAngle2Perp) ==
              297706); //       240  angle 2 of the rows, perpendicular (also m_aRowRakeAngleCross,
                       //       m_adGroupAnglePerp, m_aRakeAnglePerp)
static_assert(offsetof(CDesignRecord, m_aRowRakeAngleCross) == 297706);
static_assert(offsetof(CDesignRecord, m_adGroupAnglePerp) == 297706);
static_assert(offsetof(CDesignRecord, m_aRakeAnglePerp) == 297706);
static_assert(offsetof(CDesignRecord, m_res297946) == 297946); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dAllowDispSeismicLiq) ==
              297947); //         8  allowable displacement, seismic with liquefaction (also m_dAllowDispLiq,
                       //         m_dAllowDispL1Liq)
static_assert(offsetof(CDesignRecord, m_dAllowDispLiq) == 297947);
static_assert(offsetof(CDesignRecord, m_dAllowDispL1Liq) == 297947);
static_assert(offsetof(CDesignRecord, m_aAllowPushLiq) ==
              297955); //       240  allowable push-in with liquefaction per No. (also m_adGroupPushInL1Liq,
                       //       m_aGroupRaSeismicLiq)
static_assert(offsetof(CDesignRecord, m_adGroupPushInL1Liq) == 297955);
static_assert(offsetof(CDesignRecord, m_aGroupRaSeismicLiq) == 297955);
static_assert(offsetof(CDesignRecord, m_aAllowPullLiq) ==
              298195); //       240  allowable pull-out with liquefaction per No. (also m_adGroupPullOutL1Liq,
                       //       m_aGroupPaSeismicLiq)
static_assert(offsetof(CDesignRecord, m_adGroupPullOutL1Liq) == 298195);
static_assert(offsetof(CDesignRecord, m_aGroupPaSeismicLiq) == 298195);
static_assert(
    offsetof(CDesignRecord, m_dAllowPushLiq) ==
    298435); //         8  allowable push-in with liquefaction (also m_dPushInL1Liq, m_dRaSeismicLiq)
static_assert(offsetof(CDesignRecord, m_dPushInL1Liq) == 298435);
static_assert(offsetof(CDesignRecord, m_dRaSeismicLiq) == 298435);
static_assert(
    offsetof(CDesignRecord, m_dAllowPullLiq) ==
    298443); //         8  allowable pull-out with liquefaction (also m_dPullOutL1Liq, m_dPaSeismicLiq)
static_assert(offsetof(CDesignRecord, m_dPullOutL1Liq) == 298443);
static_assert(offsetof(CDesignRecord, m_dPaSeismicLiq) == 298443);
static_assert(offsetof(CDesignRecord, m_res298451) == 298451); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aPileLoads) ==
              298452); //     16524  pile-body horizontal loads per case
static_assert(offsetof(CDesignRecord, m_res314976) == 314976);    //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nFrontResist) == 314977); //         2  front resistance 0 no, 1 yes
static_assert(offsetof(CDesignRecord, m_dFrontDepth) ==
              314979); //         8  depth of the footing bottom below ground
static_assert(offsetof(CDesignRecord, m_dFootingSizeAxis) ==
              314987); //         8  footing size along the axis
static_assert(offsetof(CDesignRecord, m_dFootingSizePerp) == 314995); //         8  footing size perpendicular
static_assert(offsetof(CDesignRecord, m_dFootingThickness) == 315003); //         8  footing thickness
static_assert(offsetof(CDesignRecord, m_dFrontAlphaE0) == 315011); //         8  alpha E0 of the front ground
static_assert(offsetof(CDesignRecord, m_dFrontPhi) == 315019);     //         8  phi of the front ground
static_assert(offsetof(CDesignRecord, m_dFrontGammaSub) ==
              315027); //         8  unit weight with buoyancy (also m_dFrontGammaBuoy)
static_assert(offsetof(CDesignRecord, m_dFrontGammaBuoy) == 315027);
static_assert(offsetof(CDesignRecord, m_dFrontGamma) == 315035); //         8  unit weight without buoyancy
static_assert(offsetof(CDesignRecord, m_nRectConversion) ==
              315043); //         2  rectangle conversion 0 yes, 1 no (also m_nRectConvert)
static_assert(offsetof(CDesignRecord, m_nRectConvert) == 315043);
static_assert(offsetof(CDesignRecord, m_nCutoffRectConvert) ==
              315045); //         2  rectangle conversion of the cut-off section
static_assert(offsetof(CDesignRecord, m_dSpiralArea) == 315047);  //         8  spiral-bar area Aw (mm2)
static_assert(offsetof(CDesignRecord, m_dSpiralPitch) == 315055); //         8  spiral-bar spacing s (mm)
static_assert(offsetof(CDesignRecord, m_dSpiralAllow) ==
              315063); //         8  spiral-bar allowable tension, normal
static_assert(offsetof(CDesignRecord, m_dSpiralAllowEq) ==
              315071); //         8  spiral-bar allowable tension, seismic
static_assert(offsetof(CDesignRecord, m_dPcCover) == 315079); //         8  cover of the PC steel (mm)
static_assert(offsetof(CDesignRecord, m_dModulusWeak) ==
              315087); //         8  weak-axis section modulus (also m_dModulusZWeak)
static_assert(offsetof(CDesignRecord, m_dModulusZWeak) == 315087);
static_assert(offsetof(CDesignRecord, m_nEdgePile) ==
              315095); //         2  punching-shear pile condition (also m_nPunchingPiles)
static_assert(offsetof(CDesignRecord, m_nPunchingPiles) == 315095);
static_assert(offsetof(CDesignRecord, m_nCutoffShearMethod) ==
              315097); //         2  shear check of the cut-off section
static_assert(offsetof(CDesignRecord, m_dCutoffSpiralArea) == 315099); //         8  cut-off spiral area (mm2)
static_assert(offsetof(CDesignRecord, m_dCutoffSpiralPitch) ==
              315107); //         8  cut-off spiral spacing (mm)
static_assert(offsetof(CDesignRecord, m_dCutoffSpiralAllow) ==
              315115); //         8  cut-off spiral allowable, normal
static_assert(offsetof(CDesignRecord, m_dCutoffSpiralAllowEq) ==
              315123); //         8  cut-off spiral allowable, seismic
static_assert(offsetof(CDesignRecord, m_dCutoffPcCover) == 315131); //         8  cut-off PC steel cover (mm)
static_assert(offsetof(CDesignRecord, m_res315139) == 315139);      //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupInertiaWeak) ==
              315140); //       240  mirrors m_dInertiaWeak (also m_aInertiaWeak)
static_assert(offsetof(CDesignRecord, m_aInertiaWeak) == 315140);
static_assert(offsetof(CDesignRecord, m_aGroupModulusWeak) ==
              315380); //       240  mirrors m_dModulusWeak (also m_aGroupModulusZWeak, m_aModulusWeak)
static_assert(offsetof(CDesignRecord, m_aGroupModulusZWeak) == 315380);
static_assert(offsetof(CDesignRecord, m_aModulusWeak) == 315380);
static_assert(offsetof(CDesignRecord, m_res315620) == 315620);          //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dRuLevel2Copy) == 315621);      //         8  copy of m_dRuLevel2
static_assert(offsetof(CDesignRecord, m_dPuLevel2Copy) == 315629);      //         8  copy of m_dPuLevel2
static_assert(offsetof(CDesignRecord, m_aGroupRuLevel2Copy) == 315637); //       240  copy of m_aGroupRuLevel2
static_assert(offsetof(CDesignRecord, m_aGroupPuLevel2Copy) == 315877); //       240  copy of m_aGroupPuLevel2
static_assert(offsetof(CDesignRecord, m_res316117) == 316117);          //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aLayerTableC) ==
              316118); //     14400  kH of spring set 3 (also m_aGroupKh3)
static_assert(offsetof(CDesignRecord, m_aGroupKh3) == 316118);
static_assert(offsetof(CDesignRecord, m_res330518) == 330518);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aCheckCases) == 330519); //      6363  calculated cases
static_assert(offsetof(CDesignRecord, m_res336882) == 336882);   //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nCheckCaseBodyLoad) ==
              336883); //       202  calculated case carries pile-body loads (also m_abCasePileLoad)
static_assert(offsetof(CDesignRecord, m_abCasePileLoad) == 336883);
static_assert(offsetof(CDesignRecord, m_aCasePileLoads) ==
              337085); //     32724  pile-body loads per calculated case (CheckCaseLoadTable)
static_assert(offsetof(CDesignRecord, m_res369809) == 369809); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aCalcCaseOf) ==
              369810); //       200  stability case list (also m_aStabilityCaseMap)
static_assert(offsetof(CDesignRecord, m_aStabilityCaseMap) == 369810);
static_assert(offsetof(CDesignRecord, m_aCaseEntry) ==
              370010); //       200  section case list (also m_aSectionCaseMap)
static_assert(offsetof(CDesignRecord, m_aSectionCaseMap) == 370010);
static_assert(offsetof(CDesignRecord, m_nCaseList) ==
              370210); //       200  pile-head case list (also m_aHeadCaseMap)
static_assert(offsetof(CDesignRecord, m_aHeadCaseMap) == 370210);
static_assert(offsetof(CDesignRecord, m_res370410) == 370410); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_anNsfCheck) ==
              370411); //       120  negative-friction check per No. (also m_aNfCheck)
static_assert(offsetof(CDesignRecord, m_aNfCheck) == 370411);
static_assert(offsetof(CDesignRecord, m_adNsfConcrete) ==
              370531); //       240  concrete strength (also m_aNfConcreteStrength)
static_assert(offsetof(CDesignRecord, m_aNfConcreteStrength) == 370531);
static_assert(offsetof(CDesignRecord, m_adNsfYield) ==
              370771); //       240  yield point (also m_aNfYieldPoint)
static_assert(offsetof(CDesignRecord, m_aNfYieldPoint) == 370771);
static_assert(offsetof(CDesignRecord, m_adNsfWeight) ==
              371011); //       240  effective weight above the neutral point (also m_aNfEffectiveWeight)
static_assert(offsetof(CDesignRecord, m_aNfEffectiveWeight) == 371011);
static_assert(offsetof(CDesignRecord, m_anNsfBarSize) ==
              371251); //       120  bar diameter (also m_aNfBarDia)
static_assert(offsetof(CDesignRecord, m_aNfBarDia) == 371251);
static_assert(offsetof(CDesignRecord, m_anNsfBarCount) ==
              371371); //       120  bar count (also m_aNfBarCount)
static_assert(offsetof(CDesignRecord, m_aNfBarCount) == 371371);
static_assert(offsetof(CDesignRecord, m_adNsfSteelArea) ==
              371491); //       240  bar or PC-steel area (also m_aNfSteelArea)
static_assert(offsetof(CDesignRecord, m_aNfSteelArea) == 371491);
static_assert(offsetof(CDesignRecord, m_adNsfThickness) ==
              371731); //       240  wall thickness (also m_aNfWallThickness)
static_assert(offsetof(CDesignRecord, m_aNfWallThickness) == 371731);
static_assert(offsetof(CDesignRecord, m_adNsfCorrosion) ==
              371971); //       240  corrosion allowance (also m_aNfCorrosion)
static_assert(offsetof(CDesignRecord, m_aNfCorrosion) == 371971);
static_assert(offsetof(CDesignRecord, m_anNsfMember) ==
              372211); //       120  member at the check position 0 SC, 1 PHC (also m_aNfMember)
static_assert(offsetof(CDesignRecord, m_aNfMember) == 372211);
static_assert(offsetof(CDesignRecord, m_res372331) == 372331); //         2  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aLayerTableD) ==
              372333); //     14400  kH, fourth table (also m_aGroupKh4)
static_assert(offsetof(CDesignRecord, m_aGroupKh4) == 372333);
static_assert(offsetof(CDesignRecord, m_aLayerTableE) ==
              386733); //     14400  kH, fifth table (also m_aGroupKh5)
static_assert(offsetof(CDesignRecord, m_aGroupKh5) == 386733);
static_assert(offsetof(CDesignRecord, m_aLayerTableF) ==
              401133); //     14400  kH, sixth table (also m_aGroupKh6)
static_assert(offsetof(CDesignRecord, m_aGroupKh6) == 401133);
static_assert(offsetof(CDesignRecord, m_res415533) == 415533); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupKvCoefMode) ==
              415534); //        60  mirrors m_nKvCoefMode (also m_aGroupKvFactorMode, m_anGroupAlphaInput)
static_assert(offsetof(CDesignRecord, m_aGroupKvFactorMode) == 415534);
static_assert(offsetof(CDesignRecord, m_anGroupAlphaInput) == 415534);
static_assert(offsetof(CDesignRecord, m_aGroupKvCoef) ==
              415594); //       240  mirrors m_dKvCoef (also m_aGroupKvFactor, m_adGroupAlpha)
static_assert(offsetof(CDesignRecord, m_aGroupKvFactor) == 415594);
static_assert(offsetof(CDesignRecord, m_adGroupAlpha) == 415594);
static_assert(offsetof(CDesignRecord, m_res415834) == 415834); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aGroupSoilWetWeight) ==
              415835); //       240  mirrors m_dSoilWetWeight
static_assert(offsetof(CDesignRecord, m_aGroupSoilSubWeight) ==
              416075);                                         //       240  mirrors m_dSoilSubWeight
static_assert(offsetof(CDesignRecord, m_res416315) == 416315); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dRnfReduced) ==
              416316); //         8  reduced negative friction of one pile (also m_dSijiValue)
static_assert(offsetof(CDesignRecord, m_dSijiValue) == 416316);
static_assert(offsetof(CDesignRecord, m_aGroupRnfReduced) ==
              416324); //       240  per No. (also m_adGroupSijiValue, m_aNegFrictionForce)
static_assert(offsetof(CDesignRecord, m_adGroupSijiValue) == 416324);
static_assert(offsetof(CDesignRecord, m_aNegFrictionForce) == 416324);
static_assert(offsetof(CDesignRecord, m_aAllowPushNsf) ==
              416564); //       240  allowable push-in with negative friction per No. (also
                       //       m_adGroupPushInNsf, m_aGroupRaNegFriction)
static_assert(offsetof(CDesignRecord, m_adGroupPushInNsf) == 416564);
static_assert(offsetof(CDesignRecord, m_aGroupRaNegFriction) == 416564);
static_assert(offsetof(CDesignRecord, m_res416804) == 416804); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dKhgType1) ==
              416805); //         8  KHG type I (also m_dEkiKhgLevel2Type1)
static_assert(offsetof(CDesignRecord, m_dEkiKhgLevel2Type1) == 416805);
static_assert(offsetof(CDesignRecord, m_dKhgType2) ==
              416813); //         8  KHG type II (also m_dEkiKhgLevel2Type2)
static_assert(offsetof(CDesignRecord, m_dEkiKhgLevel2Type2) == 416813);
static_assert(offsetof(CDesignRecord, m_dKhgLevel1) ==
              416821); //         8  KHG level 1 (also m_dEkiKhgLevel1)
static_assert(offsetof(CDesignRecord, m_dEkiKhgLevel1) == 416821);
static_assert(offsetof(CDesignRecord, m_aStrataDE2) ==
              416829); //       240  DE level 2 type I (also m_aStrataDE2a)
static_assert(offsetof(CDesignRecord, m_aStrataDE2a) == 416829);
static_assert(offsetof(CDesignRecord, m_aStrataDE3) ==
              417069); //       240  DE level 2 type II (also m_aStrataDE2b)
static_assert(offsetof(CDesignRecord, m_aStrataDE2b) == 417069);
static_assert(offsetof(CDesignRecord, m_res417309) == 417309); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dRuLevel2TypeI) ==
              417310); //         8  level-2 ultimate push-in, type I
static_assert(offsetof(CDesignRecord, m_dRuLevel2TypeII) ==
              417318); //         8  level-2 ultimate push-in, type II
static_assert(offsetof(CDesignRecord, m_dPuLevel2TypeI) ==
              417326); //         8  level-2 ultimate pull-out, type I
static_assert(offsetof(CDesignRecord, m_dPuLevel2TypeII) ==
              417334); //         8  level-2 ultimate pull-out, type II
static_assert(offsetof(CDesignRecord, m_aGroupRuLevel2TypeI) == 417342);  //       240  per No.
static_assert(offsetof(CDesignRecord, m_aGroupRuLevel2TypeII) == 417582); //       240  per No.
static_assert(offsetof(CDesignRecord, m_aGroupPuLevel2TypeI) == 417822);  //       240  per No.
static_assert(offsetof(CDesignRecord, m_aGroupPuLevel2TypeII) == 418062); //       240  per No.
static_assert(offsetof(CDesignRecord, m_res418302) == 418302);            //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nConsolidationCheck) ==
              418303);                                            //         2  consolidation-settlement check
static_assert(offsetof(CDesignRecord, m_dStressAfter) == 418305); //         8  stress after construction qc
static_assert(offsetof(CDesignRecord, m_dYieldStress) == 418313); //         8  consolidation yield stress pc
static_assert(offsetof(CDesignRecord, m_nRotaryMethod) == 418321); //         2  rotating-pile method
static_assert(offsetof(CDesignRecord, m_nFriction1B) ==
              418323); //         2  1/beta option (also m_nBetaFriction, m_nOneOverBeta)
static_assert(offsetof(CDesignRecord, m_nBetaFriction) == 418323);
static_assert(offsetof(CDesignRecord, m_nOneOverBeta) == 418323);
static_assert(offsetof(CDesignRecord, m_dSiteWeldRate) == 418325); //         8  site-weld rate (%)
static_assert(offsetof(CDesignRecord, m_bFootingChecks) ==
              418333); //         2  footing-concrete checks (also m_nBearingCalc)
static_assert(offsetof(CDesignRecord, m_nBearingCalc) == 418333);
static_assert(offsetof(CDesignRecord, m_nVirtualMethod) ==
              418335); //         2  virtual-section check method (also m_nVirtualRcCheck)
static_assert(offsetof(CDesignRecord, m_nVirtualRcCheck) == 418335);
static_assert(offsetof(CDesignRecord, m_dYieldMain) == 418337); //         8  yield point of the main bars
static_assert(offsetof(CDesignRecord, m_dYieldLateral) ==
              418345); //         8  yield point of the diagonal bars (also m_dYieldDiagonal)
static_assert(offsetof(CDesignRecord, m_dYieldDiagonal) == 418345);
static_assert(offsetof(CDesignRecord, m_nLateralBarDia) ==
              418353); //         2  diagonal bar D, -1 none (also m_nDiagBarDia)
static_assert(offsetof(CDesignRecord, m_nDiagBarDia) == 418353);
static_assert(offsetof(CDesignRecord, m_nLateralBarCount) ==
              418355); //         2  diagonal bar count, -1 none (also m_nDiagBarCount)
static_assert(offsetof(CDesignRecord, m_nDiagBarCount) == 418355);
static_assert(offsetof(CDesignRecord, m_dLateralSpacing) ==
              418357); //         8  diagonal bar spacing (mm) (also m_dDiagBarPitch)
static_assert(offsetof(CDesignRecord, m_dDiagBarPitch) == 418357);
static_assert(offsetof(CDesignRecord, m_dLateralLength) ==
              418365); //         8  diagonal bar effective length (mm) (also m_dDiagEffLength)
static_assert(offsetof(CDesignRecord, m_dDiagEffLength) == 418365);
static_assert(offsetof(CDesignRecord, m_dLateralArea) ==
              418373); //         8  diagonal bar area (mm2) (also m_dDiagBarArea)
static_assert(offsetof(CDesignRecord, m_dDiagBarArea) == 418373);
static_assert(offsetof(CDesignRecord, m_dUserSigmaCk) ==
              418381); //         8  footing sigma_ck, class 5 (also m_dFootingStrength)
static_assert(offsetof(CDesignRecord, m_dFootingStrength) == 418381);
static_assert(offsetof(CDesignRecord, m_dUserEc) ==
              418389); //         8  footing Ec, class 5 (also m_dFootingYoung)
static_assert(offsetof(CDesignRecord, m_dFootingYoung) == 418389);
static_assert(offsetof(CDesignRecord, m_dStressBefore) ==
              418397); //         8  stress before construction sigma_z
static_assert(offsetof(CDesignRecord, m_nConcreteCompression) ==
              418405); //         2  concrete compression 0 omit, 1 check (also m_nHeadCompression)
static_assert(offsetof(CDesignRecord, m_nHeadCompression) == 418405);
static_assert(offsetof(CDesignRecord, m_res418407) == 418407); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nKindLateralBarDia) ==
              418408); //        60  mirrors m_nLateralBarDia (also m_aDiagBarDia)
static_assert(offsetof(CDesignRecord, m_aDiagBarDia) == 418408);
static_assert(offsetof(CDesignRecord, m_nKindLateralBarCount) ==
              418468); //        60  mirrors m_nLateralBarCount (also m_aDiagBarCount)
static_assert(offsetof(CDesignRecord, m_aDiagBarCount) == 418468);
static_assert(offsetof(CDesignRecord, m_dKindLateralSpacing) ==
              418528); //       240  mirrors m_dLateralSpacing (also m_aDiagBarPitch)
static_assert(offsetof(CDesignRecord, m_aDiagBarPitch) == 418528);
static_assert(offsetof(CDesignRecord, m_dKindLateralLength) ==
              418768); //       240  mirrors m_dLateralLength (also m_aDiagEffLength)
static_assert(offsetof(CDesignRecord, m_aDiagEffLength) == 418768);
static_assert(offsetof(CDesignRecord, m_dKindLateralArea) ==
              419008); //       240  mirrors m_dLateralArea (also m_aDiagBarArea)
static_assert(offsetof(CDesignRecord, m_aDiagBarArea) == 419008);
static_assert(offsetof(CDesignRecord, m_aKindHeadValues) == 419248); //       240  per-No. values
static_assert(offsetof(CDesignRecord, m_nLiqJudge) ==
              419488); //         2  liquefaction judgement, from 1 (also m_nEkiJudgeRule)
static_assert(offsetof(CDesignRecord, m_nEkiJudgeRule) == 419488);
static_assert(offsetof(CDesignRecord, m_res419490) == 419490); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aRings) == 419491);    //      5040  rebar-cage rings per No.
static_assert(offsetof(CDesignRecord, m_res424531) == 424531); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_nPushInMode) ==
              424532); //         2  push-in capacity 0 single pile, 1 virtual caisson (also m_nCaissonMode)
static_assert(offsetof(CDesignRecord, m_nCaissonMode) == 424532);
static_assert(offsetof(CDesignRecord, m_dCaissonWidthAxis) ==
              424534); //         8  B1, width along the axis (m) (also m_dCaissonWidthX)
static_assert(offsetof(CDesignRecord, m_dCaissonWidthX) == 424534);
static_assert(offsetof(CDesignRecord, m_dCaissonWidthPerp) ==
              424542); //         8  B2, width perpendicular (m) (also m_dCaissonWidthY, m_dCaissonWidthCross)
static_assert(offsetof(CDesignRecord, m_dCaissonWidthY) == 424542);
static_assert(offsetof(CDesignRecord, m_dCaissonWidthCross) == 424542);
static_assert(offsetof(CDesignRecord, m_dCaissonArea) == 424550); //         8  effective area AG (m2)
static_assert(offsetof(CDesignRecord, m_dCaissonWaterDepth) ==
              424558); //         8  groundwater depth (m) (also m_dCaissonWaterLevel)
static_assert(offsetof(CDesignRecord, m_dCaissonWaterLevel) == 424558);
static_assert(offsetof(CDesignRecord, m_dCaissonBaseDepth) ==
              424566); //         8  Df, depth of the footing base (m) (also m_dCaissonBottom)
static_assert(offsetof(CDesignRecord, m_dCaissonBottom) == 424566);
static_assert(offsetof(CDesignRecord, m_dCaissonOverburden) ==
              424574); //         8  gamma2 Df (kN/m2) (also m_dCaissonSoilWeight, m_dCaissonGamma2Df)
static_assert(offsetof(CDesignRecord, m_dCaissonSoilWeight) == 424574);
static_assert(offsetof(CDesignRecord, m_dCaissonGamma2Df) == 424574);
static_assert(offsetof(CDesignRecord, m_nCaissonStrata) ==
              424582); //         2  strata rows in use (also m_nCaissonStrataCount)
static_assert(offsetof(CDesignRecord, m_nCaissonStrataCount) == 424582);
static_assert(offsetof(CDesignRecord, m_aCaissonStrata) == 424584); //      1440  strata from the surface down
static_assert(offsetof(CDesignRecord, m_adCaissonCapacity) ==
              426024); //        48  allowable push-in per pile [direction][state] (also m_aCaissonPush,
                       //        m_adCaissonPushIn)
static_assert(offsetof(CDesignRecord, m_aCaissonPush) == 426024);
static_assert(offsetof(CDesignRecord, m_adCaissonPushIn) == 426024);
static_assert(offsetof(CDesignRecord, m_res426072) == 426072); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_aResultGrid) ==
              426073); //   2520000  results of different-length designs
static_assert(offsetof(CDesignRecord, m_res2946073) == 2946073); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_pResults) ==
              2946074); //         4  slot of the results-store pointer; always 0 here, the store lives
                        //         outside the image
static_assert(offsetof(CDesignRecord, m_KuiHedResults) ==
              2946078); //    668018  saved pile-head results (668,018 bytes)
static_assert(offsetof(CDesignRecord, m_res3614096) == 3614096); //         1  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_pReport) ==
              3614097); //         4  slot of the report-file pointer; always 0 here
static_assert(offsetof(CDesignRecord, m_nReportMode) == 3614101); //         4  report mode 1..6
static_assert(offsetof(CDesignRecord, m_bPreview) == 3614105);    //         4  preview flag
static_assert(offsetof(CDesignRecord, m_szWorkDir) ==
              3614109);                                       //       128  work folder, ending in a separator
static_assert(offsetof(CDesignRecord, m_bLinked) == 3614237); //         4  driven through automation
static_assert(offsetof(CDesignRecord, m_bLinkedStarted) ==
              3614241); //         4  first linked stability command ran
static_assert(offsetof(CDesignRecord, m_nCalcRun) == 3614245);    //         2  1 after any calculation
static_assert(offsetof(CDesignRecord, m_dUnitFactor) == 3614247); //         8  unit factor 9.80665
static_assert(offsetof(CDesignRecord, m_nUnitSI) == 3614255);     //         4  1 SI, 0 gravitational
static_assert(offsetof(CDesignRecord, m_nStructure) ==
              3614259); //         4  0 bridge substructure, 1 retaining wall
static_assert(offsetof(CDesignRecord, m_nLinkCode) == 3614263);   //         2  link code 2 abutment, 10 pier
static_assert(offsetof(CDesignRecord, m_bAnteiValid) == 3614265); //         4  stability result valid
static_assert(offsetof(CDesignRecord, m_dCaissonNc) == 3614269);  //         8  Nc
static_assert(offsetof(CDesignRecord, m_dCaissonNq) == 3614277);  //         8  Nq
static_assert(offsetof(CDesignRecord, m_dCaissonNr) == 3614285);  //         8  N gamma
static_assert(offsetof(CDesignRecord, m_adCaissonAlpha) == 3614293); //        16  alpha per direction
static_assert(offsetof(CDesignRecord, m_adCaissonBeta) == 3614309);  //        16  beta per direction
static_assert(offsetof(CDesignRecord, m_dCaissonC) == 3614325);      //         8  c of the base ground
static_assert(offsetof(CDesignRecord, m_dCaissonGamma1) == 3614333); //         8  gamma1 of the base ground
static_assert(offsetof(CDesignRecord, m_adCaissonWidth) == 3614341); //        16  B per direction
static_assert(offsetof(CDesignRecord, m_dCaissonGamma2DfCopy) ==
              3614357); //         8  gamma2 Df copied from the input
static_assert(offsetof(CDesignRecord, m_dCaissonPerimeter) == 3614365); //         8  U_G
static_assert(offsetof(CDesignRecord, m_nCaissonDepths) ==
              3614373); //         4  entries of the segment table
static_assert(offsetof(CDesignRecord, m_adCaissonThick) == 3614377); //       256  segment thickness
static_assert(offsetof(CDesignRecord, m_adCaissonDepth) == 3614633); //       256  depth of the segment bottom
static_assert(offsetof(CDesignRecord, m_adCaissonGamma) == 3614889); //       256  segment gamma
static_assert(offsetof(CDesignRecord, m_adCaissonTauTop) == 3615145);       //       256  tau at the top
static_assert(offsetof(CDesignRecord, m_adCaissonTauBottom) == 3615401);    //       256  tau at the bottom
static_assert(offsetof(CDesignRecord, m_adCaissonTauLiqTop) == 3615657);    //       256  tau DE at the top
static_assert(offsetof(CDesignRecord, m_adCaissonTauLiqBottom) == 3615913); //       256  tau DE at the bottom
static_assert(offsetof(CDesignRecord, m_adCaissonCohesion) == 3616169);     //       256  segment c
static_assert(offsetof(CDesignRecord, m_adCaissonPhi) == 3616425);          //       256  segment phi
static_assert(offsetof(CDesignRecord, m_adCaissonDE) == 3616681);           //       256  segment DE
static_assert(offsetof(CDesignRecord, m_adCaissonSigmaTop) == 3616937);     //       256  sigma at the top
static_assert(offsetof(CDesignRecord, m_adCaissonSigmaBottom) == 3617193);  //       256  sigma at the bottom
static_assert(offsetof(CDesignRecord, m_dCaissonSumLTau) == 3617449);       //         8  sum Li tau
static_assert(offsetof(CDesignRecord, m_dCaissonSumLTauLiq) == 3617457);    //         8  sum Li tau DE
static_assert(offsetof(CDesignRecord, m_dCaissonQf) == 3617465);            //         8  Qf
static_assert(offsetof(CDesignRecord, m_dCaissonQfLiq) == 3617473);         //         8  Qf with DE
static_assert(offsetof(CDesignRecord, m_adCaissonQd) == 3617481);           //        16  qd per direction
static_assert(offsetof(CDesignRecord, m_dCaissonWeight) == 3617497);        //         8  W
static_assert(offsetof(CDesignRecord, m_adCaissonQp) == 3617505);           //        16  Qp per direction
static_assert(offsetof(CDesignRecord, m_res3617521) == 3617521);        //        48  spare or unnamed bytes
static_assert(offsetof(CDesignRecord, m_dCaissonPileCount) == 3617569); //         8  number of piles N

} // namespace zeko
