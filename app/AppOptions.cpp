#include "app/AppOptions.h"

const char* AppOptions::Usage() {
    return "usage: duas [--headless] [--script FILE|-] [--prefs DIR] [--android] [--screenshot FILE.png] "
           "[--content DIR] [--scene FILE]";
}

AppOptions AppOptions::Parse(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= arguments.size())
                throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless")
            options.headless = true;
        else if (option == "--android")
            options.android = true;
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
        else
            throw UsageError("unknown option '" + option + "'");
    }
    return options;
}

std::filesystem::path DefaultContentFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0);
    return executable.parent_path().parent_path() / "content";
}
