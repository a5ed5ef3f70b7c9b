#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <vector>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The contents: every page of the book under its section's title, each entry with the
// page's reference and the first words of its translation in the reader's language. An
// entry opens its page, the carousel standing on it. Built once, when first shown; its
// words follow the language.
class ContentsScreen : public engine::Component {
public:
    int EntryCount() const { return static_cast<int>(_entries.size()); }

    static void Describe(engine::ClassTable<ContentsScreen>& table);

protected:
    void OnCreate() override;
    void OnEnable() override { ShowLanguage(); }
    void OnFrame() override { ShowLanguage(); }

private:
    struct Entry {
        int page { 0 };
        engine::Ref<engine::TextLabel> words;
    };
    struct Heading {
        int section { 0 };
        engine::Ref<engine::TextLabel> title;
    };

    void ShowLanguage();

    engine::Ref<engine::Node> _content;
    engine::Ref<engine::TextLabel> _title;
    engine::TemplateRef _headingPrefab;
    engine::TemplateRef _entryPrefab;
    std::vector<Heading> _headings;
    std::vector<Entry> _entries;
    int _shownLanguage { -1 };
};
