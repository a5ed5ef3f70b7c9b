#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Node;
class TextLabel;
} // namespace engine

class Section;

// On the last page of a section, the way on: a control to the next section's first page
// (MainController.OpenSection(k + 1)) that names it, or on the book's last page the way to the
// contents. On every other page, and on saved copies, the control stays hidden. It sits on a
// page; the section it belongs to is found above it.
class NextSectionControl : public engine::Component {
public:
    // The section it leads to; -1 for the contents, -2 while the control is hidden.
    int Target() const { return _target; }
    // Bound in the scene to the control's click.
    void Open();

    static void Describe(engine::ClassTable<NextSectionControl>& table);

protected:
    void OnEnable() override { _shownLanguage = -1; }
    void OnFrame() override { Refresh(); }

private:
    Section* OwnSection() const;
    void Refresh();

    engine::Ref<engine::Node> _control;
    engine::Ref<engine::TextLabel> _kicker;
    engine::Ref<engine::TextLabel> _title;
    int _target { -2 };
    int _shownLanguage { -1 };
    std::size_t _shownPageCount { 0 };
    // A page stays in the section that made it: the walk up to it is made once, not every
    // frame on every page of the book.
    mutable engine::Ref<Section> _ownSection;
};
