// Designs for the stability object's tests, on the engine's design fixture (3 × 3 vertical cast-
// in-place piles in one deep uniform layer): complete input, CP932 case names, allowables, and a
// different-length variant whose pile groups differ in length, protrusion and E. Also a document
// in an application frame, to see whether something marks it modified. Each design has a
// temporary work folder of its own, so that no figure lands beside the test program.
#pragma once

#include "calc/stability/antei.hpp"
#include "record/work_folder.hpp"
#include "engine/tests/design_fixture.hpp"
#include "platform/commands.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace zeko::test {

struct AnteiDesign : Design {
    AnteiDesign() {
        static std::atomic<int> serial{0};
        work = std::filesystem::temp_directory_path() /
               ("zeko_antei_work_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(work);
        SetWorkFolder(*rec, work.string() + "/");
        CDesignRecord* r = rec.get();
        r->m_nAnteiStatus = kAnteiCalcMask;
        r->m_dAllowDisp = 15.0;
        r->m_dAllowDispL1 = 20.0;
        r->m_dAllowDispL1Liq = 25.0;
        for (int g = 0; g < 30; ++g) {
            r->m_adGroupPushIn[g] = 2000.0;
            r->m_adGroupPushInL1[g] = 3000.0;
            r->m_adGroupPushInL1Liq[g] = 2500.0;
            r->m_adGroupPullOut[g] = 500.0;
            r->m_adGroupPullOutL1[g] = 800.0;
            r->m_adGroupPullOutL1Liq[g] = 700.0;
        }
    }
    ~AnteiDesign() {
        std::error_code ec;
        std::filesystem::remove_all(work, ec);
    }
    AnteiDesign(const AnteiDesign&) = delete;
    AnteiDesign& operator=(const AnteiDesign&) = delete;
    std::filesystem::path work;
    // A case whose name is given in UTF-8 (stored as CP932, as the record holds it).
    int Case(int direction, int kind, double V, double H, double M, int spring, const char* name,
             int buoyancy = 0) {
        return AddCase(direction, kind, V, H, M, spring, 0, buoyancy, ToCp932(name).c_str());
    }
    // Pile groups along the bridge axis (one per axis row); No. 2 differs from No. 1 in length,
    // protrusion and E, so springs made with the wrong No.'s pile show.
    void DifferentLengths() {
        CDesignRecord* r = rec.get();
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = 0;
        r->m_nGroupRowsAxis = 3;
        Group(1, 25.0, 1.0, kPileKv, 3.0e7);
        Group(2, 28.0, 0.5, kPileKv, 2.8e7);
    }
};

// An application whose main frame shows one document.
struct OpenDocument {
    CWinApp app;
    CFrameWnd frame;
    CView view;
    CDocument doc;
    OpenDocument() {
        view.SetDocument(&doc);
        frame.SetActiveView(&view);
        app.m_pMainWnd = &frame;
    }
    ~OpenDocument() { view.SetDocument(nullptr); }
};

inline std::unique_ptr<CAntei> RunAntei(CDesignRecord* r, int flags = 0) {
    auto a = std::make_unique<CAntei>(r);
    if (a->Run(1, nullptr, r, flags) != 0)
        return nullptr;
    return a;
}

} // namespace zeko::test
