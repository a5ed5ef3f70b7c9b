/*
 * Loads the notice texts at creation, refusing a scene whose table has a gap, and shows one of
 * them for a limited time. Show sets the text, the strip and the countdown; OnFrame runs the
 * countdown and hides the strip. Both request a further frame within the time left, so the hiding
 * does not depend on other activity.
 */
#include "saved/SaveNotice.h"

#include "platform/scene/AssetLibrary.h"
#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/storage/ContentFile.h"
#include "platform/ui/TextLabel.h"
#include "saved/PreferencesSavedPages.h"
#include "texts/Translator.h"

#include <nlohmann/json.hpp>

namespace {

struct ReasonName {
    SaveNotice::Reason reason;
    const char* name;
};
// Needs an entry for each Reason: OnCreate fills the table from this list, and the at() in Show
// throws for a reason left out.
constexpr ReasonName Reasons[] = {
    { SaveNotice::Reason::NoSpace, "noSpace" },
    { SaveNotice::Reason::NoPermission, "noPermission" },
    { SaveNotice::Reason::NotSaved, "notSaved" },
    { SaveNotice::Reason::SavingOff, "savingOff" },
};
// The order must match the numeric values of the translator's languages, because Show uses the
// language as the row index: value 2 reads "Russian".
constexpr const char* Rows[] = { "Ingush", "Chechen", "Russian" };

} // namespace

void SaveNotice::OnCreate() {
    engine::Scene& scene = GetScene();
    std::filesystem::path file = (scene.Assets() ? scene.Assets()->ContentRoot() : "content") / ContentPath;
    std::optional<std::string> text = engine::ReadContentFile(file);
    if (!text)
        throw engine::SceneError(file.string() + ": cannot be read");
    // Parsing without exceptions turns malformed JSON into a discarded value, which is no object,
    // so it ends below as a missing "noSpace" in row "Ingush".
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    for (std::size_t row = 0; row < std::size(Rows); ++row) {
        for (const ReasonName& reason : Reasons) {
            const nlohmann::json* cell = nullptr;
            if (root.is_object() && root.contains(Rows[row]) && root[Rows[row]].is_object() &&
                root[Rows[row]].contains(reason.name))
                cell = &root[Rows[row]][reason.name];
            if (!cell || !cell->is_string() || cell->get_ref<const std::string&>().empty())
                throw engine::SceneError(file.string() + ": row \"" + Rows[row] + "\" has no text \"" +
                                         reason.name + "\"");
            _words.at(row)[reason.reason] = cell->get<std::string>();
        }
    }
}

// A run that found its record unreadable and immovable says so once, as it starts.
void SaveNotice::OnStart() {
    // The cast gives null for another kind of storage as well as for none, and then nothing is
    // shown.
    if (auto* saved = dynamic_cast<PreferencesSavedPages*>(SavedPagesStorage::Of(GetScene())))
        if (!saved->SavingOff().empty())
            Show(Reason::SavingOff);
}

void SaveNotice::OnFrame() {
    if (_remaining <= 0)
        return;
    // With 5 seconds and frames of 2, the rest goes 3, 1, -1, and the third frame hides the strip.
    _remaining -= GetScene().FrameTime();
    if (_remaining <= 0)
        _strip.Require().SetActive(false);
    else
        GetScene().RequestFrameWithin(_remaining);
}

void SaveNotice::Show(Reason reason) {
    auto language = static_cast<std::size_t>(Translator::Language(GetScene()));
    _text.Require().SetText(_words.at(language).at(reason));
    _strip.Require().SetActive(true);
    _remaining = _seconds;
    GetScene().RequestFrameWithin(_remaining);
}

const std::string& SaveNotice::Shown() const { return _text.Require().Text(); }

SaveNotice* SaveNotice::Of(engine::Scene& scene) { return scene.FindOne<SaveNotice>(); }

void SaveNotice::Describe(engine::ClassTable<SaveNotice>& table) {
    table.Field("strip", &SaveNotice::_strip)
        .Field("text", &SaveNotice::_text)
        .Field("seconds", &SaveNotice::_seconds);
}
