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

// The app's command line:
//   --headless            no window: offscreen drawing on a test clock
//   --script FILE | -     commands to run, one a line ("-" reads standard input)
//   --prefs DIR           where the preferences live (instead of SDL's preference path)
//   --android             behave as on Android (the back key steps back, then quits)
//   --screenshot FILE.png save the screen when the run ends
//   --content DIR         the content folder (default: content/ beside the executable's folder)
//   --scene FILE          the scene description to run instead of scene.json; a relative
//                         path is taken within the content folder ("demo/scene.json")
struct AppOptions {
    bool headless { false };
    bool android { false };
    std::optional<std::string> script;
    std::optional<std::filesystem::path> prefs;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> scene;

    static AppOptions Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

// content/ at the root of the build tree, where the build lays it out: the folder above the
// one that holds the running program (found through /proc/self/exe, else from argv0).
std::filesystem::path DefaultContentFolder(const char* argv0);
