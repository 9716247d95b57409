// A steel-pipe design with computed stability results for the stress-check dialogs (1.0 m × 12 mm
// pipes on 3 × 3 piles, three load cases), the settings and selection the section calculation
// hands a dialog, a parent that takes Apply's message, and hand-made result pairs.
#pragma once

#include "calc/stress/dialogs/steel_dialogs.hpp"

#include "engine/tests/design_fixture.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace zeko::test {

struct StressDesign {
    Design design;
    CCheckPositionSettings settings;
    int16_t selection[51][COuryokuCalc::kSelectionPiles]{};
    NegativeFrictionBlock nsf;

    explicit StressDesign(int pileKind = kPileSteelPipe, int headFix = 3) {
        CDesignRecord* r = design.get();
        r->m_nPileKind = kPileSteelPipe;
        r->m_nHeadFix = static_cast<int16_t>(headFix);
        for (int g = 0; g < 30; ++g) {
            r->m_aThickness[g] = 12.0;
            r->m_aPipeThickness[g] = 12.0;
            r->m_aCorrosion[g] = 1.0;
        }
        r->m_dThickness = 12.0;
        r->m_dPipeThickness = 12.0;
        r->m_dSteelPipeDiameter = 1.0;
        r->m_dCorrosion = 1.0;
        r->m_dSteelAllow = 140.0;
        r->m_dAllowShear = 80.0;
        r->m_dSiteWeldRate = 90.0;
        r->m_nSiteWeld = 1;
        design.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1, 0, 0, ToCp932("常時").c_str());
        design.AddCase(2, 2, 8000.0, 1800.0, -4000.0, 2, 0, 1, ToCp932("レベル２").c_str());
        design.AddCase(1, 2, 8000.0, 1500.0, 3000.0, 2, 0, 0, "L1");
        auto k = std::make_unique<CKuiCalc>(r);
        EXPECT_EQ(k->CalcPileGroup(1), 0) << k->m_szCalcError;
        r->m_nAnteiDone = 1;
        r->BuildCaseTable(0);
        // The stability results are a steel pipe's; an H-steel pile takes an H 300 section.
        r->m_nPileKind = static_cast<int16_t>(pileKind);
        if (pileKind == kPileHSteel) {
            r->m_dDiameter = 0.3;
            r->m_dSectionArea = 118.4;
            r->m_dSectionModulus = 1360.0;
            r->m_dModulusWeak = 450.0;
            r->m_dInertiaWeak = kPileI; // the weak axis bends as the pipe did
            for (int g = 0; g < 30; ++g) {
                r->m_aInertiaWeak[g] = kPileI;
                r->m_aSectionArea[g] = 118.4;
                r->m_aSectionModulus[g] = 1360.0;
                r->m_aModulusWeak[g] = 450.0;
            }
        }
        settings.m_Positions.RemoveAll();
        settings.m_pRecord = r;
        settings.m_nKindIndex = 0;
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i)
                selection[c][i] = static_cast<int16_t>(i + 1);
    }

    CheckPosition& AddPosition(const char* nameUtf8, double distance, double thickness) {
        CheckPosition p = CheckPosition::Blank();
        p.SetName(ToCp932(nameUtf8));
        p.dDistance = distance;
        p.adSection[0] = thickness;
        settings.m_Positions.Add(p);
        return settings.m_Positions.GetAt(settings.m_Positions.GetSize() - 1);
    }
};

// The section calculation's side of Apply: the dialogs that reached it.
class StubParent : public CWnd {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<StubParent>(CWnd::ClassMessageMap())
                                          .Message(CCalcDialog::kApplyMessage, &StubParent::OnCalcResult)
                                          .Build();
        return &map;
    }
    LRESULT OnCalcResult(WPARAM w, LPARAM) {
        received.push_back(reinterpret_cast<CCalcDialog*>(w));
        return 0;
    }
    std::vector<CCalcDialog*> received;
};

// A result pair made by hand: `values` are item slots set in both records (the second record's
// with `hingedScale` applied to the stress slots 11, 12 and 17).
struct PairSpec {
    const char* position;
    const char* caseName;
    double pileNo;
    double direction;
    double buoyancy;
    double distance;
    std::vector<std::pair<int, double>> values;
};

inline void AddPair(CStressResultList& list, const PairSpec& s) {
    for (int half = 0; half < 2; ++half) {
        StressResult& r = list.AddEmpty();
        std::strncpy(r.szPosition, ToCp932(s.position).c_str(), sizeof r.szPosition - 1);
        std::strncpy(r.szLoadCase, ToCp932(s.caseName).c_str(), sizeof r.szLoadCase - 1);
        r.item.dPileNo = s.pileNo;
        r.item.dDirection = s.direction;
        r.item.dBuoyancy = s.buoyancy;
        r.item.dDistance = s.distance + half;
        r.item.dLiquefaction = -1;
        r.item.dMoment = 100.0 * (half + 1);
        r.item.dAxial = 2000.0;
        r.item.dShear = 50.0 + half;
        for (auto [slot, v] : s.values)
            r.item.SetSlot(slot, v);
        r.bShown = 1;
    }
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Compares an excel.dat with its golden file; ZEKO_WRITE_GOLDEN=1 writes the file instead.
inline void ExpectGolden(const std::string& bytes, const char* name) {
    const std::filesystem::path golden =
        std::filesystem::path(ZEKO_TEST_DATA) / "calc/stress/dialogs/tests/data" / name;
    if (std::getenv("ZEKO_WRITE_GOLDEN") != nullptr) {
        std::ofstream(golden, std::ios::binary) << bytes;
        return;
    }
    EXPECT_EQ(bytes, ReadBytes(golden)) << name;
}

} // namespace zeko::test
