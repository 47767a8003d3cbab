// Saving a document's pen table and reading it back (9,998 named fields) against msgpack-cxx
// packing the same fields as a map of names to values, unpacking it and looking every field up
// by its name.
#include <msgpack.hpp>

#include <DaxBase.h>

#include "BenchHarness.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One stored pen field for the peer: how it packs and how it is read back.
struct PeerField {
    // Last part of the map key, after the pen number; it points to a string literal, so nothing
    // has to own it.
    const char* name;
    void (*pack)(msgpack::packer<msgpack::sbuffer>& out, const tagPenPar& pen);
    void (*unpack)(const msgpack::object& in, tagPenPar& pen);
};

// The member is a template argument, not a capture, which is what lets both lambdas convert to the
// plain function pointers of PeerField.
template <auto Member>
PeerField Plain(const char* name) {
    return {name, [](msgpack::packer<msgpack::sbuffer>& out, const tagPenPar& pen) { out.pack(pen.*Member); },
            [](const msgpack::object& in, tagPenPar& pen) { in.convert(pen.*Member); }};
}

// The wide name travels as a binary block of its raw characters, without a terminator: "Pen 7" is
// 5 characters, so 10 bytes with the 2-byte wchar_t of Windows. Reading divides the size by the
// same character width.
PeerField Name() {
    return {"wstrName",
            [](msgpack::packer<msgpack::sbuffer>& out, const tagPenPar& pen) {
                const auto bytes = static_cast<uint32_t>(pen.wstrName.size() * sizeof(wchar_t));
                out.pack_bin(bytes);
                out.pack_bin_body(reinterpret_cast<const char*>(pen.wstrName.data()), bytes);
            },
            [](const msgpack::object& in, tagPenPar& pen) {
                // Takes the object to be a binary block, as the lambda above packs it. The
                // characters are copied, so the pen stays valid after PeerRead releases the
                // unpacked data.
                pen.wstrName.assign(reinterpret_cast<const wchar_t*>(in.via.bin.ptr),
                                    in.via.bin.size / sizeof(wchar_t));
            }};
}

// The order here fixes the order of PenNames, and PeerSave and PeerRead walk the same table, so an
// entry added here reaches all three.
const std::vector<PeerField> kFields = {
    Plain<&tagPenPar::bChangeOfCornerDelay>("bChangeOfCornerDelay"),
    Plain<&tagPenPar::cPenColor>("cPenColor"),
    Plain<&tagPenPar::fCurrent>("fCurrent"),
    Plain<&tagPenPar::fLaserFreq>("fLaserFreq"),
    Plain<&tagPenPar::fLaserZkb>("fLaserZkb"),
    Plain<&tagPenPar::fStepLen>("fStepLen"),
    Plain<&tagPenPar::iCornerDelay>("iCornerDelay"),
    Plain<&tagPenPar::iEndDelay>("iEndDelay"),
    Plain<&tagPenPar::iOpenDelay>("iOpenDelay"),
    Plain<&tagPenPar::iShutDelay>("iShutDelay"),
    Plain<&tagPenPar::iStepDelay>("iStepDelay"),
    Plain<&tagPenPar::iSwitchOn>("iSwitchOn"),
    Plain<&tagPenPar::nEffectWaitTime>("nEffectWaitTime"),
    Plain<&tagPenPar::nLaserPower>("nLaserPower"),
    Plain<&tagPenPar::nMachineCount>("nMachineCount"),
    Plain<&tagPenPar::nMopaPulse>("nMopaPulse"),
    Plain<&tagPenPar::nRunSpeed>("nRunSpeed"),
    Plain<&tagPenPar::nVoltADOutput>("nVoltADOutput"),
    Name(),
    Plain<&tagPenPar::JUMPSPEED>("JUMPSPEED"),
    Plain<&tagPenPar::JUMPPOSITONDELAY>("JUMPPOSITONDELAY"),
    Plain<&tagPenPar::JUMPDISTANCEDELAY>("JUMPDISTANCEDELAY"),
    Plain<&tagPenPar::ENDCOMP>("ENDCOMP"),
    Plain<&tagPenPar::POINTTIME>("POINTTIME"),
    Plain<&tagPenPar::PULSEPOINTMODE>("PULSEPOINTMODE"),
    Plain<&tagPenPar::PULSEPERPOINT>("PULSEPERPOINT"),
    Plain<&tagPenPar::WOBBLE>("WOBBLE"),
    Plain<&tagPenPar::WOBBLEDIAMETER>("WOBBLEDIAMETER"),
    Plain<&tagPenPar::WOBBLEDISTANCE>("WOBBLEDISTANCE"),
    Plain<&tagPenPar::ENDADDPOINT>("ENDADDPOINT"),
    Plain<&tagPenPar::ADDCOUNT>("ADDCOUNT"),
    Plain<&tagPenPar::ADDPOINTDISTANCE>("ADDPOINTDISTANCE"),
    Plain<&tagPenPar::ADDPOINTTIME>("ADDPOINTTIME"),
    Plain<&tagPenPar::ADDPOINTCYCLES>("ADDPOINTCYCLES"),
    Plain<&tagPenPar::OPENLIGHTBEHIND>("OPENLIGHTBEHIND"),
    Plain<&tagPenPar::JUMPMINDELAY>("JUMPMINDELAY"),
    Plain<&tagPenPar::JUMPMAXDELAY>("JUMPMAXDELAY"),
    Plain<&tagPenPar::JUMPMAXDISTANCE>("JUMPMAXDISTANCE"),
    Plain<&tagPenPar::ACCDISTANCE>("ACCDISTANCE"),
};

// The peer's table: the pens and default pen, plus fourteen fields standing in for the shape's.
struct PeerTable {
    // The count must agree with the 256 in PenNames, since saving and reading take one name per
    // field of each pen.
    std::vector<tagPenPar> pens = std::vector<tagPenPar>(256);
    unsigned char defaultPen = 0;
    int shape[14] = {};
};

// Built on the first call and shared afterwards. That call falls in the untimed first turn of the
// peer, so making the strings is not part of the measured time. Pens are the outer loop and fields
// the inner one: with 39 fields, index 41 is pen 1, field 2, "CPenShape_1_fCurrent".
const std::vector<std::string>& PenNames() {
    static const auto names = [] {
        std::vector<std::string> all;
        for (int n = 0; n < 256; ++n)
            for (const PeerField& f : kFields) all.push_back("CPenShape_" + std::to_string(n) + "_" + f.name);
        return all;
    }();
    return names;
}

void PeerSave(const PeerTable& t, msgpack::sbuffer& buffer) {
    // The buffer is reused from turn to turn; without this the new map would be appended behind
    // the old one, and unpacking would return the old.
    buffer.clear();
    msgpack::packer<msgpack::sbuffer> out(buffer);
    const auto& names = PenNames();
    // The map header states the number of pairs in advance, so it must match what follows: 14
    // shape values, the default pen and 256 * 39 = 9,984 pen fields.
    out.pack_map(static_cast<uint32_t>(names.size() + 15));
    for (int i = 0; i < 14; ++i) {
        out.pack("shape_" + std::to_string(i));
        out.pack(t.shape[i]);
    }
    out.pack("CPenShape_cDefaultPen");
    out.pack(t.defaultPen);
    // k runs on across the pens, so these loops must nest in the same way as those in PenNames.
    size_t k = 0;
    for (const tagPenPar& pen : t.pens)
        for (const PeerField& f : kFields) {
            out.pack(names[k++]);
            f.pack(out, pen);
        }
}

void PeerRead(const msgpack::sbuffer& buffer, PeerTable& t) {
    // The handle owns the memory that the unpacked objects point into, so it has to outlive the
    // map of fields below.
    const msgpack::object_handle handle = msgpack::unpack(buffer.data(), buffer.size());
    std::map<std::string, msgpack::object> fields;
    handle.get().convert(fields);
    // at() throws on a missing name, so a lost field ends the run instead of leaving a default
    // value behind.
    for (int i = 0; i < 14; ++i) fields.at("shape_" + std::to_string(i)).convert(t.shape[i]);
    fields.at("CPenShape_cDefaultPen").convert(t.defaultPen);
    const auto& names = PenNames();
    size_t k = 0;
    for (tagPenPar& pen : t.pens)
        for (const PeerField& f : kFields) f.unpack(fields.at(names[k++]), pen);
}

}  // namespace

int main() {
    // Reading goes into separate objects, so the checks at the end see values that were really
    // carried through the bytes.
    CDocParam ours, oursRead;
    PeerTable peer, peerRead;
    // Gives each pen its own speed and name, so that a mixed-up order would show: pen 255 gets
    // 1000 + 255 = 1255, the value tested after the timing.
    for (int n = 0; n < 256; ++n) {
        tagPenPar& pen = ours.m_vecPens[static_cast<size_t>(n)];
        pen.nRunSpeed = 1000u + static_cast<unsigned>(n);
        pen.csName.Format(L"Pen %d", n);
        pen.wstrName = pen.csName.GetString();
        // Copied only once the speed and name are set, so both sides store the same pen.
        peer.pens[static_cast<size_t>(n)] = pen;
    }

    std::ostringstream out;
    std::string bytes;
    msgpack::sbuffer packed;
    const double ratio = bench::InterleavedRatio(
        [&] {
            // Empties the stream kept from the previous turn, so that bytes holds one saved table.
            out.str({});
            SriFile save(&out);
            ours.Save(true, &save);
            bytes = out.str();
            // Reads from the named string, which stays unchanged until the read is done, and not
            // from a temporary.
            SriFile read(bytes.data(), static_cast<int>(bytes.size()));
            oursRead.Read(true, &read);
        },
        [&] {
            PeerSave(peer, packed);
            PeerRead(packed, peerRead);
        },
        21);
    std::fprintf(stderr, "bytes: ours %zu, peer %zu\n", bytes.size(), packed.size());
    // Both sides must have carried the table.
    if (oursRead.m_vecPens[255].nRunSpeed != 1255u || peerRead.pens[255].nRunSpeed != 1255u ||
        oursRead.m_vecPens[7].wstrName != L"Pen 7" || peerRead.pens[7].wstrName != L"Pen 7")
        return 1;
    return bench::Report(ratio);
}
