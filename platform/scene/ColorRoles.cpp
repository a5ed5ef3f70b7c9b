/*
 * Keeps named palettes and pushes the one in use into bound colour fields. Bind stores a raw
 * pointer to the field beside a weak reference to its owner, and Use writes through those pointers
 * when the palette changes. Find reads the same palette through the cached _inUse, which
 * AddPalette and Use keep in step with _current.
 */
#include "platform/scene/ColorRoles.h"
#include "platform/scene/SceneChanges.h"

#include "platform/scene/Scene.h"

#include <algorithm>

namespace engine {

ColorRoles& ColorRoles::Of(Scene& scene) { return scene.Context<ColorRoles>(); }

Color ColorRoles::Get(Scene& scene, std::string_view role, Color fallback) {
    const ColorRoles* roles = scene.FindContext<ColorRoles>();
    if (!roles)
        return fallback;
    return roles->Find(role).value_or(fallback);
}

void ColorRoles::AddPalette(std::string name, Palette palette) {
    if (!_palettes.contains(name))
        _order.push_back(name);
    if (_current.empty())
        _current = name;
    _palettes[std::move(name)] = std::move(palette);
    // Looked up after the insertion, since the first palette has no map entry before it.
    _inUse = FindPalette(_current);
}

bool ColorRoles::HasPalette(std::string_view name) const { return _palettes.contains(name); }

std::vector<std::string> ColorRoles::PaletteNames() const { return _order; }

const ColorRoles::Palette* ColorRoles::FindPalette(std::string_view name) const {
    auto found = _palettes.find(name);
    return found == _palettes.end() ? nullptr : &found->second;
}

std::optional<Color> ColorRoles::Find(std::string_view role) const {
    const Palette* palette = _inUse;
    if (!palette)
        return std::nullopt;
    auto found = palette->find(role);
    if (found == palette->end())
        return std::nullopt;
    return found->second;
}

bool ColorRoles::Use(std::string_view name) {
    const Palette* palette = FindPalette(name);
    if (!palette)
        return false;
    if (name == _current)
        return true;
    _current.assign(name);
    _inUse = palette;
    ++_revision;
    // Has to come before the writes: the field pointer of a destroyed owner dangles.
    DropDeadBindings();
    for (const Binding& binding : _bindings) {
        auto found = palette->find(*binding.role);
        if (found != palette->end())
            *binding.field = found->second;
    }
    // The colours are written in place, past their setters: a still screen draws them anew.
    SceneChanges::Note();
    return true;
}

void ColorRoles::Bind(Component& owner, Color& field, std::string_view role) {
    auto name = _roleNames.find(role);
    if (name == _roleNames.end())
        name = _roleNames.emplace(role).first;
    // Set elements never move, so the pointer to the name stays valid as more roles are added.
    _bindings.push_back({ Ref<Component>(owner), &field, &*name });
    // Pages and copies come and go: sweep once the list has doubled since the last sweep.
    if (_bindings.size() > 2 * std::max<std::size_t>(_bindingsAfterLastSweep, 1024))
        DropDeadBindings();
}

void ColorRoles::DropDeadBindings() {
    std::erase_if(_bindings, [](const Binding& binding) { return !binding.owner.Get(); });
    _bindingsAfterLastSweep = _bindings.size();
}

} // namespace engine
