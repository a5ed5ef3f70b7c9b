#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Scene;

// The scene's named colours. A description writes "@text" where a colour follows the app's
// look instead of "#3B2A1A"; each palette gives every role a colour, and one palette is in
// use. A component's colour field read from a role stays bound to it, so that using another
// palette rewrites every such field at once: what draws from its fields follows with no work
// of its own, templates copied later read the palette in use.
class ColorRoles {
public:
    using Palette = std::map<std::string, Color, std::less<>>;

    ColorRoles() = default;
    // A copy would point at the palette in use of the other (a move keeps the map's entries).
    ColorRoles(const ColorRoles&) = delete;
    ColorRoles& operator=(const ColorRoles&) = delete;
    ColorRoles(ColorRoles&&) = default;
    ColorRoles& operator=(ColorRoles&&) = default;
    ~ColorRoles() = default;

    // The scene's roles, made at first use (with no palette).
    static ColorRoles& Of(Scene& scene);
    // The colour of `role` in the palette in use of `scene`, or `fallback` when the scene has
    // no such role: for colours set in code that follow the palette.
    static Color Get(Scene& scene, std::string_view role, Color fallback);

    // Adds a palette, or replaces the one of that name. Every palette must name the same roles
    // as the first (the loader checks that). The first one added is in use until Use().
    void AddPalette(std::string name, Palette palette);
    bool HasPalette(std::string_view name) const;
    std::vector<std::string> PaletteNames() const;
    const Palette* FindPalette(std::string_view name) const;
    // The palette in use; empty while there is none.
    const std::string& Current() const { return _current; }

    // Makes `name` the palette in use and rewrites every bound field that is still alive;
    // false, changing nothing, for a palette it does not hold. Using the palette in use again
    // returns at once.
    bool Use(std::string_view name);

    // The colour of `role` in the palette in use.
    std::optional<Color> Find(std::string_view role) const;
    // Keeps `field` (a member of `owner`) at the colour of `role` from now on.
    void Bind(Component& owner, Color& field, std::string_view role);

    // Grows with every change of the palette in use.
    std::uint64_t Revision() const { return _revision; }
    std::size_t BindingCount() const { return _bindings.size(); }

private:
    struct Binding {
        Ref<Component> owner;
        Color* field { nullptr };
        const std::string* role { nullptr };
    };
    void DropDeadBindings();

    std::map<std::string, Palette, std::less<>> _palettes;
    std::vector<std::string> _order;
    std::string _current;
    // The palette named _current (a map's entries stay where they are), null while none.
    const Palette* _inUse { nullptr };
    // Role names, one copy each, for the bindings to point at.
    std::set<std::string, std::less<>> _roleNames;
    std::vector<Binding> _bindings;
    std::size_t _bindingsAfterLastSweep { 0 };
    std::uint64_t _revision { 0 };
};

} // namespace engine
