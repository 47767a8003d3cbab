// What a record keeps once it has been saved and read: its fields, and nothing of the work. Each
// case saves and reads one record first, so that whatever an outer call needs while it runs is
// in place (it may stay for the next call on the thread), then makes a batch, saves and reads
// every one, frees the bytes, and compares the library's heap with what it was when the batch
// was just made. Nothing may grow with the number of records.
#include "RecordFixture.h"
#include "support/HeapTally.h"

#include <DaxBase.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class PlainShape : public CBaseShape {};

// A text shape's element list, stored as a host's text shape stores it. Owns its elements.
struct ElementList : SriBase {
    std::vector<TEXT_ELEMENT*> elements;
    explicit ElementList(int count = 0) {
        for (int i = 0; i < count; ++i) {
            // The editor that makes an element gives it its kind; the stored list keeps it.
            auto* element = new TEXT_SN_PAR;
            element->m_nElementType = static_cast<int>(TextElementKind::SerialNumber);
            elements.push_back(element);
        }
    }
    ~ElementList() override { Clear(); }
    void Clear() {
        for (TEXT_ELEMENT* e : elements) delete e;
        std::vector<TEXT_ELEMENT*>().swap(elements);
    }
    void AddAllProp(bool) override { AddProp("vecTextElement", &elements); }
};

// Registers its fields itself before each Save or Read, as a host does with the array record.
struct SelfRegistered : ARRAY_PAR_SPCIAL {
    void Save(bool keyMode, SriFile* file) override {
        AddAllProp(keyMode, false);
        ARRAY_PAR_SPCIAL::Save(keyMode, file);
    }
    void Read(bool keyMode, SriFile* file) override {
        AddAllProp(keyMode, false);
        ARRAY_PAR_SPCIAL::Read(keyMode, file);
    }
};

struct Figures {
    std::int64_t kept = 0;   // heap held beyond what the records held before
    std::size_t stored = 0;  // bytes that the records stored
};

// Saves `record` and reads the bytes back into `into`, adding the bytes to `figures`.
void SaveAndRead(SriBase& record, SriBase& into, Figures& figures) {
    const std::string bytes = Save(record, true);
    figures.stored += bytes.size();
    EXPECT_EQ(SRI_OK, Read(into, true, bytes));
}

void ExpectLittleKept(const char* what, const Figures& f) {
    std::printf("%s: stored %zu bytes; %lld bytes kept after saving and reading\n", what, f.stored,
                static_cast<long long>(f.kept));
    EXPECT_LE(static_cast<double>(f.kept), 0.25 * static_cast<double>(f.stored)) << what;
}

// Each record saved and read back into itself, in an outer call of its own.
template <class Record>
Figures EachSavedAndRead(int count) {
    Figures figures, warmUp;
    Record first;
    SaveAndRead(first, first, warmUp);
    std::vector<std::unique_ptr<Record>> records;
    for (int i = 0; i < count; ++i) records.push_back(std::make_unique<Record>());
    const std::int64_t made = heap_tally::Bytes();
    for (auto& r : records) SaveAndRead(*r, *r, figures);
    figures.kept = heap_tally::Bytes() - made;
    return figures;
}

class RecordMemory : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(heap_tally::Install()); }
};

TEST_F(RecordMemory, ShapesKeepOnlyTheirFields) {
    ExpectLittleKept("shapes", EachSavedAndRead<PlainShape>(2000));
}

TEST_F(RecordMemory, RecordsThatRegisterThemselvesKeepOnlyTheirFields) {
    ExpectLittleKept("array records", EachSavedAndRead<SelfRegistered>(2000));
}

// Reading a list makes new elements, each with a nested record of its own. Once the saved list
// is freed, the heap should hold the list read back and nothing more: as much as the saved
// list held.
TEST_F(RecordMemory, ElementsReadFromAListKeepOnlyTheirFields) {
    Figures warmUp, figures;
    {
        ElementList one(1), back;
        SaveAndRead(one, back, warmUp);
    }
    const std::int64_t before = heap_tally::Bytes();
    ElementList saved(1000);
    const std::int64_t made = heap_tally::Bytes() - before;
    ElementList read;
    SaveAndRead(saved, read, figures);
    ASSERT_EQ(saved.elements.size(), read.elements.size());
    EXPECT_NE(nullptr, dynamic_cast<TEXT_SN_PAR*>(read.elements.front()));
    saved.Clear();
    figures.kept = heap_tally::Bytes() - before - made;
    ExpectLittleKept("element list", figures);
}

}  // namespace
