// The typed property of a vector of records, for every record type that serves as a vector
// element. Header-only, so that folders above serialization/ can bind their own records:
//
//     using SriVSPLITRULE = RecordVectorProperty<SPLITRULE, TypeCode::SplitRuleV>;
//     void SriBase::AddProp(const char* name, std::vector<SPLITRULE>* field) {
//         Register<SriVSPLITRULE>(name, field);
//     }
//
// Stored as the code, a count, then each element as a nested record written by its own Save
// in the same key mode. Reading empties the vector, then reads every stored record into one
// default-constructed element and appends a copy of it each time: a field that a stored
// element lacks keeps the value that the element before it gave (the default for the first).
// When an element's record fails, the vector ends with that element as the failed read left
// it, and the status ends the outer reads: what a damaged count claims beyond it is not built,
// so reading costs memory by the bytes read. The element type needs a default constructor and
// a copy constructor.
#pragma once

#include "serialization/VectorProperties.h"

template <class Record, TypeCode Code>
class RecordVectorProperty : public SriBase {
public:
    explicit RecordVectorProperty(std::vector<Record>* field) : m_pField(field) {}

    void Save(bool keyMode, SriFile* file) override {
        WriteCode(*file, Code);
        WriteInt32(*file, static_cast<std::int32_t>(m_pField->size()));
        for (Record& element : *m_pField) element.Save(keyMode, file);
    }

    void Read(bool keyMode, SriFile* file) override {
        std::vector<Record>& v = *m_pField;
        v.clear();
        std::int32_t count = 0;
        // The fewest bytes of a stored record are its "{}".
        if (!SkipCode(*file) || !TakeCount(*file, 2, v.max_size(), count)) return;
        const bool read = GuardAllocation(*file, [&] {
            Record element;
            for (std::int32_t i = 0; i < count && file->m_nStatus == SRI_OK; ++i) {
                element.Read(keyMode, file);
                v.push_back(element);
            }
            return true;
        });
        if (!read) v.clear();
    }

private:
    std::vector<Record>* m_pField;
};
