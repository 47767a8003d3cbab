// CIniFile: one configuration file of the library's INI dialect, held in memory.
//
// The file is read whole when it is loaded, queried and changed in memory, and written back whole
// by Save or by the destructor. Section and key names are compared without regard to case; the
// spelling first read is the one written. While nothing could be read (m_bLoaded is 0), the
// accessors go to the Windows private-profile functions on the same path instead.
//
// Ownership: the object owns its sections; a cache or a caller owns the object. Copying is not
// allowed, because every copy would write the file again when it is destroyed.
// Threads: none inside. Use an object on one thread at a time.
// Failure: nothing throws. Load reports what it read (1, 0 or -1); Save returns false and leaves
// the file on disk as it was. A file that exists but could not be opened (locked, no access) is
// never overwritten by this object, neither from an AutoSave copy nor by Save.
#pragma once

#include <afx.h>

#include <vector>

struct tagIniKeyValue {
    CString strKey;    // as first spelled
    CString strValue;  // may be empty
};

// One section; its entries are kept sorted by lower-cased key, the order of writing.
struct tagIniSection {
    struct Entry {
        CString lowerKey;
        tagIniKeyValue kv;
    };
    CString lowerName;
    CString strSectionName;  // as first read
    std::vector<Entry> mapKeys;
};

class AFX_EXT_CLASS CIniFile {
public:
    // Not loaded, no path; m_strAppFolder is the executable's folder.
    CIniFile();
    // Opens m_strAppFolder + relativePath through LoadWithAutoSave. A missing or damaged file (no
    // "[FileEnd]") is replaced by the copy in the "AutoSave" folder beside it when that copy is
    // complete.
    explicit CIniFile(CString relativePath);
    // Writes the file back (Save), except config\KdrCustom.cfg and config\QrxPar.cfg.
    virtual ~CIniFile();

    CIniFile(const CIniFile&) = delete;
    CIniFile& operator=(const CIniFile&) = delete;

    // Sets the path (absolute when `absolute` is not 0, else under m_strAppFolder); reads nothing.
    void SetPath(CString path, int absolute);
    // Parses the file at the path: 1 when a "[FileEnd]" header was seen, 0 when text was read
    // without one, -1 when the file could not be opened or held no text (nothing changes then).
    int Load();
    // Load, and when the result is not 1, the AutoSave copy of the path: a complete copy is
    // copied over the file; an incomplete one is held in memory only, and only when the file
    // itself gave no entry. The path stays the file's own, and a temporary file that a stopped
    // write of it left behind is removed. Returns the result of the load whose content the object
    // holds. Both ways of opening a configuration file use it.
    int LoadWithAutoSave();
    // Writes every section to the path, through a temporary file that replaces it. Only when
    // loaded; false when nothing was written, and then the file on disk is unchanged. A file
    // that should have been written and was not leaves a line naming it in the run log.
    bool Save();

    CString GetString(CString section, CString key, CString defaultText);
    int GetInt(CString section, CString key, int defaultValue);
    float GetFloat(CString section, CString key, float defaultValue);
    // Each changes one entry, and false says that nothing was stored: the file could not hold
    // the texts as that one entry at the next load. Refused are a line break anywhere, "]" or
    // "=" in the section name, and a key that is empty, holds "=" or begins or ends with a blank.
    bool SetString(CString section, CString key, CString value);
    bool SetInt(CString section, CString key, int value);
    bool SetFloat(CString section, CString key, float value);  // stored as "%e": 1.500000e+000

    // The whole file at the path, converted from the system code page, appended to text.
    bool ReadFileText(CString& text);

private:
    int ParseText(const CString& text);  // replaces the sections; the result of Load
    CString ComposeText() const;
    static bool HoldsAsOneEntry(const CString& section, const CString& key, const CString& value);
    const tagIniKeyValue* FindEntry(CString section, CString key);
    bool IsLocked(const CString& path) const;
    void ReportSaveFailure(DWORD error) const;

    // m_bLoaded is public because the configuration cache forces it to 1; it keeps its place
    // between the path and the sections, where the class has always held it.
    CString m_strAppFolder;  // with a trailing backslash
    CString m_strPath;

public:
    BYTE m_bLoaded = 0;  // 1: in-memory access; 0: private-profile fall-back

private:
    std::vector<tagIniSection> m_mapSections;  // sorted by lower-cased name
    CString m_strLockedPath;                   // existed but could not be opened: never written
    DWORD m_nLockedError = 0;                  // why it could not be opened
};

// Splits text at delimiter into trimmed, non-empty pieces. Internal to the library.
void SplitString(std::vector<CString>& pieces, const CString& text, CString delimiter);

// Folder of the library's own module file, with a trailing backslash. Internal to the library.
CString GetModuleFolder();

// Opens one of the library's configuration files by its name under the library's folder, where
// the configuration cache keeps the same file, with the recovery of opening by name. Internal
// to the library.
void OpenLibraryConfig(CIniFile& ini, const CString& relativePath);
