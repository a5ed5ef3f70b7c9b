#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// What the app remembers across restarts, each under its own preferences key, written atomically as
// "Save" is: the language the reader last chose ("Language": 0, 1 or 2) and the last page read
// ("LastPage": "section:index", index from 0 within the section). From the first page read on, the
// start screen offers a control (MainController.Continue()), headed "continue" and labelled with
// the section's title and "k/n", that opens that page in that language. Every start itself is in
// Ingush, as the translator's language is never stored: the remembered language comes back with the
// reader's continue, not before. A fresh install stores nothing until the reader changes something,
// so its first start is as before; a stored value that cannot be read counts as none, with one log
// line naming the key; a page that no longer exists is dropped without a word.
class RememberedPlace : public engine::Component {
public:
    static constexpr const char* LanguageKey { "Language" };
    static constexpr const char* LastPageKey { "LastPage" };

    int Language() const { return _language; }
    // The remembered page; -1 for both while there is none.
    int Section() const { return _section; }
    int Index() const { return _index; }

    static void Describe(engine::ClassTable<RememberedPlace>& table);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void RestoreLanguage();
    void OpenRemembered();
    void RestorePage();
    void KeepLanguage();
    void KeepPage();
    void ShowControl();
    std::string Read(const char* key) const;
    void Write(const char* key, const std::string& value);
    int PageCount(int section) const;

    engine::Ref<engine::Node> _control;
    engine::Ref<engine::TextLabel> _label; // the section's title
    engine::Ref<engine::TextLabel> _count; // the page's place in it, "k/n"
    int _language { 0 };
    int _section { -1 };
    int _index { -1 };
    int _shownLanguage { -1 };
};
