// A start and a shut-down of the application's configuration, as the main frame does them: the
// three files from the mark manager's cache, the parameter manager loaded from them, and at the
// end the settings saved into the cached main file before the cache is destroyed.
#pragma once

#include <functional>
#include <string>

#include "DaxBase.h"
#include "support/TestFiles.h"

constexpr wchar_t kMainFile[] = L"config\\ZovAZA.cfg";
constexpr wchar_t kQrxFile[] = L"config\\QrxPar.cfg";
constexpr wchar_t kCustomFile[] = L"config\\KdrCustom.cfg";

// An empty "config" folder, as the main frame makes sure of before it loads anything.
inline void FreshConfigFolder() {
    RemoveTree(L"config");
    CreateDirectoryW(SuiteFolder() + L"config", nullptr);
}

inline void LoadAll(CBaseMarkMgr& marks, CParaMgr& params) {
    params.LoadConfig(&marks.InstanceOfIni(kMainFile, 0), &marks.InstanceOfIni(kQrxFile, 0));
    params.ReadCustomPar(&marks.InstanceOfIni(kCustomFile, 0));
}

// Runs one session; `during` sees the loaded manager before it is saved.
inline void RunSession(const std::function<void(CParaMgr&)>& during = {}) {
    CBaseMarkMgr marks;
    CParaMgr params;
    LoadAll(marks, params);
    if (during) during(params);
    params.SaveConfig(&marks.InstanceOfIni(kMainFile, 0));
}

// A complete file of the dialect holding the given text between its markers.
inline std::string Complete(const std::string& body) { return "[FileBegin]\r\n" + body + "[FileEnd]\r\n"; }
