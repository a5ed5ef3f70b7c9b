#include "platform/storage/ContentJson.h"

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

} // namespace

template <class J> J ParseContentJson(std::string_view text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS)
        return J::parse(text);
    J value;
    Copy(root, value);
    return value;
}

template nlohmann::json ParseContentJson<nlohmann::json>(std::string_view);
template nlohmann::ordered_json ParseContentJson<nlohmann::ordered_json>(std::string_view);

} // namespace engine
