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
    // What the estimate settles alone, with a pixel or two to spare for rounding: a
    // candidate whose estimate, less all it may run over, is still wider than the line
    // cannot fit; one whose estimate, plus all it may run under, is within the line fits.
    bool CannotFit(int estimate) const {
        float overrun = _measure.EstimateOverrun();
        return overrun >= 0 && static_cast<float>(estimate) > _width * (1 + overrun) + 2;
    }
    bool SurelyFits(int estimate) const {
        float underrun = _measure.EstimateUnderrun();
        return underrun >= 0 && underrun < 1 && static_cast<float>(estimate) / (1 - underrun) + 2 <= _width;
    }
    // The estimate of the candidate that ends at word `j` (from the first word ExtendLine
    // takes on), summed word by word from the line's start.
    int EstimateTo(std::size_t j);
    void Emit(std::size_t from, std::size_t to, int width, bool measured) {
        _out.lines.push_back({ from, to - from, width, measured });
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
    bool _lineMeasured { true };
    bool _hasWord { false };
    std::vector<Word> _words;
    // The candidates ExtendLine has estimated, from `_lineFirstWord` on.
    std::size_t _lineFirstWord { 0 };
    std::vector<int> _estimates;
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
            _lineMeasured = true;
            _hasWord = true;
            return;
        }
        Emit(start, take, takenWidth, true);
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

int Breaker::EstimateTo(std::size_t j) {
    if (_estimates.empty())
        _estimates.push_back(Estimate(_lineStart, _words[_lineFirstWord].end));
    for (std::size_t known = _lineFirstWord + _estimates.size(); known <= j; ++known)
        _estimates.push_back(_estimates.back() + Estimate(_words[known - 1].end, _words[known].end));
    return _estimates[j - _lineFirstWord];
}

std::size_t Breaker::ExtendLine(std::size_t first) {
    _lineFirstWord = first;
    _estimates.clear();
    // Where the line probably ends: the words whose estimated candidates fit.
    std::size_t fitting = first;
    while (fitting < _words.size() && Fits(EstimateTo(fitting)))
        ++fitting;
    // Confirmed: back while the last word taken does not fit, then on while the next one
    // does; each candidate is measured unless its estimate settles it.
    int width = _lineWidth;
    bool measured = _lineMeasured;
    while (fitting > first) {
        int estimate = EstimateTo(fitting - 1);
        if (SurelyFits(estimate)) {
            width = estimate;
            measured = false;
            break;
        }
        int shaped = Width(_lineStart, _words[fitting - 1].end);
        if (Fits(shaped)) {
            width = shaped;
            measured = true;
            break;
        }
        if (--fitting == first)
            return first;
    }
    while (fitting < _words.size()) {
        int estimate = EstimateTo(fitting);
        if (CannotFit(estimate))
            break;
        if (SurelyFits(estimate)) {
            width = estimate;
            measured = false;
        } else {
            int shaped = Width(_lineStart, _words[fitting].end);
            if (!Fits(shaped))
                break;
            width = shaped;
            measured = true;
        }
        ++fitting;
    }
    if (fitting > first) {
        _lineEnd = _words[fitting - 1].end;
        _lineWidth = width;
        _lineMeasured = measured;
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
    _lineMeasured = true;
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
            Emit(_lineStart, _lineEnd, _lineWidth, _lineMeasured);
            _lineStart = _words[next].start;
            _hasWord = false;
            continue;
        }
        BreakLongWord(_lineStart, _words[next].end);
        ++next;
    }
    if (_hasWord || _out.lines.size() == linesBefore)
        Emit(_lineStart, _hasWord ? _lineEnd : _lineStart, _hasWord ? _lineWidth : 0,
             !_hasWord || _lineMeasured);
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
