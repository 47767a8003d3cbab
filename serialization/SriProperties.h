// The typed properties: each binds one field of a record to its stored value.
//
// One template for each family of field types, and a list of names for the types the records
// use. A property holds a pointer to its field and never owns it. Its Read does nothing while
// the file's status is not SRI_OK, and a failed Read leaves the field as it was. Internal to
// the library: records reach these through SriBase::AddProp.
#pragma once

#include "serialization/NameKey.h"
#include "serialization/Payload.h"
#include "serialization/PropertyMap.h"
#include "serialization/SriBase.h"

#include <string>

// One value: its type code, then its payload. The code is passed over unread on reading: the
// field's own type decides what follows.
template <class T, TypeCode Code>
class ValueProperty : public SriBase {
public:
    explicit ValueProperty(T* field) : m_pField(field) {}
    void Save(bool, SriFile* file) override {
        WriteCode(*file, Code);
        Payload<T>::Write(*file, *m_pField);
    }
    void Read(bool, SriFile* file) override {
        if (SkipCode(*file)) Payload<T>::Read(*file, *m_pField);
    }

private:
    T* m_pField;
};

// Raw bytes of a length fixed by the record: no code, no length.
class MemoryProperty : public SriBase {
public:
    MemoryProperty(void* data, int length) : m_pData(data), m_nLength(length < 0 ? 0 : length) {}
    void Save(bool, SriFile* file) override { file->Write(m_pData, static_cast<std::size_t>(m_nLength)); }
    void Read(bool, SriFile* file) override {
        TakeBytes(*file, m_pData, static_cast<std::size_t>(m_nLength));
    }

private:
    void* m_pData;
    int m_nLength;
};

// A nested record in the same key mode, with its own map. While the pointer is null nothing is
// written or read, so the entry is the bare key.
template <class Record>
class RecordProperty : public SriBase {
public:
    explicit RecordProperty(Record* record) : m_pRecord(record) {}
    void Save(bool keyMode, SriFile* file) override {
        if (m_pRecord) m_pRecord->Save(keyMode, file);
    }
    void Read(bool keyMode, SriFile* file) override {
        if (m_pRecord) m_pRecord->Read(keyMode, file);
    }

private:
    Record* m_pRecord;
};

using SriBool = ValueProperty<bool, TypeCode::Int>;
using SriByte = ValueProperty<unsigned char, TypeCode::Int>;
using SriShort = ValueProperty<short, TypeCode::Int>;
using SriUshort = ValueProperty<unsigned short, TypeCode::Int>;
using SriInt = ValueProperty<int, TypeCode::Int>;
using SriUInt = ValueProperty<unsigned int, TypeCode::Int>;
using SriFloat = ValueProperty<float, TypeCode::Float>;
using SriDouble = ValueProperty<double, TypeCode::Double>;
using SriLong = ValueProperty<long, TypeCode::Long>;
using SriString = ValueProperty<std::string, TypeCode::String>;
using SriWstring = ValueProperty<std::wstring, TypeCode::Wstring>;
using SriRect = ValueProperty<Gdiplus::Rect, TypeCode::Rect>;
using SriRectF = ValueProperty<Gdiplus::RectF, TypeCode::RectF>;
using SriPoint = ValueProperty<Gdiplus::Point, TypeCode::Point>;
using SriPointF = ValueProperty<Gdiplus::PointF, TypeCode::PointF>;
using SritagPointF = ValueProperty<tagPOINTF, TypeCode::TagPointF>;
using SriUUID = ValueProperty<GUID, TypeCode::Uuid>;
using SriULong = ValueProperty<unsigned long, TypeCode::ULong>;
using SriULongLong = ValueProperty<unsigned long long, TypeCode::ULongLong>;
using SriTime = ValueProperty<CTime, TypeCode::Time>;
using SriMemory = MemoryProperty;
using SriProxy = RecordProperty<SriBase>;

// Files a new property of type Property under the key of `name`, unless no key can be made.
// The first registration of a key wins (PropertyMap.h).
template <class Property, class... Args>
void SriBase::Register(const char* name, Args... args) {
    std::int32_t key = 0;
    if (MakeKey(name, key)) PropMap().Emplace<Property>(key, args...);
}
