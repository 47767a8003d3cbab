// SriBase: the base of every record and shape that the library persists.
//
// A record lists its persisted fields in its override of AddAllProp, with one AddProp call per
// field; Save and Read then write or read them as one record of the library's tagged format:
// "{", entries of a 4-byte key and the value, separated by ",", in ascending signed key order,
// then "}". The key comes from the field's name, by CRC in key mode true and by weighted sum in
// key mode false; a stored record carries no mark of its mode, so a reader must use the mode
// of its writer.
//
// Ownership: the record owns its map of properties; a property never owns the field it binds,
// and the fields must outlive the Save or Read that uses them. The map holds entries only from
// registration until the end of the next Save or Read: between calls a record keeps no map
// (PropertyMap.h). Copying a record copies its fields only: the copy starts with an empty map
// and key mode true.
//
// Failure: registration drops a field silently (null name, a name of over 64 bytes in key mode
// false, a key already registered). Save reports nothing. Read reports through the file's
// status only (SriFile.h); a failed read leaves every field it had not yet reached, and the
// field it failed on, as they were. No exception leaves Read because of the data.
//
// Threads: nothing is locked. One record must not be saved, read or registered on two threads
// at once; different records are independent.
#pragma once

#include <afx.h>
#include <ocidl.h>  // tagPOINTF

#include "serialization/SriFile.h"

#include <cstdint>
#include <string>
#include <vector>

class CTime;
class SriPropMap;
// Records that serve as vector elements or nested records. The first four are defined in
// serialization/SerialRecords.h; the others in drawing/, where their AddProp overloads are
// defined beside them.
class BEZIER_4POINTF;
class FONTSCHAR;
class SHAPE_MODIFY;
struct tagPLTLINE;
class SCREW_PAR;
class SHAPE_FILLER_PARAM;
class SPLITRULE;
class TEXT_ELEMENT;  // vartext/, with its AddProp overload beside it
namespace Gdiplus {
struct Point;
struct PointF;
struct Rect;
struct RectF;
}  // namespace Gdiplus

class AFX_EXT_CLASS SriBase : public CObject {
public:
    SriBase() = default;
    SriBase(const SriBase&);
    SriBase& operator=(const SriBase&);
    ~SriBase() override;

    virtual void Save(bool bKeyMode, SriFile* pFile);
    virtual void Read(bool bKeyMode, SriFile* pFile);
    // Registers the record's fields. Save calls it with false, Read with true, each only when
    // the map is empty at its start. The base registers nothing.
    virtual void AddAllProp(bool bForRead);

    void AddProp(const char* name, bool* field);
    void AddProp(const char* name, unsigned char* field);
    void AddProp(const char* name, short* field);
    void AddProp(const char* name, unsigned short* field);
    void AddProp(const char* name, int* field);
    void AddProp(const char* name, unsigned int* field);
    void AddProp(const char* name, float* field);
    void AddProp(const char* name, double* field);
    void AddProp(const char* name, long* field);
    void AddProp(const char* name, std::string* field);
    void AddProp(const char* name, std::wstring* field);
    void AddProp(const char* name, Gdiplus::Rect* field);
    void AddProp(const char* name, Gdiplus::RectF* field);
    void AddProp(const char* name, Gdiplus::Point* field);
    void AddProp(const char* name, Gdiplus::PointF* field);
    void AddProp(const char* name, tagPOINTF* field);
    void AddProp(const char* name, GUID* field);
    void AddProp(const char* name, unsigned long* field);
    void AddProp(const char* name, unsigned long long* field);
    // A time of day: the date is not stored, and reading gives today's date.
    void AddProp(const char* name, CTime* field);
    // A nested record, written in the same key mode; nothing is stored while it is null.
    void AddProp(const char* name, SriBase* record);
    // `length` raw bytes at `data`, with no code and no length: writer and reader must agree.
    void AddProp(const char* name, void* data, int length);
    // A nested spiral fill, as for any nested record.
    void AddProp(const char* name, SCREW_PAR* record);

    // Vectors: a count, then the elements. Reading replaces the whole contents; a failed read
    // leaves the vector empty.
    void AddProp(const char* name, std::vector<long>* field);
    void AddProp(const char* name, std::vector<double>* field);
    void AddProp(const char* name, std::vector<unsigned char>* field);
    void AddProp(const char* name, std::vector<tagPOINTF>* field);
    void AddProp(const char* name, std::vector<std::wstring>* field);
    void AddProp(const char* name, std::vector<unsigned long>* field);
    void AddProp(const char* name, std::vector<int>* field);
    void AddProp(const char* name, std::vector<float>* field);
    void AddProp(const char* name, std::vector<CTime>* field);  // times of day, as above
    void AddProp(const char* name, std::vector<GUID>* field);
    void AddProp(const char* name, std::vector<tagPLTLINE>* field);
    // Vectors of vectors: the outer count, then each inner count followed by its elements.
    void AddProp(const char* name, std::vector<std::vector<Gdiplus::Point>>* field);
    void AddProp(const char* name, std::vector<std::vector<Gdiplus::PointF>>* field);
    void AddProp(const char* name, std::vector<std::vector<tagPOINTF>>* field);
    void AddProp(const char* name, std::vector<std::vector<double>>* field);
    void AddProp(const char* name, std::vector<std::vector<float>>* field);
    void AddProp(const char* name, std::vector<std::vector<int>>* field);
    void AddProp(const char* name, std::vector<std::vector<long>>* field);
    void AddProp(const char* name, std::vector<std::vector<unsigned char>>* field);
    void AddProp(const char* name, std::vector<std::vector<unsigned long>>* field);
    // Vectors of records: a count, then each element as a nested record in the same key mode.
    // Reading fills one default-constructed element per stored record and appends a copy, so a
    // field that a stored element lacks keeps the value the element before it gave.
    void AddProp(const char* name, std::vector<SHAPE_MODIFY>* field);
    void AddProp(const char* name, std::vector<BEZIER_4POINTF>* field);
    void AddProp(const char* name, std::vector<SHAPE_FILLER_PARAM>* field);
    void AddProp(const char* name, std::vector<FONTSCHAR>* field);
    void AddProp(const char* name, std::vector<SPLITRULE>* field);
    // A variable text's elements: a count, then each element's kind ahead of its record.
    // Reading creates an element of the stored kind for each record and appends it; the list
    // is emptied first without deleting what it held, and its owner deletes what it reads. A
    // kind outside 0 to 11 stops the read with SRI_BAD_KIND.
    void AddProp(const char* name, std::vector<TEXT_ELEMENT*>* field);

    // The weighted-sum key of `name`; false, `key` untouched, for null or over 64 bytes.
    bool StrToIntW(const char* name, unsigned long& key);
    // The key of `name` in the current key mode, into `key`; true when a key was made and no
    // field holds it yet. Registers nothing.
    bool CheckToLong(const char* name, unsigned long& key);

protected:
    // Null between calls, unless a caller has registered fields for the next one; during a
    // Save or Read, the map that the call works on.
    SriPropMap* m_mapProp = nullptr;
    bool m_bKeyMode = true;

private:
    bool StrToCrc(const char* name, unsigned long& key);
    bool MakeKey(const char* name, std::int32_t& key);
    void FreePropMap();
    bool TakeMap(bool bKeyMode);
    void ReleaseMap(bool lent);
    SriPropMap& PropMap();
    template <class Property, class... Args>
    void Register(const char* name, Args... args);
    void ReadEntries(SriFile& file);
};
