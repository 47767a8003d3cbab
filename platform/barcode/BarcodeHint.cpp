#include "platform/barcode/BarcodeHint.h"

#include "platform/win/UniqueHandle.h"

namespace {

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() { return nullptr; }
    static void Close(Handle h) { FreeLibrary(h); }
};

using RatioHintFunction = const char*(__stdcall*)(int);

}  // namespace

std::string BarcodeRatioHint(const std::wstring& folder, int symbology) {
    const std::wstring path = folder + kBarcodeLibraryName;
    // Its own dependencies are looked for beside it, not beside the executable.
    UniqueHandle<ModuleTraits> library(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library) return {};
    auto hint = reinterpret_cast<RatioHintFunction>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "BCGetRatioHint")));
    if (!hint) return {};
    const char* text = hint(symbology);
    return text ? std::string(text) : std::string();  // copied before the library goes
}
