/*
 * Lets a scene description give a block type as a name or a number, and writes it back as a name.
 * Both directions index TextCatalogue::TableNames, so the enum's values must follow that array's
 * order.
 */
#pragma once

#include "platform/scene/FieldCodec.h"
#include "texts/Translator.h"

#include <array>
#include <string_view>

namespace engine {

// A block type in the scene description is its name ("Russian") or its table index.
template <> struct FieldCodec<Translator::BlockType> {
    static void Read(const Json& v, Translator::BlockType& out, LoadContext& c) {
        const auto& names = TextCatalogue::TableNames;
        if (v.is_number_integer()) {
            int index = v.get<int>();
            if (index < 0 || index >= TextCatalogue::TableCount)
                c.Fail("a block type is 0 to 4, found " + v.dump());
            out = static_cast<Translator::BlockType>(index);
            return;
        }
        if (v.is_string()) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                // The match is exact and case-sensitive: "Russian" gives 3, "russian" falls
                // through to the failure below.
                if (v.get<std::string>() == names[i]) {
                    out = static_cast<Translator::BlockType>(i);
                    return;
                }
            }
        }
        c.Fail("expected a block type (Button, Transcription, Foreign, Russian, Other), found " + v.dump());
    }
    // A type read as 3 is written as "Russian"; a value outside the table makes at throw.
    static Json Write(const Translator::BlockType& v, const AssetLibrary*) {
        return TextCatalogue::TableNames.at(static_cast<std::size_t>(v));
    }
};

} // namespace engine
