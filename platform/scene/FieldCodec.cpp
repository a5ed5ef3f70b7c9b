/*
 * Reads colours and control bindings out of the description's JSON, and writes colours and
 * component paths for dumps. A colour is a literal or a role: ReadColor yields just the value,
 * while ReadColorField also binds a role's field so that later palette changes reach it.
 * ReadBindings turns each entry into a described, ready-to-run call for its caller. Bad input ends
 * in context.Fail, which must not return, since the code after each check relies on it.
 */
#include "platform/scene/FieldCodec.h"
#include "platform/storage/InputExcerpt.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/ColorRoles.h"
#include "platform/scene/LoadContext.h"

#include <cstdio>

namespace engine {

namespace {
// Two hex digits from `at` make one byte: "3B" gives 3 * 16 + 11 = 59. The caller has checked the
// length, so at + 1 is inside the text.
int HexByte(const std::string& text, std::size_t at, const LoadContext& context) {
    auto digit = [&](char ch) {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        context.Fail("bad hex digit in colour '" + Excerpt(text) + "'");
    };
    return digit(text[at]) * 16 + digit(text[at + 1]);
}
} // namespace

namespace {
// Empty means the value is not a role, which a lone "@" also gives. The view points into the JSON
// string, so `value` must outlive it.
std::string_view RoleName(const Json& value) {
    if (!value.is_string())
        return {};
    const auto& text = value.get_ref<const std::string&>();
    return text.starts_with('@') ? std::string_view(text).substr(1) : std::string_view {};
}

Color ReadRole(std::string_view role, const LoadContext& context) {
    const ColorRoles& roles = ColorRoles::Of(context.GetScene());
    if (std::optional<Color> color = roles.Find(role))
        return *color;
    std::string known;
    if (const ColorRoles::Palette* palette = roles.FindPalette(roles.Current())) {
        for (const auto& [name, color] : *palette)
            known += (known.empty() ? "" : ", ") + name;
    }
    context.Fail("no colour role '" + Excerpt(std::string(role)) + "' in the palettes" +
                 (known.empty() ? " (the description has none)" : " (known: " + known + ")"));
}
} // namespace

void ReadColorField(const Json& value, Color& field, Component& owner, LoadContext& context) {
    std::string_view role = RoleName(value);
    if (role.empty()) {
        field = ReadColor(value, context);
        return;
    }
    field = ReadRole(role, context);
    // Reached only once the role was found, so an unknown one leaves no binding. `field` must live
    // inside `owner`, whose weak reference tells whether the pointer is still good.
    ColorRoles::Of(context.GetScene()).Bind(owner, field, role);
}

Color ReadColor(const Json& value, const LoadContext& context) {
    if (std::string_view role = RoleName(value); !role.empty())
        return ReadRole(role, context);
    if (value.is_string()) {
        std::string text = value.get<std::string>();
        if (text.size() != 7 && text.size() != 9)
            context.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found '" + Excerpt(text) + "'");
        if (text[0] != '#')
            context.Fail("a colour starts with '#', found '" + Excerpt(text) + "'");
        // Channel pairs start at 1, 3, 5 and 7, past the '#'; the seven-character form has no
        // alpha pair and is opaque.
        int alpha = text.size() == 9 ? HexByte(text, 7, context) : 255;
        return Color::FromBytes(HexByte(text, 1, context), HexByte(text, 3, context),
                                HexByte(text, 5, context), alpha);
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Channels are taken as given, neither clamped nor scaled; alpha stays 1 when only three
        // are listed.
        Color c { ReadNumber<float>(value[0], context), ReadNumber<float>(value[1], context),
                  ReadNumber<float>(value[2], context), 1.0F };
        if (value.size() == 4)
            c.a = ReadNumber<float>(value[3], context);
        return c;
    }
    context.Fail("expected a colour, found " + Excerpt(value.dump()));
}

Json WriteColor(Color c) { return Json::array({ c.r, c.g, c.b, c.a }); }

std::string ComponentPath(const Component* component) {
    return component->Owner().Path() + ":" + component->ClassName();
}

void ReadBindings(const Json& value, LoadContext& context,
                  const std::function<void(std::string, std::function<void()>)>& add) {
    if (!value.is_array())
        context.Fail("expected a list of bindings {\"target\", \"operation\", \"argument\"}, found " +
                     Excerpt(value.dump()));
    for (const Json& binding : value) {
        if (!binding.is_object() || !binding.contains("target") || !binding.contains("operation") ||
            !binding["target"].is_string() || !binding["operation"].is_string())
            context.Fail("a binding needs \"target\" and \"operation\" strings, found " +
                         Excerpt(binding.dump()));
        const auto& target = binding["target"].get_ref<const std::string&>();
        const auto& operation = binding["operation"].get_ref<const std::string&>();
        Component& component = context.ResolveComponent(target);
        const ClassInfo* info = component.Class();
        const OperationInfo* op = info ? info->FindOperation(operation) : nullptr;
        if (!op)
            context.Fail("class " + component.ClassName() + " has no bindable operation '" +
                         Excerpt(operation) + "'");
        // A missing argument and an explicit null look the same from here on: the description
        // shows "()" and bind gets null.
        static const Json noArgument;
        auto given = binding.find("argument");
        const Json& argument = given == binding.end() ? noArgument : *given;
        std::string description = ComponentPath(&component);
        description.append(".").append(operation).append("(");
        if (!argument.is_null())
            description.append(argument.dump());
        description.append(")");
        // bind resolves the argument now, so one it cannot read fails here and not at the later
        // call. Entries before a failing one have already been added.
        add(std::move(description), op->bind(component, argument, context));
    }
}

} // namespace engine
