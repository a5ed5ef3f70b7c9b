// Draws a label of Cyrillic text with combining acute, ring and caron marks through the
// app's own label, layout and drawer, and saves the frame as a PNG.

#include "platform/scene/Scene.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

// Takes one argument, the path of the PNG. Returns 0 once the frame is drawn, 1 when a standard
// exception is caught and 2 when the argument count is wrong.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: duas_label_marks_shot OUT.png\n";
        return 2;
    }
    try {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::SdlVideo::Options options;
        options.width = 1000;
        options.height = 420;
        options.renderer = engine::SdlVideo::RendererKind::Software;
        engine::SdlScreen screen(options, std::filesystem::path(DUAS_BUILD_DIR) / "content", { 1000, 420 });
        engine::Scene scene;
        engine::Node& node = scene.Root().AddChild("Label");
        node.Rect().SetAnchorMin({ 0, 0 });
        node.Rect().SetAnchorMax({ 1, 1 });
        // With the anchors at the parent's opposite corners the size delta is added to the
        // parent's size: on a 1000 by 420 root the label gets 920 by 360.
        node.Rect().SetSizeDelta({ -80, -60 });
        auto& label = node.AddComponent<engine::TextLabel>();
        label.SetFontSize(64);
        // After the phrase each marked letter stands alone: nine vowels with the acute, one with
        // the ring and three consonants with the caron.
        label.SetText("Бисмилла\u0301хI ар-рахьма\u0301ни ар-рахьи\u0301м, у\u030Aк\u030Cа\u0301 "
                      "ма\u0301ьрша ду\u030A: а\u0301 е\u0301 и\u0301 о\u0301 у\u0301 ы\u0301 э\u0301 "
                      "ю\u0301 я\u0301 у\u030A к\u030C х\u030C ч\u030C");
        screen.Layout(scene);
        // Asked for before Draw, so that the frame drawn next is the one saved.
        screen.RequestScreenshot(argv[1]);
        screen.Draw(scene);
        std::cout << argv[1] << ": " << label.Layout().lines.size() << " lines, " << label.PreferredHeight()
                  << " units high\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "duas_label_marks_shot: " << error.what() << '\n';
        return 1;
    }
}
