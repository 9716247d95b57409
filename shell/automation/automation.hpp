// The automation interface of the document: 43 members a parent design program calls by
// dispatch id or by name (any case), in one table that says for each its kind (method or
// property and which directions a property has), its parameters (in and out) and its result.
// Invoke checks the arity and the types of a call, answers the missing direction of a
// read-only or write-only property with "not supported", and runs the member on the open
// document and its first view. The transport (automation_session.hpp) puts JSON around it.
#pragma once

#include "shell/automation/automation_view.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zeko {

class CZekoApp;
class CZekoDoc;
class CZekoView;
class CAntei;
class CReportFile;
struct CDesignRecord;

// A value as the caller gives it (null, boolean, integer, real, UTF-8 text) and as a member
// answers it.
using AutoValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

enum class AutoType { None, Short, Long, Double, String, Bool };
enum class AutoOp { Call, Get, Put };
enum class MemberKind { Method, Property, ReadOnly, WriteOnly };

struct AutoParam {
    AutoType type;
    bool out = false;
    const char* name = "";
};

// One call's arguments, converted to the member's types, and its out values.
class AutoCall {
  public:
    AutoCall(std::vector<AutoValue> in) : m_in(std::move(in)) {}
    int Short(std::size_t i) const { return static_cast<int>(std::get<std::int64_t>(m_in.at(i))); }
    double Double(std::size_t i) const { return std::get<double>(m_in.at(i)); }
    const std::string& Text(std::size_t i) const { return std::get<std::string>(m_in.at(i)); }
    void Out(double v) { m_out.emplace_back(std::in_place_type<double>, v); }
    void OutShort(int v) { m_out.emplace_back(std::in_place_type<std::int64_t>, v); }
    std::vector<AutoValue>& OutValues() { return m_out; }

  private:
    std::vector<AutoValue> m_in;
    std::vector<AutoValue> m_out;
};

struct AutoReply {
    bool ok = true;
    std::string error;
    AutoValue result;
    std::vector<AutoValue> out;
};

using AutoHandler = std::function<AutoValue(AutoCall&)>;

struct AutoMember {
    int id;
    const char* name;
    MemberKind kind;
    std::vector<AutoParam> params;
    AutoType result;
    AutoHandler call; // a method, or a property's get
    AutoHandler put;  // a property's put; empty: the put accepts the call and does nothing
};

// Thrown by a member to answer an error (no document, an index outside its table ...).
struct AutomationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class CZekoAutomation {
  public:
    explicit CZekoAutomation(CZekoApp& app);
    ~CZekoAutomation();
    CZekoAutomation(const CZekoAutomation&) = delete;
    CZekoAutomation& operator=(const CZekoAutomation&) = delete;

    // The 43 members in dispatch-id order.
    const std::vector<AutoMember>& Members() const { return m_members; }
    // By name, without regard to case; nullptr when there is none.
    const AutoMember* Find(std::string_view name) const;

    AutoReply Invoke(std::string_view member, AutoOp op, const std::vector<AutoValue>& args);
    AutoReply Invoke(const AutoMember& member, AutoOp op, const std::vector<AutoValue>& args);

    // A design as an automation start makes it: an embedded document in a hidden frame, waiting
    // for NewDocument or OpenDocument to give it a design.
    bool StartSession();
    // Work that waits for a modal run to return (a CloseDocument during an input sheet); the
    // transport calls it after each request and while HasPendingWork.
    void ServePending();
    bool HasPendingWork() const { return m_closePending; }

    // Called for AppExit in a program started for automation (and for the end of input); the
    // program's loop ends with the code once the current request has been answered.
    std::function<void(int)> m_postQuit;
    // Whether the renderer runs an event loop inside another (a message box of a command that
    // is still on the stack); such a run holds off what would pull the design from under it.
    std::function<bool()> m_insideNestedLoop;

  private:
    void BuildTable();
    CZekoDoc* Doc() const;
    CZekoDoc& NeedDoc() const;
    CZekoView* View() const;
    // The view's automation side, or the stand-in that keeps the calculation object here.
    IAutomationView* Access() const;
    CDesignRecord& Rec() const;

    // Members with a body of more than a few lines.
    bool NewOrOpen(const std::string* path);
    void CloseDocument();
    bool SetSayo(AutoCall& c);
    bool SetHyodai(const std::string& title);
    bool RunCalculation(int keepCases);
    bool PrintReport(AutoCall& c, int mode, int preview, const std::string& file, const std::string& picture,
                     int size);
    AutoValue PrintInput(int mode, const std::string& file, double value, bool setMode);
    bool Units(int unitSI, double factor);
    bool ResultCell(int caseIndex, int i, int j, bool grid, AutoCall& c);
    int CalcCaseOf(int caseIndex) const;
    bool StartedForAutomation() const;
    bool InsideModalRun() const;

    CZekoApp& m_app;
    std::vector<AutoMember> m_members;
    bool m_closePending = false;
    class ViewSideState;
    std::unique_ptr<ViewSideState> m_side;
};

// The name of a type as error texts give it ("short", "double" ...).
const char* AutoTypeName(AutoType type);

} // namespace zeko
