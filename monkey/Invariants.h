#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class PreferencesStore;
class Scene;
} // namespace engine

class MainController;

namespace monkey {

// An invariant that does not hold: its name and what was found.
struct Violation {
    std::string invariant;
    std::string detail;
};

// The controller's four saved lists, as they stand.
struct SavedLists {
    std::vector<int> sections;
    std::vector<int> pages;
    std::vector<int> texts;
    std::vector<int> languages;

    static SavedLists Of(const MainController& controller);
    friend bool operator==(const SavedLists&, const SavedLists&) = default;
};

std::string Describe(const SavedLists& lists);

// The book's state read from its components:
// - the four saved lists have one length N, and each entry names a page of the book with
//   that page text ID;
// - the saved-texts section holds N copies in list order, each with its entry's page text ID
//   and language, counters "k/N", the saved picture on its save button, and its section page
//   as original; its pages parent holds the copies and nothing else, or the info page alone
//   when N is 0;
// - a section page shows its counter "k/n", and the saved picture on its save button (and
//   counts as saved) exactly when its page text ID is in the list;
// - the player panel lies between its hidden and shown positions;
// - the selection of every section's carousel names one of its pages;
// - the text registry lists exactly the live text elements (CheckTextRegistry).
// Returns the first one that does not hold.
std::optional<Violation> CheckBook(engine::Scene& scene);

// The translator's registry holds every created text element that is not destroyed, and no other.
std::optional<Violation> CheckTextRegistry(engine::Scene& scene);

// The stored "Save" record parses and holds the lists (its count is their length).
std::optional<Violation> CheckStoredRecord(const engine::PreferencesStore& store, const SavedLists& lists);

} // namespace monkey
