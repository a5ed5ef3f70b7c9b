/*
 * Checks that OggVorbisInfo reads format and length from Ogg Vorbis files and refuses damaged ones
 * with a useful message, and that AudioClip keeps the length it has read. Damaged input is made
 * from the real recordings: their bytes are loaded, cut or altered in memory, and written to a
 * ScratchFile whose path goes to the reader.
 */
#include "platform/media/OggVorbisInfo.h"
#include "platform/media/AudioClip.h"
#include "tests/platform/media/MediaData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <unistd.h>

using engine::AudioClip;
using engine::OggVorbisInfo;

namespace {

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A file of the given bytes under the temporary folder, removed at the end of the test.
class ScratchFile {
public:
    // The process id keeps test processes running side by side apart, and the counter separates
    // files within one process.
    explicit ScratchFile(const std::string& bytes)
        : _path(std::filesystem::temp_directory_path() /
                ("duas-media-" + std::to_string(::getpid()) + "-" + std::to_string(_next++) + ".ogg")) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the file.
        std::ofstream(_path, std::ios::binary) << bytes;
    }
    // A copy would delete the file while the other object still names it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() {
        // With an error code the removal does not throw out of the destructor, and a file the test
        // has already removed does no harm.
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    static inline int _next { 0 };
    std::filesystem::path _path;
};

// Passes only if reading throws a runtime_error whose message holds both the path and the given
// part.
void ExpectErrorNaming(const std::filesystem::path& file, const std::string& part) {
    try {
        OggVorbisInfo::Read(file);
        ADD_FAILURE() << "read without an error";
    } catch (const std::runtime_error& error) {
        std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(part), std::string::npos) << message;
    }
}

} // namespace

TEST(OggVorbisInfo, HeadersGiveFormatAndSampleCount) {
    struct Case {
        const char* file;
        int channels;
        std::uint32_t sampleRate;
        std::uint64_t samples;
    };
    for (const Case& c :
         { Case { OneSecondStereo, 2, 48000, 48000 }, Case { OneAndAHalfSecondsMono, 1, 22050, 33075 },
           Case { FourSecondsInFourPages, 2, 44100, 176400 } }) {
        SCOPED_TRACE(c.file);
        OggVorbisInfo info = OggVorbisInfo::Read(MediaData(c.file));
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.sampleRate, c.sampleRate);
        EXPECT_EQ(info.samples, c.samples);
        EXPECT_DOUBLE_EQ(info.Seconds(), double(c.samples) / c.sampleRate);
    }
}

// Every prefix of a real file is either refused with an error or counts the samples up to
// its last whole page, never a read past the end (ASan watches).
TEST(OggVorbisInfo, CutFilesCountOnlyWholePages) {
    const std::string bytes = FileBytes(MediaData(FourSecondsInFourPages));
    // The recording's last page end, 176400, is absent because the loop stops short of the full
    // size.
    const std::set<std::uint64_t> pageEnds { 55872, 113216, 170560 };
    std::set<std::uint64_t> counted;
    for (std::size_t size = 0; size < bytes.size(); size += 7) {
        SCOPED_TRACE("first " + std::to_string(size) + " bytes");
        ScratchFile cut(bytes.substr(0, size));
        try {
            std::uint64_t samples = OggVorbisInfo::Read(cut.Path()).samples;
            EXPECT_TRUE(pageEnds.contains(samples)) << samples;
            counted.insert(samples);
        } catch (const std::runtime_error&) {
        }
    }
    // Equality also demands that each page end was reached; a reader that refused every cut would
    // leave the set empty and fail here.
    EXPECT_EQ(counted, pageEnds);
}

TEST(OggVorbisInfo, BrokenFilesAreErrorsNamingTheFile) {
    const std::string bytes = FileBytes(MediaData(OneSecondStereo));
    std::string notVorbis = bytes;
    // The replacement has the same length, so everything after it keeps its offset.
    notVorbis.replace(notVorbis.find("vorbis"), 6, "vorbiz");
    // OggS opens each Ogg page, so cutting at the first one after the BCV in the headers ends the
    // file on a page boundary.
    std::string headersOnly = bytes.substr(0, bytes.find("OggS", bytes.find("BCV") + 1));
    struct Case {
        std::string bytes;
        std::string message;
    };
    // An Ogg Vorbis file starts with 28 bytes of page header and a 30 byte identification header,
    // so the 40 byte cut ends inside the latter. The RIFF case is padded to 56 bytes to be refused
    // for its content, not its length.
    for (const Case& c :
         { Case { "", "empty or truncated" },
           Case { "RIFF....WAVEfmt " + std::string(40, '\0'), "not an Ogg file" },
           Case { notVorbis, "not Vorbis" }, Case { bytes.substr(0, 40), "identification header" },
           Case { headersOnly, "without audio" } }) {
        SCOPED_TRACE(c.message);
        ScratchFile file(c.bytes);
        ExpectErrorNaming(file.Path(), c.message);
    }
    ExpectErrorNaming(MediaData("missing.ogg"), "cannot open");
}

TEST(AudioClip, LengthIsReadOnceAndKept) {
    ScratchFile file(FileBytes(MediaData(OneAndAHalfSecondsMono)));
    AudioClip clip(file.Path());
    EXPECT_DOUBLE_EQ(clip.Length(), 1.5);
    // With the file gone, the second call can only answer from the value kept by the first.
    std::filesystem::remove(file.Path());
    EXPECT_DOUBLE_EQ(clip.Length(), 1.5);

    AudioClip missing(MediaData("missing.ogg"));
    // Constructing a clip for a missing file succeeds; the error appears when the length is asked
    // for.
    EXPECT_THROW(missing.Length(), std::runtime_error);
}
