/*
 * Turns a page's timing file into a list of words that can be searched by time. Load reads the
 * text, Parse turns a Fault into one log line and an empty result, and Read checks the list as a
 * whole while ReadWord checks each entry. One bad word rejects the whole file. The order that Read
 * enforces is what WordAt's binary search depends on.
 */
#include "recitation/WordTiming.h"

#include "platform/scene/Log.h"
#include "platform/storage/ContentFile.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

using nlohmann::json;

// A name's position here is its row index in Word::transcription, so reordering the list moves the
// ranges to other rows.
constexpr const char* Rows[] { "Ingush", "Chechen", "Russian" };
// A timing file of the longest page is a few kilobytes.
constexpr std::size_t MaxBytes { std::size_t { 4 } * 1024 * 1024 };

// A fault of the file, said as the log line's second half.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double Number(const json& value, const std::string& what) {
    if (!value.is_number())
        throw Fault(what + " is not a number");
    return value.get<double>();
}

WordTiming::Word ReadWord(const json& entry, std::size_t index, engine::Vec2 pictureSize) {
    std::string name = fmt::format("word {}", index);
    if (!entry.is_object())
        throw Fault(name + " is not an object");
    WordTiming::Word word;
    // A missing key yields a null value, which Number then refuses as not a number.
    word.start = Number(entry.value("start", json()), name + "'s start");
    word.end = Number(entry.value("end", json()), name + "'s end");
    if (!(word.start >= 0 && word.end >= word.start))
        throw Fault(fmt::format("{} runs from {} to {} seconds", name, word.start, word.end));
    // value() returns a copy, which the const reference keeps alive to the end of the function.
    const json& box = entry.value("box", json());
    if (!box.is_array() || box.size() != 4)
        throw Fault(name + "'s box is not [x, y, w, h]");
    for (std::size_t i = 0; i < 4; ++i)
        word.box[i] = static_cast<float>(Number(box[i], name + "'s box"));
    // Half a unit of slack allows for rounding: in a picture 100 wide, a right edge at 100.4
    // passes and one at 100.6 does not.
    auto [x, y, w, h] = word.box;
    if (!(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= pictureSize.x + 0.5F &&
          y + h <= pictureSize.y + 0.5F))
        throw Fault(fmt::format("{}'s box [{}, {}, {}, {}] is not inside the {}x{} picture", name, x, y, w, h,
                                pictureSize.x, pictureSize.y));
    const json& rows = entry.value("transcription", json());
    if (!rows.is_object())
        throw Fault(name + " has no transcription ranges");
    for (std::size_t row = 0; row < 3; ++row) {
        const json& range = rows.value(Rows[row], json());
        // Shape and type are tested before the numbers are read; the order of the || terms keeps
        // the indexing and get<int>() valid.
        if (!range.is_array() || range.size() != 2 || !range[0].is_number_integer() ||
            !range[1].is_number_integer() || range[0].get<int>() < 0 ||
            range[1].get<int>() <= range[0].get<int>())
            throw Fault(fmt::format("{}'s {} range is not [first, end] with first < end", name, Rows[row]));
        word.transcription[row] = { range[0].get<int>(), range[1].get<int>() };
    }
    return word;
}

WordTiming Read(const std::string& text, double clipLength, int pictureWords, engine::Vec2 pictureSize) {
    // With exceptions turned off, bad JSON comes back as a discarded value and is reported as a
    // Fault like the others.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw Fault("it is not JSON");
    if (!document.is_object() || !document.contains("words") || !document["words"].is_array())
        throw Fault("it has no \"words\" list");
    const json& entries = document["words"];
    // Words are matched to the picture by position alone, so a differing count would put the light
    // on the wrong words.
    if (static_cast<int>(entries.size()) != pictureWords)
        throw Fault(fmt::format("it names {} words, the picture has {}", entries.size(), pictureWords));
    WordTiming timing;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        WordTiming::Word word = ReadWord(entries[i], i, pictureSize);
        // Words may touch but not overlap: after an end at 1.5 s, a start at 1.5 passes and 1.4
        // fails.
        if (!timing.words.empty() && word.start < timing.words.back().end)
            throw Fault(fmt::format("word {} starts at {} s, before word {} ends", i, word.start, i - 1));
        // Allows 10 ms past the clip's length for rounding.
        if (word.end > clipLength + 0.01)
            throw Fault(fmt::format("word {} ends at {} s, past the clip's end at {:.3f} s", i, word.end,
                                    clipLength));
        for (std::size_t row = 0; row < 3 && !timing.words.empty(); ++row) {
            // Ranges are half-open, so one starting at the previous end is accepted.
            if (word.transcription[row][0] < timing.words.back().transcription[row][1])
                throw Fault(fmt::format("word {}'s {} range overlaps the word before", i, Rows[row]));
        }
        timing.words.push_back(word);
    }
    return timing;
}

} // namespace

// Takes a word from its start up to but not including its end. With words at 0 to 1 s and 1.5 to 2
// s, 1.2 finds the second, which has not begun, and gives -1; so does 1.0. A word of zero length
// is never returned.
int WordTiming::WordAt(double seconds) const {
    // The first word that ends after `seconds`; it is said then if it has begun.
    auto at = std::upper_bound(words.begin(), words.end(), seconds,
                               [](double t, const Word& word) { return t < word.end; });
    if (at == words.end() || seconds < at->start)
        return -1;
    return static_cast<int>(at - words.begin());
}

std::optional<WordTiming> WordTiming::Parse(const std::string& name, const std::string& text,
                                            double clipLength, int pictureWords, engine::Vec2 pictureSize) {
    // Catches Fault alone, so a new check in Read or ReadWord has to throw that type to end as a
    // log line.
    try {
        return Read(text, clipLength, pictureWords, pictureSize);
    } catch (const Fault& fault) {
        engine::LogError(fmt::format("{}: {}; the page plays without the light", name, fault.what()));
        return std::nullopt;
    }
}

std::optional<WordTiming> WordTiming::Load(const std::filesystem::path& file, double clipLength,
                                           int pictureWords, engine::Vec2 pictureSize) {
    engine::ContentFile in(file);
    if (!in) {
        engine::LogError(fmt::format("{}: cannot open it ({}); the page plays without the light",
                                     file.string(), in.Error()));
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    while (std::size_t got = in.Read(buffer, sizeof buffer)) {
        text.append(buffer, got);
        // Tested after each chunk, so the text outgrows the limit by less than one buffer before
        // reading stops.
        if (text.size() > MaxBytes) {
            engine::LogError(
                fmt::format("{}: larger than 4 MB; the page plays without the light", file.string()));
            return std::nullopt;
        }
    }
    return Parse(file.string(), text, clipLength, pictureWords, pictureSize);
}
