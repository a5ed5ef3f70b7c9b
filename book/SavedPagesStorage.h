#pragma once

#include "book/MainController.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Scene;
}

class Page;

// Where the book keeps its saved pages between runs. The book owns this interface and says
// when: Read once, as the last step of building the book; Write on every toggle, pause,
// resume and quit. saved/ implements it over the preferences store; the app installs it
// in its scene. A scene with none keeps nothing: the info page, and no writes.
class SavedPagesStorage {
public:
    // One stored entry that fits the book, with the section page it names.
    struct Entry {
        int section { 0 };
        int page { 0 };
        int text { 0 };
        int language { 0 };
        Page* sectionPage { nullptr };
    };
    struct Stored {
        // The record as read; none when nothing was stored or it is no record.
        std::optional<MainController::Save> record;
        // What the book rebuilds, in stored order.
        std::vector<Entry> entries;
    };

    virtual ~SavedPagesStorage() = default;
    virtual Stored Read(const MainController& book) = 0;
    // False when the record did not reach the store: the storage has told the reader why,
    // and the toggle that asked for the write goes back.
    virtual bool Write(const MainController::Save& record) = 0;

    // The storage of `scene`'s book, kept as long as the scene.
    static void Install(engine::Scene& scene, std::unique_ptr<SavedPagesStorage> storage);
    static SavedPagesStorage* Of(engine::Scene& scene);
};
