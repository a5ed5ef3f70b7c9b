#pragma once

#include "find/SearchIndex.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class TextField;
class TextLabel;
} // namespace engine

// The search: the field has the focus when the screen opens, and the results follow every
// keystroke. A section whose title matches comes first and opens the section; each page shows
// its reference and the fragments around its matches, the match lit, and opens the page.
// When nothing matches, the screen says so in the reader's language.
class SearchScreen : public engine::Component {
public:
    // At most this many results are shown; the rest would only be scrolled past.
    static constexpr std::size_t MaxResults { 40 };
    // Fragment rows a result shows at most.
    static constexpr std::size_t MaxHits { 3 };

    const std::string& Query() const { return _query; }
    // What is shown, in order: {section, page} with page -1 for a section.
    const std::vector<SearchIndex::Result>& Results() const { return _results; }

    static void Describe(engine::ClassTable<SearchScreen>& table);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    // A row whose light waits for its label's width: placed once the layout gave it one.
    struct PendingLight {
        engine::Ref<engine::TextLabel> label;
        engine::Ref<engine::Node> lights;
        std::size_t begin { 0 };
        std::size_t end { 0 };
        float width { -1 };
    };

    void Search(const std::string& query);
    void ShowResults();
    void ShowLanguage();
    void ShowStatus();
    void FillRow(engine::Node& row, const SearchIndex::Hit& hit, bool bold, bool tagged);
    void PlaceLights();

    engine::Ref<engine::TextField> _field;
    engine::Ref<engine::Node> _content;
    engine::Ref<engine::TextLabel> _status;
    engine::Ref<engine::TextLabel> _placeholder;
    engine::TemplateRef _sectionResultPrefab;
    engine::TemplateRef _pageResultPrefab;
    std::string _query;
    std::vector<SearchIndex::Result> _results;
    std::vector<PendingLight> _lights;
    // The palette's revision the lights were coloured in (ColorRoles::Revision).
    std::uint64_t _paletteRevision { 0 };
    int _shownLanguage { -1 };
    bool _focusPending { false };
};
