#include "platform/storage/InputExcerpt.h"

namespace engine {

std::string Excerpt(std::string_view input, std::size_t limit) {
    if (input.size() <= limit)
        return std::string(input);
    std::size_t cut = limit;
    // Continuation bytes are 10xxxxxx: step back to the first byte of the cut character.
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(input.substr(0, cut)) + "… (" + std::to_string(input.size()) + " bytes)";
}

} // namespace engine
