/*
 * Checks that the preferences folder is built from the organisation and app names under the user's
 * data folder, and that it exists after the call.
 */
#include "platform/storage/DefaultPreferencesFolder.h"
#include "tests/platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Points XDG_DATA_HOME, where SDL puts preference folders on Linux, elsewhere for a test.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& path) {
        if (const char* old = std::getenv("XDG_DATA_HOME"))
            _old = old;
        ::setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    // A copy would restore the variable a second time.
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;
    ~DataHome() {
        if (_old)
            ::setenv("XDG_DATA_HOME", _old->c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

private:
    // Empty when the variable was not set, so the destructor unsets it instead of leaving an empty
    // value.
    std::optional<std::string> _old;
};

} // namespace

TEST(DefaultPreferencesFolder, IsTheAppFolderUnderTheOrgInTheUserDataFolder) {
    TempFolder home;
    // Declared after the folder, so the variable is restored before the folder object is
    // destroyed.
    DataHome dataHome(home.Path());

    std::filesystem::path folder = engine::DefaultPreferencesFolder("duas-org", "duas-app");

    EXPECT_EQ(folder, home.Path() / "duas-org" / "duas-app");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}
