/*
 * Builds the list of pages once and afterwards only changes its words. OnCreate walks the
 * references, instantiates headings and entries under the content node and remembers the labels
 * whose text depends on the language. ShowLanguage, run on enabling and on every frame, fills
 * those labels when the language differs from the one last shown, so the lists must be complete
 * before it first runs.
 */
#include "find/ContentsScreen.h"

#include "find/BookFinder.h"
#include "find/OpenPage.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr int ButtonTable { 0 };

// Throws with the node's name and the path when the child or its label is missing, so a prefab
// that lacks one fails while the screen is built.
engine::TextLabel& LabelAt(engine::Node& node, const char* path) {
    engine::Node* child = node.Find(path);
    auto* label = child ? child->GetComponent<engine::TextLabel>() : nullptr;
    if (!label)
        throw std::runtime_error(node.Name() + "/" + path + ": a TextLabel is needed there");
    return *label;
}

// The menu's titles break where its buttons need it; a heading breaks where its width says.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

void ContentsScreen::OnCreate() {
    engine::Scene& scene = GetScene();
    const PageReferences& references = BookFinder::For(scene).References();
    engine::Node& content = _content.Require();
    int section = -1;
    int index = 0;
    for (const PageReference& reference : references.All()) {
        // A heading starts wherever the section number changes, so the references of one section
        // must stand together: sections 0, 0, 1 give two headings and the indices 0, 1, 0.
        if (reference.section != section) {
            section = reference.section;
            index = 0;
            engine::Node& heading = scene.Instantiate(*_headingPrefab, content);
            _headings.push_back(Heading { section, &LabelAt(heading, "Title") });
        }
        engine::Node& entry = scene.Instantiate(*_entryPrefab, content);
        LabelAt(entry, "Reference").SetText(reference.Label());
        _entries.push_back(Entry { reference.page, &LabelAt(entry, "Words") });
        if (auto* button = entry.GetComponent<engine::Button>()) {
            // Section and index are copied, as both go on changing in the loop. The scene is
            // captured by reference and has to outlive the listener.
            button->OnClick().AddListener([&scene, section, index] { OpenBookPage(scene, section, index); });
        }
        ++index;
    }
}

void ContentsScreen::ShowLanguage() {
    int language = static_cast<int>(Translator::Language(GetScene()));
    // A language outside 0 to 2 leaves the words as they are, since the tables are read with this
    // number.
    if (language == _shownLanguage || language < 0 || language > 2)
        return;
    _shownLanguage = language;
    const BookFinder& finder = BookFinder::For(GetScene());
    if (auto* title = _title.Get())
        title->SetText(finder.Texts().Get(FindTexts::Key::Contents, language));
    for (const Heading& heading : _headings) {
        // The labels are held by Ref and tested at each use, so an entry or heading whose label is
        // gone is passed over.
        if (auto* label = heading.title.Get())
            label->SetText(OneLine(Translator::Texts(GetScene()).At(ButtonTable, language, heading.section)));
    }
    for (const Entry& entry : _entries) {
        if (auto* label = entry.words.Get())
            label->SetText(finder.FirstWords(entry.page, language));
    }
}

void ContentsScreen::Describe(engine::ClassTable<ContentsScreen>& table) {
    table.Field("content", &ContentsScreen::_content)
        .Field("title", &ContentsScreen::_title)
        .Field("headingPrefab", &ContentsScreen::_headingPrefab)
        .Field("entryPrefab", &ContentsScreen::_entryPrefab);
}
