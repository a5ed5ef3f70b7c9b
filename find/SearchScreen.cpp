/*
 * Turns the typed query into result nodes made from two templates and lights the matched words in
 * them. A change of the field's text and a change of the reader's language both run the index
 * search again, store its answer in _results and have ShowResults rebuild the list from nothing.
 * Building only notes which bytes to light, in _lights; PlaceLights, run from OnFrame, draws them
 * and draws them again when a label's width or the palette changes. The hits point at entries held
 * by the index, so _results can be used only as long as that index lives.
 */
#include "find/SearchScreen.h"

#include "find/BookFinder.h"
#include "find/Fragment.h"
#include "find/MatchLight.h"
#include "find/OpenPage.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/ColorRoles.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <stdexcept>

namespace {

// The lit word of a scene without a palette; the palette's "lit" otherwise.
const engine::Color LitColor = engine::Color::FromBytes(0xEB, 0xCB, 0x9C);
// The language controls' own names, as a tag before a fragment in another language.
constexpr const char* LanguageNames[] = { "Г1алг1ай", "Нохчийн", "Русский" };
constexpr std::size_t FragmentReach { 48 };

// Throws instead of returning null, naming the node and the path, so a template that lacks a row
// or a label stops at the first result built from it with a message that tells what to add.
engine::Node& ChildAt(engine::Node& node, const std::string& path) {
    engine::Node* child = node.Find(path);
    if (!child)
        throw std::runtime_error(node.Name() + "/" + path + ": the result template needs it");
    return *child;
}

engine::TextLabel& LabelAt(engine::Node& node, const std::string& path) {
    auto* label = ChildAt(node, path).GetComponent<engine::TextLabel>();
    if (!label)
        throw std::runtime_error(node.Name() + "/" + path + ": a TextLabel is needed there");
    return *label;
}

// The number serves as an index into the texts by language. ShowLanguage leaves the screen as it
// is for a value outside 0 to 2.
int Language(engine::Scene& scene) { return static_cast<int>(Translator::Language(scene)); }

} // namespace

void SearchScreen::OnCreate() {
    // Connected here and not in OnEnable, which can run again each time the screen opens and would
    // then add a second listener.
    _field->OnValueChanged().AddListener([this](const std::string& text) { Search(text); });
}

void SearchScreen::OnEnable() {
    ShowLanguage();
    // The field's own enable step comes after this one (children after their parent).
    _focusPending = true;
}

void SearchScreen::OnFrame() {
    // The flag is cleared before the call, so the field is given the focus once for each opening
    // and the reader can move it elsewhere afterwards.
    if (_focusPending) {
        _focusPending = false;
        _field->Focus();
    }
    // This comes before PlaceLights because it may rebuild the results, and with them _lights.
    ShowLanguage();
    PlaceLights();
}

// Runs each frame but does its work only when the language changed. The first call gets past the
// check because _shownLanguage starts at -1; it searches for the empty query, which brings up the
// hint. Opening the screen again in the same language keeps the earlier query and its results.
void SearchScreen::ShowLanguage() {
    int language = Language(GetScene());
    if (language == _shownLanguage || language < 0 || language > 2)
        return;
    _shownLanguage = language;
    if (auto* placeholder = _placeholder.Get())
        placeholder->SetText(BookFinder::For(GetScene()).Texts().Get(FindTexts::Key::Placeholder, language));
    // The order of a page's fragments depends on the reader's language.
    _results = BookFinder::For(GetScene()).Index().Search(_query, language);
    ShowResults();
}

void SearchScreen::Search(const std::string& query) {
    // Kept so that ShowLanguage can repeat the search in another language and ShowStatus can tell
    // an empty field from a query without results.
    _query = query;
    _results = BookFinder::For(GetScene()).Index().Search(query, Language(GetScene()));
    ShowResults();
}

void SearchScreen::ShowStatus() {
    engine::TextLabel* status = _status.Get();
    if (!status)
        return;
    const FindTexts& texts = BookFinder::For(GetScene()).Texts();
    bool typed = !_query.empty();
    if (!typed)
        status->SetText(texts.Get(FindTexts::Key::PalochkaHint, Language(GetScene())));
    else if (_results.empty())
        status->SetText(texts.Get(FindTexts::Key::NothingFound, Language(GetScene())));
    else
        status->SetText("");
    // With results on screen the text is empty, and the label's node is switched off with it.
    status->Owner().SetActive(!status->Text().empty());
}

void SearchScreen::FillRow(engine::Node& row, const SearchIndex::Hit& hit, bool bold, bool tagged) {
    const SearchIndex::Entry& entry = *hit.entry;
    row.SetActive(true);
    engine::TextLabel& tag = LabelAt(row, "Tag");
    // A reference has language -1, which must not reach LanguageNames as an index.
    bool showTag = tagged && entry.language >= 0 && entry.field != SearchIndex::Field::Reference;
    tag.Owner().SetActive(showTag);
    if (showTag)
        tag.SetText(LanguageNames[entry.language]);
    engine::TextLabel& text = LabelAt(row, "Text");
    text.SetStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Regular);
    // A section title passes its own length as the reach, where other texts pass FragmentReach.
    Fragment fragment = entry.field == SearchIndex::Field::SectionTitle
                            ? Fragment::Around(entry.text, hit.begin, hit.end, entry.text.size())
                            : Fragment::Around(entry.text, hit.begin, hit.end, FragmentReach);
    text.SetText(fragment.text);
    // The light's range is counted in the fragment, which is what the label now holds, not in the
    // entry's full text that hit.begin and hit.end refer to.
    _lights.push_back(PendingLight { &text, &ChildAt(row, "Lights"), fragment.litBegin, fragment.litEnd });
}

void SearchScreen::ShowResults() {
    engine::Scene& scene = GetScene();
    engine::Node& content = _content.Require();
    // Takes the last child until none is left, so it relies on Destroy lowering ChildCount at
    // once. The lights are dropped next, as they refer to labels of the destroyed rows.
    while (content.ChildCount() > 0)
        scene.Destroy(content.Child(content.ChildCount() - 1));
    _lights.clear();
    const PageReferences& references = BookFinder::For(scene).References();
    int language = Language(GetScene());
    std::size_t shown = 0;
    for (const SearchIndex::Result& result : _results) {
        // The count is compared before it is raised: the 40th result sees 39 and is built, the
        // 41st sees 40 and ends the loop.
        if (shown++ == MaxResults)
            break;
        bool isSection = result.page < 0;
        engine::Node& node =
            scene.Instantiate(isSection ? *_sectionResultPrefab : *_pageResultPrefab, content);
        if (!isSection)
            LabelAt(node, "Reference").SetText(references.Page(result.page).Label());
        // Counts the reference hit too. A page matched in its reference and in the reader's own
        // translation has two hits, so its one fragment row still carries a language tag.
        bool several = result.hits.size() > 1;
        std::size_t rows = 0;
        for (const SearchIndex::Hit& hit : result.hits) {
            // The reference itself is the result's heading; its match is lit there.
            if (hit.entry->field == SearchIndex::Field::Reference) {
                // The hit's bytes are used unshifted, so the label set from Label() above must
                // read exactly as the entry's text.
                engine::TextLabel& reference = LabelAt(node, "Reference");
                _lights.push_back(
                    PendingLight { &reference, &ChildAt(node, "ReferenceLights"), hit.begin, hit.end });
                continue;
            }
            // Skips the hit but goes on through the rest, so a reference hit would be lit wherever
            // it stood. With four text hits, rows 0 to 2 are filled and the fourth is left out.
            if (rows == MaxHits)
                continue;
            bool tagged = several || hit.entry->language != language;
            FillRow(ChildAt(node, "Hit" + std::to_string(rows)), hit, isSection, tagged);
            ++rows;
        }
        // A page found by its reference alone shows its first words.
        if (rows == 0 && !isSection) {
            engine::Node& row = ChildAt(node, "Hit0");
            row.SetActive(true);
            LabelAt(row, "Tag").Owner().SetActive(false);
            LabelAt(row, "Text").SetText(BookFinder::For(GetScene()).FirstWords(result.page, language));
            rows = 1;
        }
        // Rows without a hit are hidden. Both templates therefore need Hit0 to Hit2, even if a
        // result fills just one, or ChildAt throws.
        for (std::size_t i = rows; i < MaxHits; ++i)
            ChildAt(node, "Hit" + std::to_string(i)).SetActive(false);
        int section = result.section;
        int index = 0;
        if (!isSection) {
            auto pages = references.PagesOf(section);
            // The page's place within its section, from 0: in a section with pages 10, 11 and 12,
            // page 12 gives 2. A section result keeps 0.
            index = static_cast<int>(std::find(pages.begin(), pages.end(), result.page) - pages.begin());
        }
        // Section and index are copied into the listener, as the loop's variables are gone by the
        // time of a click.
        if (auto* button = node.GetComponent<engine::Button>())
            button->OnClick().AddListener([&scene, section, index] { OpenBookPage(scene, section, index); });
    }
    ShowStatus();
}

void SearchScreen::PlaceLights() {
    // The lights are made in code, so no role binds their colour: a theme switch (shown or
    // not) colours them again here, before the frame is drawn.
    std::uint64_t palette = engine::ColorRoles::Of(GetScene()).Revision();
    // One revision covers all lights, so after a palette change each light whose label and node
    // still exist is drawn again, even at an unchanged width.
    bool recolour = palette != _paletteRevision;
    _paletteRevision = palette;
    for (PendingLight& light : _lights) {
        engine::TextLabel* label = light.label.Get();
        engine::Node* lights = light.lights.Get();
        if (!label || !lights)
            continue;
        float width = label->Owner().Rect().Size().x;
        // The width starts at -1, which no laid-out label has, so a new light is placed on its
        // first pass; later passes cost only this comparison until the layout changes the width.
        if (width == light.width && !recolour)
            continue;
        light.width = width;
        LightMatch(*label, *lights, light.begin, light.end,
                   engine::ColorRoles::Get(GetScene(), "lit", LitColor));
    }
}

void SearchScreen::Describe(engine::ClassTable<SearchScreen>& table) {
    table.Field("field", &SearchScreen::_field)
        .Field("content", &SearchScreen::_content)
        .Field("status", &SearchScreen::_status)
        .Field("placeholder", &SearchScreen::_placeholder)
        .Field("sectionResultPrefab", &SearchScreen::_sectionResultPrefab)
        .Field("pageResultPrefab", &SearchScreen::_pageResultPrefab);
}
