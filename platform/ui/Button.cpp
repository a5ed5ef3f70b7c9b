/*
 * Turns accepted clicks into the button's event and describes its fields.
 */
#include "platform/ui/Button.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/FieldCodec.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    // A refused click keeps the `used` false that PointerDispatcher set before the call.
    if (data.button != PointerButton::Left || !_interactable)
        return;
    data.used = true;
    _onClick.Invoke();
}

void Button::Describe(ClassTable<Button>& table) {
    table.Field("interactable", &Button::_interactable).Field("onClick", &Button::_onClick);
}

} // namespace engine
