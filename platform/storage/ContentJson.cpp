#include "platform/storage/ContentJson.h"
#include "platform/storage/Json.h"

#include <simdjson.h>

#include <cstdint>
#include <string>

namespace engine {

namespace {

// Writes `element` into `out` as the JSON library's parser would have built it: integers
// that are not negative are unsigned, and a key met twice keeps its first place and its last
// value.
template <class J> void Copy(simdjson::dom::element element, J& out) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        simdjson::dom::array items = element.get_array().value_unsafe();
        out = J::array();
        auto& array = out.template get_ref<typename J::array_t&>();
        array.reserve(items.size());
        for (simdjson::dom::element item : items)
            Copy(item, array.emplace_back());
        return;
    }
    case Type::OBJECT: {
        simdjson::dom::object fields = element.get_object().value_unsafe();
        out = J::object();
        auto& object = out.template get_ref<typename J::object_t&>();
        if constexpr (requires { object.reserve(fields.size()); })
            object.reserve(fields.size());
        for (simdjson::dom::key_value_pair field : fields)
            Copy(field.value, object[std::string(field.key)]);
        return;
    }
    case Type::INT64: {
        std::int64_t value = element.get_int64().value_unsafe();
        if (value >= 0)
            out = static_cast<std::uint64_t>(value);
        else
            out = value;
        return;
    }
    case Type::UINT64:
        out = element.get_uint64().value_unsafe();
        return;
    case Type::DOUBLE:
        out = element.get_double().value_unsafe();
        return;
    case Type::STRING:
        out = std::string(element.get_string().value_unsafe());
        return;
    case Type::BOOL:
        out = element.get_bool().value_unsafe();
        return;
    case Type::NULL_VALUE:
        out = nullptr;
        return;
    }
}

// The value simdjson reads, or nothing where it refuses the text (or nests past `depth`).
template <class J> std::optional<J> ReadFast(std::string_view text, std::size_t depth) {
    simdjson::dom::parser parser;
    if (parser.allocate(text.size(), depth) != simdjson::SUCCESS)
        return std::nullopt;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS)
        return std::nullopt;
    J value;
    Copy(root, value);
    return value;
}

} // namespace

template <class J> J ParseContentJson(std::string_view text) {
    if (std::optional<J> value = ReadFast<J>(text, simdjson::DEFAULT_MAX_DEPTH))
        return std::move(*value);
    return J::parse(text);
}

template <class J> std::optional<J> ParseContentJsonWithin(std::string_view text, int limit) {
    // A level under the limit, so that what simdjson takes nests no deeper than `limit`
    // however it counts the top level; text at the limit itself takes the slow way.
    if (limit > 1)
        if (std::optional<J> value = ReadFast<J>(text, static_cast<std::size_t>(limit - 1)))
            return value;
    if (NestsDeeperThan(text, limit))
        return std::nullopt;
    return J::parse(text);
}

template nlohmann::json ParseContentJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseContentJson<nlohmann::ordered_json>(std::string_view);
template std::optional<nlohmann::json> ParseContentJsonWithin<nlohmann::json>(std::string_view, int);
template std::optional<nlohmann::ordered_json>
ParseContentJsonWithin<nlohmann::ordered_json>(std::string_view, int);

} // namespace engine
