/*
 * Reads the stored record of saved pages, checks it entry by entry against the book, and writes it
 * back when its text has changed. Read passes the parsed record to ValidEntries; a fault found in
 * parsing or in an entry sends the text to SetAside, while a store that throws leads to
 * MoveAsideUnreadable. Read and Write share _stored, the text known to be in the store, which Read
 * leaves unset on a fault so that the next Write does not take the record for unchanged. When
 * nothing could be put aside, TurnSavingOff fills _savingOff and Write refuses from then on.
 */
#include "saved/PreferencesSavedPages.h"

#include <cerrno>
#include <system_error>

#include "book/Page.h"
#include "book/Section.h"
#include "platform/scene/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <set>
#include <string>

namespace {

using Entry = SavedPagesStorage::Entry;

// The valid entries of a record in stored order; `problem` names the first one skipped.
std::vector<Entry> ValidEntries(const MainController::Save& record,
                                const std::vector<engine::Ref<engine::Node>>& sections,
                                std::string& problem) {
    std::vector<Entry> valid;
    int amount = record.AmountOfSavedPages();
    if (amount < 0) {
        problem = "its count of saved pages is " + std::to_string(amount);
        return valid;
    }
    // Keeps the first fault only, as the log line has room for one. The loop goes on after it, so
    // good entries behind a bad one are still restored.
    auto skip = [&problem](int i, const std::string& why) {
        if (problem.empty())
            problem = "entry " + std::to_string(i) + " " + why;
    };
    // Entries from the longest list's length on lie past the end of every list: the first
    // of them is named, and a count of billions costs no more than the lists are long.
    std::size_t longest = std::max({ record.SectionsID().size(), record.PageID().size(),
                                     record.TextID().size(), record.LanguageID().size() });
    // With a count of 5 and lists of 3, 3, 2 and 3 items, listed is 3: entry 2 is skipped in the
    // loop for the short list, and entries 3 and 4 are never visited. The minimum cannot exceed
    // amount, so the cast back to int loses nothing.
    int listed = static_cast<int>(std::min(static_cast<std::size_t>(amount), longest));
    std::set<int> texts;
    for (int i = 0; i < listed; ++i) {
        auto at = static_cast<std::size_t>(i);
        if (at >= record.SectionsID().size() || at >= record.PageID().size() ||
            at >= record.TextID().size() || at >= record.LanguageID().size()) {
            skip(i, "lies past the end of a list");
            continue;
        }
        Entry entry { record.SectionsID()[at], record.PageID()[at], record.TextID()[at],
                      record.LanguageID()[at] };
        // Only the nine sections of the book have pages; the questions page follows them.
        Section* section = nullptr;
        if (entry.section >= 0 && entry.section < MainController::SectionCount &&
            entry.section < static_cast<int>(sections.size())) {
            if (engine::Node* node = sections[static_cast<std::size_t>(entry.section)].Get())
                section = node->GetComponent<Section>();
        }
        if (!section) {
            skip(i, "names section " + std::to_string(entry.section) + ", which the book does not have");
            continue;
        }
        if (entry.page < 0 || entry.page >= static_cast<int>(section->Pages().size())) {
            skip(i, "names page " + std::to_string(entry.page) + " of section " +
                        std::to_string(entry.section) + ", which it does not have");
            continue;
        }
        // May be null; the check below tests that before it asks the page for its text ID.
        entry.sectionPage = section->Pages()[static_cast<std::size_t>(entry.page)].Get();
        if (entry.language < 0 || entry.language >= TextTable::RowCount) {
            skip(i, "has language " + std::to_string(entry.language));
            continue;
        }
        // The text ID is stored beside the page's position, so a record whose positions no longer
        // match the book is caught here instead of bringing back a different page.
        if (!entry.sectionPage || entry.sectionPage->TextsID() != entry.text) {
            skip(i, "has text " + std::to_string(entry.text) + ", not the text of that page");
            continue;
        }
        // Comes last, so that an entry refused above does not use up its text ID. Of two valid
        // entries with one text the first stays; MainController::SaveText toggles by text ID, so
        // passing it both would remove the page again.
        if (!texts.insert(entry.text).second) {
            skip(i, "saves text " + std::to_string(entry.text) + " a second time");
            continue;
        }
        valid.push_back(entry);
    }
    if (listed < amount)
        skip(listed, "lies past the end of a list");
    return valid;
}

// The stamp takes 16 characters for a four-digit year, 8 for the day, 6 for the time and the
// letters T and Z, so it fits the buffer with its ending null.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc {};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

std::string SetAsideKey() { return std::string(MainController::SaveKey) + ".set-aside-" + UtcStamp(); }

} // namespace

SaveNotice::Reason PreferencesSavedPages::ReasonOf(std::error_code error) {
    // EDQUOT, a used-up disk quota, has no std::errc constant, so its raw number is compared.
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
        error.value() == EDQUOT)
        return SaveNotice::Reason::NoSpace;
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system)
        return SaveNotice::Reason::NoPermission;
    return SaveNotice::Reason::NotSaved;
}

void PreferencesSavedPages::Tell(SaveNotice::Reason reason) {
    if (SaveNotice* notice = SaveNotice::Of(_scene))
        notice->Show(reason);
}

void PreferencesSavedPages::InstallIn(engine::Scene& scene) {
    Install(scene, std::make_unique<PreferencesSavedPages>(scene));
}

// True means that nothing is left to save, which covers a run without a store and a record equal
// to the stored text. Each false return has gone through Tell first.
bool PreferencesSavedPages::Write(const MainController::Save& record) {
    engine::PreferencesStore* store = _scene.Preferences();
    if (!store)
        return true;
    if (!_savingOff.empty()) {
        Tell(SaveNotice::Reason::SavingOff);
        return false;
    }
    std::string text = record.ToJson();
    if (text == _stored)
        return true;
    try {
        store->WriteString(MainController::SaveKey, text);
    } catch (const std::system_error& error) {
        engine::LogError(std::string("MainController: the saved pages could not be written: ") +
                         error.what());
        // Only a std::system_error carries a code to sort by, so it has to be caught ahead of its
        // base class std::exception.
        Tell(ReasonOf(error.code()));
        return false;
    } catch (const std::exception& error) {
        engine::LogError(std::string("MainController: the saved pages could not be written: ") +
                         error.what());
        Tell(SaveNotice::Reason::NotSaved);
        return false;
    }
    // Set only once the write has returned. Set before it, a failed write would make the next try
    // with the same lists look already done.
    _stored = std::move(text);
    return true;
}

// The sections must have their pages by now: entries are checked against them, and with none there
// every entry would be skipped and the record set aside.
SavedPagesStorage::Stored PreferencesSavedPages::Read(const MainController& book) {
    Stored stored;
    engine::PreferencesStore* store = _scene.Preferences();
    if (!store)
        return stored;
    std::string text;
    try {
        if (!store->HasKey(MainController::SaveKey))
            return stored;
        text = store->ReadString(MainController::SaveKey);
    } catch (const std::exception& error) {
        // Without the text there is nothing to copy, so the record can only be moved as it lies.
        MoveAsideUnreadable(*store, error.what());
        return stored;
    }
    std::string problem;
    try {
        stored.record = MainController::Save::FromJson(text);
    } catch (const std::invalid_argument& error) {
        problem = error.what();
    }
    // Text that does not parse leaves the record empty and the entries with it, but its problem is
    // set, so it is still kept aside below.
    if (stored.record)
        stored.entries = ValidEntries(*stored.record, book.Sections(), problem);
    // Only a record restored whole counts as stored. After a partial restore the lists differ from
    // the text, and the next Write has to go through.
    if (problem.empty())
        _stored = text;
    else
        SetAside(*store, text, problem);
    return stored;
}

void PreferencesSavedPages::MoveAsideUnreadable(engine::PreferencesStore& store, const std::string& why) {
    const std::string saveKey = MainController::SaveKey;
    try {
        // The log names the key that MoveAside returns, not the one it was asked for.
        std::string key = store.MoveAside(saveKey, SetAsideKey());
        engine::LogError("MainController: the stored \"" + saveKey + "\" could not be read (" + why +
                         "); it is moved aside as " + (store.Folder() / key).string());
    } catch (const std::exception& error) {
        TurnSavingOff("the stored \"" + saveKey + "\" could not be read (" + why + ") nor moved aside (" +
                      error.what() + ")");
    }
}

void PreferencesSavedPages::SetAside(engine::PreferencesStore& store, const std::string& text,
                                     const std::string& why) {
    const std::string saveKey = MainController::SaveKey;
    std::string key = SetAsideKey();
    // Two in the same second keep both.
    try {
        // The first clash tries the ending -2, the next -3. The stamp is taken anew each round,
        // and HasKey tests every new key before it is used.
        for (int n = 2; store.HasKey(key); ++n)
            key = SetAsideKey() + "-" + std::to_string(n);
        // The record itself stays under its own key until the next Write replaces it, so the copy
        // must be complete before Read returns.
        store.WriteString(key, text);
        engine::LogError("MainController: the stored \"" + saveKey + "\" could not be restored whole (" +
                         why + "); its text is kept as " + (store.Folder() / key).string());
        return;
    } catch (const std::exception& copyError) {
        // A full folder may still rename: the record itself then goes aside, and the next
        // write stores the entries that were restored.
        try {
            key = store.MoveAside(saveKey, SetAsideKey());
            engine::LogError("MainController: the stored \"" + saveKey + "\" could not be restored whole (" +
                             why + "); no copy could be written (" + copyError.what() +
                             "), so it is moved aside as " + (store.Folder() / key).string());
        } catch (const std::exception& moveError) {
            // Read still returns the entries that fit, so the reader sees them in this run
            // although no change to them is stored.
            TurnSavingOff("the stored \"" + saveKey + "\" could not be restored whole (" + why +
                          ") nor kept aside (" + moveError.what() + ")");
        }
    }
}

// The text must not be empty, since Write and SaveNotice::OnStart take an empty _savingOff to mean
// that saving is on.
void PreferencesSavedPages::TurnSavingOff(const std::string& why) {
    _savingOff = why;
    engine::LogError("MainController: " + why + "; saving is off in this run, so that it stays as it is");
}
