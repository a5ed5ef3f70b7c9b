// Contrast on every screen, in both themes: each text label at least 4.5:1 against what it is
// drawn on, each icon and each part of a control that shows its state (a slider's track, fill
// and handle, a scrollbar's handle, a fold row's rule) at least 3:1 (WCAG 2.1, 1.4.3 and
// 1.4.11). The colours come from the scene (the dump), what they stand on from the drawn
// screen: the most common colour under a label, or around a control's part.

#include "AppRun.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Rgb = std::array<int, 3>;

double Luminance(const Rgb& c) {
    double sum = 0;
    const double weights[] = { 0.2126, 0.7152, 0.0722 };
    for (int i = 0; i < 3; ++i) {
        double v = c[static_cast<std::size_t>(i)] / 255.0;
        v = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        sum += weights[i] * v;
    }
    return sum;
}

double Contrast(const Rgb& a, const Rgb& b) {
    double la = Luminance(a);
    double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// A screenshot's pixels, RGB.
class Shot {
public:
    explicit Shot(const std::string& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded)
            return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        _width = rgba->w;
        _height = rgba->h;
        _pixels.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height));
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                const auto* p = static_cast<const Uint8*>(rgba->pixels) +
                                static_cast<std::ptrdiff_t>(y) * rgba->pitch +
                                static_cast<std::ptrdiff_t>(x) * 4;
                _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                        static_cast<std::size_t>(x)] = { p[0], p[1], p[2] };
            }
        SDL_FreeSurface(rgba);
    }
    bool Loaded() const { return !_pixels.empty(); }

    // Pixels of [x0, x1) x [y0, y1), kept inside the screen; `ring` takes only the band of
    // that width around the box instead.
    std::vector<Rgb> In(double x0, double y0, double x1, double y1, int ring = 0) const {
        std::vector<Rgb> found;
        int left = std::max(0, static_cast<int>(std::floor(x0)) - ring);
        int top = std::max(0, static_cast<int>(std::floor(y0)) - ring);
        int right = std::min(_width, static_cast<int>(std::ceil(x1)) + ring);
        int bottom = std::min(_height, static_cast<int>(std::ceil(y1)) + ring);
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                if (ring == 0 || !inside)
                    found.push_back(_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                            static_cast<std::size_t>(x)]);
            }
        return found;
    }
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    int _width { 0 };
    int _height { 0 };
    std::vector<Rgb> _pixels;
};

// The most common colour among `pixels` that is not near `skip`.
std::optional<Rgb> Mode(const std::vector<Rgb>& pixels, std::optional<Rgb> skip = std::nullopt) {
    std::map<Rgb, int> counts;
    for (const Rgb& p : pixels)
        if (!skip || Distance(p, *skip) > 24)
            ++counts[p];
    if (counts.empty())
        return std::nullopt;
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

Rgb ColorOf(const nlohmann::json& color) {
    return { static_cast<int>(std::lround(color[0].get<double>() * 255)),
             static_cast<int>(std::lround(color[1].get<double>() * 255)),
             static_cast<int>(std::lround(color[2].get<double>() * 255)) };
}

const nlohmann::json* Component(const nlohmann::json& node, const char* name) {
    for (const auto& component : node["components"])
        if (component["class"] == name && component.value("enabled", true))
            return &component;
    return nullptr;
}

// A screen to check: how to get there from the start, and its name in the report.
struct Screen {
    const char* name;
    std::string script;
};

const std::string Start = "/Canvas/Chapters/Start/";
const std::string Menu = "/Canvas/Chapters/Menu/";
const std::string FirstPage = "/Canvas/Chapters/Sections/Section7/Pages/Page";
const std::string Player = "/Canvas/Player/Controls/";

std::vector<Screen> Screens() {
    std::string book = "tap " + Start + "Book\nframes 2\n";
    std::string page = book + "tap " + Menu + "Scroll/Content/Entry7\nframes 2\n";
    return {
        { "start", "frames 2\n" },
        { "menu", book },
        // The learner's player over a page, a word lit, and looping on.
        { "page", page + "tap " + FirstPage + "/Scroll/Content/Arabic/Sounds/Play\nwait 1.5\ntap " + Player +
                      "Repeat\n" },
        { "contents", book + "tap " + Menu + "Bar/Contents\nwait 1\n" },
        { "search", book + "tap " + Menu + "Bar/Search\nframes 2\ntext молитва\nwait 1\n" },
        { "saved copy", page + "tap " + FirstPage + "/Bar/Save\ntap " + FirstPage + "/Bar/ToMenu\ntap " +
                            Menu + "Bar/Back\ntap " + Start + "SavedPages\nwait 1\n" },
        { "saved info", "tap " + Start + "SavedPages\nwait 1\n" },
        // The settings with a choice of every row on the accent, and their About part.
        { "settings", "tap " + Start + "Settings\nframes 2\n" },
        { "settings about", "tap " + Start + "Settings\nframes 2\ndrag 540 1700 540 200 10\nwait 2\n" },
    };
}

// What falls short on one screen: "path: what, contrast < bar", one line each.
std::vector<std::string> Faults(const nlohmann::json& dump, const Shot& shot) {
    std::vector<std::string> faults;
    std::set<std::string> parts;
    std::map<std::string, Rgb> colors;
    for (const auto& node : dump["nodes"]) {
        std::string path = node["path"];
        if (const auto* slider = Component(node, "Slider")) {
            for (const char* field : { "fillRect", "handleRect" })
                if (slider->at("fields")[field].is_string()) {
                    std::string part = slider->at("fields")[field];
                    parts.insert(part);
                    if (std::string(field) == "fillRect")
                        parts.insert(part.substr(0, part.rfind('/')));
                }
        }
        if (const auto* bar = Component(node, "Scrollbar");
            bar && bar->at("fields")["handleRect"].is_string())
            parts.insert(bar->at("fields")["handleRect"].get<std::string>());
        if (Component(node, "HideButton"))
            parts.insert(path + "/Rule");
    }
    auto report = [&](const std::string& path, const char* what, double ratio, double bar) {
        if (ratio < bar)
            faults.push_back(fmt::format("{}: {} {:.2f}:1 < {}:1", path, what, ratio, bar));
    };
    for (const auto& node : dump["nodes"]) {
        if (!node["activeInScene"].get<bool>())
            continue;
        std::string path = node["path"];
        const auto& r = node["rect"];
        double x0 = r[0];
        double y0 = r[1];
        double x1 = x0 + r[2].get<double>();
        double y1 = y0 + r[3].get<double>();
        if (x1 <= 0 || y1 <= 0 || x0 >= shot.Width() || y0 >= shot.Height() || x1 - x0 < 2 || y1 - y0 < 2)
            continue;
        if (const auto* label = Component(node, "TextLabel")) {
            if (label->at("state")["text"].get<std::string>().empty())
                continue;
            Rgb ink = ColorOf(label->at("fields")["color"]);
            std::vector<Rgb> pixels = shot.In(x0, y0, x1, y1);
            // A label covered by another screen, or clipped away, shows none of its ink.
            auto inked = std::count_if(pixels.begin(), pixels.end(),
                                       [&](const Rgb& p) { return Distance(p, ink) <= 6; });
            std::optional<Rgb> under = Mode(pixels, ink);
            if (inked < 20 || !under)
                continue;
            report(path, "text", Contrast(ink, *under), 4.5);
            continue;
        }
        const auto* image = Component(node, "Image");
        if (!image)
            continue;
        const auto& fields = image->at("fields");
        Rgb color = ColorOf(fields["color"]);
        bool isPart = parts.contains(path);
        bool isIcon = fields["picture"].is_string() && fields.value("mask", false);
        if (isPart) {
            // A part drawn see-through takes the colour of what it stands on: no fixed colour to check.
            if (fields["color"][3].get<double>() < 0.99)
                continue;
            // A part covered by another screen shows none of its colour.
            std::vector<Rgb> pixels = shot.In(x0, y0, x1, y1);
            auto shown = std::count_if(pixels.begin(), pixels.end(),
                                       [&](const Rgb& p) { return Distance(p, color) <= 6; });
            if (shown * 2 < static_cast<long>(pixels.size()))
                continue;
            std::optional<Rgb> around = Mode(shot.In(x0, y0, x1, y1, 6), color);
            if (around)
                report(path, "control", Contrast(color, *around), 3.0);
        } else if (isIcon) {
            std::vector<Rgb> pixels = shot.In(x0, y0, x1, y1);
            auto inked = std::count_if(pixels.begin(), pixels.end(),
                                       [&](const Rgb& p) { return Distance(p, color) <= 6; });
            std::optional<Rgb> under = Mode(pixels, color);
            if (inked < 20 || !under)
                continue;
            std::string picture = fields["picture"];
            bool text = picture.starts_with("arabic/") || picture == "title.png";
            report(path, text ? "text" : "icon", Contrast(color, *under), text ? 4.5 : 3.0);
        }
    }
    return faults;
}

TEST(ContrastRun, EveryLabelIconAndControlPartStandsOutInBothThemes) {
    std::vector<std::string> faults;
    int checked = 0;
    for (const char* theme : { "light", "dark" }) {
        Workspace w(theme);
        std::ofstream(w.folder / "prefs/Theme") << theme;
        std::string script;
        std::vector<Screen> screens = Screens();
        for (std::size_t i = 0; i < screens.size(); ++i) {
            // Each screen from a fresh start, so none leaves anything behind for the next.
            script = screens[i].script + "screenshot " + w.File("shot.png") + "\ndump " +
                     w.File("dump.json") + "\n";
            std::filesystem::remove_all(w.folder / "prefs");
            std::filesystem::create_directories(w.folder / "prefs");
            std::ofstream(w.folder / "prefs/Theme") << theme;
            RunResult run = w.App(script);
            ASSERT_TRUE(run.EndedWell()) << theme << " " << screens[i].name << ": " << run.errors;
            Shot shot(w.File("shot.png"));
            ASSERT_TRUE(shot.Loaded()) << theme << " " << screens[i].name;
            nlohmann::json dump = w.Dump("dump.json");
            ASSERT_EQ(dump["theme"], theme);
            for (const std::string& fault : Faults(dump, shot))
                faults.push_back(std::string(theme) + ", " + screens[i].name + ": " + fault);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2 * static_cast<int>(Screens().size()));
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace
