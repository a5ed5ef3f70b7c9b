/*
 * Turns the command line into an AppOptions value in one pass, and holds the texts printed for
 * help and after a usage error. An argument it can't use ends the pass with UsageError, so a
 * caller gets complete options or none. Help and version are only recorded as flags, for the
 * caller to act on.
 */
#include "app/AppOptions.h"
#include "platform/storage/InputExcerpt.h"

#include "app/ContentFolder.h"

#include <charconv>
#include <string_view>

namespace {

// "1280x720": both 100 to 16384.
AppOptions::Size WindowSize(const std::string& text) {
    AppOptions::Size size;
    std::size_t x = text.find('x');
    // Succeeds only if the number fills the whole part: from_chars stops at the first character it
    // can't use, so "720x2" fails, as do an empty part and a number too big for int.
    auto number = [](std::string_view part, int& out) {
        const char* end = part.data() + part.size();
        auto [at, error] = std::from_chars(part.data(), end, out);
        return error == std::errc() && at == end && out >= 100 && out <= 16384;
    };
    // The missing 'x' is tested first: npos + 1 wraps to 0, so without the test "1280" would be
    // read whole on both sides and pass as 1280 by 1280.
    if (x == std::string::npos || !number(std::string_view(text).substr(0, x), size.width) ||
        !number(std::string_view(text).substr(x + 1), size.height))
        throw UsageError("--window takes WIDTHxHEIGHT, each 100 to 16384, not '" + engine::Excerpt(text) +
                         "'");
    return size;
}

} // namespace

const char* AppOptions::Help() {
    return "Usage: duas [OPTION]...\n"
           "Quranic supplications for Ingush, Chechen and Russian readers.\n"
           "\n"
           "  --headless            run without a window, on a test clock (one frame unless a script runs)\n"
           "  --draw-changes        headless: draw every frame whose picture changed, as a window does\n"
           "  --script FILE         run the commands of FILE, one a line ('-' reads standard input)\n"
           "  --screenshot FILE     save the screen as a PNG when the run ends\n"
           "  --prefs DIR           keep the preferences in DIR instead of the per-user folder\n"
           "  --content DIR         read the content from DIR instead of looking for it\n"
           "  --scene FILE          run FILE instead of scene.json (relative: within the content folder)\n"
           "  --window WxH          open the window (headless: the screen) W by H, as 1280x720\n"
           "  --android             behave as on Android (the back key steps back, then quits)\n"
           "  --help                print this help and exit\n"
           "  --version             print the version and exit\n";
}

const char* AppOptions::Hint() { return "Try 'duas --help' for the list of options."; }

// An empty list gives the defaults, and a repeated option overwrites its earlier value.
AppOptions AppOptions::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument whatever it looks like, and moves i past it so that the loop
        // doesn't read it as an option. `option` still refers to the name, which the message
        // needs.
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless")
            options.headless = true;
        else if (option == "--draw-changes")
            options.drawChanges = true;
        else if (option == "--android")
            options.android = true;
        else if (option == "--help")
            options.help = true;
        else if (option == "--version")
            options.version = true;
        else if (option == "--script")
            options.script = value();
        else if (option == "--prefs")
            options.prefs = value();
        else if (option == "--screenshot")
            options.screenshot = value();
        else if (option == "--content")
            options.content = value();
        else if (option == "--scene")
            options.scene = value();
        else if (option == "--window")
            options.window = WindowSize(value());
        else
            throw UsageError("unknown option '" + engine::Excerpt(option) + "'");
    }
    return options;
}

std::filesystem::path DefaultContentFolder(const char* argv0) {
    // For /build/bin/duas the two parent steps give /build, and the result is /build/content.
    return ExecutablePath(argv0).parent_path().parent_path() / "content";
}
