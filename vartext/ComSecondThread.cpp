// A polling reader for a port that the host opened itself: it waits until bytes are queued and
// hands them over in the host's buffer.
#include "vartext/TextComPar.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace {

constexpr DWORD kPollMs = 500;
constexpr DWORD kMostBytes = TEXT_COM_PAR::kReceiveBufferBytes - 1;  // room for the closing 0

struct SecondThreadArgs {
    void* record;  // the host's port record: the handle is its third 32-bit field
    char* buffer;
};

// The host may open or close its port while this thread runs, so the handle is read anew at
// every turn. Handles fit in 32 bits in both builds; the stored value is sign-extended.
HANDLE PortOf(void* record) {
    auto* field = static_cast<std::int32_t*>(record) + 2;
    const std::int32_t value = std::atomic_ref<std::int32_t>(*field).load();
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(value));
}

}  // namespace

unsigned TEXT_COM_PAR::SecondThreadFunc(void* param) {
    const auto* args = static_cast<const SecondThreadArgs*>(param);
    for (;; Sleep(kPollMs)) {
        const HANDLE port = PortOf(args->record);
        if (port == INVALID_HANDLE_VALUE) continue;
        args->buffer[0] = 0;
        DWORD errors = 0;
        COMSTAT state{};
        if (!ClearCommError(port, &errors, &state)) continue;
        if (errors) {
            PurgeComm(port, PURGE_RXABORT | PURGE_RXCLEAR);
            continue;
        }
        DWORD read = 0;
        const DWORD wanted = (std::min)(state.cbInQue, kMostBytes);
        if (wanted && !ReadFile(port, args->buffer, wanted, &read, nullptr)) read = 0;
        args->buffer[read] = 0;
        if (read > 0) return 0;
    }
}
