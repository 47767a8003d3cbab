/*
 * Redirects the import table entries of already loaded modules to counting wrappers, which call
 * the real heap function and adjust one shared atomic sum by the size of the block. Install runs
 * Patch on each module, Patch asks CountedFor for the replacement of every imported name, and
 * Bytes reads the sum at any moment. Calls made from modules other than the three named in Install
 * are not counted.
 */
#include "support/HeapTally.h"

#include <windows.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace heap_tally {
namespace {

// Signed, since a block allocated before the patch and freed after it is subtracted without ever
// having been added.
std::atomic<std::int64_t> g_bytes{0};

// Null counts as 0, which covers both a failed allocation and free(nullptr); _msize itself does
// not accept null.
std::int64_t SizeOf(void* block) { return block ? static_cast<std::int64_t>(_msize(block)) : 0; }

void* __cdecl CountedMalloc(std::size_t size) {
    void* block = std::malloc(size);
    g_bytes += SizeOf(block);
    return block;
}

void* __cdecl CountedCalloc(std::size_t count, std::size_t size) {
    void* block = std::calloc(count, size);
    g_bytes += SizeOf(block);
    return block;
}

void* __cdecl CountedRealloc(void* block, std::size_t size) {
    // The old size must be read first, as realloc may free the block. Growing a block from 100 to
    // 300 bytes adds 200.
    const std::int64_t before = SizeOf(block);
    void* moved = std::realloc(block, size);
    // A failed realloc leaves the block as it was; realloc to 0 frees it and gives null.
    if (moved)
        g_bytes += SizeOf(moved) - before;
    else if (size == 0)
        g_bytes -= before;
    return moved;
}

void __cdecl CountedFree(void* block) {
    // The size can be asked only while the block is still allocated.
    g_bytes -= SizeOf(block);
    std::free(block);
}

struct Hook {
    const char* name;
    void* counted;
};
const Hook kHooks[] = {{"malloc", reinterpret_cast<void*>(&CountedMalloc)},
                       {"calloc", reinterpret_cast<void*>(&CountedCalloc)},
                       {"realloc", reinterpret_cast<void*>(&CountedRealloc)},
                       {"free", reinterpret_cast<void*>(&CountedFree)}};

void* CountedFor(const char* name) {
    for (const Hook& hook : kHooks)
        if (std::strcmp(hook.name, name) == 0) return hook.counted;
    return nullptr;
}

// Points the module's imports of the four functions from msvcrt.dll at the counting ones;
// true when all four were there.
bool Patch(const wchar_t* moduleName) {
    // This finds a module but does not load it, so the DLL must be in the process already.
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(moduleName));
    if (!base) return false;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) return false;
    int patched = 0;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name;
         ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), "msvcrt.dll") != 0) continue;
        // The loader has overwritten the slots with function addresses, so the names come from the
        // parallel OriginalFirstThunk array, walked in step.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal has no name to compare.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            const auto* byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            void* counted = CountedFor(reinterpret_cast<const char*>(byName->Name));
            if (!counted) continue;
            DWORD old = 0;
            // The page of the slot may be read-only; its old protection is put back after the
            // write.
            if (!VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, PAGE_READWRITE, &old))
                return false;
            slots->u1.Function = reinterpret_cast<ULONG_PTR>(counted);
            VirtualProtect(&slots->u1.Function, sizeof slots->u1.Function, old, &old);
            ++patched;
        }
    }
    // A module that imports only malloc and free gives 2 and so false, yet those two stay patched.
    return patched == static_cast<int>(std::size(kHooks));
}

}  // namespace

bool Install() {
    bool all = true;
    // Patch stands before the && so that later modules are patched even after one has failed.
    for (const wchar_t* module : {L"DaxBase.dll", L"DaxMfc.dll", L"libstdc++-6.dll"})
        all = Patch(module) && all;
    return all;
}

std::int64_t Bytes() { return g_bytes.load(); }

}  // namespace heap_tally
