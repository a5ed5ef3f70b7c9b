/*
 * Folds UTF-8 into code points for search and records for each one the source bytes it stands for.
 * Folder walks the source once: Take handles spaces, marks, dropped characters and й itself and
 * hands the rest to utf8proc in Decompose. Emit appends to all three arrays of FoldedText
 * together, so they stay equally long. ResolvePalochkas then replaces code points in place, which
 * leaves the offsets valid.
 */
#include "platform/text/TextFolding.h"

#include "platform/text/Utf8.h"

#include <utf8proc.h>

#include <array>

namespace engine::text {
namespace {

constexpr char32_t Space { U' ' };
constexpr char32_t ShortI { U'й' };
constexpr char32_t CombiningBreve { 0x0306 };
// Case folding, compatibility forms (full-width digits, ligatures) and lumping (the en dash
// of "3:191–192" is the hyphen a reader types) in one decomposition, marks stripped.
constexpr auto FoldOptions = static_cast<utf8proc_option_t>(
    UTF8PROC_CASEFOLD | UTF8PROC_COMPAT | UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_LUMP);

utf8proc_category_t Category(char32_t c) { return utf8proc_category(static_cast<utf8proc_int32_t>(c)); }

bool IsMark(char32_t c) {
    auto category = Category(c);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC ||
           category == UTF8PROC_CATEGORY_ME;
}

bool IsSpace(char32_t c) {
    // Unicode classes these as control characters, not separators. Without this test Take would
    // drop them and join the words on either side.
    if (c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f')
        return true;
    auto category = Category(c);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

bool IsDropped(char32_t c) {
    auto category = Category(c);
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsCyrillicLetter(char32_t c) {
    // utf8proc numbers the letter categories in a row from LU to LO, so two comparisons cover them
    // and leave out the combining signs within this range, such as U+0483.
    return c >= 0x0400 && c <= 0x052F && Category(c) >= UTF8PROC_CATEGORY_LU &&
           Category(c) <= UTF8PROC_CATEGORY_LO;
}

bool MayBePalochka(char32_t c) { return c == U'1' || c == U'i' || c == U'l'; }

class Folder {
public:
    explicit Folder(std::string_view source) : _source(source) { Reserve(source.size()); }

    FoldedText Run() {
        std::size_t offset = 0;
        while (offset < _source.size()) {
            std::size_t length = 0;
            char32_t c = DecodeAt(_source, offset, length);
            Take(c, offset, offset + length);
            offset += length;
        }
        ResolvePalochkas();
        // Moves the result out, so a Folder can run only once.
        return std::move(_out);
    }

private:
    void Reserve(std::size_t size) {
        _out.text.reserve(size);
        _out.begin.reserve(size);
        _out.end.reserve(size);
    }

    void Emit(char32_t c, std::size_t begin, std::size_t end) {
        _out.text.push_back(c);
        _out.begin.push_back(begin);
        _out.end.push_back(end);
    }

    // What is dropped after a folded code point belongs to it, so that its light covers it.
    void AttachToLast(std::size_t end) {
        // Before the first folded code point there is nothing to extend, so a leading mark leaves
        // no trace in the ranges.
        if (!_out.end.empty())
            _out.end.back() = end;
    }

    void Take(char32_t c, std::size_t begin, std::size_t end) {
        if (IsSpace(c)) {
            // Three spaces between a and b give one Space with the byte range 1 to 4.
            if (!_out.text.empty() && _out.text.back() == Space)
                AttachToLast(end);
            else
                Emit(Space, begin, end);
            return;
        }
        if (IsMark(c)) {
            // A capital И was folded to и when it was emitted, so one comparison covers both
            // cases.
            if (c == CombiningBreve && !_out.text.empty() && _out.text.back() == U'и')
                _out.text.back() = ShortI;
            AttachToLast(end);
            return;
        }
        if (IsDropped(c)) {
            AttachToLast(end);
            return;
        }
        // Has to come before Decompose, which would split й into и and a breve and then strip the
        // breve.
        if (c == U'й' || c == U'Й') {
            Emit(ShortI, begin, end);
            return;
        }
        Decompose(c, begin, end);
    }

    void Decompose(char32_t c, std::size_t begin, std::size_t end) {
        std::array<utf8proc_int32_t, 32> parts {};
        int boundClass = 0;
        utf8proc_ssize_t count =
            utf8proc_decompose_char(static_cast<utf8proc_int32_t>(c), parts.data(),
                                    static_cast<utf8proc_ssize_t>(parts.size()), FoldOptions, &boundClass);
        // A count above the array size means that utf8proc needed more room than it was given, so
        // the parts cannot be used.
        if (count < 0 || static_cast<std::size_t>(count) > parts.size()) {
            Emit(ReplacementCharacter, begin, end);
            return;
        }
        if (count == 0) {
            AttachToLast(end);
            return;
        }
        // The parts share the whole source range: the ligature ﬁ gives f and i, each mapped to all
        // three of its bytes, so a match on either one covers the ligature.
        for (utf8proc_ssize_t i = 0; i < count; ++i)
            Emit(static_cast<char32_t>(parts.at(static_cast<std::size_t>(i))), begin, end);
    }

    // Decided once everything is folded, since it looks at the code point that follows.
    void ResolvePalochkas() {
        std::u32string& text = _out.text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!MayBePalochka(text[i]))
                continue;
            // Space stands in for a missing neighbour, being neither a digit nor a letter. The one
            // before may already be rewritten, and Palochka is itself a Cyrillic letter, so in
            // "кii" the first i changes because of к and the second because of the first.
            char32_t before = i > 0 ? text[i - 1] : Space;
            char32_t after = i + 1 < text.size() ? text[i + 1] : Space;
            // The digit test goes first: in "к10" the 1 stays a digit in spite of the к, while in
            // "к1" it becomes a palochka.
            if (text[i] == U'1' && (IsDigit(before) || IsDigit(after)))
                continue;
            if (IsCyrillicLetter(before) || IsCyrillicLetter(after))
                text[i] = Palochka;
        }
    }

    std::string_view _source;
    FoldedText _out;
};

} // namespace

FoldedText Fold(std::string_view utf8) { return Folder(utf8).Run(); }

std::u32string FoldedQuery(std::string_view utf8) { return Fold(utf8).text; }

} // namespace engine::text
