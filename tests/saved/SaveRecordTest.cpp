/*
 * Tests the record of saved pages from its JSON form to its effect on a running book. Parallel
 * lists hold the section, page, text ID and language of each saved page, and one index across them
 * is one entry. The fixture writes a text under the key "Save", starts a book on it and compares
 * the copies that appear with what is stored later. A toggle writes at once, a pause writes only
 * changed lists, and a damaged text is kept in a file of its own before it can be overwritten.
 */
#include "tests/book/BookScene.h"

#include "saved/PreferencesSavedPages.h"
#include "saved/SaveNotice.h"
#include "tests/support/ExpectLoggedError.h"

#include <cerrno>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

using Languages = Translator::Languages;
using Save = MainController::Save;
using ::testing::HasSubstr;

namespace {

// Entry 0 is page 2 of section 0 in Chechen, entry 1 is page 0 of section 0 in Russian. The tests
// compare this text byte for byte, so field order and spacing matter.
constexpr const char* TwoSaved {
    R"({"_amountOfSavedPages":2,"_sectionsID":[0,0],"_pageID":[2,0],"_textID":[2,0],"_languageID":[1,2]})"
};
constexpr const char* NoneSaved {
    R"({"_amountOfSavedPages":0,"_sectionsID":[],"_pageID":[],"_textID":[],"_languageID":[]})"
};

// Book of sections of 3 and 4 pages: section 1 holds text IDs 3 to 6.
class SaveRecordTest : public ::testing::Test {
protected:
    // The text must be stored before Start, which is where the restore happens. The language is
    // then set to Ingush, so the tests begin from a known one.
    void StartWith(const std::string& stored) {
        book.preferences->WriteString("Save", stored);
        book.Start();
        book.SwitchLanguage(Languages::Ingush);
        book.Frame();
    }
    std::string Stored() { return book.preferences->ReadString("Save"); }
    // The text IDs of the copies in their shown order, which the tests compare with the order of
    // the stored entries.
    std::vector<int> CopyTexts() {
        std::vector<int> texts;
        for (const auto& copy : book.Saved().Pages())
            texts.push_back(copy->TextsID());
        return texts;
    }
    // Files kept aside beside the preferences, with their contents.
    std::vector<std::string> SetAside() {
        std::vector<std::string> texts;
        // The order of a directory listing is unspecified, so results are only compared where at
        // most one such file is expected.
        for (const auto& entry : std::filesystem::directory_iterator(book.PreferencesFolder())) {
            if (entry.path().filename().string().starts_with("Save.set-aside-")) {
                // Binary mode, because one test stores random bytes and expects them back
                // unchanged.
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << in.rdbuf();
                texts.push_back(text.str());
            }
        }
        return texts;
    }

    // Text IDs count on through the sections, so the ID of a page in section 1 is its page number
    // plus 3.
    BookScene book { { 3, 4 } };
};

} // namespace

TEST(SaveRecord, NewRecordHasNoPagesAndSixtyZerosInEachArray) {
    // The lists are 60 long while the amount is 0, so their length says nothing about how many
    // pages are saved.
    Save record;
    EXPECT_EQ(record.AmountOfSavedPages(), 0);
    for (const auto* list :
         { &record.SectionsID(), &record.PageID(), &record.TextID(), &record.LanguageID() })
        EXPECT_EQ(*list, std::vector<int>(60, 0));
}

TEST(SaveRecord, CompactJsonHasTheFiveFieldsInOrder) {
    Save two;
    two.SetAmountOfSavedPages(2);
    two.SetSectionsID({ 0, 0 });
    two.SetPageID({ 2, 0 });
    two.SetTextID({ 2, 0 });
    two.SetLanguageID({ 1, 2 });
    EXPECT_EQ(two.ToJson(), TwoSaved);
    Save none;
    // The lists have to be emptied by hand, since a new record would write out its sixty zeros.
    none.SetSectionsID({});
    none.SetPageID({});
    none.SetTextID({});
    none.SetLanguageID({});
    EXPECT_EQ(none.ToJson(), NoneSaved);
    // Reading and writing again must give the identical text, as the stored text serves to tell
    // whether anything changed.
    EXPECT_EQ(Save::FromJson(TwoSaved).ToJson(), TwoSaved);
}

TEST(SaveRecord, ReaderAcceptsWhiteSpaceAndAnyKeyOrder) {
    Save read = Save::FromJson(" {\n \"_languageID\" : [1, 2],\t\"_textID\":[2,0], \"_pageID\":[2,0],"
                               " \"_sectionsID\":[0,0], \"_amountOfSavedPages\": 2 }\n");
    EXPECT_EQ(read.ToJson(), TwoSaved);
}

TEST_F(SaveRecordTest, TogglesAndPausesStoreTheListsInTheOrderOfSaving) {
    book.Start();
    book.Frame();
    // An entry records the language in force when the button is pressed, here Chechen as 1 and
    // then Russian as 2.
    book.SwitchLanguage(Languages::Chechen);
    BookScene::PressSave(book.PageAt(0, 2));
    book.SwitchLanguage(Languages::Russian);
    BookScene::PressSave(book.PageAt(0, 0));
    EXPECT_EQ(Stored(), TwoSaved) << "written right after the toggle";

    // Pause and resume write only lists that changed since the last write: a run that
    // changed nothing never replaces what another wrote meanwhile.
    book.preferences->WriteString("Save", "written by another run");
    book.scene->BroadcastPause(true);
    book.scene->BroadcastPause(false);
    book.Stop();
    EXPECT_EQ(Stored(), "written by another run");
}

// With nothing stored, the first pause stores the empty lists; a record restored with
// entries left out is written again cleaned at the first pause.
TEST_F(SaveRecordTest, APauseWritesListsThatDifferFromTheStoredText) {
    book.Start();
    book.scene->BroadcastPause(true);
    EXPECT_EQ(Stored(), NoneSaved);
    book.Stop();

    const std::string withBadEntry =
        R"({"_amountOfSavedPages":2,"_sectionsID":[0,7],"_pageID":[2,0],"_textID":[2,0],"_languageID":[1,2]})";
    // Declared before the book starts, because the line is logged during the restore.
    ExpectLoggedError setAside("(entry 1 names section 7, which the book does not have)");
    StartWith(withBadEntry);
    // Restoring alone leaves the stored text untouched, bad entry included. Only the pause below
    // replaces it.
    EXPECT_EQ(Stored(), withBadEntry);
    // Entry 1 was left out, so the lists now differ from the stored text. The write has a count of
    // 1 and entry 0 alone.
    book.scene->BroadcastPause(true);
    EXPECT_EQ(Stored(),
              R"({"_amountOfSavedPages":1,"_sectionsID":[0],"_pageID":[2],"_textID":[2],"_languageID":[1]})");
}

TEST_F(SaveRecordTest, EmptyStoreShowsTheInfoPageAndTheFirstWriteStoresNothingSaved) {
    book.Start();
    book.Frame();
    EXPECT_NE(book.Saved().InfoPage(), nullptr);
    EXPECT_TRUE(book.Controller().SavedTextIDs().empty());
    // Starting with nothing stored must not create the key. The pause does that.
    EXPECT_FALSE(book.preferences->HasKey("Save"));
    book.scene->BroadcastPause(true);
    EXPECT_EQ(Stored(), NoneSaved);
}

TEST_F(SaveRecordTest, RemovingEverythingThenQuittingStartsNextTimeWithTheInfoPage) {
    StartWith(TwoSaved);
    // One page is removed through the button of the original and the other through that of its
    // copy. After the first removal the remaining copy has moved to index 0.
    BookScene::PressSave(book.PageAt(0, 2));
    BookScene::PressSave(book.Copy(0));
    book.Restart();
    EXPECT_EQ(Stored(), NoneSaved);
    EXPECT_NE(book.Saved().InfoPage(), nullptr);
    EXPECT_TRUE(book.Saved().Pages().empty());
}

TEST_F(SaveRecordTest, RestoreRebuildsCopiesInStoredOrderAndLanguage) {
    // Page 3 of section 1 has text ID 3 + 3 = 6, page 1 of section 0 has 1, and page 0 of section
    // 1 has 3. The order is deliberately not the book's order, so a restore that sorted would
    // fail.
    StartWith(R"({"_amountOfSavedPages":3,"_sectionsID":[1,0,1],"_pageID":[3,1,0],"_textID":[6,1,3],)"
              R"("_languageID":[2,0,1]})");
    EXPECT_EQ(CopyTexts(), (std::vector<int> { 6, 1, 3 }));
    EXPECT_EQ(book.Saved().InfoPage(), nullptr);
    // The counters number the copies by their place among the saved pages, not by their place in
    // the book.
    const char* counters[] = { "1/3", "2/3", "3/3" };
    Languages languages[] = { Languages::Russian, Languages::Ingush, Languages::Chechen };
    for (int i = 0; i < 3; ++i) {
        Page& copy = book.Copy(i);
        EXPECT_EQ(copy.PageBox().Text(), counters[i]);
        EXPECT_EQ(copy.SavedLanguage(), languages[i]);
        // The copy must show its text in its own saved language, although the book itself was
        // switched to Ingush.
        EXPECT_EQ(BookScene::BlockTexts(copy)[0],
                  BookScene::Cell(Translator::BlockType::Transcription, languages[i], copy.TextsID()));
    }
    // The originals in the book must be marked as saved too, or pressing save on one of them would
    // store the page again.
    for (auto [section, page] : { std::pair { 1, 3 }, { 0, 1 }, { 1, 0 } }) {
        EXPECT_TRUE(book.PageAt(section, page).TextSaved());
        EXPECT_EQ(BookScene::SaveSpriteOf(book.PageAt(section, page)), "20x20.png");
    }
    EXPECT_FALSE(book.PageAt(0, 0).TextSaved());
    // The first-activation step comes after the restore's chapter 3.
    EXPECT_TRUE(book.Chapter(0).ActiveSelf());
    EXPECT_FALSE(book.Chapter(1).ActiveSelf());
    EXPECT_EQ(book.Controller().ChapterIsOpenNowID(), 0);
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(SaveRecordTest, ArraysLongerThanTheCountRestoreOnlyTheCount) {
    // Only entry 0 counts: page 2 of section 1, text ID 3 + 2 = 5. Surplus items are normal and
    // not damage, so nothing is kept aside.
    StartWith(R"({"_amountOfSavedPages":1,"_sectionsID":[1,0,0],"_pageID":[2,0,1],"_textID":[5,0,1],)"
              R"("_languageID":[0,0,0]})");
    EXPECT_EQ(CopyTexts(), (std::vector<int> { 5 }));
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(SaveRecordTest, BrokenEntriesAreSkippedAndTheTextKeptAside) {
    std::string randomBytes;
    // A fixed seed gives the same 200 bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i)
        randomBytes.push_back(static_cast<char>(random() & 0xff));
    // The pieces are pasted in as raw text, not as numbers, so a case can put a quoted string or a
    // nested array where an int belongs.
    auto record = [](const std::string& n, const std::string& s, const std::string& p, const std::string& t,
                     const std::string& l) {
        return R"({"_amountOfSavedPages":)" + n + R"(,"_sectionsID":[)" + s + R"(],"_pageID":[)" + p +
               R"(],"_textID":[)" + t + R"(],"_languageID":[)" + l + "]}";
    };
    // The expected list holds the text IDs that survive. In "a section past the book" the entry
    // naming section 9 falls out and texts 0 and 4 stay. In "a text not of that page" page 1 of
    // section 0 holds text 1, not 2, so only text 4 stays. The number 4294967296 is 2 to the power
    // 32 and would become 0 if it were narrowed to 32 bits, so it has to be refused and not
    // converted.
    struct Case {
        const char* what;
        std::string stored;
        std::vector<int> restored;
    } cases[] = {
        { "not JSON", R"({"_amountOfSavedPages":2,"_sectionsID":[0,)", {} },
        { "random bytes", randomBytes, {} },
        { "not an object", "[2,[0,0],[2,0],[2,0],[1,2]]", {} },
        { "a missing key", R"({"_amountOfSavedPages":1,"_sectionsID":[0],"_pageID":[0],"_textID":[0]})", {} },
        { "a value that is no int", record("1", "0", "\"0\"", "0", "0"), {} },
        { "a number past int", record("1", "0", "0", "4294967296", "0"), {} },
        { "a count past the arrays", record("3", "0,1", "2,0", "2,3", "0,0"), { 2, 3 } },
        { "a count past one array", record("2", "0,1", "2,0", "2,3", "0"), { 2 } },
        { "a negative count", record("-1", "0", "0", "0", "0"), {} },
        { "a section past the book", record("3", "0,9,1", "0,0,1", "0,7,4", "0,0,0"), { 0, 4 } },
        { "a negative section", record("2", "-1,1", "0,1", "0,4", "0,0"), { 4 } },
        { "a page past its section", record("2", "0,0", "3,1", "3,1", "0,0"), { 1 } },
        { "a negative page", record("2", "1,0", "-1,1", "2,1", "0,0"), { 1 } },
        { "a language past Russian", record("2", "0,0", "0,1", "0,1", "3,2"), { 1 } },
        { "a negative language", record("2", "0,0", "0,1", "0,1", "-1,1"), { 1 } },
        { "a text not of that page", record("2", "0,1", "1,1", "2,4", "0,0"), { 4 } },
        { "a text stored twice", record("3", "0,0,1", "1,1,0", "1,1,3", "0,1,2"), { 1, 3 } },
        // Deep enough to overflow the stack in the JSON library's recursive walks.
        { "arrays nested 100,000 deep", std::string(100'000, '[') + std::string(100'000, ']'), {} },
        { "a count nested 100,000 deep",
          record(std::string(100'000, '[') + std::string(100'000, ']'), "0", "0", "0", "0"),
          {} },
        { "a count nested 9 deep", record("[[[[[[[[[1]]]]]]]]]", "0", "0", "0", "0"), {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case stored and kept aside, so exactly one kept file is
        // expected each time. The store is then built anew on the emptied folder.
        std::filesystem::remove_all(book.PreferencesFolder());
        book.preferences = std::make_unique<engine::PreferencesStore>(book.PreferencesFolder());
        ExpectLoggedError setAside("Save.set-aside-");
        StartWith(c.stored);

        EXPECT_EQ(CopyTexts(), c.restored);
        EXPECT_EQ(book.Controller().SavedTextIDs(), c.restored);
        // The info page stands in when no copy was restored, and it must be absent as soon as
        // there is one.
        EXPECT_EQ(book.Saved().InfoPage() != nullptr, c.restored.empty());
        // The whole original text is kept, even where some entries could be restored from it.
        EXPECT_EQ(SetAside(), (std::vector<std::string> { c.stored }));
        ASSERT_EQ(setAside.Lines().size(), 1U);
        EXPECT_EQ(Stored(), c.stored) << "nothing written before the next pause or toggle";

        book.scene->BroadcastPause(true);
        // After the pause the record holds only the surviving entries, so the next start finds
        // nothing to complain about.
        EXPECT_EQ(Save::FromJson(Stored()).TextID(), c.restored);
        // The book has to be stopped before the next round deletes its folder and replaces its
        // store.
        book.Stop();
    }
}

// The count is read as far as the lists go: entries past all of them are skipped as one.
TEST_F(SaveRecordTest, ACountOfBillionsRestoresWhatTheListsHoldAndNamesTheFirstEntryPastThem) {
    // The count is the largest 32-bit int while each list holds two items. Going through every
    // missing entry would take billions of steps and log as many lines.
    std::string stored = R"({"_amountOfSavedPages":2147483647,"_sectionsID":[0,1],"_pageID":[2,0],)"
                         R"("_textID":[2,3],"_languageID":[0,2]})";
    ExpectLoggedError pastTheLists("(entry 2 lies past the end of a list)");
    StartWith(stored);
    EXPECT_EQ(CopyTexts(), (std::vector<int> { 2, 3 }));
    EXPECT_EQ(SetAside(), (std::vector<std::string> { stored }));
    // One line for entry 2, the first one missing, speaks for all that follow.
    ASSERT_EQ(pastTheLists.Lines().size(), 1U);
    book.scene->BroadcastPause(true);
    EXPECT_EQ(Stored(), R"({"_amountOfSavedPages":2,"_sectionsID":[0,1],"_pageID":[2,0],"_textID":[2,3],)"
                        R"("_languageID":[0,2]})");
}

// A restore that throws half-way must not leave the toggle believing it still restores: the
// next save is written at once, as every save is.
TEST_F(SaveRecordTest, ASaveAfterARestoreThatThrewReachesTheDisk) {
    // Reads an entry the book cannot build (a section with no title), and keeps the record
    // where the app keeps it.
    class UnbuildableEntry final : public SavedPagesStorage {
    public:
        // Built on the same scene, so a write lands under the same key that the test reads back.
        explicit UnbuildableEntry(engine::Scene& scene) : _preferences(scene) {}
        Stored Read(const MainController& book) override {
            Page* first = book.Sections().at(0)->GetComponent<Section>()->Pages().at(0).Get();
            // The page pointer is a real one, and only section 99 is wrong. The failure therefore
            // comes while the book builds the copy, after the read has succeeded.
            return { std::nullopt, { Entry { 99, 0, 0, 0, first } } };
        }
        bool Write(const MainController::Save& record) override { return _preferences.Write(record); }

    private:
        PreferencesSavedPages _preferences;
    };
    // Has to be set before Start, which creates the storage.
    book.makeStorage = [](engine::Scene& scene) { return std::make_unique<UnbuildableEntry>(scene); };
    ExpectLoggedError unbuildable("MainController.OnCreate");
    book.Start();
    ASSERT_EQ(unbuildable.Lines().size(), 1U);
    book.Frame();
    // The failed restore itself must write nothing, so the record below can only come from the
    // button.
    EXPECT_FALSE(book.preferences->HasKey("Save"));

    // Page 0 of section 1 has text ID 3. The failed entry must leave no trace in the lists, so the
    // count is 1.
    BookScene::PressSave(book.PageAt(1, 0));
    EXPECT_EQ(Stored(),
              R"({"_amountOfSavedPages":1,"_sectionsID":[1],"_pageID":[0],"_textID":[3],"_languageID":[0]})");
}

// The lists of a book that failed to build hold nothing the reader saved: a pause or quit
// must not write them over the record.
TEST_F(SaveRecordTest, ABookThatFailsToBuildWritesNothingOverTheRecord) {
    // The content folder lies beside the preferences folder. Removing this one picture makes the
    // load fail after part of the scene exists.
    std::filesystem::remove(book.PreferencesFolder().parent_path() / "content" / BookScene::SavedSprite);
    book.preferences->WriteString("Save", TwoSaved);
    // The loader refuses the template's picture, and the scene is left half-built.
    try {
        book.Start();
        // Reached only if Start did not throw. Without it the test would pass without having
        // tested a failed build.
        ADD_FAILURE() << "the book was built after all";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr(BookScene::SavedSprite));
    }
    // The half-built scene still receives the pause and the stop, the two moments at which empty
    // lists could replace the record.
    book.scene->BroadcastPause(true);
    book.Stop();
    EXPECT_EQ(Stored(), TwoSaved);
}

TEST(SaveNoticeReason, NoSpaceAndNoPermissionAreToldApart) {
    using Reason = SaveNotice::Reason;
    struct Case {
        int error;
        Reason reason;
    };
    // An exceeded quota and a file grown too large count as lack of space, and a read-only file
    // system counts as lack of permission. Any other error, such as EIO, falls to the general
    // NotSaved.
    const Case cases[] = {
        { ENOSPC, Reason::NoSpace },      { EDQUOT, Reason::NoSpace },     { EFBIG, Reason::NoSpace },
        { EACCES, Reason::NoPermission }, { EPERM, Reason::NoPermission }, { EROFS, Reason::NoPermission },
        { EISDIR, Reason::NotSaved },     { EIO, Reason::NotSaved },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreferencesSavedPages::ReasonOf(std::error_code(c.error, std::generic_category())),
                  c.reason)
            << c.error;
}
