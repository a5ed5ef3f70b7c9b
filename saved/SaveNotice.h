#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <map>
#include <string>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The strip that tells the reader, in the current language, that a page could not be saved
// and why, or that saving is off for this run. It takes no taps and goes by itself after a
// few seconds, so reading goes on under it. Its words are a table of our own
// (content/saved/Texts.json) beside the catalogue.
class SaveNotice : public engine::Component {
public:
    static constexpr const char* ContentPath { "saved/Texts.json" };
    enum class Reason { NoSpace, NoPermission, NotSaved, SavingOff };

    // Shows the reason's words now; a second call replaces them and starts the time again.
    void Show(Reason reason);
    const std::string& Shown() const;

    // The one notice of `scene`, or nullptr.
    static SaveNotice* Of(engine::Scene& scene);
    static void Describe(engine::ClassTable<SaveNotice>& table);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<engine::Node> _strip;
    engine::Ref<engine::TextLabel> _text;
    // How long the strip stays, in seconds of frame time.
    float _seconds { 5 };
    float _remaining { 0 };
    std::array<std::map<Reason, std::string>, 3> _words;
};
