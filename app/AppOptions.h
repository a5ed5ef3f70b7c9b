#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A command line the app cannot use; the message says which option and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app's command line; Help() lists every option with one line each.
struct AppOptions {
    bool headless { false };
    // Headless frames draw whenever a window would present them, not only when a script asks.
    bool drawChanges { false };
    bool android { false };
    bool help { false };
    bool version { false };
    std::optional<std::string> script;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> scene;
    // --window WIDTHxHEIGHT: the window's size in points, or a headless screen's in pixels,
    // in place of the remembered or the default one.
    struct Size {
        int width { 0 };
        int height { 0 };
    };
    std::optional<Size> window;

    static AppOptions Parse(const std::vector<std::string>& arguments);
    // What --help prints.
    static const char* Help();
    // The line after a usage error.
    static const char* Hint();
};

// content/ at the root of the build tree, where the build lays it out: the folder above the
// one that holds the running program (found through /proc/self/exe, else from argv0).
std::filesystem::path DefaultContentFolder(const char* argv0);
