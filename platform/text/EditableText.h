#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::text {

// A line of text being edited: the text, a caret between grapheme clusters, and the input
// method's composition standing at the caret until it is committed. Every edit moves by
// whole clusters, so the text never holds half a UTF-8 sequence or a mark without its
// letter, whatever was typed or pasted.
class EditableText {
public:
    // At most this many code points are kept; what is typed or pasted beyond is dropped.
    static constexpr std::size_t DefaultMaxLength { 1000 };

    const std::string& Text() const { return _text; }
    // Replaces the text, the caret at its end, the composition ended.
    void SetText(std::string_view text);
    // The caret as a byte offset into Text(), always on a cluster boundary.
    std::size_t Caret() const { return _caret; }
    // Moves the caret to the cluster boundary at or before `offset`.
    void SetCaret(std::size_t offset);
    const std::string& Composition() const { return _composition; }
    // Where the input method's own cursor stands in the composition, in bytes.
    std::size_t CompositionCursor() const { return _compositionCursor; }
    std::size_t MaxLength() const { return _maxLength; }
    void SetMaxLength(std::size_t codePoints) { _maxLength = codePoints; }

    // Inserts committed text at the caret, ending the composition. Control characters (line
    // breaks too: the field is one line) and malformed UTF-8 are left out.
    void Insert(std::string_view text);
    // The input method's composition in progress; empty ends it without text.
    void Compose(std::string_view text, int cursor);
    // Backspace and Delete: the cluster before or after the caret. False when nothing changed.
    bool DeleteBackward();
    bool DeleteForward();
    void MoveLeft();
    void MoveRight();
    void MoveHome() { _caret = 0; }
    void MoveEnd() { _caret = _text.size(); }
    void Clear();

    // What a field shows: the text with the composition at the caret, and where in it the
    // caret and the composition stand (bytes).
    std::string Shown() const;
    std::size_t ShownCaret() const { return _caret + _compositionCursor; }
    std::size_t ShownCompositionBegin() const { return _caret; }
    std::size_t ShownCompositionEnd() const { return _caret + _composition.size(); }

    // Well-formed UTF-8 without control characters: what may stand in a one-line field.
    static std::string Sanitized(std::string_view text);

private:
    std::size_t CodePointCount() const;

    std::string _text;
    std::size_t _caret { 0 };
    std::string _composition;
    std::size_t _compositionCursor { 0 };
    std::size_t _maxLength { DefaultMaxLength };
};

} // namespace engine::text
