// Listing the poems parses every candidate file whole; this compares it with
// merely reading the same files' bytes, over a library of 1,000 poems of 25
// lines. Run through `make bench`, in a scratch program directory.
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/support/Helpers.h"

#include <QDirIterator>
#include <QFile>

#include <benchmark/benchmark.h>

#include <string>

namespace
{
constexpr int kPoemCount = 1000;

void MakeLibrary()
{
    static bool made = false;
    if (made)
        return;
    for (int i = 0; i < kPoemCount; ++i)
    {
        Poem poem;
        FillPoemByStrings(&poem, DefaultPoemLines, kDefaultPoemLineCount);
        poem.SetName("poem_" + std::to_string(i));
        SavePoem(poem);
    }
    made = true;
}

void BM_ListPoemFiles(benchmark::State& state)
{
    MakeLibrary();
    for (auto _ : state)
    {
        const std::vector<std::string> names = PoemLibrary::ListPoemFiles();
        if (names.size() != static_cast<std::size_t>(kPoemCount))
            state.SkipWithError("not every poem was listed");
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_ListPoemFiles)->Unit(benchmark::kMillisecond);

// The floor: enumerate the same directory and read every ".xml" file's bytes.
void BM_ReadPoemFileBytes(benchmark::State& state)
{
    MakeLibrary();
    const QString dir = QFile::decodeName(GetProgramDirectory().c_str());
    for (auto _ : state)
    {
        qint64 total = 0;
        QDirIterator it(dir, QDir::Files | QDir::NoDotAndDotDot);
        while (it.hasNext())
        {
            it.next();
            if (!it.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive))
                continue;
            QFile file(it.filePath());
            if (file.open(QIODevice::ReadOnly))
                total += file.readAll().size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadPoemFileBytes)->Unit(benchmark::kMillisecond);
} // namespace
