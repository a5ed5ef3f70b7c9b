#include "platform/sdl/SdlFonts.h"

#include "platform/storage/ContentFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

// The widths a helper or this thread shapes: terminated copies, in the order they are taken.
struct Job {
    std::string text;
    int width { 0 };
};

int Shape(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

// The code point at `offset` and its byte length, a malformed byte counting as one.
char32_t Decode(std::string_view text, std::size_t offset, std::size_t& length) {
    auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t expected = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
    length = 1;
    if (expected <= 1 || offset + expected > text.size())
        return lead;
    char32_t cp = lead & (0x7F >> expected);
    for (std::size_t i = 1; i < expected; ++i) {
        auto next = static_cast<unsigned char>(text[offset + i]);
        if ((next & 0xC0) != 0x80)
            return lead;
        cp = (cp << 6) | (next & 0x3F);
    }
    length = expected;
    return cp;
}

// A moment's wait in a loop that polls another thread's progress; a system call here would
// cost more than the work waited for.
void Relax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

// Threads that shape a batch of texts together with the thread that hands it over. Each
// has its own fonts; they are opened and closed on the handing thread while no batch runs,
// as FreeType wants faces made and freed one at a time. Batches come a few hundred
// microseconds apart while a scene starts, so a helper keeps looking for the next one for
// a while before it sleeps: waking a sleeping thread costs about as much as a batch.
class SdlFonts::Helpers {
public:
    explicit Helpers(int count) : _fonts(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i)
            _threads.emplace_back([this, i] { Work(static_cast<std::size_t>(i)); });
    }
    ~Helpers() {
        _stopping.store(true);
        { std::lock_guard lock(_mutex); }
        _wake.notify_all();
        for (auto& thread : _threads)
            thread.join();
        for (auto& fonts : _fonts) {
            for (auto& [key, font] : fonts)
                TTF_CloseFont(font);
        }
    }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    // Shapes every job with the font of `key`, `own` being the calling thread's.
    void Run(const SdlFonts& owner, std::pair<FontStyle, int> key, TTF_Font* own, std::vector<Job>& jobs) {
        for (auto& fonts : _fonts) {
            if (!fonts.contains(key))
                fonts[key] = owner.OpenFont(key.first, key.second);
        }
        Batch batch { jobs, key };
        _current.store(&batch);
        _batch.fetch_add(1);
        if (_sleeping.load() > 0) {
            std::lock_guard lock(_mutex);
            _wake.notify_all();
        }
        Take(batch, own);
        while (batch.done.load() < jobs.size())
            Relax();
        // A helper that looked up the batch before it was withdrawn may still hold it.
        _current.store(nullptr);
        while (_holding.load() > 0)
            Relax();
    }

private:
    struct Batch {
        std::vector<Job>& jobs;
        std::pair<FontStyle, int> key;
        std::atomic<std::size_t> next { 0 };
        std::atomic<std::size_t> done { 0 };
    };

    static void Take(Batch& batch, TTF_Font* font) {
        for (std::size_t i = batch.next++; i < batch.jobs.size(); i = batch.next++) {
            batch.jobs[i].width = Shape(font, batch.jobs[i].text);
            ++batch.done;
        }
    }

    // The next batch number after `seen`, or `seen` when stopping.
    unsigned Await(unsigned seen) {
        constexpr auto LookFor = std::chrono::milliseconds(5);
        auto until = std::chrono::steady_clock::now() + LookFor;
        int polls = 0;
        while (_batch.load() == seen && !_stopping.load()) {
            Relax();
            if (++polls % 256 == 0 && std::chrono::steady_clock::now() > until)
                break;
        }
        if (_batch.load() == seen && !_stopping.load()) {
            std::unique_lock lock(_mutex);
            ++_sleeping;
            _wake.wait(lock, [&] { return _batch.load() != seen || _stopping.load(); });
            --_sleeping;
        }
        return _stopping.load() ? seen : _batch.load();
    }

    void Work(std::size_t index) {
        unsigned seen = 0;
        while (true) {
            unsigned batch = Await(seen);
            if (batch == seen)
                return;
            seen = batch;
            ++_holding;
            if (Batch* current = _current.load())
                Take(*current, _fonts[index].at(current->key));
            --_holding;
        }
    }

    std::vector<std::map<std::pair<FontStyle, int>, TTF_Font*>> _fonts;
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::atomic<bool> _stopping { false };
    std::atomic<unsigned> _batch { 0 };
    std::atomic<int> _sleeping { 0 };
    std::atomic<int> _holding { 0 };
    std::atomic<Batch*> _current { nullptr };
};

int SdlFonts::DefaultHelpers() {
    int threads = static_cast<int>(std::thread::hardware_concurrency());
    // More than a few only wait for each other: a batch is a dozen or two lines of one text.
    return std::clamp(threads - 1, 0, 3);
}

SdlFonts::SdlFonts(const std::filesystem::path& fontsFolder, int helpers)
    : _regular(fontsFolder / "NotoSans-Regular.ttf"), _bold(fontsFolder / "NotoSans-Bold.ttf") {
    for (const auto& file : { _regular, _bold }) {
        if (!ContentFileExists(file))
            throw std::runtime_error("font " + file.string() + " is missing");
    }
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
    if (helpers > 0)
        _helpers = std::make_unique<Helpers>(helpers);
}

SdlFonts::~SdlFonts() {
    _helpers.reset();
    for (auto& [key, entry] : _fonts)
        TTF_CloseFont(entry.font);
    TTF_Quit();
}

TTF_Font* SdlFonts::Font(FontStyle style, int size) { return EntryFor(style, size).font; }

const std::vector<char>& SdlFonts::FontData(FontStyle style) const {
    bool bold = style == FontStyle::Bold;
    std::vector<char>& data = bold ? _boldData : _regularData;
    if (!data.empty())
        return data;
    const auto& file = bold ? _bold : _regular;
    SDL_RWops* in = SDL_RWFromFile(file.c_str(), "rb");
    Sint64 length = in ? SDL_RWsize(in) : -1;
    if (length > 0) {
        data.resize(static_cast<std::size_t>(length));
        if (SDL_RWread(in, data.data(), 1, data.size()) != data.size())
            data.clear();
    }
    if (in)
        SDL_RWclose(in);
    if (data.empty())
        throw std::runtime_error("font " + file.string() + " cannot be read: " + SDL_GetError());
    return data;
}

TTF_Font* SdlFonts::OpenFont(FontStyle style, int size) const {
    const auto& file = style == FontStyle::Bold ? _bold : _regular;
    // From memory: FreeType reads a glyph's outline whenever it loads one, and a file would
    // make each of those reads a system call.
    const std::vector<char>& data = FontData(style);
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, size);
    if (!font)
        throw std::runtime_error("font " + file.string() + ": " + TTF_GetError());
    // Without these HarfBuzz guesses per run, and marks may land beside their letters.
    if (TTF_SetFontScriptName(font, "Cyrl") != 0 || TTF_SetFontDirection(font, TTF_DIRECTION_LTR) != 0) {
        std::string error = TTF_GetError();
        TTF_CloseFont(font);
        throw std::runtime_error("font " + file.string() +
                                 " cannot be shaped (SDL_ttf without HarfBuzz?): " + error);
    }
    return font;
}

SdlFonts::Entry& SdlFonts::EntryFor(FontStyle style, int size) {
    auto key = std::pair { style, size };
    if (auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    TTF_Font* font = OpenFont(style, size);
    Entry& entry = _fonts[key];
    entry.font = font;
    return entry;
}

int SdlFonts::LineSkip(FontStyle style, int size) { return TTF_FontLineSkip(Font(style, size)); }

void SdlFonts::Remember(Entry& entry, std::string text, int width) {
    if (entry.widths.size() >= MaxRememberedWidths)
        entry.widths.clear();
    entry.widths.emplace(std::move(text), width);
}

int SdlFonts::TextWidth(FontStyle style, int size, std::string_view text) {
    Entry& entry = EntryFor(style, size);
    if (auto found = entry.widths.find(text); found != entry.widths.end()) {
        ++_remembered;
        return found->second;
    }
    _buffer.assign(text);
    int width = Shape(entry.font, _buffer);
    ++_shaped;
    Remember(entry, _buffer, width);
    return width;
}

int SdlFonts::GuessWidth(FontStyle style, int size, std::string_view text) {
    Entry& entry = EntryFor(style, size);
    int width = 0;
    for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
        char32_t cp = Decode(text, i, length);
        auto found = entry.advances.find(cp);
        if (found == entry.advances.end()) {
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(entry.font, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY,
                                   &advance) != 0)
                advance = 0;
            found = entry.advances.emplace(cp, advance).first;
        }
        width += found->second;
    }
    return width;
}

void SdlFonts::Prepare(FontStyle style, int size, std::span<const std::string_view> texts) {
    // Below this many new widths the handing over costs more than it saves; they are
    // shaped when they are asked for.
    constexpr std::size_t FewestShapedAhead { 4 };
    if (!_helpers)
        return;
    Entry& entry = EntryFor(style, size);
    std::unordered_set<std::string_view> wanted;
    for (std::string_view text : texts) {
        if (!entry.widths.contains(text))
            wanted.insert(text);
    }
    if (wanted.size() < FewestShapedAhead)
        return;
    std::vector<Job> jobs;
    jobs.reserve(wanted.size());
    for (std::string_view text : wanted)
        jobs.push_back({ std::string(text), 0 });
    // The longest first, so that no thread is left with a long one at the end.
    std::sort(jobs.begin(), jobs.end(),
              [](const Job& a, const Job& b) { return a.text.size() > b.text.size(); });
    _helpers->Run(*this, { style, size }, entry.font, jobs);
    _shaped += jobs.size();
    _shapedAhead += jobs.size();
    for (Job& job : jobs)
        Remember(entry, std::move(job.text), job.width);
}

} // namespace engine
