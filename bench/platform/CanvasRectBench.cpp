#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A page-like tree: 100 rows, each a chain of 10 nested rectangles, every one of them read
// once as a drawn frame and its hit tests read them.
struct DeepTree {
    engine::Scene scene;
    std::vector<engine::Node*> nodes;
    DeepTree() {
        scene.Root().Rect().SetSizeDelta({ 1080, 1920 });
        for (int row = 0; row < 100; ++row) {
            engine::Node* node = &scene.Root().AddChild("Row");
            node->Rect().SetAnchoredPosition({ 0, static_cast<float>(row) * -10 });
            for (int depth = 0; depth < 10; ++depth) {
                node = &node->AddChild("Inner");
                node->Rect().SetSizeDelta({ -4, -4 });
                node->Rect().SetAnchorMin({ 0, 0 });
                node->Rect().SetAnchorMax({ 1, 1 });
                nodes.push_back(node);
            }
        }
    }
};

void ReadEveryCanvasRect(benchmark::State& state) {
    DeepTree tree;
    for (auto _ : state) {
        for (const engine::Node* node : tree.nodes)
            benchmark::DoNotOptimize(node->Rect().CanvasRect());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tree.nodes.size()));
}
BENCHMARK(ReadEveryCanvasRect);

// The same after one rectangle moved, as a scrolled frame is.
void ReadEveryCanvasRectAfterAMove(benchmark::State& state) {
    DeepTree tree;
    float y = 0;
    for (auto _ : state) {
        tree.scene.Root().Child(0).Rect().SetAnchoredPosition({ 0, y += 1 });
        for (const engine::Node* node : tree.nodes)
            benchmark::DoNotOptimize(node->Rect().CanvasRect());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(tree.nodes.size()));
}
BENCHMARK(ReadEveryCanvasRectAfterAMove);

} // namespace
