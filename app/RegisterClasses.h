#pragma once

namespace engine {
class AssetLibrary;
}

// Registers every component class the scene description may name, bases first.
void RegisterClasses();

// How the scene description's content paths become assets: pictures, audio clips.
void RegisterAssetLoaders(engine::AssetLibrary& assets);
