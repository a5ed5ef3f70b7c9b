// The app over broken copies of its shipped content: a broken catalogue or scene stops it
// before anything is shown, with one error naming the file and what is wrong; a broken
// picture or clip, or a broken file of the settings' own, is left out, said once, and the app
// goes on.

#include "AppRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Two steps up from the program and then into content: for a program at /opt/duas/bin/duas this
// gives /opt/duas/content.
const fs::path Shipped = fs::path(DUAS_APP).parent_path().parent_path() / "content";

// A copy of the shipped content made of links, with the files a case breaks copied for real.
fs::path LinkedCopy(const fs::path& into, const std::vector<std::string>& ownCopies) {
    // A file a case will change must be named in ownCopies. Opening a link for writing follows it,
    // so a change made through one would land in the shipped content and spoil it for the other
    // cases.
    for (const auto& entry : fs::recursive_directory_iterator(Shipped)) {
        // This path is joined to the new root and also compared as text with ownCopies, so names
        // there need the same form, such as texts/Russian.json, with no leading slash or dot.
        fs::path relative = fs::relative(entry.path(), Shipped);
        fs::path target = into / relative;
        if (entry.is_directory())
            fs::create_directories(target);
        else if (std::find(ownCopies.begin(), ownCopies.end(), relative.string()) != ownCopies.end())
            fs::copy_file(entry.path(), target);
        else
            fs::create_symlink(entry.path(), target);
    }
    return into;
}

void Rewrite(const fs::path& file, const std::function<void(nlohmann::json&)>& change) {
    // The input stream is a temporary that closes at the end of this statement, before the same
    // file is truncated below. A file that is not JSON throws here and keeps its contents.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
    change(json);
    // This stream is a temporary too, so the new text is flushed and the file closed before the
    // app is started on it.
    std::ofstream(file, std::ios::trunc) << json.dump(1);
}

// Replaces the whole file with raw bytes, for formats that Rewrite cannot parse.
void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::trunc) << bytes;
}

// The error lines of a run, without the empty last one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline ends its line and adds no empty one: "a\n" gives one line, "a\n\n" gives
    // two, and empty text gives none. A blank line between errors therefore counts against the
    // expected total.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Text labels' alignments inside a template, renamed to one the engine does not know.
void RenameAlignment(nlohmann::json& node) {
    // The key is tested first because the [] of a non-const json object adds a missing key with a
    // null value, which would alter the template beyond the alignment.
    if (node.contains("components"))
        for (auto& c : node["components"])
            if (c["class"] == "TextLabel" && c.contains("alignment"))
                c["alignment"] = "Sideways";
    // Goes down by reference, so labels at any depth are changed in place in the caller's json.
    if (node.contains("children"))
        for (auto& child : node["children"])
            RenameAlignment(child);
}

// Walks from the start screen into the first menu entry and presses Play. The walk has to go this
// far because some cases below fail only once the book is built from its templates, or concern a
// page's picture or clip.
const char* const PlayFirstPage =
    "frames 2\ntap /Canvas/Chapters/Start/Book\n"
    "tap /Canvas/Chapters/Menu/Scroll/Content/Entry0\nframes 5\n"
    "tap /Canvas/Chapters/Sections/Section/Pages/Page/Scroll/Content/Arabic/Sounds/Play\n"
    "wait 1\n";

} // namespace

TEST(BrokenContentRun, EachBrokenFileGivesOneClearError) {
    // Rows are filled by position, so the order of these fields is fixed by the table below.
    struct Case {
        const char* what;
        const char* file; // relative to the content folder
        std::function<void(const fs::path&)> breakIt;
        bool stops;       // a non-zero exit before anything is shown
        const char* said; // in the one error line
        const char* saidToo;
    };
    // The cell counts in the messages come from the shipped tables: erasing one of 58 cells leaves
    // 57, and adding one to 10 makes 11. A table that changes size needs its numbers changed here
    // too.
    const Case cases[] = {
        { "a catalogue cell missing", "texts/Russian.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["Chechen"].erase(5); }); }, true,
          "texts/Russian.json", "row Chechen has 57 cells, expected 58" },
        { "a catalogue cell that is not text", "texts/Foreign.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["Ingush"][3] = nullptr; }); }, true,
          "texts/Foreign.json", "cell [Ingush, 3] is not a string" },
        { "a table of the wrong size", "texts/Button.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["Russian"].push_back("11th"); }); },
          true, "texts/Button.json", "row Russian has 11 cells, expected 10" },
        { "a scene reference to no node", "scene.json",
          [](const fs::path& f) {
              // The node is reached by position and the component by class. If the scene is
              // reordered so that MainController is elsewhere, nothing is changed and the case
              // fails for want of an error.
              Rewrite(f, [](nlohmann::json& j) {
                  for (auto& c : j["nodes"][0]["children"][0]["components"])
                      if (c["class"] == "MainController")
                          c["chapters"][0] = "Canvas/Chapters/Nowhere";
              });
          },
          true, "scene.json", "no node at path 'Canvas/Chapters/Nowhere'" },
        { "the section template not named", "scene.json",
          [](const fs::path& f) {
              // Erasing a key that is absent does nothing, so the components need no check of
              // their class.
              Rewrite(f, [](nlohmann::json& j) {
                  for (auto& c : j["nodes"][0]["children"][0]["components"])
                      c.erase("sectionPrefab");
              });
          },
          true, "scene.json: /Canvas/App: MainController.sectionPrefab", "must be given, found nothing" },
        { "a page template that is not there", "scene.json",
          [](const fs::path& f) {
              // The template that exists is called Page, so this is a name one letter off, still
              // of the right type.
              Rewrite(f, [](nlohmann::json& j) {
                  for (auto& c : j["templates"]["Section"]["components"])
                      if (c["class"] == "Section")
                          c["pagePrefab"] = "Pages";
              });
          },
          true, "scene.json: templates.Section/Section: Section.pagePrefab", "no template named 'Pages'" },
        { "a movement type past the last", "scene.json",
          [](const fs::path& f) {
              // The value stays a number, so it is the range from 0 to 2 that refuses it and not
              // the type.
              Rewrite(f, [](nlohmann::json& j) {
                  for (auto& c : j["templates"]["Page"]["children"][0]["components"])
                      if (c["class"] == "MyScrollRect")
                          c["movementType"] = 7;
              });
          },
          true, "scene.json: templates.Page/Page/Scroll: MyScrollRect.movementType",
          "expected a number from 0 to 2, found 7" },
        { "an unknown class in the scene", "scene.json",
          [](const fs::path& f) {
              // The inner pair becomes a key and its value, so what is appended is an object
              // holding just a class.
              Rewrite(f, [](nlohmann::json& j) {
                  j["nodes"][0]["components"].push_back({ { "class", "Nonesuch" } });
              });
          },
          true, "scene.json", "unknown class 'Nonesuch'" },
        { "a picture that is not a PNG", "arabic/0.png", [](const fs::path& f) { Overwrite(f, "GIF89a"); },
          false, "arabic/0.png", "the picture is left out" },
        { "a clip that does not decode", "recitations/0.ogg",
          [](const fs::path& f) { Overwrite(f, "OggS but nothing more"); }, false, "recitations/0.ogg",
          "Ogg" },
        // Faults met while the book is built from its templates: the scene loads, the book does not.
        { "a save-button picture missing", "icons/save_on.png", [](const fs::path& f) { fs::remove(f); },
          true, "icons/save_on.png", "not found" },
        { "no page template", "scene.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["templates"].erase("Page"); }); },
          true, "scene.json", "no template named 'Page'" },
        { "an unknown enum name inside a template", "scene.json",
          [](const fs::path& f) {
              // Several labels may be renamed, yet one error line is still expected. The text
              // looked for stops at templates.Page because the label at fault lies somewhere
              // deeper.
              Rewrite(f, [](nlohmann::json& j) { RenameAlignment(j["templates"]["Page"]); });
          },
          true, "scene.json: templates.Page", "expected an alignment" },
    };
    // Whatever breaks, the reader's saved page outlives the run.
    const std::string stored =
        R"({"_amountOfSavedPages":1,"_sectionsID":[2],"_pageID":[1],"_textID":[14],"_languageID":[0]})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new workspace for each case keeps one case's broken file, saved page and screenshot
        // out of the next.
        Workspace w;
        std::ofstream(w.folder / "prefs/Save") << stored;
        fs::path content = LinkedCopy(w.folder / "content", { c.file });
        // Must follow LinkedCopy, which puts the real file in place; the case that removes its
        // file also acts on that copy.
        c.breakIt(content / c.file);
        std::string shot = w.File("shown.png");
        RunResult run = w.App(PlayFirstPage, { "--content", content.string(), "--screenshot", shot });
        std::ifstream record(w.folder / "prefs/Save");
        // Compared byte for byte after the app has ended, so even a rewrite with the same meaning
        // but other spacing fails.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(record), {}), stored);

        std::vector<std::string> said = Lines(run.errors);
        // Guards said[0] below. As an ASSERT it leaves the whole test, so the cases after a
        // failing one do not run.
        ASSERT_EQ(said.size(), 1U) << run.errors;
        EXPECT_THAT(said[0], HasSubstr(c.said));
        EXPECT_THAT(said[0], HasSubstr(c.saidToo));
        if (c.stops) {
            // The exit code has a meaning only after a normal exit, so WIFEXITED comes first and a
            // run killed by a signal fails here.
            EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 1) << run.status;
            EXPECT_FALSE(fs::exists(shot)) << "something was shown";
        } else {
            EXPECT_TRUE(run.EndedWell()) << run.errors;
            EXPECT_TRUE(fs::exists(shot));
        }
    }
}

// The settings' own files are read when the screen is first shown: a broken one leaves the
// screen without its words, says so once with the file and the fault, and the app goes on.
TEST(BrokenContentRun, ABrokenSettingsFileIsSaidOnceAndTheAppGoesOn) {
    // Has no field for stopping, since each of these faults must leave the app running.
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> breakIt;
        const char* said;
    };
    const Case cases[] = {
        { "a word missing", "settings/Texts.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["Ingush"].erase("about"); }); },
          "settings/Texts.json: row \"Ingush\" has no text \"about\"" },
        { "a fact missing", "settings/About.json",
          [](const fs::path& f) { Rewrite(f, [](nlohmann::json& j) { j["font"].erase("licence"); }); },
          "settings/About.json: font.licence is missing" },
        { "no file at all", "settings/About.json", [](const fs::path& f) { fs::remove(f); },
          "settings/About.json: cannot be read" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Workspace w;
        fs::path content = LinkedCopy(w.folder / "content", { c.file });
        c.breakIt(content / c.file);
        // Opens the settings once and goes back before the dump, so the dump shows the state after
        // Back.
        RunResult run = w.App("frames 2\ntap /Canvas/Chapters/Start/Settings\nframes 3\ntap "
                              "/Canvas/Chapters/Settings/Bar/Back\nframes 2\ndump " +
                                  w.File("back.json") + "\n",
                              { "--content", content.string() });
        // Checked before the dump is read, because a run that broke off early may not have written
        // it.
        ASSERT_TRUE(run.EndedWell()) << run.errors;
        std::vector<std::string> said = Lines(run.errors);
        ASSERT_EQ(said.size(), 1U) << run.errors;
        EXPECT_THAT(said[0], HasSubstr(c.said));
        // Start being active again at the end shows that the tap on Back was still answered
        // despite the broken file.
        EXPECT_TRUE(NodeAt(w.Dump("back.json"), "/Canvas/Chapters/Start")["active"]) << "back still works";
    }
}
