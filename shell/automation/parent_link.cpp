// The result file and the notices of linked mode.
#include "shell/automation/parent_link.hpp"

#include "engine/group_analysis.hpp"
#include "engine/kui_calc.hpp"
#include "platform/file.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zeko {

namespace {

// Casts to unsigned first so the shifts are defined for negative values. Byte i gets bits
// 8i..8i+7, so the layout is little-endian on any host: 79 becomes 4F 00 00 00 and -1 becomes FF
// FF FF FF.
void PutInt32(std::uint8_t* at, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// The result starts as kSlotSendFailed, so a path that BuildNotice refuses is reported with the
// write-failed message. kSlotSent shows nothing.
int Notify(const ParentLink& link, int exitFlag, int resultFlag, const std::string& path) {
    NoticeRecord record{};
    int result = kSlotSendFailed;
    if (BuildNotice(exitFlag, resultFlag, path, &record)) {
        // A parent kind other than 1 or 2 gives an empty name. SlotPath then returns an empty
        // path, SendSlot answers kSlotNoSlot, and the create-failed message is shown.
        const std::string name = ParentSlotName(link.parentKind);
        result = SendSlot(name.c_str(), record.data());
    }
    if (result == kSlotNoSlot)
        AfxMessageBox(kSlotCreateFailed, MB_OK);
    else if (result == kSlotSendFailed)
        AfxMessageBox(kSlotWriteFailed, MB_OK);
    return result;
}

} // namespace

std::string ParentSlotName(int parentKind) {
    switch (parentKind) {
    case 1:
        return "TaviSltH1";
    case 2:
        return "TaviSltI1";
    default:
        return {};
    }
}

std::filesystem::path SlotPath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The runtime folder must be absolute. A relative value would place the socket under the
    // current folder.
    if (name.empty() || runtime == nullptr || runtime[0] != '/')
        return {};
    // A name is one folder entry: "a/b" or ".." would address another socket.
    if (name.find('/') != std::string::npos || name == "." || name == "..")
        return {};
    // For example, XDG_RUNTIME_DIR=/run/x and "TaviSltH1" give /run/x/zeko16/TaviSltH1.
    return std::filesystem::path(runtime) / "zeko16" / name;
}

bool BuildNotice(int exitFlag, int resultFlag, const std::string& path, NoticeRecord* out) {
    // The path needs room for its NUL. A 307-byte path fits, ending with its NUL at byte 319, and
    // a 308-byte one does not. An embedded NUL is refused because the parent would read only the
    // part before it.
    if (path.size() + 1 > kNoticePathBytes || path.find('\0') != std::string::npos)
        return false;
    // Zeroing the whole record provides the path's NUL terminator and zeros in the unused bytes,
    // since the memcpy below copies no terminator.
    out->fill(0);
    PutInt32(out->data(), kNoticeCode);
    PutInt32(out->data() + 4, exitFlag);
    PutInt32(out->data() + 8, resultFlag);
    // The path starts after the three int32 fields, and 12 + 308 = 320 bytes.
    std::memcpy(out->data() + 12, path.data(), path.size());
    return true;
}

int SendSlot(const char* slotName, const void* record) {
    const std::filesystem::path path = SlotPath(slotName != nullptr ? slotName : "");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string p = path.string();
    // sun_path must hold the path and its NUL, so a path as long as the field is refused. It is
    // counted as no slot.
    if (p.empty() || p.size() >= sizeof address.sun_path)
        return kSlotNoSlot;
    std::memcpy(address.sun_path, p.c_str(), p.size() + 1);

    // The socket is non-blocking so neither send can wait. The only wait is the bounded poll
    // below.
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return kSlotNoSlot;
    // Connected, so that waiting for room means room in the parent's queue. A parent that binds
    // its slot and never reads fills that queue: the notice waits a short time for room and is
    // then given up, so the program never hangs on its parent.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // errno is saved before close, which may change it. These three codes mean nothing is
        // bound at that path, and any other code counts as a failed send.
        const int error = errno;
        ::close(fd);
        return error == ENOENT || error == ECONNREFUSED || error == ENOTDIR ? kSlotNoSlot : kSlotSendFailed;
    }
    // MSG_NOSIGNAL keeps a vanished peer from raising SIGPIPE and ending the program.
    auto send = [&] { return ::send(fd, record, kNoticeSize, MSG_NOSIGNAL); };
    ssize_t sent = send();
    // errno is read straight after send and is consulted only when sent is negative.
    int error = errno;
    // On a full queue the code waits once for room and then tries once more. A poll interrupted by
    // a signal restarts with the full kNoticeWaitMs. A timeout (ready 0) leaves sent negative with
    // EAGAIN, which ends as kSlotSendFailed.
    if (sent < 0 && (error == EAGAIN || error == EWOULDBLOCK)) {
        pollfd p{fd, POLLOUT, 0};
        int ready;
        do {
            ready = ::poll(&p, 1, kNoticeWaitMs);
        } while (ready < 0 && errno == EINTR);
        if (ready > 0) {
            sent = send();
            error = errno;
        }
    }
    ::close(fd);
    // Only a whole 320-byte datagram counts as sent.
    if (sent == static_cast<ssize_t>(kNoticeSize))
        return kSlotSent;
    // Nobody listens there: the slot does not exist.
    if (sent < 0 && (error == ENOENT || error == ECONNREFUSED || error == ENOTDIR))
        return kSlotNoSlot;
    return kSlotSendFailed;
}

std::filesystem::path ResultFilePath(const std::string& workDir) {
    return std::filesystem::path(workDir) / kResultFileName;
}

// When both links are set, linkedInput wins and the parent's file is sent. When neither is set,
// the notice carries an empty path.
int NotifyParentCalcDone(const ParentLink& link) {
    std::string path;
    if (link.linkedInput)
        path = link.parentFile;
    else if (link.linkedCalc)
        path = ResultFilePath(link.workDir).string();
    return Notify(link, 0, 1, path);
}

int NotifyParentExit(const ParentLink& link) {
    return Notify(link, 1, 0, std::string());
}

int WriteAnteiRes(const CKuiCalc* calc, const CDesignRecord& record, const std::filesystem::path& path) {
    const CDesignRecord& r = record;
    std::string text = "111\n";
    // Clamping keeps a negative or oversized case count from the record from indexing past
    // m_aCases.
    const int cases = std::clamp<int>(r.m_nCases, 0, kMaxInputCases);
    for (int i = 0; i < cases; ++i) {
        // The calculation sorted the cases in place: line i is the parent's case i wherever it
        // went, with the results of its computed case (the run with liquefaction for a split one).
        int stored = i;
        // A slot of -1 (no engine, or the input case was not computed) makes every result below
        // 0.0.
        int slot = -1;
        if (calc != nullptr) {
            slot = calc->ComputedCaseOfInput(i);
            // The mapping is used only inside the mapped range and when it points at an existing
            // case. Otherwise line i reads case i.
            if (i < calc->m_nMappedCases && calc->m_aInputCaseAt[i] >= 0 && calc->m_aInputCaseAt[i] < cases)
                stored = calc->m_aInputCaseAt[i];
        }
        const LoadCase& c = r.m_aCases[stored];
        auto result = [&](const double* values) { return slot >= 0 ? values[slot] : 0.0; };
        // The record's buoyancy code is mapped as 1 to 1, 2 to 0, and anything else to 2.
        const int buoyancy = c.m_nBuoyancy == 1 ? 1 : c.m_nBuoyancy == 2 ? 0 : 2;
        const bool normal = c.m_nAllowCase == 1;
        double push = normal ? r.m_dAllowPushNormal : r.m_dAllowPushQuake;
        // The pull allowance is written negated: a stored 300 becomes -300.
        double pull = -(normal ? r.m_dAllowPullNormal : r.m_dAllowPullQuake);
        // In a length mode other than 0, the engine's allowables for the computed case replace the
        // record's.
        if (r.m_nLengthMode != 0 && calc != nullptr) {
            push = result(calc->m_dPushAllow);
            pull = result(calc->m_dPullAllow);
        }
        // Each line holds the 1-based case, direction, kind, buoyancy, ground displacement,
        // allowable displacement, max PN, push allowance, min PN, pull allowance, and the head and
        // body moments.
        text += Format("%d %d %d %d %f %f %f %f %f %f %f %f\n", i + 1, c.m_nDirection, c.m_nKind, buoyancy,
                       calc ? result(calc->m_dGroundDisp) : 0.0,
                       normal ? r.m_dAllowDispNormal : r.m_dAllowDispQuake,
                       calc ? result(calc->m_dMaxPN) : 0.0, push, calc ? result(calc->m_dMinPN) : 0.0, pull,
                       calc ? result(calc->m_dMaxHeadM) : 0.0, calc ? result(calc->m_dMaxBodyM) : 0.0);
    }
    // The parent reads the result file as a Windows text file.
    const std::string bytes = WithCrLf(text);
    try {
        // A write failure surfaces as an exception, which is caught here so the message can be
        // shown and 0 returned.
        SaveFileAtomically(path, [&](IFile& f) { f.Write(bytes.data(), bytes.size()); });
    } catch (const std::exception& e) {
        AfxMessageBox(Format(kResultFileFailed, path.string().c_str(), e.what()), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

void LinkedCalcDone(const ParentLink& link, CZekoDoc& doc, const CKuiCalc* calc) {
    if (!link.linkedCalc)
        return;
    if (!doc.OnSaveDocument(link.parentFile))
        return;
    // The result file is built from the document's record after it was saved to the parent's file.
    if (WriteAnteiRes(calc, *doc.m_rec, ResultFilePath(link.workDir)) == 0)
        return;
    NotifyParentCalcDone(link);
}

void LinkedInputApplied(const ParentLink& link, CZekoDoc& doc) {
    if (!link.linkedInput)
        return;
    if (!doc.OnSaveDocument(link.parentFile))
        return;
    NotifyParentCalcDone(link);
}

} // namespace zeko
