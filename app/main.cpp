// The app: checks its content, builds the scene from content/scene.json and runs it.

#include "app/AppOptions.h"
#include "app/RegisterClasses.h"
#include "platform/headless/TestClock.h"
#include "platform/scene/AssetLibrary.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/TextLabel.h"
#include "texts/Translator.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace {

std::filesystem::path DefaultContentFolder(const char* argv0) {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    if (error)
        executable = std::filesystem::absolute(argv0);
    // The build lays out content/ at the root of the build tree, the app one folder below.
    return executable.parent_path().parent_path() / "content";
}

// Prints the tree as the headless start built it: nodes, components, label texts.
void PrintTree(engine::Node& node, int depth) {
    std::string line(static_cast<std::size_t>(depth) * 2, ' ');
    line += node.Name().empty() ? "(scene)" : node.Name();
    for (int i = 0; i < node.ComponentCount(); ++i)
        line += " [" + node.ComponentAt(i).ClassName() + "]";
    if (auto* label = node.GetComponent<engine::TextLabel>())
        line += " \"" + label->Text() + "\"";
    std::cout << line << '\n';
    for (int i = 0; i < node.ChildCount(); ++i)
        PrintTree(node.Child(i), depth + 1);
}

int Run(const AppOptions& options, const std::filesystem::path& content) {
    RegisterClasses();
    // A broken catalogue stops the app here, before any text is shown.
    Translator::UseCatalogueFolder(content / "texts");
    Translator::Texts();

    engine::Scene scene;
    engine::AssetLibrary assets(content);
    scene.SetAssets(&assets);
    scene.SetIsAndroid(options.android);
    engine::SceneLoader::LoadFile(scene, content / "scene.json");

    engine::TestClock clock;
    engine::FrameLoop loop(scene, clock);
    for (int frame = 0; frame < 3; ++frame)
        loop.RunFrame();
    PrintTree(scene.Root(), 0);
    std::cout << loop.FrameCount() << " frames, " << scene.LiveComponentCount() << " components\n";
    scene.BroadcastQuit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        AppOptions options = AppOptions::Parse({ argv + 1, argv + argc });
        return Run(options, options.content.value_or(DefaultContentFolder(argv[0])));
    } catch (const UsageError& error) {
        std::cerr << "duas: " << error.what() << '\n' << AppOptions::Usage() << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "duas: " << error.what() << '\n';
        return 1;
    }
}
