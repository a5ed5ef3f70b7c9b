// The scene description and the text catalogue as every start parses them, with the JSON
// library's own parser (`content:0`) and with ParseContentJson (`content:1`); the value is
// made and taken down in each iteration, as the start makes it and the loaders drop it.

#include "platform/storage/ContentJson.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Content { DUAS_SOURCE_DIR "/content" };

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class J> void Parse(benchmark::State& state, const std::vector<std::string>& texts) {
    bool content = state.range(0) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            J value = content ? engine::ParseContentJson<J>(text) : J::parse(text);
            benchmark::DoNotOptimize(value);
            bytes += text.size();
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void TheSceneDescription(benchmark::State& state) {
    static const std::vector<std::string> texts { FileText(Content / "scene.json") };
    Parse<nlohmann::ordered_json>(state, texts);
}

void TheTextCatalogue(benchmark::State& state) {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const char* table : { "Transcription", "Foreign", "Russian", "Button", "Other" })
            all.push_back(FileText(Content / "texts" / (std::string(table) + ".json")));
        return all;
    }();
    Parse<nlohmann::json>(state, texts);
}

} // namespace

BENCHMARK(TheSceneDescription)->ArgName("content")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TheTextCatalogue)->ArgName("content")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
