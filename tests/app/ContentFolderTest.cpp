// Where the app finds its content: the order of the places, the one line that lists them
// when none holds a scene, and an installed folder checked against its manifest.

#include "app/ContentFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Folder {
    fs::path root =
        fs::temp_directory_path() / ("duas-content-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~Folder() { fs::remove_all(root); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    fs::path Write(const fs::path& relative, const std::string& text = "{}") const {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
        return root / relative;
    }
};

std::string ErrorOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const ContentError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(ContentFolder, PlacesGoFromTheBuildTreeToTheCompiledInPrefix) {
    EXPECT_THAT(ContentPlaces(std::nullopt, "/opt/duas/bin/duas", "/usr/share/duas"),
                ElementsAre("/opt/duas/content", "/opt/duas/share/duas", "/usr/share/duas"));
    // Installed where it was built for, the relocatable place and the prefix are one.
    EXPECT_THAT(ContentPlaces(std::nullopt, "/usr/bin/duas", "/usr/share/duas"),
                ElementsAre("/usr/content", "/usr/share/duas"));
    // A folder asked for by name is the only place: a typo must not run some other content.
    EXPECT_THAT(ContentPlaces(fs::path("mine"), "/usr/bin/duas", "/usr/share/duas"), ElementsAre("mine"));
}

TEST(ContentFolder, TakesTheFirstPlaceThatHoldsAScene) {
    Folder f;
    fs::create_directories(f.root / "empty");
    f.Write("second/scene.json");
    f.Write("third/scene.json");
    EXPECT_EQ(FindContent({ f.root / "missing", f.root / "empty", f.root / "second", f.root / "third" }),
              f.root / "second");
}

TEST(ContentFolder, NoSceneAnywhereListsEveryPlaceTried) {
    Folder f;
    f.Write("texts/Button.json");
    std::string error = ErrorOf([&] { FindContent({ f.root, "/nowhere/content", "/nowhere/share/duas" }); });
    EXPECT_THAT(error, HasSubstr("no content found"));
    EXPECT_THAT(error, HasSubstr(f.root.string() + ", /nowhere/content, /nowhere/share/duas"));
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
}

TEST(ContentFolder, AnInstalledFolderMissingAFileNamesIt) {
    struct Case {
        const char* what;
        std::vector<std::string> present;
        const char* missing; // empty: whole
    };
    const Case cases[] = {
        { "whole", { "scene.json", "fonts/NotoSans-Regular.ttf", "arabic/7.png" }, "" },
        { "a picture gone", { "scene.json", "fonts/NotoSans-Regular.ttf" }, "arabic/7.png" },
        { "a font gone", { "scene.json", "arabic/7.png" }, "fonts/NotoSans-Regular.ttf" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Folder f;
        f.Write("manifest.txt", "arabic/7.png\nfonts/NotoSans-Regular.ttf\nscene.json\n");
        for (const std::string& file : c.present)
            f.Write(file);
        std::string error = ErrorOf([&] { FindContent({ f.root }); });
        if (*c.missing == '\0') {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_THAT(error, HasSubstr((f.root / c.missing).string()));
            EXPECT_THAT(error, HasSubstr("missing"));
        }
    }
}

TEST(ContentFolder, AFolderWithoutAManifestIsTakenAsItIs) {
    // The build tree's content and folders that tools make by hand carry no manifest.
    Folder f;
    f.Write("scene.json");
    EXPECT_EQ(FindContent({ f.root }), f.root);
}
