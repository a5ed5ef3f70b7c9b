// libFuzzer target: the text catalogue read with one of its five tables replaced.
//
// The first byte picks the table (its value modulo five), the rest is that table's file.
// Each table has a folder of its own in the scratch folder, holding the shipped tables with
// that one rewritten for every input, so the tables loaded before it are real ones. A load
// may fail with CatalogueError only; one that succeeds must give every table its column
// count and every cell a non-empty text.

#include "fuzz/FuzzFiles.h"
#include "texts/TextCatalogue.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "catalogue fault: %s\n", what.c_str());
        std::abort();
    }
}

const std::array<std::filesystem::path, TextCatalogue::TableCount>& Folders() {
    static const std::array<std::filesystem::path, TextCatalogue::TableCount> folders = [] {
        std::array<std::filesystem::path, TextCatalogue::TableCount> made;
        for (std::size_t t = 0; t < made.size(); ++t) {
            made[t] = fuzz::Scratch("catalogue") / TextCatalogue::TableNames[t];
            std::filesystem::create_directories(made[t]);
            std::filesystem::copy(DUAS_SOURCE_DIR "/content/texts", made[t],
                                  std::filesystem::copy_options::overwrite_existing);
        }
        return made;
    }();
    return folders;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folders();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 256 * 1024)
        return -1;
    std::size_t table = data[0] % TextCatalogue::TableCount;
    const std::filesystem::path& folder = Folders()[table];
    fuzz::WriteBytes(folder / (std::string(TextCatalogue::TableNames[table]) + ".json"), data + 1, size - 1);
    try {
        TextCatalogue catalogue = TextCatalogue::Load(folder);
        for (int t = 0; t < TextCatalogue::TableCount; ++t) {
            const TextTable& loaded = catalogue.Table(t);
            int columns = TextCatalogue::ColumnCounts[static_cast<std::size_t>(t)];
            Check(loaded.ColumnCount() == columns, "table " + loaded.Name() + " has another column count");
            for (int row = 0; row < TextTable::RowCount; ++row) {
                for (int id = 0; id < columns; ++id)
                    Check(!loaded.At(row, id).empty(), "an empty cell in table " + loaded.Name());
            }
        }
    } catch (const CatalogueError&) {
    }
    return 0;
}
