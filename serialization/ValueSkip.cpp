#include "serialization/ValueSkip.h"

#include "serialization/TypeCode.h"

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Beyond this depth of nested records the walk gives up and the byte scan takes over.
constexpr int kMaxDepth = 32;

using Pos = std::int64_t;
using MaybePos = std::optional<Pos>;

class Walker {
public:
    Walker(const char* data, Pos end) : m_data(data), m_end(end) {}

    // Where the value that starts at `pos` ends: by length when possible, else by scanning.
    Pos EndOfValue(Pos pos, int depth) const {
        if (MaybePos end = EndByLength(pos, depth)) return *end;
        return EndByScan(pos);
    }

private:
    bool Lands(Pos pos) const { return pos < m_end && (m_data[pos] == ',' || m_data[pos] == '}'); }

    std::optional<std::int32_t> Int(Pos pos) const {
        if (pos < 0 || pos + 4 > m_end) return std::nullopt;
        std::int32_t v;
        std::memcpy(&v, m_data + pos, 4);
        return v;
    }

    MaybePos Landed(Pos pos) const { return Lands(pos) ? MaybePos(pos) : std::nullopt; }

    // `count` elements of `width` bytes each, after a count at `pos`.
    MaybePos FixedVector(Pos pos, Pos width) const {
        auto count = Int(pos);
        if (!count) return std::nullopt;
        return pos + 4 + (*count > 0 ? *count * width : 0);
    }

    // A count at `pos`, then that many items, each ending where `item` says.
    template <class Item>
    MaybePos Items(Pos pos, Item item) const {
        auto count = Int(pos);
        if (!count) return std::nullopt;
        pos += 4;
        for (std::int32_t i = 0; i < *count; ++i) {
            MaybePos next = item(pos);
            if (!next || *next > m_end) return std::nullopt;
            pos = *next;
        }
        return pos;
    }

    MaybePos EndByLength(Pos pos, int depth) const {
        if (depth > kMaxDepth || pos >= m_end) return std::nullopt;
        if (m_data[pos] == '{') {
            MaybePos end = EndOfRecord(pos, depth + 1);
            return end ? Landed(*end) : std::nullopt;
        }
        auto code = Int(pos);
        if (!code) return std::nullopt;
        const Pos p = pos + 4;
        auto record = [&](Pos at) { return EndOfRecord(at, depth + 1); };
        MaybePos end;
        switch (static_cast<TypeCode>(*code)) {
            case TypeCode::Int:
                // Six field types share code 0; the narrowest width that ends on a marker wins.
                for (Pos width : {1, 2, 4})
                    if (Lands(p + width)) return p + width;
                return std::nullopt;
            case TypeCode::Float:
            case TypeCode::Long:
            case TypeCode::ULong:
                end = p + 4;
                break;
            case TypeCode::Double:
            case TypeCode::Point:
            case TypeCode::PointF:
            case TypeCode::TagPointF:
            case TypeCode::ULongLong:
                end = p + 8;
                break;
            case TypeCode::Time:
                end = p + 12;
                break;
            case TypeCode::Rect:
            case TypeCode::RectF:
            case TypeCode::Uuid:
                end = p + 16;
                break;
            case TypeCode::String:
                end = Text(p, 1);
                break;
            case TypeCode::Wstring:
                end = Text(p, 2);
                break;
            case TypeCode::ByteV:
                end = FixedVector(p, 1);
                break;
            case TypeCode::LongV:
            case TypeCode::ULongV:
            case TypeCode::IntV:
            case TypeCode::FloatV:
                end = FixedVector(p, 4);
                break;
            case TypeCode::DoubleV:
            case TypeCode::TagPointFV:
                end = FixedVector(p, 8);
                break;
            case TypeCode::TimeV:
                end = FixedVector(p, 12);
                break;
            case TypeCode::UuidV:
                end = FixedVector(p, 16);
                break;
            case TypeCode::WstringV:
                end = Items(p, [&](Pos at) { return Text(at, 2); });
                break;
            case TypeCode::PltLineV:
                end = Items(p, [&](Pos at) { return FixedVector(at + 4, 8); });  // flag, points
                break;
            case TypeCode::ByteVV:
                end = Items(p, [&](Pos at) { return FixedVector(at, 1); });
                break;
            case TypeCode::FloatVV:
            case TypeCode::IntVV:
            case TypeCode::LongVV:
            case TypeCode::ULongVV:
                end = Items(p, [&](Pos at) { return FixedVector(at, 4); });
                break;
            case TypeCode::PointVV:
            case TypeCode::PointFVV:
            case TypeCode::TagPointFVV:
            case TypeCode::DoubleVV:
                end = Items(p, [&](Pos at) { return FixedVector(at, 8); });
                break;
            case TypeCode::ShapeModifyV:
            case TypeCode::Bezier4PointFV:
            case TypeCode::ShapeFillerV:
            case TypeCode::FontsCharV:
            case TypeCode::SplitRuleV:
                end = Items(p, record);
                break;
            case TypeCode::TextElementV:
                end = Items(p, [&](Pos at) { return EndOfRecord(at + 4, depth + 1); });  // kind, record
                break;
            default:
                return std::nullopt;
        }
        return end ? Landed(*end) : std::nullopt;
    }

    // A length at `pos`, then that many units of `unit` bytes.
    MaybePos Text(Pos pos, Pos unit) const {
        auto length = Int(pos);
        if (!length || *length < 0) return std::nullopt;
        return pos + 4 + *length * unit;
    }

    // Just past the "}" of the nested record whose "{" is at `pos`.
    MaybePos EndOfRecord(Pos pos, int depth) const {
        if (depth > kMaxDepth || pos >= m_end || m_data[pos] != '{') return std::nullopt;
        Pos p = pos + 1;
        if (p < m_end && m_data[p] == '}') return p + 1;
        for (;;) {
            if (p + 4 > m_end) return std::nullopt;
            p = EndOfValue(p + 4, depth);
            if (p >= m_end) return std::nullopt;
            if (m_data[p] == '}') return p + 1;
            if (m_data[p] != ',') return std::nullopt;
            ++p;
        }
    }

    // The first "," or "}" outside balanced braces, or the end of the data.
    Pos EndByScan(Pos pos) const {
        int depth = 0;
        for (; pos < m_end; ++pos) {
            const char c = m_data[pos];
            if (c == '{') {
                ++depth;
            } else if (c == '}') {
                if (depth <= 0) return pos;
                --depth;
            } else if (c == ',' && depth <= 0) {
                return pos;
            }
        }
        return m_end;
    }

    const char* m_data;
    Pos m_end;
};

}  // namespace

void SkipValue(SriFile& file) {
    if (file.m_nStatus != SRI_OK || !file.m_pData || file.m_nReadPos < 0 ||
        file.m_nReadPos >= file.m_nDataLen)
        return;
    const Walker walker(file.m_pData, file.m_nDataLen);
    file.m_nReadPos = static_cast<int>(walker.EndOfValue(file.m_nReadPos, 0));
}
