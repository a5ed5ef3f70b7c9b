// The app over a stored "Save" that it cannot read as a file: too large, a folder, a FIFO, a
// symbolic link, a file it may not read; and over folders that refuse to move it aside or to
// keep a copy. Whatever the case, what was stored is never lost: it is moved aside whole, or
// left as it is with saving off for the run.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

const std::string Page = "/Canvas/Chapters/Sections/Section2/Pages/Page";
// Saves the first page of section 2 (text 13), then quits.
const std::string SaveAPage = "frames 2\ntap /Canvas/Chapters/Start/Book\n"
                              "tap /Canvas/Chapters/Menu/Scroll/Content/Entry2\ntap " +
                              Page + "/Bar/Save\nframes 2\ndump DUMP\nquit\n";
const std::string Stored =
    R"({"_amountOfSavedPages":1,"_sectionsID":[1],"_pageID":[0],"_textID":[3],"_languageID":[2]})";

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

// The one entry of the folder named "Save.set-aside-…", or an empty path.
fs::path SetAside(const fs::path& prefs) {
    fs::path found;
    for (const auto& entry : fs::directory_iterator(prefs)) {
        if (entry.path().filename().string().starts_with("Save.set-aside-"))
            found = entry.path();
    }
    return found;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    return text.replace(text.find(what), what.size(), with);
}

} // namespace

TEST(StoredRecordRun, ARecordThatCannotBeReadIsMovedAsideOrLeftWithSavingOff) {
    struct Case {
        const char* what;
        // Makes "Save" in the folder (and anything beside it); `outside` is a scratch folder.
        std::function<void(const fs::path& prefs, const fs::path& outside)> make;
        bool needsPermissions; // only when root's override can be taken away
        bool movedAside;       // else left as it is, with saving off
        const char* said;
    };
    const Case cases[] = {
        { "larger than 16 MiB",
          [](const fs::path& prefs, const fs::path&) {
              std::ofstream(prefs / "Save") << Stored;
              fs::resize_file(prefs / "Save", std::uintmax_t { 17 } * 1024 * 1024);
          },
          false, true, "is larger than" },
        { "a folder",
          [](const fs::path& prefs, const fs::path&) {
              fs::create_directory(prefs / "Save");
              std::ofstream(prefs / "Save" / "inside") << Stored;
          },
          false, true, "not a regular file" },
        { "a FIFO", [](const fs::path& prefs, const fs::path&) { ::mkfifo((prefs / "Save").c_str(), 0600); },
          false, true, "not a regular file" },
        { "a symbolic link to a file outside",
          [](const fs::path& prefs, const fs::path& outside) {
              std::ofstream(outside / "private.txt") << "not the app's";
              fs::create_symlink(outside / "private.txt", prefs / "Save");
          },
          false, true, "symbolic link" },
        { "a symbolic link to nothing",
          [](const fs::path& prefs, const fs::path& outside) {
              fs::create_symlink(outside / "nothing", prefs / "Save");
          },
          false, true, "symbolic link" },
        { "a file the app may not read",
          [](const fs::path& prefs, const fs::path&) {
              std::ofstream(prefs / "Save") << Stored;
              fs::permissions(prefs / "Save", fs::perms::none);
          },
          true, true, "Permission denied" },
        { "a file the app may not read, in a folder that refuses the move",
          [](const fs::path& prefs, const fs::path&) {
              std::ofstream(prefs / "Save") << Stored;
              fs::permissions(prefs / "Save", fs::perms::none);
              fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_exec);
          },
          true, false, "saving is off" },
    };
    bool canDrop = Workspace::CanRunWithoutRootOverride();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsPermissions && !canDrop) {
            std::cout << "skipped (root here cannot give up its override): " << c.what << '\n';
            continue;
        }
        Workspace w;
        w.withoutRootOverride = c.needsPermissions;
        fs::path prefs = w.folder / "prefs";
        fs::create_directories(w.folder / "outside");
        c.make(prefs, w.folder / "outside");
        fs::file_status before = fs::symlink_status(prefs / "Save");
        std::string dump = w.File("run.json");

        RunResult run = w.App(Replace(SaveAPage, "DUMP", dump));
        fs::permissions(prefs, fs::perms::owner_all);
        EXPECT_TRUE(run.EndedWell()) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(c.said));
        nlohmann::json shown = w.Dump("run.json");
        std::string sprite = ComponentAt(shown, Page + "/Bar/Save", "Image")["fields"]["picture"];
        if (c.movedAside) {
            fs::path aside = SetAside(prefs);
            ASSERT_FALSE(aside.empty()) << run.errors;
            EXPECT_EQ(fs::symlink_status(aside).type(), before.type()) << "moved whole, as what it was";
            EXPECT_THAT(run.errors, HasSubstr(aside.string()));
            // Saving goes on in a fresh record.
            EXPECT_THAT(FileText(prefs / "Save"), HasSubstr(R"("_textID":[13])"));
            EXPECT_EQ(sprite, "icons/save_on.png");
        } else {
            EXPECT_TRUE(SetAside(prefs).empty());
            EXPECT_EQ(FileText(prefs / "Save"), Stored) << "left as it was";
            EXPECT_EQ(sprite, "icons/save_off.png") << "a save that cannot be kept does not show as saved";
            EXPECT_EQ(LabelText(shown, "/Canvas/Notice/Strip/Text"),
                      "ДӀаязъяр дӀадаьннад: хьалхарча оагӏонай могӀам дешаш бац, из ма хиннара битад.");
        }
        if (fs::exists(w.folder / "outside/private.txt")) {
            EXPECT_EQ(FileText(w.folder / "outside/private.txt"), "not the app's");
            for (const auto& entry : fs::directory_iterator(prefs)) {
                if (!fs::is_symlink(entry.path()) && fs::is_regular_file(entry.path())) {
                    EXPECT_NE(FileText(entry.path()), "not the app's") << "the link's target copied in";
                }
            }
        }
    }
}

// On storage that refuses every write, one bad entry must not hide the good ones: the
// record cannot be kept aside, so it stays as it is, and the valid entries are restored.
TEST(StoredRecordRun, OnAFolderThatRefusesWritesABadEntryLeavesTheGoodOnesRestored) {
    if (!Workspace::CanRunWithoutRootOverride())
        GTEST_SKIP() << "root here cannot give up its override";
    Workspace w;
    w.withoutRootOverride = true;
    fs::path prefs = w.folder / "prefs";
    const std::string stored = R"({"_amountOfSavedPages":2,"_sectionsID":[2,99],"_pageID":[0,0],)"
                               R"("_textID":[13,0],"_languageID":[2,0]})";
    std::ofstream(prefs / "Save") << stored;
    fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_exec);
    RunResult run = w.App("frames 2\ndump " + w.File("run.json") + "\npause\nresume\nquit\n");
    fs::permissions(prefs, fs::perms::owner_all);
    EXPECT_TRUE(run.EndedWell()) << run.errors;
    nlohmann::json d = w.Dump("run.json");
    EXPECT_EQ(ComponentAt(d, "/Canvas/Chapters/Saved/Section/Pages/Page", "Page")["fields"]["textsID"], 13);
    EXPECT_THAT(run.errors, HasSubstr("saving is off"));
    EXPECT_EQ(FileText(prefs / "Save"), stored);
}

// A save whose write fails goes back, and the strip says why in the reader's language.
TEST(StoredRecordRun, ASaveThatCannotBeWrittenGoesBackAndTheStripSaysWhy) {
    if (!Workspace::CanRunWithoutRootOverride())
        GTEST_SKIP() << "root here cannot give up its override";
    Workspace w;
    w.withoutRootOverride = true;
    fs::path prefs = w.folder / "prefs";
    fs::permissions(prefs, fs::perms::owner_read | fs::perms::owner_exec);
    std::string script =
        Replace(SaveAPage, "tap /Canvas/Chapters/Start/Book",
                "tap /Canvas/Chapters/Start/Languages/Russian\ntap /Canvas/Chapters/Start/Book");
    RunResult run = w.App(Replace(script, "DUMP", w.File("run.json")));
    fs::permissions(prefs, fs::perms::owner_all);
    EXPECT_TRUE(run.EndedWell()) << run.errors;
    EXPECT_THAT(run.errors, HasSubstr("could not be written"));
    nlohmann::json d = w.Dump("run.json");
    EXPECT_EQ(ComponentAt(d, Page + "/Bar/Save", "Image")["fields"]["picture"], "icons/save_off.png");
    EXPECT_EQ(ComponentAt(d, "/Canvas/Chapters/Saved/Section", "Section")["fields"]["pagesAmount"], 0);
    EXPECT_EQ(NodeAt(d, "/Canvas/Notice/Strip")["active"], true);
    EXPECT_EQ(LabelText(d, "/Canvas/Notice/Strip/Text"),
              "Страница не сохранена: нет доступа к папке приложения.");
    EXPECT_FALSE(fs::exists(prefs / "Save"));
}
