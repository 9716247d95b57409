// An input sheet as the view opens it, for sheet and page tests: a document with a test
// application (its CanselAlert setting), a view that counts the input-applied message, and a
// working copy made byte for byte from the document's design.
#pragma once

#include "input/framework/input_sheet.hpp"
#include "platform/commands.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace zeko::testing {

class TestApp : public IDocumentApp {
  public:
    int CanselAlert() const override { return alert; }
    int alert = 1;
};

class TestView : public CView {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestView>(CView::ClassMessageMap())
                                          .Message(kMsgInputApplied, &TestView::OnInputApplied)
                                          .Build();
        return &map;
    }
    LRESULT OnInputApplied(WPARAM wParam, LPARAM) {
        ++applied;
        senders.push_back(wParam);
        return 0;
    }
    int applied = 0;
    std::vector<WPARAM> senders;
};

inline bool SameBytes(const CDesignRecord& a, const CDesignRecord& b) {
    return std::memcmp(a.Bytes(), b.Bytes(), sizeof(CDesignRecord)) == 0;
}

class InputSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        doc.AddView(&view);
        work = CDesignRecord::Create();
        SyncWork();
    }
    void TearDown() override {
        EXPECT_TRUE(ui.services.Problems().empty()) << ui.services.Problems().front();
    }
    // The view's working copy: the document's design as it is now.
    void SyncWork() { std::memcpy(work->Bytes(), doc.m_rec->Bytes(), sizeof(CDesignRecord)); }
    CDesignRecord& Doc() { return *doc.m_rec; }

    HeadlessSession ui;
    TestApp app;
    CZekoDoc doc{&app};
    TestView view;
    std::unique_ptr<CDesignRecord> work;
};

} // namespace zeko::testing
