/*
 * Times the drawing path of a text page on SDL's software renderer with the offscreen video
 * driver. The frame benchmarks share one fixture that owns a scene and a screen: each frame lays
 * the scene out, then draws it. The settled cases run one frame before timing starts, while the
 * changing case swaps the texts before every frame. The last two cases need no screen and time one
 * label being given the text it already has.
 */
#include "platform/layout/VerticalStack.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// About 300 characters of transcription, with acute, ring and caron marks, cut at a word.
std::string CyrillicText(int variant) {
    const std::string phrase =
        variant == 0
            ? "Бисмилла\u0301хI ар-рахьма\u0301ни ар-рахьи\u0301м, у\u030Aк\u030Cа\u0301 ма\u0301ьрша "
              "ду\u030A. "
            : "Аллах1у\u0301мма, хьа\u0301вла ва к\u030Cу\u0301вва\u0301та илла\u0301 би\u0301лла\u0301хи. ";
    std::string text;
    // Counts code points, not bytes: a UTF-8 continuation byte has the form 10xxxxxx and is
    // skipped. A combining mark counts as one, so variant 0 has 57 per phrase and the loop ends
    // after six phrases, at 342, of which 294 are not marks.
    int characters = 0;
    while (characters < 300) {
        for (unsigned char c : phrase)
            characters += (c & 0xC0) != 0x80 ? 1 : 0;
        text += phrase;
    }
    return text;
}

// A page-sized column (1080 × 1920 on a 540 × 960 window) stacking ten such labels, all
// of them on screen.
class TenLabels {
public:
    TenLabels() {
        // The hint has to stand before the screen below starts SDL video, which is when the driver
        // is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        engine::SdlVideo::Options options;
        options.renderer = engine::SdlVideo::RendererKind::Software;
        screen =
            std::make_unique<engine::SdlScreen>(options, std::filesystem::path(DUAS_BUILD_DIR) / "content");
        engine::Node& column = scene.Root().AddChild("Column");
        column.Rect().SetAnchorMin({ 0, 0 });
        column.Rect().SetAnchorMax({ 1, 1 });
        column.Rect().SetSizeDelta({ 0, 0 });
        auto& stack = column.AddComponent<engine::VerticalStack>();
        stack.SetPadding({ 60, 60, 40, 40 });
        stack.SetSpacing(20);
        // The width comes from the stack, and the line breaks, and so the fitted heights, depend
        // on it.
        stack.SetControlChildWidth(true);
        stack.SetFitLabelHeights(true);
        for (int i = 0; i < 10; ++i) {
            auto& label = column.AddChild("Label").AddComponent<engine::TextLabel>();
            label.SetFontSize(26);
            label.SetText(CyrillicText(0));
            labels.push_back(&label);
        }
    }

    void Frame() {
        screen->Layout(scene);
        screen->Draw(scene);
    }

    engine::Scene scene;
    std::unique_ptr<engine::SdlScreen> screen;
    // Borrowed pointers: the nodes in the scene own the labels, so these hold only as long as the
    // scene does.
    std::vector<engine::TextLabel*> labels;
};

void BM_FrameTenLabelsSettled(benchmark::State& state) {
    TenLabels page;
    // Untimed, so that the first measuring and rasterising stay out of the settled figure.
    page.Frame();
    for (auto _ : state)
        page.Frame();
    state.counters["drawn"] = page.screen->Drawer().LastFrame().drawn;
}
BENCHMARK(BM_FrameTenLabelsSettled)->Unit(benchmark::kMillisecond);

// The layout stage alone on settled texts: the stack's walk over cached heights.
void BM_LayoutTenLabelsSettled(benchmark::State& state) {
    TenLabels page;
    page.Frame();
    for (auto _ : state)
        page.screen->Layout(page.scene);
}
BENCHMARK(BM_LayoutTenLabelsSettled)->Unit(benchmark::kMicrosecond);

// Every frame all ten texts change: line breaking, measuring and rasterising again.
void BM_FrameTenLabelsNewTexts(benchmark::State& state) {
    TenLabels page;
    const std::string texts[] { CyrillicText(0), CyrillicText(1) };
    int frame = 0;
    for (auto _ : state) {
        // Raised before use: the first pass takes texts[1], which differs from the variant 0 set
        // by the constructor, and the passes then alternate, so no label is handed the text it
        // already has.
        ++frame;
        for (auto* label : page.labels)
            label->SetText(texts[frame % 2]);
        page.Frame();
    }
}
BENCHMARK(BM_FrameTenLabelsNewTexts)->Unit(benchmark::kMillisecond);

void BM_SetSameText(benchmark::State& state) {
    engine::Scene scene;
    auto& label = scene.Root().AddChild("Label").AddComponent<engine::TextLabel>();
    const std::string text = CyrillicText(0);
    label.SetText(text);
    for (auto _ : state) {
        label.SetText(text);
        benchmark::DoNotOptimize(label.Revision());
    }
}
BENCHMARK(BM_SetSameText);

// The same, followed by what the layout stage asks of it: the height is cached.
void BM_SetSameTextThenPreferredHeight(benchmark::State& state) {
    engine::Scene scene;
    auto& label = scene.Root().AddChild("Label").AddComponent<engine::TextLabel>();
    const std::string text = CyrillicText(0);
    label.SetText(text);
    // The result is dropped; the call fills the cached height before timing starts.
    label.PreferredHeight();
    for (auto _ : state) {
        label.SetText(text);
        benchmark::DoNotOptimize(label.PreferredHeight());
    }
}
BENCHMARK(BM_SetSameTextThenPreferredHeight);

} // namespace
