// The bearing sheet as the view opens it, for the sheet and page tests: a document with a test
// application (its CanselAlert setting), a view that counts the input-applied message, and a
// working copy made byte for byte from the document's design.
#pragma once

#include "input/bearing/siji_in.hpp"
#include "platform/commands.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zeko::siji_testing {

constexpr UINT kMsgApplied = WM_USER + 4;

class TestApp : public IDocumentApp {
  public:
    int CanselAlert() const override { return alert; }
    int alert = 1;
};

class TestView : public CView {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestView>(CView::ClassMessageMap())
                                          .Message(kMsgApplied, &TestView::OnInputApplied)
                                          .Build();
        return &map;
    }
    LRESULT OnInputApplied(WPARAM, LPARAM) {
        ++applied;
        return 0;
    }
    int applied = 0;
};

inline bool SameBytes(const CDesignRecord& a, const CDesignRecord& b) {
    return std::memcmp(a.Bytes(), b.Bytes(), sizeof(CDesignRecord)) == 0;
}

inline std::vector<std::string> Captions(const CPropertySheet& sheet) {
    std::vector<std::string> out;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        out.push_back(sheet.GetPage(i)->GetCaption());
    return out;
}

class SijiSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.alert = 0;
        doc.AddView(&view);
        work = CDesignRecord::Create();
        SyncWork();
    }
    void TearDown() override {
        EXPECT_TRUE(ui.services.Problems().empty()) << ui.services.Problems().front();
    }
    // The view's working copy: the document's design as it is now.
    void SyncWork() { std::memcpy(work->Bytes(), doc.m_rec->Bytes(), sizeof(CDesignRecord)); }
    std::unique_ptr<CSijiIn> MakeSheet(UINT startPage = 0) {
        return std::make_unique<CSijiIn>("杭の支持力計算入力(test)", &view, startPage, work.get(),
                                         doc.m_rec.get());
    }
    CDesignRecord& Doc() { return *doc.m_rec; }
    CDesignRecord& W() { return *work; }

    HeadlessSession ui;
    TestApp app;
    CZekoDoc doc{&app};
    TestView view;
    std::unique_ptr<CDesignRecord> work;
};

} // namespace zeko::siji_testing
