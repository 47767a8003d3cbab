// CLang: the texts that the user sees, addressed by language keys such as "IDS_TCP_LINK_ERR".
//
// One object per process (CLang::Instance), created on first use. It holds the current table,
// from which the whole library takes its texts (keys lower-cased), and 18 tables by language
// index 0 to 17 (keys upper-cased) that the host loads, edits and saves. The texts are values:
// nothing here formats them.
//
// Any thread may call: every operation holds the object's event lock for its own duration.
// Failure never shows: a missing key gives the key itself, a missing file -1, an index
// outside 0 to 17 the key (lookups), nothing (setters, loaders) or false (saving).
#pragma once

#include <afx.h>

#include <map>

class AFX_EXT_CLASS CLang {
public:
    static constexpr int kLanguageCount = 18;

    static CLang* Instance();

    // Text of the lower-cased key in the current table; the lower-cased key when it has none.
    CString GetString(const wchar_t* key);
    // Text of the key, exactly as passed, in table lang; the key when it has none.
    CString GetString(const int& lang, const wchar_t* key);
    void SetString(const int& lang, CString& key, CString& text);
    void SetString(CString& key, CString& text);

    // Fills the current table from a language file (UTF-16LE, or UTF-8 with its byte-order
    // mark). 0, or -1 when the path is null or the file cannot be opened.
    int LoadLangIni(wchar_t* path);
    // Loads the "|"-separated file names from <executable folder>\lang\ into tables 0, 1, ...
    int LoadAllLangIni(const CString& list);
    // Writes table lang to folder\<its file name>, replacing the old file only once the new
    // one is complete. False when lang is out of range or the file could not be written.
    bool SaveLangIni(const int& lang, const CString& folder);

    // A copy has a lock of its own; assignment keeps the target's lock.
    CLang(const CLang& other);
    CLang& operator=(const CLang& other);
    ~CLang();

private:
    CLang();

    int LoadLangIni(const int& lang, wchar_t* path);
    // Fills the current table from a system-code-page file, in which "##" anywhere in a line
    // makes it a comment. 0, or -1.
    int AnsiLoad(wchar_t* path);

    HANDLE m_hLock = nullptr;
    std::map<CString, CString> m_mapCurrent;
    std::map<CString, CString> m_mapLangs[kLanguageCount];
};
