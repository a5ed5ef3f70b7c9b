#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Node;
class TextLabel;
} // namespace engine

// The strip above the sections' carousels, outside their pages: the number and the title, in
// the current language, of the section shown under it, so a reader knows where the page
// stands (a saved copy's own header strip still names the section it was saved from). The
// saved-texts section has no title in the catalogue: it is named as the start screen's tile
// that leads to it, without a number. The strip sits beside the sections, over the parent
// they are built under; while none of them is shown (the questions page covers it) it keeps
// what it showed last.
class SectionTitle : public engine::Component {
public:
    static void Describe(engine::ClassTable<SectionTitle>& table);

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();

    engine::Ref<engine::Node> _sectionsParent;
    engine::Ref<engine::TextLabel> _title;
    engine::Ref<engine::TextLabel> _number;
    engine::Ref<engine::Node> _badge;
    int _shownLanguage { -1 };
    // The section shown: its ID, or -1 for the saved-texts section; -2 before the first showing.
    int _shownSection { -2 };
};
