// Saving and reading back 1,000 polylines of 1,000 points, stored as a host stores outlines: a
// vector of vectors of tagPOINTF. Ours goes through a record with one such field; the peer is
// cereal's binary archive with each line's points as one binary_data block, read into fresh
// vectors. Both write to a fresh string stream; both read from bytes in memory.
#include <DaxBase.h>
#include <cereal/archives/binary.hpp>

#include "BenchHarness.h"

#include <sstream>
#include <vector>

namespace {

using Lines = std::vector<std::vector<tagPOINTF>>;

struct Drawing : SriBase {
    Lines lines;
    void AddAllProp(bool) override { AddProp("lines", &lines); }
};

Lines MakeLines() {
    Lines lines(1000);
    float t = 0;
    for (auto& line : lines) {
        line.resize(1000);
        for (auto& p : line) p = {t += 0.25f, -t};
    }
    return lines;
}

std::string OursSave(Drawing& drawing) {
    std::ostringstream out;
    SriFile file(&out);
    drawing.Save(true, &file);
    return out.str();
}

bool OursRead(const std::string& bytes, Lines& into) {
    Drawing drawing;
    SriFile file(bytes.data(), static_cast<int>(bytes.size()));
    drawing.Read(true, &file);
    into = std::move(drawing.lines);
    return file.m_nStatus == SRI_OK;
}

std::string PeerSave(const Lines& lines) {
    std::ostringstream out;
    {
        cereal::BinaryOutputArchive archive(out);
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(lines.size())));
        for (const auto& line : lines) {
            archive(cereal::make_size_tag(static_cast<cereal::size_type>(line.size())));
            archive(cereal::binary_data(line.data(), line.size() * sizeof(tagPOINTF)));
        }
    }
    return out.str();
}

// Bytes in memory seen as an input stream, without a copy.
struct MemoryBuffer : std::streambuf {
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

void PeerRead(const std::string& bytes, Lines& into) {
    MemoryBuffer buffer(bytes);
    std::istream in(&buffer);
    cereal::BinaryInputArchive archive(in);
    cereal::size_type count = 0;
    archive(cereal::make_size_tag(count));
    Lines lines(count);
    for (auto& line : lines) {
        cereal::size_type points = 0;
        archive(cereal::make_size_tag(points));
        line.resize(points);
        archive(cereal::binary_data(line.data(), points * sizeof(tagPOINTF)));
    }
    into = std::move(lines);
}

bool Same(const Lines& a, const Lines& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size() ||
            std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(tagPOINTF)) != 0)
            return false;
    return true;
}

}  // namespace

int main() {
    Drawing source;
    source.lines = MakeLines();
    Lines ours, peer;
    bool oursOk = true;
    std::size_t oursBytes = 0, peerBytes = 0;
    const double ratio = bench::InterleavedRatio(
        [&] {
            const std::string bytes = OursSave(source);
            oursBytes = bytes.size();
            oursOk = OursRead(bytes, ours) && oursOk;
        },
        [&] {
            const std::string bytes = PeerSave(source.lines);
            peerBytes = bytes.size();
            PeerRead(bytes, peer);
        },
        21);
    std::fprintf(stderr, "saved bytes: ours %zu, peer %zu\n", oursBytes, peerBytes);
    if (!oursOk || !Same(ours, source.lines) || !Same(peer, source.lines)) return 1;
    return bench::Report(ratio);
}
