/*
 * Builds the list of transcription signs from a JSON file and fills it with the words of the
 * current language. OnCreate reads the key and instantiates a heading for each group, followed by
 * a row for each of its signs, keeping the labels beside pointers into the key. ShowLanguage,
 * called on enabling and on each frame, writes the texts through those pairs when the language has
 * changed, and lights each sign within its example.
 */
#include "find/KeyScreen.h"

#include "find/BookFinder.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/storage/ContentFile.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Throws when the child or its label is missing, naming the node and the path, so a prefab that
// lacks a part is reported while the screen is being built.
engine::TextLabel& LabelAt(engine::Node& node, const char* path) {
    engine::Node* child = node.Find(path);
    auto* label = child ? child->GetComponent<engine::TextLabel>() : nullptr;
    if (!label)
        throw std::runtime_error(node.Name() + "/" + path + ": a TextLabel is needed there");
    return *label;
}

// Counts the bytes that begin a UTF-8 sequence, since continuation bytes have the form 10xxxxxx.
// This turns the byte offsets of std::string::find into the code point positions the highlight is
// given.
int CodePoints(const std::string& text, std::size_t bytes) {
    int count = 0;
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i)
        count += (static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U ? 1 : 0;
    return count;
}

// A combining mark of the transcription (U+0300 to U+036F) starts with 0xCC or 0xCD in UTF-8.
bool MarkAt(const std::string& text, std::size_t at) {
    if (at >= text.size())
        return false;
    auto byte = static_cast<unsigned char>(text[at]);
    return byte == 0xCCU || byte == 0xCDU;
}

// Where the sign stands in its example, in code points: the first place where no mark of
// another sign follows it (the plain "а" is not the "а" of "а́").
std::optional<std::array<int, 2>> SignIn(const std::string& example, const std::string& sign) {
    // For the sign "а" in "а́ба", the match at byte 0 is followed by 0xCC and passed over; the one
    // at byte 6 ends the text and is taken. Three code points precede it, so the result is {3, 4}.
    for (std::size_t at = example.find(sign); at != std::string::npos; at = example.find(sign, at + 1)) {
        if (!MarkAt(example, at + sign.size())) {
            int first = CodePoints(example, at);
            return std::array<int, 2> { first, first + CodePoints(sign, sign.size()) };
        }
    }
    return std::nullopt;
}

} // namespace

void KeyScreen::OnCreate() {
    engine::Scene& scene = GetScene();
    std::filesystem::path content = scene.Assets() ? scene.Assets()->ContentRoot() : "content";
    std::filesystem::path file = content / TranscriptionKey::ContentPath;
    auto text = engine::ReadContentFile(file);
    if (!text)
        throw ReferencesError(file.string() + ": cannot be read");
    // The key has to be in its member before the loops run: the label records point at its groups
    // and signs, so replacing _key later would leave them dangling.
    _key = TranscriptionKey::FromJson(*text, file.string());
    engine::Node& parent = _content.Require();
    for (const TranscriptionKey::Group& group : _key.Groups()) {
        engine::Node& heading = scene.Instantiate(*_groupPrefab, parent);
        _groups.push_back(GroupLabels { &group, &LabelAt(heading, "Title"), &LabelAt(heading, "Text") });
        for (const TranscriptionKey::Sign& sign : group.signs) {
            engine::Node& row = scene.Instantiate(*_signPrefab, parent);
            // The name is the same in the three languages, so it is set once here and its label is
            // not kept.
            LabelAt(row, "Name").SetText(sign.name);
            _signs.push_back(SignLabels { &sign, &LabelAt(row, "Sign"), &LabelAt(row, "Example") });
        }
    }
}

void KeyScreen::ShowLanguage() {
    int language = static_cast<int>(Translator::Language(GetScene()));
    // A language outside 0 to 2 leaves the previous texts standing, as it could not index the rows
    // below.
    if (language == _shownLanguage || language < 0 || language > 2)
        return;
    _shownLanguage = language;
    auto row = static_cast<std::size_t>(language);
    if (auto* title = _title.Get())
        title->SetText(BookFinder::For(GetScene()).Texts().Get(FindTexts::Key::TranscriptionKey, language));
    if (auto* intro = _intro.Get())
        intro->SetText(_key.Intro().at(row));
    for (const GroupLabels& labels : _groups) {
        if (auto* title = labels.title.Get())
            title->SetText(labels.group->title.at(row));
        if (auto* text = labels.text.Get())
            text->SetText(labels.group->text.at(row));
    }
    for (const SignLabels& labels : _signs) {
        const std::string& sign = labels.sign->sign.at(row);
        const std::string& example = labels.sign->example.at(row);
        if (auto* mark = labels.mark.Get())
            mark->SetText(sign);
        if (auto* word = labels.example.Get()) {
            word->SetText(example);
            // The range is worked out anew with each language because both the sign and its
            // example change; it is empty when the sign does not stand alone in the example.
            word->SetHighlight(SignIn(example, sign));
        }
    }
}

void KeyScreen::Describe(engine::ClassTable<KeyScreen>& table) {
    table.Field("content", &KeyScreen::_content)
        .Field("title", &KeyScreen::_title)
        .Field("intro", &KeyScreen::_intro)
        .Field("groupPrefab", &KeyScreen::_groupPrefab)
        .Field("signPrefab", &KeyScreen::_signPrefab);
}
