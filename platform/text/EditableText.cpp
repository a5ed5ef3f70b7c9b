/*
 * Edits one line of UTF-8 kept as a byte string, with the caret as a byte offset into it. Typed,
 * pasted and composed text passes through Sanitized before it is stored, and the caret moves and
 * deletions take their offsets from the cluster functions. Insert, and through it SetText and
 * Clear, ends the composition; Compose changes nothing but the composition, which Shown splices in
 * at the caret.
 */
#include "platform/text/EditableText.h"

#include "platform/text/Graphemes.h"
#include "platform/text/Utf8.h"

#include <utf8proc.h>

#include <algorithm>

namespace engine::text {

namespace {

bool IsControl(char32_t c) {
    auto category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_CC || c == 0x2028 || c == 0x2029;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

} // namespace

std::string EditableText::Sanitized(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 0;
        char32_t c = DecodeAt(text, at, length);
        // A U+FFFD really present in the input decodes to the same value as a bad byte. Its three
        // bytes tell the two apart, so a genuine one is kept.
        bool malformed = c == ReplacementCharacter && text.substr(at, length) != "\xef\xbf\xbd";
        if (!malformed && !IsControl(c))
            out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

// A well-formed code point has exactly one byte that is not a continuation byte, so counting those
// counts code points: é is two bytes and counts once.
std::size_t EditableText::CodePointCount() const {
    return static_cast<std::size_t>(
        std::count_if(_text.begin(), _text.end(), [](char c) { return !IsContinuationByte(c); }));
}

void EditableText::SetText(std::string_view text) {
    _text.clear();
    _caret = 0;
    _composition.clear();
    _compositionCursor = 0;
    Insert(text);
}

void EditableText::SetCaret(std::size_t offset) { _caret = ClusterBoundaryAtOrBefore(_text, offset); }

void EditableText::Insert(std::string_view text) {
    _composition.clear();
    _compositionCursor = 0;
    std::string clean = Sanitized(text);
    // The comparison keeps the unsigned subtraction from wrapping when SetMaxLength has lowered
    // the limit below what is held: with 5 allowed and 8 held, room is 0.
    std::size_t room = _maxLength > CodePointCount() ? _maxLength - CodePointCount() : 0;
    std::size_t cut = 0;
    for (std::size_t kept = 0; cut < clean.size(); ++kept) {
        if (kept == room)
            break;
        std::size_t length = 0;
        DecodeAt(clean, cut, length);
        cut += length;
    }
    clean.resize(cut);
    _text.insert(_caret, clean);
    // Where the inserted text merges with a mark that followed, the caret goes after the
    // whole cluster.
    std::size_t end = _caret + clean.size();
    // With a text of U+0301 alone and the caret at 0, inserting e gives end 1 and boundary 0, so
    // the caret goes to 3.
    std::size_t boundary = ClusterBoundaryAtOrBefore(_text, end);
    _caret = boundary == end ? end : NextClusterBoundary(_text, boundary);
}

void EditableText::Compose(std::string_view text, int cursor) {
    _composition = Sanitized(text);
    // Cast directly, a negative cursor would become a huge offset and be clamped to the end
    // instead of the start.
    std::size_t at = cursor < 0 ? 0 : static_cast<std::size_t>(cursor);
    _compositionCursor = ClusterBoundaryAtOrBefore(_composition, std::min(at, _composition.size()));
}

bool EditableText::DeleteBackward() {
    if (_caret == 0)
        return false;
    std::size_t from = PreviousClusterBoundary(_text, _caret);
    _text.erase(from, _caret - from);
    _caret = from;
    return true;
}

bool EditableText::DeleteForward() {
    if (_caret >= _text.size())
        return false;
    std::size_t to = NextClusterBoundary(_text, _caret);
    _text.erase(_caret, to - _caret);
    return true;
}

void EditableText::MoveLeft() { _caret = PreviousClusterBoundary(_text, _caret); }

void EditableText::MoveRight() { _caret = NextClusterBoundary(_text, _caret); }

void EditableText::Clear() { SetText({}); }

std::string EditableText::Shown() const {
    if (_composition.empty())
        return _text;
    std::string shown = _text.substr(0, _caret);
    shown += _composition;
    shown += _text.substr(_caret);
    return shown;
}

} // namespace engine::text
