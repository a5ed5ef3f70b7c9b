#pragma once

#include "platform/ui/Graphic.h"

#include <string>
#include <string_view>

namespace engine {

// A text drawn in its node's rectangle. Setting the text or the font size it already has
// returns at once, so a re-render pass over settled texts costs one comparison each.
class TextLabel : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text) {
        if (text == _text)
            return;
        _text.assign(text);
        ++_revision;
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) {
        if (size == _fontSize)
            return;
        _fontSize = size;
        ++_revision;
    }
    // Grows with every change of text or font size: layout and drawing redo their work
    // only when it moved.
    unsigned Revision() const { return _revision; }

    static void Describe(ClassTable<TextLabel>& table);

private:
    std::string _text;
    float _fontSize { 36 };
    unsigned _revision { 0 };
};

} // namespace engine
