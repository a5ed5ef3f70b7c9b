#pragma once

#include "find/FindTexts.h"
#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"

#include <string>

// A label that shows one word of our own table (content/find/Texts.json, by its name there:
// "bookTile") in the current language, as the catalogue's texts follow it: the start screen's
// tiles, the way to the transcription's key. It sits on the label's node.
class AddedText : public engine::Component {
public:
    static void Describe(engine::ClassTable<AddedText>& table);

protected:
    // Throws a SceneError naming the key and the names the table has, when it has no such word.
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();

    std::string _key;
    FindTexts::Key _resolved { FindTexts::Key::Contents };
    int _shownLanguage { -1 };
};
