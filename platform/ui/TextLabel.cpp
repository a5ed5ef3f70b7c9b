#include "platform/ui/TextLabel.h"

namespace engine {

void TextLabel::Describe(ClassTable<TextLabel>& table) {
    table.Inherit<Graphic>().Field("text", &TextLabel::_text).Field("fontSize", &TextLabel::_fontSize);
}

} // namespace engine
