// What the print dialog reads of the main view that opens it: the design, the calculation
// objects and their result windows, the liquefaction start, and which calculations may run. The
// view implements it, so the dialog, one layer below, needs nothing of the view's own header.
#pragma once

#include "platform/ui_types.hpp"

namespace zeko {

class CAntei;
class CDocument;
class CWnd;
struct CDesignRecord;

// The calculations whose reports the print dialog joins, in the order they are joined after the
// liquefaction program's reports.
enum class PrintCalc { Bearing, Stability, Section, PileHead };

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

    // Whether the view holds the calculation object of `calc` (only the stability object exists
    // in this edition).
    virtual bool PrintHasCalc(PrintCalc calc) {
        return calc == PrintCalc::Stability && PrintStabilityCalc() != nullptr;
    }
    // The view's open result window of `calc`, or nullptr. It answers the commands 32906, 32907
    // and 32908 by writing its report file for the joined print file, and 5010 by closing.
    virtual CWnd* PrintResultWindow(PrintCalc calc) = 0;
    // Creates the result window of `calc` on the view's calculation object and the design,
    // hidden, and keeps it in the view like a window the user opened; nullptr when it could not
    // be made.
    virtual CWnd* PrintCreateResultWindow(PrintCalc calc) = 0;
};

} // namespace zeko
