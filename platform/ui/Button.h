#pragma once

#include "platform/scene/ClassTableFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// A control that raises its click event when tapped with a finger or the left mouse button.
// The node needs a graphic that is a raycast target for the pointer to find it.
class Button : public Component, public PointerClickHandler {
public:
    Event<>& OnClick() { return _onClick; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerClick(PointerEventData& data) override;

    static void Describe(ClassTable<Button>& table);

private:
    Event<> _onClick { "Button.onClick" };
    bool _interactable { true };
};

} // namespace engine
