// The heap that records keep once they have been saved and read, against the bytes they store.
// Like xls-memory this is a ratio of bytes, not of times: the library's heap after the work,
// less what the records held when just made, over the bytes stored; the larger of two cases:
//   - 20,000 shapes, each saved and read back in an outer call of its own;
//   - a list of 10,000 serial-number elements saved as one record and read into a new list,
//     the saved list then freed, so that what is left is the list read back and any rest.
// The heap is counted through the library's own allocation imports (support/HeapTally.h).
#include <DaxBase.h>

#include "BenchHarness.h"
#include "support/HeapTally.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

class BenchShape : public CBaseShape {};

struct ElementList : SriBase {
    std::vector<TEXT_ELEMENT*> elements;
    ~ElementList() override { Clear(); }
    void Clear() {
        for (TEXT_ELEMENT* e : elements) delete e;
        std::vector<TEXT_ELEMENT*>().swap(elements);
    }
    void AddAllProp(bool) override { AddProp("vecTextElement", &elements); }
};

std::string Saved(SriBase& record) {
    std::ostringstream out;
    SriFile file(&out);
    record.Save(true, &file);
    return out.str();
}

bool ReadInto(SriBase& record, const std::string& bytes) {
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    record.Read(true, &file);
    return file.m_nStatus == SRI_OK;
}

// Kept bytes over stored bytes; nullopt when a read failed.
std::optional<double> Shapes() {
    std::vector<std::unique_ptr<BenchShape>> shapes;
    for (int i = 0; i < 20000; ++i) shapes.push_back(std::make_unique<BenchShape>());
    const std::int64_t made = heap_tally::Bytes();
    double stored = 0;
    for (auto& shape : shapes) {
        const std::string bytes = Saved(*shape);
        stored += static_cast<double>(bytes.size());
        if (!ReadInto(*shape, bytes)) return std::nullopt;
    }
    const double kept = static_cast<double>(heap_tally::Bytes() - made);
    std::fprintf(stderr, "20,000 shapes: %.0f bytes stored, %.0f bytes kept\n", stored, kept);
    return kept / stored;
}

std::optional<double> Elements() {
    const std::int64_t start = heap_tally::Bytes();
    ElementList saved;
    for (int i = 0; i < 10000; ++i) {
        // The editor that makes an element gives it its kind; the stored list keeps it.
        auto* element = new TEXT_SN_PAR;
        element->m_nElementType = static_cast<int>(TextElementKind::SerialNumber);
        saved.elements.push_back(element);
    }
    const std::int64_t made = heap_tally::Bytes() - start;
    ElementList read;
    double stored = 0;
    {
        const std::string bytes = Saved(saved);
        stored = static_cast<double>(bytes.size());
        if (!ReadInto(read, bytes) || read.elements.size() != saved.elements.size()) return std::nullopt;
    }
    saved.Clear();
    const double kept = static_cast<double>(heap_tally::Bytes() - start - made);
    std::fprintf(stderr,
                 "10,000 serial-number elements: %.0f bytes stored; %.0f bytes held when made, %.0f bytes "
                 "kept beyond that once read back\n",
                 stored, static_cast<double>(made), kept);
    return kept / stored;
}

}  // namespace

int main() {
    if (!heap_tally::Install()) return 1;
    const std::optional<double> shapes = Shapes(), elements = Elements();
    if (!shapes || !elements) return 1;
    // Read-back elements may hold less than new ones; less than nothing is nothing.
    return bench::Report((std::max)({*shapes, *elements, 0.0}));
}
