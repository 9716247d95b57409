// The 43 members of the document's automation interface and their dispatch.
#include "shell/automation/automation.hpp"

#include "calc/stability/antei.hpp"
#include "input/framework/ia_com.hpp"
#include "input/stability/antei_in.hpp"
#include "input/stability/ia_sayo.hpp"
#include "platform/profile.hpp"
#include "platform/property_sheet.hpp"
#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "report/report_file.hpp"
#include "shell/child_frame.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_app.hpp"
#include "shell/zeko_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zeko {

namespace {

// The update hint that ViewSideState::ReleaseAll sends to every view of the document, after it has
// dropped the calculation object it holds.
constexpr int kHintRelease = 3;
// Bounds load-case indices to 0..49, in SetSayo when cases are written and in CalcCaseOf when
// results are read.
constexpr int kMaxResultCases = 50; // rows of the result tables
// Bounds row and column indices to 0..29 in ResultCell and Haichi, and group indices to 0..29 in
// KVn.
constexpr int kMaxRows = 30;

// Both ends count as inside: InRange(2, 1, 2) is true and InRange(3, 1, 2) is false.
bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Converts one argument to the parameter's type; false when it cannot be.
bool Convert(const AutoValue& v, AutoType type, AutoValue* out) {
    // Only an integer argument fills Short or Long, and only when it fits; a double such as 3.0 is
    // refused. Double also takes an integer and widens it. String takes only a string. Bool takes
    // a bool or an integer and stores the int64 0 or 1, so 5 arrives as 1. None never converts.
    switch (type) {
    case AutoType::Short:
    case AutoType::Long: {
        // Short takes the 16-bit range and Long the 32-bit range: 40000 fails as a Short but
        // passes as a Long.
        const std::int64_t lo = type == AutoType::Short ? -32768 : std::numeric_limits<std::int32_t>::min();
        const std::int64_t hi = type == AutoType::Short ? 32767 : std::numeric_limits<std::int32_t>::max();
        if (const auto* i = std::get_if<std::int64_t>(&v); i && *i >= lo && *i <= hi) {
            *out = *i;
            return true;
        }
        return false;
    }
    case AutoType::Double:
        if (const auto* d = std::get_if<double>(&v)) {
            *out = *d;
            return true;
        }
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            *out = static_cast<double>(*i);
            return true;
        }
        return false;
    case AutoType::String:
        if (std::holds_alternative<std::string>(v)) {
            *out = v;
            return true;
        }
        return false;
    case AutoType::Bool:
        if (const auto* b = std::get_if<bool>(&v)) {
            *out = static_cast<std::int64_t>(*b ? 1 : 0);
            return true;
        }
        if (const auto* i = std::get_if<std::int64_t>(&v)) {
            *out = static_cast<std::int64_t>(*i != 0 ? 1 : 0);
            return true;
        }
        return false;
    case AutoType::None:
        break;
    }
    return false;
}

// Record text from the wire: strictly CP932, or the call is refused.
bool ToRecordText(const std::string& utf8, std::string* cp932) {
    // Callers return false when this fails, before any field of the record is written.
    return TryToCp932(utf8, cp932);
}

// A load-state name that means the dead-load state: with every blank (also the full-width one)
// taken out it holds 常時 and 無視 or 死, and no 活. Compared as whole characters (UTF-8), so no
// byte pair across two characters can match.
bool IsDeadLoadName(const std::string& utf8) {
    // The name is worked on in a copy, so the caller's text stays as it was.
    std::string s = utf8;
    // Every full-width and every ASCII blank is removed first, so "常 時死荷重" matches the same as
    // "常時死荷重".
    for (const char* blank : {"　", " "}) {
        const std::string b = blank;
        for (std::size_t at; (at = s.find(b)) != std::string::npos;)
            s.erase(at, b.size());
    }
    auto has = [&](const char* t) { return s.find(t) != std::string::npos; };
    // "常時死荷重" gives true. "常時" on its own gives false, because neither 無視 nor 死 is present. Any
    // name that also holds 活 gives false.
    return has("常時") && (has("無視") || has("死")) && !has("活");
}

} // namespace

// ---- The calculation object's home until the view keeps it

// Stands in for the view's automation side when the view does not offer one: it keeps the
// calculation object, and releases it with whatever the view releases on hint 3.
class CZekoAutomation::ViewSideState final : public IAutomationView {
  public:
    // Access sets this pointer each time it returns this object. ReleaseAll sends the hint only
    // when the pointer is set.
    CZekoDoc* doc = nullptr;
    // The calculation object is owned here. SetAnteiObject deletes the previous object when it
    // takes a new one, and passing nullptr deletes it outright.
    std::unique_ptr<CAntei> antei;

    CAntei* AnteiObject() const override { return antei.get(); }
    void SetAnteiObject(CAntei* a) override { antei.reset(a); }
    // No result window is kept on this side, so there is nothing to close.
    void CloseResultWindowOf(CAntei*) override {}
    // Any property sheet on the modal stack counts as the input sheet being open, not only the
    // stability sheet.
    bool IsInputSheetOpen() const override {
        for (CDialog* d : Ui().modalStack)
            if (dynamic_cast<CPropertySheet*>(d) != nullptr)
                return true;
        return false;
    }
    // Unlike IsInputSheetOpen, this looks only for the stability input dialog.
    bool IsAnteiSheetOpen() const override {
        for (CDialog* d : Ui().modalStack)
            if (dynamic_cast<CAnteiIn*>(d) != nullptr)
                return true;
        return false;
    }
    // The calculation object is dropped before the views are told, so no view can reach it during
    // the hint.
    void ReleaseAll() override {
        antei.reset();
        if (doc != nullptr)
            doc->UpdateAllViews(nullptr, kHintRelease);
    }
};

// Used only to name the expected type in argument errors; Bool is shown as "BOOL".
const char* AutoTypeName(AutoType type) {
    switch (type) {
    case AutoType::Short:
        return "short";
    case AutoType::Long:
        return "long";
    case AutoType::Double:
        return "double";
    case AutoType::String:
        return "string";
    case AutoType::Bool:
        return "BOOL";
    case AutoType::None:
        break;
    }
    return "none";
}

// The side state exists before the table is built, so Access always has a fallback. BuildTable
// fills m_members once, numbering the members from 1 in the order they are added.
CZekoAutomation::CZekoAutomation(CZekoApp& app) : m_app(app), m_side(std::make_unique<ViewSideState>()) {
    BuildTable();
}

CZekoAutomation::~CZekoAutomation() = default;

// ---- Where the members work

CZekoDoc* CZekoAutomation::Doc() const {
    // While a close is pending this returns null, so every member that needs the document is
    // refused until ServePending has closed it.
    return m_closePending ? nullptr : m_app.GetDocument();
}

// The AutomationError thrown here is caught by Invoke, which turns it into a failed reply that
// starts with the member's name.
CZekoDoc& CZekoAutomation::NeedDoc() const {
    CZekoDoc* doc = Doc();
    if (doc == nullptr)
        throw AutomationError("no document: NewDocument or OpenDocument makes one");
    return *doc;
}

CDesignRecord& CZekoAutomation::Rec() const {
    // This goes through NeedDoc, so a call without a document fails with the same message.
    return *NeedDoc().m_rec;
}

// Only the document's first view is used. A first view that is not a CZekoView counts as no view.
CZekoView* CZekoAutomation::View() const {
    CZekoDoc* doc = Doc();
    if (doc == nullptr || doc->Views().empty())
        return nullptr;
    return dynamic_cast<CZekoView*>(doc->Views().front());
}

// The view's own IAutomationView is used when it has one. Otherwise the side state stands in, with
// its document pointer refreshed first. This returns null when there is no view.
IAutomationView* CZekoAutomation::Access() const {
    CZekoView* view = View();
    if (view == nullptr)
        return nullptr;
    if (auto* own = dynamic_cast<IAutomationView*>(view))
        return own;
    m_side->doc = Doc();
    return m_side.get();
}

// True when the program was started by a parent program; AppExit quits only in that case.
bool CZekoAutomation::StartedForAutomation() const {
    return m_app.m_cmdInfo.StartedByParent();
}

// Opens the embedded document the session works on. True when it was opened.
bool CZekoAutomation::StartSession() {
    return m_app.OpenEmbeddedDocument() != nullptr;
}

// A modal run is any dialog on the modal stack or, when the callback is set, a nested message loop
// that the callback reports.
bool CZekoAutomation::InsideModalRun() const {
    return !Ui().modalStack.empty() || (m_insideNestedLoop && m_insideNestedLoop());
}

// This does nothing unless a close is pending and no modal run is active. A blocked close keeps
// its flag, so a later call can finish it. The flag is cleared before the documents close.
void CZekoAutomation::ServePending() {
    if (!m_closePending || InsideModalRun())
        return;
    m_closePending = false;
    m_side->antei.reset();
    m_app.CloseAllDocuments();
}

// ---- Dispatch

const AutoMember* CZekoAutomation::Find(std::string_view name) const {
    // A linear search that compares names with SameName; the first match is used.
    for (const AutoMember& m : m_members)
        if (SameName(m.name, name))
            return &m;
    return nullptr;
}

// An unknown name gives a failed reply that quotes the name. Nothing is thrown to the caller.
AutoReply CZekoAutomation::Invoke(std::string_view member, AutoOp op, const std::vector<AutoValue>& args) {
    const AutoMember* m = Find(member);
    if (m == nullptr) {
        AutoReply r;
        r.ok = false;
        r.error = "unknown member \"" + std::string(member) + "\"";
        return r;
    }
    return Invoke(*m, op, args);
}

// The order of checks is: the operation must suit the member's kind, then the argument count must
// match, then each argument must convert. Only after all of these does a handler run.
AutoReply CZekoAutomation::Invoke(const AutoMember& m, AutoOp op, const std::vector<AutoValue>& args) {
    AutoReply reply;
    auto fail = [&](std::string why) {
        reply.ok = false;
        reply.error = std::move(why);
        return reply;
    };
    const bool method = m.kind == MemberKind::Method;
    if (method && op != AutoOp::Call)
        return fail(std::string(m.name) + " is a method: use \"call\"");
    if (!method && op == AutoOp::Call)
        return fail(std::string(m.name) + " is a property: use \"get\" or \"put\"");
    if ((op == AutoOp::Put && m.kind == MemberKind::ReadOnly) ||
        (op == AutoOp::Get && m.kind == MemberKind::WriteOnly))
        return fail(std::string(m.name) + ": not supported (the property is " +
                    (m.kind == MemberKind::ReadOnly ? "read-only)" : "write-only)"));

    // What the caller passes: a call or get the in parameters (a get may also pass the out
    // ones, which are ignored); a put every parameter and then the value (when there is one).
    std::vector<AutoType> expected;
    // Marks the arguments that reach the handler. Out slots are checked for type and then dropped.
    std::vector<bool> used;
    std::size_t ins = 0;
    for (const AutoParam& p : m.params)
        ins += p.out ? 0 : 1;
    // A put always expects the out slots. A get expects them only when it passes every parameter.
    // KuiAnteiOut has 2 in and 7 out parameters: a get with 2 or with 9 arguments passes, and
    // either way only the first two reach the handler.
    const bool withOuts =
        op == AutoOp::Put || (op == AutoOp::Get && args.size() == m.params.size() && ins != args.size());
    for (const AutoParam& p : m.params) {
        if (!p.out || withOuts) {
            expected.push_back(p.type);
            used.push_back(!p.out);
        }
    }
    // A put appends the property's own value. MOM's put takes 2 arguments, its out slot and a Bool
    // value, and the handler sees only the value, at index 0.
    if (op == AutoOp::Put && m.result != AutoType::None) {
        expected.push_back(m.result);
        used.push_back(true);
    }
    // For example, "NS takes 0 arguments, not 1".
    if (args.size() != expected.size())
        return fail(Format("%s takes %zu argument%s, not %zu", m.name, expected.size(),
                           expected.size() == 1 ? "" : "s", args.size()));
    std::vector<AutoValue> in;
    for (std::size_t i = 0; i < args.size(); ++i) {
        AutoValue v;
        // Argument positions in the message count from 1.
        if (!Convert(args[i], expected[i], &v))
            return fail(Format("%s: argument %zu must be a %s", m.name, i + 1, AutoTypeName(expected[i])));
        if (used[i])
            in.push_back(std::move(v));
    }
    // The put of a property with out parameters passes only their slots and its value: the
    // value's type is checked, nothing is stored.
    AutoCall call(std::move(in));
    try {
        if (op == AutoOp::Put) {
            if (m.put)
                m.put(call);
            else
                NeedDoc(); // the put accepts the call and does nothing
            return reply;
        }
        // A get and a call both run m.call. The values the handler gave with Out and OutShort come
        // back in reply.out, in the order they were given.
        reply.result = m.call(call);
        reply.out = std::move(call.OutValues());
    } catch (const AutomationError& e) {
        return fail(std::string(m.name) + ": " + e.what());
    } catch (const std::exception& e) {
        // Whatever went wrong inside, the parent gets its answer and the program goes on.
        return fail(std::string(m.name) + " failed: " + e.what());
    }
    return reply;
}

// ---- Members with longer bodies

bool CZekoAutomation::NewOrOpen(const std::string* path) {
    // A design cannot be made or opened while the previous one is still waiting to close.
    if (m_closePending)
        return false;
    CZekoDoc* doc = Doc();
    if (doc != nullptr) {
        IAutomationView* access = Access();
        // The sheet's OK would copy the old design over the new one; a command still running
        // (its message box open) would go on with the old design's objects.
        if ((access != nullptr && access->IsInputSheetOpen()) || InsideModalRun())
            return false;
        // When SaveModified reports false, the current design stays open and its view objects are
        // kept.
        if (!doc->SaveModified())
            return false;
        // The view's objects belong to the design being replaced.
        if (access != nullptr)
            access->ReleaseAll();
    } else {
        // Without a document, the embedded session is started and the document it made is fetched
        // again.
        if (!StartSession())
            return false;
        doc = Doc();
    }
    // The link flag is set before the load and set to 1 again after a successful one, whatever the
    // load left in it.
    doc->m_bLinked = 1;
    const bool ok = path != nullptr ? doc->OnOpenDocument(*path) : doc->OnNewDocument();
    if (ok) {
        doc->m_bLinked = 1;
        // Only an opened file gives the document a path; a new document keeps its default name.
        if (path != nullptr)
            doc->SetPathNameAndTitle(*path);
        // The child frame's caption follows the new title.
        if (CChildFrame* frame = m_app.GetChildFrame())
            frame->SetWindowText(doc->GetTitle());
    }
    return ok;
}

void CZekoAutomation::CloseDocument() {
    CZekoDoc& doc = NeedDoc();
    if (IAutomationView* access = Access())
        access->ReleaseAll();
    // The document is unlinked before the close is queued, even when the close itself has to wait.
    doc.m_bLinked = 0;
    // A sheet's modal run still on the stack returns first (the release ended it); the design
    // closes as soon as it has.
    m_closePending = true;
    ServePending();
}

// All ten arguments are read first: index is a 0-based load case, and direction, buoyancy, spring
// and allow are codes. Writing case index makes the record hold exactly index + 1 cases. Writing
// case 2 after five cases leaves three.
bool CZekoAutomation::SetSayo(AutoCall& c) {
    const int index = c.Short(0), direction = c.Short(1), kind = c.Short(2);
    const std::string& name = c.Text(3);
    const int buoyancy = c.Short(4);
    const double v = c.Double(5), h = c.Double(6), m = c.Double(7);
    const int spring = c.Short(8), allow = c.Short(9);
    NeedDoc();
    IAutomationView* access = Access();
    // A load case cannot be written while the stability input sheet is open, since that sheet
    // holds its own copy of the cases.
    if (access == nullptr || access->IsAnteiSheetOpen())
        return false;
    // Codes the file writer and the engine take; anything else would be stored and trip later.
    if (!InRange(index, 0, kMaxResultCases - 1) || !InRange(direction, 1, 2) || kind < 1 ||
        !InRange(buoyancy, 0, 1) || !InRange(spring, 1, 2) || !InRange(allow, 1, 2) || !std::isfinite(v) ||
        !std::isfinite(h) || !std::isfinite(m))
        return false;
    std::string cp932;
    // The given name must convert to CP932, even when a dead-load name will be replaced below.
    if (!ToRecordText(name, &cp932))
        return false;
    CZekoDoc& doc = NeedDoc();
    CDesignRecord& r = *doc.m_rec;
    r.m_nCases = static_cast<int16_t>(index + 1);
    LoadCase& lc = r.m_aCases[index];
    lc.m_nDirection = static_cast<int16_t>(direction);
    // A dead-load name sets kind 8 and the fixed name, whatever kind was passed.
    if (IsDeadLoadName(name)) {
        lc.m_nKind = 8;
        CopyToField(lc.m_szName, ToCp932("死荷重時"));
    } else {
        // Kinds 1..7 are stored as given and any higher kind is stored as 9. A kind of 8 with an
        // ordinary name therefore becomes 9, so kind 8 comes only from a dead-load name.
        lc.m_nKind = static_cast<int16_t>(kind > 7 ? 9 : kind);
        CopyToField(lc.m_szName, cp932);
    }
    lc.m_nBuoyancy = static_cast<int16_t>(buoyancy);
    lc.m_dV = v;
    lc.m_dH = h;
    lc.m_dM = m;
    lc.m_nSpringCase = static_cast<int16_t>(spring);
    lc.m_nAllowCase = static_cast<int16_t>(allow);
    // Clearing the done flag makes the next calculation build a new calculation object instead of
    // reusing the old results.
    r.m_nAnteiDone = 0;
    // Loads given this way count for the next calculation as the page's would.
    SetAnteiStatusBits(&r, kAnteiSayo, CIASayo::IsInputComplete(&r));
    doc.SetModifiedFlag(true);
    return true;
}

bool CZekoAutomation::SetHyodai(const std::string& title) {
    // A title cannot be written while any property sheet is open. The member's handler has already
    // required a document.
    IAutomationView* access = Access();
    if (access == nullptr || access->IsInputSheetOpen())
        return false;
    std::string cp932;
    if (!ToRecordText(title, &cp932))
        return false;
    CZekoDoc& doc = NeedDoc();
    CopyToField(doc.m_rec->m_szTitle, cp932);
    doc.SetModifiedFlag(true);
    return true;
}

// unitSI must be 0 or 1, and factor must be finite and above 0. The values go into the record
// without setting the modified flag. Most members first call this with 0 and kGravity.
bool CZekoAutomation::Units(int unitSI, double factor) {
    if (!InRange(unitSI, 0, 1) || !std::isfinite(factor) || factor <= 0)
        return false;
    CDesignRecord& r = Rec();
    r.m_nUnitSI = unitSI;
    r.m_dUnitFactor = factor;
    return true;
}

// keepCases is passed on to the run: CalcAntei passes 0 and CalcAnteiSI passes 1. An existing
// object is reused only while m_nAnteiDone is nonzero.
bool CZekoAutomation::RunCalculation(int keepCases) {
    IAutomationView* access = Access();
    if (access == nullptr)
        return false;
    CDesignRecord& r = Rec();
    // The engine computes only complete input; the calculation's own warning is for the engineer
    // at the menu, not for a parent program, which learns it from FALSE.
    if (!IsAnteiInputComplete(&r))
        return false;
    CAntei* antei = access->AnteiObject();
    // Results of other loads (m_nAnteiDone 0) are not reused.
    if (antei == nullptr || r.m_nAnteiDone == 0) {
        if (antei != nullptr)
            access->CloseResultWindowOf(antei);
        // The new object is handed to the view side, which owns it from here; the side state
        // deletes the object it replaces.
        antei = new CAntei(&r);
        access->SetAnteiObject(antei);
    }
    // Mode 1 is the calculation run. When it fails, the object and its result window are dropped,
    // so the next call starts again from scratch.
    if (antei->Run(1, View(), &r, keepCases) != 0) {
        access->CloseResultWindowOf(antei);
        access->SetAnteiObject(nullptr);
        return false;
    }
    return true;
}

bool CZekoAutomation::PrintReport(AutoCall&, int mode, int preview, const std::string& file,
                                  const std::string& picture, int size) {
    // Only report modes 1..6 are accepted.
    if (!InRange(mode, 1, 6))
        return false;
    CDesignRecord& r = Rec();
    CReportFile report(file, 1);
    if (!report.IsOpen())
        return false;
    // The binding lives until this method returns, through the whole report run.
    ReportBinding binding(r, report);
    r.m_nReportMode = mode;
    r.m_bPreview = preview;
    IAutomationView* access = Access();
    if (access == nullptr)
        return false;
    if (!IsAnteiInputComplete(&r))
        return false;
    CAntei* antei = access->AnteiObject();
    // The calculation is run here when there is none yet or it is stale, always with keepCases 0.
    if (antei == nullptr || r.m_nAnteiDone == 0) {
        if (!RunCalculation(0))
            return false;
        antei = access->AnteiObject();
    }
    // The figure text is lent only for the mode-3 run. The pointer is cleared right after, so the
    // object keeps no pointer into the caller's string.
    antei->m_pszCaseFigure = picture.c_str();
    antei->m_nCaseFigureSize = static_cast<short>(size);
    const int result = antei->Run(3, View(), &r, 0);
    antei->m_pszCaseFigure = nullptr;
    // A report cut short by a failed write, or without a figure it names, was not written.
    return result == 0 && !report.Failed();
}

// The input report comes from the program table's writer, and a missing writer raises an error
// rather than returning false. Only the SI member passes setMode, so only that member stores its
// mode.
AutoValue CZekoAutomation::PrintInput(int mode, const std::string& file, double value, bool setMode) {
    CDesignRecord& r = Rec();
    const InputReportWriter& write = GetProgramTable().inputReport;
    if (!write)
        throw AutomationError(MissingEntryText(kInputReportEntry));
    CReportFile report(file, 1);
    if (!report.IsOpen())
        return false;
    if (setMode)
        r.m_nReportMode = mode;
    if (!IsAnteiInputComplete(&r))
        return false;
    ReportBinding binding(r, report);
    // This is true only when the writer reports success and no write to the file failed.
    return write(report, &r, value) != 0 && !report.Failed();
}

// Maps a load case to its calculated case through m_aCalcCaseOf. It returns -1 when the index is
// outside 0..49 or the entry lies beyond the calculated cases. With m_nCalcCases 3, an entry of 5
// gives -1.
int CZekoAutomation::CalcCaseOf(int caseIndex) const {
    const CDesignRecord& r = Rec();
    if (!InRange(caseIndex, 0, kMaxResultCases - 1))
        return -1;
    const int e = r.m_aCalcCaseOf[caseIndex];
    const int calculated = std::min<int>(r.m_nCalcCases, kMaxResultCases);
    return InRange(e, 0, calculated - 1) ? e : -1;
}

// A grid request reads the cell at [e][i][j]; otherwise row i of the reaction table is read and j
// is ignored. Rows hold angles in degrees, and they are used only when m_nRaked is 1. Otherwise
// the angle is 0 and the values come out unrotated.
bool CZekoAutomation::ResultCell(int caseIndex, int i, int j, bool grid, AutoCall& c) {
    const CDesignRecord& r = Rec();
    const int e = CalcCaseOf(caseIndex);
    if (e < 0 || !InRange(i, 0, kMaxRows - 1) || !InRange(j, 0, kMaxRows - 1))
        return false;
    const bool axis = r.m_aCheckCases[e].m_nDirection == 1;
    const PileResultCell& cell = grid ? r.m_aResultGrid[e][i][j] : r.m_aReactionTable[e][i];
    double a = 0;
    if (r.m_nRaked == 1)
        a = grid ? (axis ? r.m_aRowAngles[i][0] : r.m_aRowAngles[j][1]) : r.m_aRowAngles[i][axis ? 0 : 1];
    a = a * (kPi / 180);
    const double ca = std::cos(a), sa = std::sin(a);
    // The pairs (d0, d1) and (d4, d5) are rotated by the angle, and d2, d3 and d6 pass through. At
    // 90 degrees, (d0, d1) = (1, 2) comes out as (-2, 1).
    const double values[7] = {
        ca * cell.d[0] - sa * cell.d[1], sa * cell.d[0] + ca * cell.d[1], cell.d[2], cell.d[3],
        ca * cell.d[4] - sa * cell.d[5], sa * cell.d[4] + ca * cell.d[5], cell.d[6]};
    // Results that are no numbers (a damaged file, an angle that is none) are no results: the
    // caller is told so rather than handed seven values it cannot use.
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return false;
    // The seven values are given out only after all of them have passed the check, so no partial
    // result is returned.
    for (double v : values)
        c.Out(v);
    return true;
}

// ---- The table

void CZekoAutomation::BuildTable() {
    using T = AutoType;
    using K = MemberKind;
    // The parameter shorthands. A second field of true marks an out parameter, which the caller
    // reads back.
    const AutoParam S{T::Short}, L{T::Long}, D{T::Double}, Str{T::String};
    const AutoParam oS{T::Short, true}, oD{T::Double, true};
    // Wraps a handler that cannot fail so that it always answers true.
    auto True = [](auto&& f) {
        return [f](AutoCall& c) -> AutoValue {
            f(c);
            return true;
        };
    };
    // Turns a handler's result into the Bool the caller gets back.
    auto Bool = [](auto&& f) { return [f](AutoCall& c) -> AutoValue { return static_cast<bool>(f(c)); }; };
    auto& m = m_members;
    // Each member's id is its 1-based position in the table.
    auto add = [&](const char* name, K kind, std::vector<AutoParam> params, T result, AutoHandler call,
                   AutoHandler put = {}) {
        m.push_back({static_cast<int>(m.size()) + 1, name, kind, std::move(params), result, std::move(call),
                     std::move(put)});
    };
    // The seven out doubles of one result cell, shared by the KuiAnteiOut members.
    std::vector<AutoParam> sevenOut(7, oD);

    add("NewDocument", K::Method, {}, T::Bool, Bool([this](AutoCall&) { return NewOrOpen(nullptr); }));
    add("OpenDocument", K::Method, {Str}, T::Bool,
        Bool([this](AutoCall& c) { return NewOrOpen(&c.Text(0)); }));
    add("ChkAntIn", K::Method, {}, T::Bool, Bool([this](AutoCall&) { return IsAnteiInputComplete(&Rec()); }));
    // This only posts the input command with the first page chosen, so true means the command was
    // posted. The sheet opens later, from the message loop.
    add("DoAntIn", K::Method, {}, T::Bool, Bool([this](AutoCall&) {
            NeedDoc();
            CZekoView* view = View();
            if (view == nullptr || !Units(0, kGravity))
                return false;
            view->SetStartPage(0);
            view->PostMessage(WM_COMMAND, ID_INPUT_ANTEI);
            return true;
        }));
    // SendMessage runs the command before returning. The view is then fetched again rather than
    // reused. The reply is true whether or not the calculation ran.
    add("DoAntCalc", K::Method, {}, T::Bool, Bool([this](AutoCall&) {
            NeedDoc();
            CZekoView* view = View();
            if (view == nullptr)
                return false;
            // A disabled command (incomplete input) is not carried out, also when sent.
            view->SendMessage(WM_COMMAND, ID_CALC_ANTEI);
            if (CZekoView* still = View())
                still->SetFocus();
            return true;
        }));
    add("CloseDocument", K::Method, {}, T::None, [this](AutoCall&) -> AutoValue {
        CloseDocument();
        return {};
    });
    add("SetSayo", K::Method, {S, S, S, Str, S, D, D, D, S, S}, T::Bool,
        Bool([this](AutoCall& c) { return SetSayo(c); }));
    // The record's link flag is forced on for the save and put back only when the save fails.
    add("SaveDocument", K::Method, {Str}, T::Bool, Bool([this](AutoCall& c) {
            CZekoDoc& doc = NeedDoc();
            const auto linked = doc.m_rec->m_bLinked;
            doc.m_rec->m_bLinked = 1;
            // The design takes the new name only once it is saved under it: a refused save
            // leaves the name, the title and the recent files as they were.
            if (!doc.OnSaveDocument(c.Text(0))) {
                doc.m_rec->m_bLinked = linked;
                return false;
            }
            doc.SetPathNameAndTitle(c.Text(0));
            if (CChildFrame* frame = m_app.GetChildFrame())
                frame->SetWindowText(doc.GetTitle());
            return true;
        }));
    add("CalcAntei", K::Method, {}, T::Bool, Bool([this](AutoCall&) {
            NeedDoc();
            // This uses the default units, then runs the calculation with keepCases 0.
            return View() != nullptr && Units(0, kGravity) && RunCalculation(0);
        }));
    add("IsDocModified", K::Method, {}, T::Bool, Bool([this](AutoCall&) { return NeedDoc().IsModified(); }));
    // Drops the view's calculation objects but leaves the document open.
    add("WinClose", K::Method, {}, T::None, [this](AutoCall&) -> AutoValue {
        NeedDoc();
        if (IAutomationView* access = Access())
            access->ReleaseAll();
        return {};
    });
    add("AppExit", K::Method, {}, T::None, [this](AutoCall&) -> AutoValue {
        // The quit is posted only when a parent program started this one and a quit callback is
        // set; otherwise the call does nothing.
        if (StartedForAutomation() && m_postQuit)
            m_postQuit(0);
        return {};
    });
    add("PrtAnt", K::Method, {S, S, Str, Str}, T::Bool, Bool([this](AutoCall& c) {
            // This prints the stability report with a figure size of 0.
            return Units(0, kGravity) && PrintReport(c, c.Short(0), c.Short(1), c.Text(2), c.Text(3), 0);
        }));
    add("PrtJyoken", K::Method, {S, S, Str, D}, T::Bool, [this](AutoCall& c) -> AutoValue {
        // The return value of Units is not checked. Mode 0 is passed with setMode false, so the
        // report mode in the record is left unchanged.
        Units(0, kGravity);
        return PrintInput(0, c.Text(2), c.Double(3), false);
    });
    add("ShowWindow", K::Method, {L, L}, T::Bool,
        Bool([this](AutoCall& c) { return NeedDoc().ShowWindow(c.Short(0), c.Short(1)); }));
    // The get gives out the number of layers and then the number of cases. With no put handler, a
    // put only checks its arguments.
    add("NS", K::Property, {oS, oS}, T::Bool, True([this](AutoCall& c) {
            c.OutShort(Rec().m_nLayers);
            c.OutShort(Rec().m_nCases);
        }));
    {
        std::vector<AutoParam> p{S, S};
        p.insert(p.end(), sevenOut.begin(), sevenOut.end());
        // Reads row i of the reaction table for a load case, with no column index.
        add("KuiAnteiOut", K::Property, p, T::Bool,
            Bool([this](AutoCall& c) { return ResultCell(c.Short(0), c.Short(1), 0, false, c); }));
    }
    add("NI", K::Property, {oS, oS, oS, oD}, T::Bool, True([this](AutoCall& c) {
            const CDesignRecord& r = Rec();
            c.OutShort(r.m_nRowsAxis);
            c.OutShort(r.m_nRowsPerp);
            c.OutShort(r.m_nPattern);
            c.Out(r.m_dKv);
        }));
    // Direction 1 reads the axis rows and any other value reads the perpendicular rows. The angle
    // variant gives out the row's angle in place of its spare count.
    auto haichi = [this](AutoCall& c, bool angle) -> AutoValue {
        const CDesignRecord& r = Rec();
        const int direction = c.Short(0), row = c.Short(1);
        if (!InRange(row, 0, kMaxRows - 1))
            return false;
        const PileRow& p = direction == 1 ? r.m_aRowsAxis[row] : r.m_aRowsPerp[row];
        c.Out(p.dDistance);
        c.OutShort(p.nPiles);
        if (angle)
            c.Out(r.m_aRowAngles[row][direction == 1 ? 0 : 1]);
        else
            c.OutShort(p.nSpare);
        return true;
    };
    add("Haichi", K::Property, {S, S, oD, oS, oS}, T::Bool,
        [haichi](AutoCall& c) { return haichi(c, false); });
    add("SuiiTyp", K::WriteOnly, {S}, T::None, {}, [this](AutoCall& c) -> AutoValue {
        // The value was converted as a Short, so it already fits the 16-bit field.
        Rec().m_nWaterPressure = static_cast<int16_t>(c.Short(0));
        NeedDoc().SetModifiedFlag(true);
        return {};
    });
    {
        // Fifteen outs in all: three shorts, ten doubles, a short and a double.
        std::vector<AutoParam> p{oS, oS, oS};
        p.insert(p.end(), 10, oD);
        p.push_back(oS);
        p.push_back(oD);
        add("Kihon", K::Property, p, T::Bool, True([this](AutoCall& c) {
                const CDesignRecord& r = Rec();
                c.OutShort(r.m_nPileKind);
                c.OutShort(r.m_nMethod);
                c.OutShort(r.m_nPileClass);
                for (double v : {r.m_dDiameter, r.m_dColumnDiameter, r.m_dPipeDiameter, r.m_dSteelThickness,
                                 r.m_dWallThickness, r.m_dCorrosion, r.m_dBearingLength, r.m_dProtrusion,
                                 r.m_dYoung, r.m_dInertia})
                    c.Out(v);
                c.OutShort(r.m_nE0Method);
                c.Out(r.m_dQu);
            }));
    }
    // A stored value outside 0..1 reads as 0 and is left as 0. The record is packed, so its
    // fields are named directly, never through references or member pointers.
    auto flag01 = [this](bool moment, AutoCall& c) {
        CDesignRecord& r = Rec();
        int v = moment ? r.m_nHeadMomentFooting : r.m_nHeadForceFooting;
        if (!InRange(v, 0, 1)) {
            v = 0;
            (moment ? r.m_nHeadMomentFooting = 0 : r.m_nHeadForceFooting = 0);
        }
        c.OutShort(v);
    };
    auto putFlag = [this](bool moment, AutoCall& c) {
        // The value arrives as 0 or 1, because the property's value type is Bool.
        const auto v = static_cast<int16_t>(c.Short(0));
        (moment ? Rec().m_nHeadMomentFooting = v : Rec().m_nHeadForceFooting = v);
        NeedDoc().SetModifiedFlag(true);
    };
    add("MOM", K::Property, {oS}, T::Bool, True([this, flag01](AutoCall& c) { flag01(true, c); }),
        [this, putFlag](AutoCall& c) -> AutoValue {
            putFlag(true, c);
            return {};
        });
    add("COND", K::Property, {oS, oS}, T::Bool, True([this](AutoCall& c) {
            c.OutShort(Rec().m_nHeadFix);
            c.OutShort(Rec().m_nTipCond);
        }));
    add("PrtAntX", K::Method, {S, S, Str, Str, S}, T::Bool, Bool([this](AutoCall& c) {
            // The fifth argument is the figure size for the report.
            return Units(0, kGravity) &&
                   PrintReport(c, c.Short(0), c.Short(1), c.Text(2), c.Text(3), c.Short(4));
        }));
    // The units come from the caller. Both branches post their command, so unlike DoAntCalc the
    // calculation runs after this returns.
    auto postInput = [this](AutoCall& c, bool calc) {
        NeedDoc();
        CZekoView* view = View();
        if (view == nullptr || !Units(c.Short(0), c.Double(1)))
            return false;
        if (calc) {
            view->PostMessage(WM_COMMAND, ID_CALC_ANTEI);
            view->SetFocus();
        } else {
            view->SetStartPage(0);
            view->PostMessage(WM_COMMAND, ID_INPUT_ANTEI);
        }
        return true;
    };
    add("DoAntInSI", K::Method, {S, D}, T::Bool,
        Bool([postInput](AutoCall& c) { return postInput(c, false); }));
    add("DoAntCalcSI", K::Method, {S, D}, T::Bool,
        Bool([postInput](AutoCall& c) { return postInput(c, true); }));
    add("CalcAnteiSI", K::Method, {S, D}, T::Bool, Bool([this](AutoCall& c) {
            NeedDoc();
            // Runs the calculation with keepCases 1, unlike CalcAntei.
            return View() != nullptr && Units(c.Short(0), c.Double(1)) && RunCalculation(1);
        }));
    add("PrtAntSI", K::Method, {S, S, Str, Str, S, D}, T::Bool, Bool([this](AutoCall& c) {
            // Arguments 4 and 5 set the units; the figure size is 0.
            return Units(c.Short(4), c.Double(5)) &&
                   PrintReport(c, c.Short(0), c.Short(1), c.Text(2), c.Text(3), 0);
        }));
    add("PrtJyokenSI", K::Method, {S, S, Str, D, S, D}, T::Bool, [this](AutoCall& c) -> AutoValue {
        // The units must be accepted before the mode is stored and the input report is written.
        if (!Units(c.Short(4), c.Double(5)))
            return false;
        return PrintInput(c.Short(0), c.Text(2), c.Double(3), true);
    });
    add("PrtAntXSI", K::Method, {S, S, Str, Str, S, S, D}, T::Bool, Bool([this](AutoCall& c) {
            // Arguments 5 and 6 set the units and argument 4 is the figure size.
            return Units(c.Short(5), c.Double(6)) &&
                   PrintReport(c, c.Short(0), c.Short(1), c.Text(2), c.Text(3), c.Short(4));
        }));
    add("ParentTyp", K::WriteOnly, {S}, T::None, {}, [this](AutoCall& c) -> AutoValue {
        Rec().m_nStructure = c.Short(0);
        NeedDoc().SetModifiedFlag(true);
        return {};
    });
    add("SetHyodai", K::Method, {Str}, T::Bool, Bool([this](AutoCall& c) {
            NeedDoc();
            // The document is required before the title is checked and written.
            return SetHyodai(c.Text(0));
        }));
    add("AppNo", K::WriteOnly, {S}, T::None, {}, [this](AutoCall& c) -> AutoValue {
        Rec().m_nLinkCode = static_cast<int16_t>(c.Short(0));
        NeedDoc().SetModifiedFlag(true);
        return {};
    });
    {
        std::vector<AutoParam> p{S, S, S};
        p.insert(p.end(), sevenOut.begin(), sevenOut.end());
        add("KuiAnteiOut2", K::Property, p, T::Bool, Bool([this](AutoCall& c) {
                // When m_nLengthMode is nonzero the cell comes from the grid at (i, j); otherwise
                // it comes from row i of the reaction table.
                return ResultCell(c.Short(0), c.Short(1), c.Short(2), Rec().m_nLengthMode != 0, c);
            }));
    }
    add("nJbnSlp", K::Property, {oS}, T::Bool, True([this](AutoCall& c) { c.OutShort(Rec().m_nSlopeDir); }));
    add("nKuiCalc", K::Property, {oS}, T::Bool,
        True([this](AutoCall& c) { c.OutShort(Rec().m_nLengthMode); }));
    add("nNDEL", K::Property, {oS}, T::Bool, True([this](AutoCall& c) { c.OutShort(Rec().m_nDeleted); }));
    add("del", K::Property, {S, oS, oS}, T::Bool, [this](AutoCall& c) -> AutoValue {
        const CDesignRecord& r = Rec();
        const int k = c.Short(0);
        // Entries 0..39 can be read; any other index answers false with no outs.
        if (!InRange(k, 0, 39))
            return false;
        c.OutShort(r.m_aDeleted[k].nAxis);
        c.OutShort(r.m_aDeleted[k].nPerp);
        return true;
    });
    add("KHeadH", K::Property, {oS}, T::Bool, True([this, flag01](AutoCall& c) { flag01(false, c); }),
        [this, putFlag](AutoCall& c) -> AutoValue {
            putFlag(false, c);
            return {};
        });
    add("KVn", K::ReadOnly, {S}, T::Double, [this](AutoCall& c) -> AutoValue {
        // Errors here are thrown rather than answered with false, because the member's reply is
        // the value itself.
        const int g = c.Short(0);
        if (!InRange(g, 0, kMaxRows - 1))
            throw AutomationError(Format("group %d is outside 0..29", g));
        const double kv = Rec().m_aGroupKv[g];
        // The not-entered mark is the record's, not a spring constant.
        if (kv == kNotEntered)
            throw AutomationError(Format("group %d is not entered", g));
        return kv;
    });
    add("HaichiD", K::ReadOnly, {S, S, oD, oS, oD}, T::Bool,
        [haichi](AutoCall& c) { return haichi(c, true); });
    add("SlpNum", K::ReadOnly, {}, T::Short, [this](AutoCall&) -> AutoValue {
        const CDesignRecord& r = Rec();
        // The group row count is taken from the perpendicular side when m_nSlopeDir is nonzero and
        // from the axis side otherwise.
        return static_cast<std::int64_t>(r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis);
    });
    {
        std::vector<AutoParam> p{S, S};
        p.insert(p.end(), 11, oD);
        // Eleven outs: the seven from ResultCell, then the allowable push, pull, a fixed 0 and
        // displacement. CalcCaseOf is known to be valid once ResultCell has succeeded.
        add("KuiAnteiOut3", K::Property, p, T::Bool, [this](AutoCall& c) -> AutoValue {
            if (!ResultCell(c.Short(0), c.Short(1), 0, false, c))
                return false;
            const CDesignRecord& r = Rec();
            const CheckCase& e = r.m_aCheckCases[CalcCaseOf(c.Short(0))];
            double push, pull, disp;
            // Allow case 1 uses the normal limits, a liquefaction case uses the liquefaction
            // limits, and every other case uses the earthquake limits.
            if (e.m_nAllowCase == 1) {
                disp = r.m_dAllowDispNormal;
                push = r.m_dAllowPushNormal;
                if (e.m_nKind == 8 && r.m_nSijiDone != 0 && r.m_nNegFriction != 1)
                    push = std::min(+r.m_dAllowPushNormal, +r.m_dAllowPushDeadNsf);
                // The pull limit is given out negated.
                pull = -r.m_dAllowPullNormal;
            } else if (e.m_nLiquefaction == 1) {
                disp = r.m_dAllowDispLiq;
                push = r.m_dAllowPushLiq;
                pull = -r.m_dAllowPullLiq;
            } else {
                disp = r.m_dAllowDispQuake;
                push = r.m_dAllowPushQuake;
                pull = -r.m_dAllowPullQuake;
            }
            c.Out(push);
            c.Out(pull);
            c.Out(0.0);
            c.Out(disp);
            return true;
        });
    }
}

} // namespace zeko
