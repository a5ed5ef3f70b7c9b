/*
 * Finds the format and length of an Ogg Vorbis file by hopping from page header to page header.
 * The first page must hold the identification header, and its serial number picks the stream that
 * is followed. Each later page of that stream overwrites the sample count with its granule
 * position, and page bodies are skipped by seeking. The walk ends quietly at a cut-short page, but
 * bytes that are no page header where one is due throw, even after audio was found.
 */
#include "platform/media/OggVorbisInfo.h"

#include "platform/storage/ContentFile.h"

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::size_t PageHeaderSize { 27 };
constexpr std::size_t IdentificationSize { 30 };
// Granule position of a page on which no packet ends.
constexpr std::uint64_t NoGranule { ~std::uint64_t { 0 } };

// Starts from the last byte, the most significant one: 44 AC 00 00 in hex gives 0xAC44, which is
// 44100.
std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value { 0 };
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

[[noreturn]] void Fail(const std::filesystem::path& file, const char* what) {
    throw std::runtime_error(file.string() + ": " + what);
}

struct Page {
    std::uint64_t granule { 0 };
    std::uint32_t serial { 0 };
    std::size_t bodySize { 0 };
};

// Reads one page header and its segment table; false at the end of the file or when the
// header is cut short.
bool ReadPageHeader(ContentFile& in, const std::filesystem::path& file, Page& page) {
    std::array<unsigned char, PageHeaderSize> header {};
    if (in.Read(header.data(), header.size()) != header.size())
        return false;
    if (std::memcmp(header.data(), "OggS", 4) != 0 || header[4] != 0)
        Fail(file, "not an Ogg file (no page at the expected offset)");
    page.granule = LittleEndian(&header[6], 8);
    page.serial = std::uint32_t(LittleEndian(&header[14], 4));
    // One length byte per segment. The count is itself a single byte, so 255 entries are enough
    // for any page.
    std::array<unsigned char, 255> lacing {};
    if (in.Read(lacing.data(), header[26]) != header[26])
        return false;
    page.bodySize = 0;
    // The body is the sum of the segment lengths: 255, 255 and 10 make 520 bytes. It can be at
    // most 255 * 255 = 65025.
    for (int i = 0; i < header[26]; ++i)
        page.bodySize += lacing[i];
    return true;
}

void ReadIdentification(ContentFile& in, const std::filesystem::path& file, const Page& page,
                        OggVorbisInfo& info) {
    std::array<unsigned char, IdentificationSize> packet {};
    if (page.bodySize < packet.size() || in.Read(packet.data(), packet.size()) != packet.size())
        Fail(file, "Ogg stream without a Vorbis identification header");
    // Packet type 1 followed by "vorbis" marks the identification header; other codecs in an Ogg
    // container fail here.
    if (packet[0] != 1 || std::memcmp(&packet[1], "vorbis", 6) != 0)
        Fail(file, "Ogg stream is not Vorbis");
    info.channels = packet[11];
    info.sampleRate = std::uint32_t(LittleEndian(&packet[12], 4));
    // Refusing a zero rate here means that a length computed from the result never divides by
    // zero.
    if (info.channels == 0 || info.sampleRate == 0)
        Fail(file, "Vorbis identification header with no channels or no sample rate");
    // The next page header is read from the current position, so whatever is left of this body has
    // to be passed over first.
    in.Skip(std::int64_t(page.bodySize - packet.size()));
}

} // namespace

OggVorbisInfo OggVorbisInfo::Read(const std::filesystem::path& file) {
    ContentFile in(file);
    if (!in)
        Fail(file, "cannot open the audio file");
    std::optional<std::uint64_t> fileSize = in.Size();
    if (!fileSize)
        Fail(file, "cannot read the audio file's size");

    OggVorbisInfo info;
    Page first;
    if (!ReadPageHeader(in, file, first))
        Fail(file, "empty or truncated Ogg file");
    ReadIdentification(in, file, first, info);

    Page page;
    while (ReadPageHeader(in, file, page)) {
        std::optional<std::uint64_t> bodyStart = in.Tell();
        if (!bodyStart)
            break;
        auto bodyEnd = *bodyStart + page.bodySize;
        // A body that runs past the end of the file belongs to a page cut short, so the loop ends
        // before its granule is counted.
        if (bodyEnd > *fileSize)
            break;
        // The header pages after the first carry granule 0, so the last audio page wins.
        if (page.serial == first.serial && page.granule != NoGranule)
            info.samples = page.granule;
        if (!in.Seek(bodyEnd))
            break;
    }
    // Header pages alone leave the count at 0, as does a file cut off before its first complete
    // audio page.
    if (info.samples == 0)
        Fail(file, "Ogg Vorbis file without audio");
    return info;
}

} // namespace engine
