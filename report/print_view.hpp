// What the print dialog reads of the main view that opens it: the design, the stability
// calculation object and the liquefaction start, and which calculations may run. The view
// implements it, so the dialog, one layer below, needs nothing of the view's own header.
#pragma once

#include "platform/ui_types.hpp"

namespace zeko {

class CAntei;
class CDocument;
class CWnd;
struct CDesignRecord;

class IPrintView {
  public:
    virtual ~IPrintView() = default;
    // The view's window (the dialog's owner and the result windows' view).
    virtual CWnd* PrintViewWindow() = 0;
    virtual CDocument* PrintDocument() = 0;
    virtual CDesignRecord* PrintRecord() = 0;
    // The stability calculation object of the last successful run, or nullptr.
    virtual CAntei* PrintStabilityCalc() = 0;
    // 1 after the liquefaction program was started.
    virtual int PrintFluvetStarted() const = 0;
    // Whether calculation command `id` (6000..6005) may run now.
    virtual bool PrintCalcEnabled(UINT id) const = 0;
};

} // namespace zeko
