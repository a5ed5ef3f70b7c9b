#include "platform/ui/TextLayout.h"

namespace engine {

char32_t DecodeCodePoint(std::string_view text, std::size_t offset, std::size_t& length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    unsigned char lead = byte(0);
    std::size_t expected = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
    if (expected == 0 || offset + expected > text.size()) {
        length = 1;
        return lead;
    }
    char32_t cp = expected == 1 ? lead : lead & (0x7F >> expected);
    for (std::size_t i = 1; i < expected; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            length = 1;
            return lead;
        }
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    length = expected;
    return cp;
}

namespace {

bool IsCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

bool IsSpaceAt(std::string_view text, std::size_t i) { return text[i] == ' ' && ClusterLength(text, i) == 1; }

class Breaker {
public:
    Breaker(std::string_view text, float width, FontMeasure& measure, FontStyle style, int size,
            TextLayout& out)
        : _text(text), _width(width), _measure(measure), _style(style), _size(size), _out(out) {}

    void Paragraph(std::size_t begin, std::size_t end);

private:
    struct Word {
        std::size_t start;
        std::size_t end;
    };

    int Width(std::size_t from, std::size_t to) {
        return _measure.TextWidth(_style, _size, _text.substr(from, to - from));
    }
    int Estimate(std::size_t from, std::size_t to) {
        return _measure.EstimateWidth(_style, _size, _text.substr(from, to - from));
    }
    bool Fits(int width) const { return static_cast<float>(width) <= _width; }
    // Estimated wider than the line by more than the estimate can be off (and a pixel or
    // two of rounding): it cannot fit, and is not measured.
    bool CannotFit(std::size_t from, std::size_t to) {
        float overrun = _measure.EstimateOverrun();
        return overrun >= 0 && static_cast<float>(Estimate(from, to)) > _width * (1 + overrun) + 2;
    }
    void Emit(std::size_t from, std::size_t to, int width) {
        _out.lines.push_back({ from, to - from, width });
    }
    // Breaks [from, wordEnd) between clusters; the last piece stays open for the next words.
    void BreakLongWord(std::size_t from, std::size_t wordEnd);
    void CollectWords(std::size_t begin, std::size_t end);
    // Takes words from `first` onto the open line while the candidate (the line up to the
    // word's end) fits; returns the first word that did not fit, or the word count.
    std::size_t ExtendLine(std::size_t first);

    std::string_view _text;
    float _width;
    FontMeasure& _measure;
    FontStyle _style;
    int _size;
    TextLayout& _out;
    std::size_t _lineStart { 0 };
    std::size_t _lineEnd { 0 };
    int _lineWidth { 0 };
    bool _hasWord { false };
    std::vector<Word> _words;
};

void Breaker::BreakLongWord(std::size_t from, std::size_t wordEnd) {
    std::size_t start = from;
    while (true) {
        // At least one cluster per line, so a line narrower than a letter still progresses.
        std::size_t take = start + ClusterLength(_text, start);
        int takenWidth = Width(start, take);
        while (take < wordEnd) {
            std::size_t next = take + ClusterLength(_text, take);
            int nextWidth = Width(start, next);
            if (!Fits(nextWidth))
                break;
            take = next;
            takenWidth = nextWidth;
        }
        if (take >= wordEnd) {
            _lineStart = start;
            _lineEnd = wordEnd;
            _lineWidth = takenWidth;
            _hasWord = true;
            return;
        }
        Emit(start, take, takenWidth);
        start = take;
    }
}

void Breaker::CollectWords(std::size_t begin, std::size_t end) {
    _words.clear();
    std::size_t i = begin;
    while (i < end) {
        while (i < end && IsSpaceAt(_text, i))
            ++i;
        if (i >= end)
            break;
        std::size_t start = i;
        while (i < end && !IsSpaceAt(_text, i))
            i += ClusterLength(_text, i);
        _words.push_back({ start, i < end ? i : end });
    }
}

std::size_t Breaker::ExtendLine(std::size_t first) {
    // Where the line probably ends: the words whose estimated candidates fit.
    std::size_t fitting = first;
    int estimate = Estimate(_lineStart, _words[first].end);
    while (fitting < _words.size() && Fits(estimate)) {
        ++fitting;
        if (fitting < _words.size())
            estimate += Estimate(_words[fitting - 1].end, _words[fitting].end);
    }
    // Measured: back while the last word taken does not fit, then on while the next one does.
    int width = _lineWidth;
    while (fitting > first) {
        int measured = Width(_lineStart, _words[fitting - 1].end);
        if (Fits(measured)) {
            width = measured;
            break;
        }
        if (--fitting == first)
            return first;
    }
    while (fitting < _words.size() && !CannotFit(_lineStart, _words[fitting].end)) {
        int measured = Width(_lineStart, _words[fitting].end);
        if (!Fits(measured))
            break;
        width = measured;
        ++fitting;
    }
    if (fitting > first) {
        _lineEnd = _words[fitting - 1].end;
        _lineWidth = width;
        _hasWord = true;
    }
    return fitting;
}

void Breaker::Paragraph(std::size_t begin, std::size_t end) {
    std::size_t linesBefore = _out.lines.size();
    // The first line keeps the paragraph's leading spaces; wrapped lines start at a word.
    _lineStart = begin;
    _lineEnd = begin;
    _lineWidth = 0;
    _hasWord = false;
    CollectWords(begin, end);
    std::size_t next = 0;
    while (next < _words.size()) {
        next = ExtendLine(next);
        if (next >= _words.size())
            break;
        // The word does not fit: it starts the next line, alone, or is broken when even
        // alone it is wider than a line.
        if (_hasWord) {
            Emit(_lineStart, _lineEnd, _lineWidth);
            _lineStart = _words[next].start;
            _hasWord = false;
            continue;
        }
        BreakLongWord(_lineStart, _words[next].end);
        ++next;
    }
    if (_hasWord || _out.lines.size() == linesBefore)
        Emit(_lineStart, _hasWord ? _lineEnd : _lineStart, _hasWord ? _lineWidth : 0);
}

} // namespace

std::size_t ClusterLength(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return 0;
    std::size_t length = 0;
    DecodeCodePoint(text, offset, length);
    std::size_t end = offset + length;
    while (end < text.size()) {
        std::size_t markLength = 0;
        if (!IsCombiningMark(DecodeCodePoint(text, end, markLength)))
            break;
        end += markLength;
    }
    return end - offset;
}

TextLayout TextLayout::Break(std::string_view text, float width, FontMeasure& measure, FontStyle style,
                             int size) {
    TextLayout layout;
    layout.lineSkip = measure.LineSkip(style, size);
    if (text.empty())
        return layout;
    Breaker breaker(text, width, measure, style, size, layout);
    std::size_t begin = 0;
    while (true) {
        std::size_t feed = text.find('\n', begin);
        std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        std::size_t contentEnd = end > begin && text[end - 1] == '\r' ? end - 1 : end;
        breaker.Paragraph(begin, contentEnd);
        if (feed == std::string_view::npos)
            break;
        begin = feed + 1;
    }
    return layout;
}

} // namespace engine
