#include "serialization/SriBase.h"

#include "serialization/NameKey.h"
#include "serialization/PropertyMap.h"
#include "serialization/RecordStream.h"
#include "serialization/ValueSkip.h"

#include <utility>

namespace {

constexpr char kBegin = '{';
constexpr char kEnd = '}';
constexpr char kSeparator = ',';

// Empties a record's map when a Save or Read ends, however it ends.
template <class Free>
struct AtExit {
    Free free;
    ~AtExit() { free(); }
};
template <class Free>
AtExit(Free) -> AtExit<Free>;

}  // namespace

SriBase::SriBase(const SriBase&) : CObject() {}

SriBase& SriBase::operator=(const SriBase&) { return *this; }

SriBase::~SriBase() {
    FreePropMap();
    delete m_mapProp;
}

void SriBase::AddAllProp(bool) {}

void SriBase::FreePropMap() {
    if (m_mapProp) m_mapProp->Clear();
}

SriPropMap& SriBase::PropMap() {
    if (!m_mapProp) m_mapProp = new SriPropMap;
    return *m_mapProp;
}

bool SriBase::StrToCrc(const char* name, unsigned long& key) {
    key = CrcNameKey(name);
    return true;
}

bool SriBase::StrToIntW(const char* name, unsigned long& key) {
    std::uint32_t k = 0;
    if (!WeightedSumNameKey(name, k)) return false;
    key = k;
    return true;
}

bool SriBase::MakeKey(const char* name, std::int32_t& key) {
    unsigned long k = 0;
    if (!name || !(m_bKeyMode ? StrToCrc(name, k) : StrToIntW(name, k))) return false;
    key = static_cast<std::int32_t>(k);
    return true;
}

bool SriBase::CheckToLong(const char* name, unsigned long& key) {
    std::int32_t k = 0;
    if (!MakeKey(name, k)) return false;
    key = static_cast<std::uint32_t>(k);
    return !m_mapProp || !m_mapProp->Contains(k);
}

// The map that one Save or Read works on: the record's own when a caller registered fields
// before the call, or else one lent by the thread's shelf for AddAllProp to fill. True when
// it is lent. Registrations made under the other key mode carry the wrong keys, so they are
// dropped first.
bool SriBase::TakeMap(bool bKeyMode) {
    if (bKeyMode != m_bKeyMode) {
        m_bKeyMode = bKeyMode;
        FreePropMap();
    }
    if (m_mapProp && !m_mapProp->Empty()) return false;
    delete std::exchange(m_mapProp, nullptr);
    m_mapProp = MapShelf::OfThisThread().Lend();
    return true;
}

// Between calls a record holds its fields and nothing else, whichever map it worked on.
void SriBase::ReleaseMap(bool lent) {
    if (lent)
        MapShelf::OfThisThread().GiveBack(m_mapProp);
    else
        delete m_mapProp;
    m_mapProp = nullptr;
}

void SriBase::Save(bool bKeyMode, SriFile* pFile) {
    const bool lent = TakeMap(bKeyMode);
    AtExit releaseMap{[this, lent] { ReleaseMap(lent); }};
    if (lent) AddAllProp(false);

    SriFile& file = *pFile;
    file.BeginRecord();
    AtExit endRecord{[&file] { file.EndRecord(); }};
    file.Write(&kBegin, 1);
    m_mapProp->Sort();
    bool first = true;
    for (const auto& entry : m_mapProp->Entries()) {
        if (!first) file.Write(&kSeparator, 1);
        first = false;
        WriteInt32(file, entry.key);
        entry.property->Save(bKeyMode, pFile);
    }
    file.Write(&kEnd, 1);
}

void SriBase::Read(bool bKeyMode, SriFile* pFile) {
    const bool lent = TakeMap(bKeyMode);
    AtExit releaseMap{[this, lent] { ReleaseMap(lent); }};
    if (lent) AddAllProp(true);

    SriFile& file = *pFile;
    char byte = 0;
    if (!TakeBytes(file, &byte, 1)) return;
    if (byte != kBegin) {
        file.m_nStatus = SRI_NO_BEGIN;
        return;
    }
    ReadEntries(file);
}

// The entries after a record's "{", up to and including its "}".
void SriBase::ReadEntries(SriFile& file) {
    const bool registersNothing = m_mapProp->Empty();
    if (registersNothing) {
        // Only a record without fields can tell "{}" from a first key that begins with "}".
        if (!HasBytes(file, 1)) return;
        if (file.m_pData[file.m_nReadPos] == kEnd) {
            ++file.m_nReadPos;
            return;
        }
    } else {
        m_mapProp->Sort();
    }
    for (;;) {
        std::int32_t key = 0;
        if (!TakeBytes(file, &key, sizeof key)) return;
        SriBase* property = registersNothing ? nullptr : m_mapProp->Find(key);
        if (property)
            property->Read(m_bKeyMode, &file);
        else
            SkipValue(file);
        char byte = 0;
        if (!TakeBytes(file, &byte, 1) || byte == kEnd) return;
        if (byte != kSeparator) {
            file.m_nStatus = SRI_NO_SEPARATOR;
            return;
        }
    }
}
