/*
 * Turns the saved-pages record into JSON text and back, refusing text that lacks the expected
 * shape. FromJson checks nesting, syntax and the outer object, then goes field by field through
 * the helpers, and each of these checks reports failure as std::invalid_argument. The field codec
 * relies on that one type: Read turns it into a failure of the load context, while Write goes
 * through ToJson, so both routes share one format.
 */
#include "book/MainController.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/LoadContext.h"
#include "platform/storage/InputExcerpt.h"
#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr int MaxNesting { 8 };

// Reader and writer share these keys; with a changed string, Member would refuse records written
// under the old one.
constexpr const char* AmountKey { "_amountOfSavedPages" };
constexpr const char* SectionsKey { "_sectionsID" };
constexpr const char* PagesKey { "_pageID" };
constexpr const char* TextsKey { "_textID" };
constexpr const char* LanguagesKey { "_languageID" };

int ReadInt(const OrderedJson& value, const char* key) {
    bool fits = false;
    // Unsigned is tested first because the library's is_number_integer is true for unsigned values
    // too: 18446744073709551615 read as int64 would become -1 and pass that range check. A
    // fraction such as 3.0, a string or null matches neither branch and is refused.
    if (value.is_number_unsigned())
        fits = value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    else if (value.is_number_integer())
        fits = value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
               value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits)
        throw std::invalid_argument(std::string(key) + " holds " + engine::Excerpt(value.dump()) +
                                    ", not an int");
    return static_cast<int>(value.get<std::int64_t>());
}

// The result refers into `object`, which must outlive it.
const OrderedJson& Member(const OrderedJson& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end())
        throw std::invalid_argument(std::string("the record has no ") + key);
    return *found;
}

std::vector<int> ReadInts(const OrderedJson& object, const char* key) {
    const OrderedJson& list = Member(object, key);
    if (!list.is_array())
        throw std::invalid_argument(std::string(key) + " is not a list");
    std::vector<int> values;
    values.reserve(list.size());
    for (const auto& item : list)
        values.push_back(ReadInt(item, key));
    return values;
}

} // namespace

MainController::Save::Save()
    : _sectionsID(InitialSlots, 0), _pageID(InitialSlots, 0), _textID(InitialSlots, 0),
      _languageID(InitialSlots, 0) {}

std::string MainController::Save::ToJson() const {
    // An ordered object keeps its keys in order of insertion, so the text lists them as assigned
    // here.
    OrderedJson record;
    record[AmountKey] = _amountOfSavedPages;
    record[SectionsKey] = _sectionsID;
    record[PagesKey] = _pageID;
    record[TextsKey] = _textID;
    record[LanguagesKey] = _languageID;
    return record.dump();
}

MainController::Save MainController::Save::FromJson(const std::string& text) {
    // The record nests two levels; text nested thousands deep would overflow the stack in
    // the JSON library's recursive walks before any check of its fields.
    if (engine::NestsDeeperThan(text, MaxNesting))
        throw std::invalid_argument("the record nests deeper than " + std::to_string(MaxNesting) + " levels");
    // With exceptions off, bad syntax gives a discarded value instead of the library's own
    // parse_error, which Read's handler for std::invalid_argument would not catch.
    OrderedJson parsed = OrderedJson::parse(text, nullptr, false);
    if (parsed.is_discarded())
        throw std::invalid_argument("the record is not JSON text");
    if (!parsed.is_object())
        throw std::invalid_argument("the record is not a JSON object");
    // The default slots are replaced whole, so each list ends up as long as the one in the text.
    Save record;
    record._amountOfSavedPages = ReadInt(Member(parsed, AmountKey), AmountKey);
    record._sectionsID = ReadInts(parsed, SectionsKey);
    record._pageID = ReadInts(parsed, PagesKey);
    record._textID = ReadInts(parsed, TextsKey);
    record._languageID = ReadInts(parsed, LanguagesKey);
    return record;
}

namespace engine {

void FieldCodec<MainController::Save>::Read(const Json& v, MainController::Save& out, LoadContext& c) {
    try {
        // FromJson throws before the assignment, so a refused record leaves `out` as it was.
        out = MainController::Save::FromJson(v.dump());
    } catch (const std::invalid_argument& error) {
        c.Fail(error.what());
    }
}

Json FieldCodec<MainController::Save>::Write(const MainController::Save& v, const AssetLibrary*) {
    return Json::parse(v.ToJson());
}

} // namespace engine
