// Opening the Insert Poem page lists the poem library on the window thread.
// Measured over 10,000 small poems and over 1,000 poems of about 1 MB each
// (just under the poem size limit), both through the page and through the
// library alone. The poems are written into the scratch data folder the
// benchmark runs in and removed at the end. Run through `make bench`.
#include "core/poems/BuiltinPoems.h"
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poems/PoemLibrary.h"
#include "core/settings/ConfigManager.h"
#include "gui/poems/CPoemEditListBox.h"
#include "gui/poems/KRPoemEditorDlg.h"
#include "platform/controls/PropertyPage.h"
#include "platform/controls/PropertySheet.h"
#include "platform/files/ProgramPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
constexpr int kLargePoemBytes = 1000 * 1000;

// The library now in the data folder: its poem count and poem size (0: the
// built-in default poem, about 1 KB).
int g_nLibraryCount = 0;
int g_nLibraryBytes = -1;

QString DataFolder()
{
    return QFile::decodeName(GetDataDirectory().c_str());
}

void ClearLibrary()
{
    QDir folder(DataFolder());
    for (const QString& name : folder.entryList({QStringLiteral("*.xml")}, QDir::Files))
    {
        if (name != QLatin1String("HealthSetting.xml"))
            folder.remove(name);
    }
    g_nLibraryCount = 0;
    g_nLibraryBytes = -1;
}

// A well-formed poem of about the given size, as the editor writes them.
QByteArray PoemBytes(int bytes)
{
    Poem poem;
    FillPoemByStrings(&poem, DefaultPoemLines, kDefaultPoemLineCount);
    poem.SetName("sample");
    if (!SavePoem(poem))
        return {};
    QFile file(DataFolder() + QStringLiteral("/sample.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray poemBytes = file.readAll();
    file.close();
    file.remove();
    if (bytes == 0)
        return poemBytes;
    const QByteArray line = "    <line angle=\"90\">A line of a long poem, long enough</line>\n";
    const int end = poemBytes.lastIndexOf("</poem>");
    QByteArray lines;
    while (poemBytes.size() + lines.size() + line.size() <= bytes)
        lines += line;
    poemBytes.insert(end, lines);
    return poemBytes;
}

bool MakeLibrary(int count, int bytes)
{
    if (g_nLibraryCount == count && g_nLibraryBytes == bytes)
        return true;
    ClearLibrary();
    const QByteArray poem = PoemBytes(bytes);
    if (poem.isEmpty())
        return false;
    for (int i = 0; i < count; ++i)
    {
        QFile file(DataFolder() + QStringLiteral("/poem_%1.xml").arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(poem) != poem.size())
            return false;
    }
    g_nLibraryCount = count;
    g_nLibraryBytes = bytes;
    return true;
}

// Switches from a blank page to the poem page, as a click in the navigation
// bar does, and back outside the measurement.
void BM_OpenPoemPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!MakeLibrary(count, static_cast<int>(state.range(1))))
    {
        state.SkipWithError("the poems could not be written");
        return;
    }
    platform::PropertySheet sheet(QStringLiteral("bench"));
    auto* blank = new platform::PropertyPage(&sheet);
    auto* editor = new KRPoemEditorDlg(&sheet);
    sheet.AddPage(blank);
    sheet.AddPage(editor);
    sheet.Create();
    for (auto _ : state)
    {
        sheet.SetActivePage(1);
        state.PauseTiming();
        if (editor->GetList()->GetCount() != count)
            state.SkipWithError("not every poem was listed");
        sheet.SetActivePage(0);
        state.ResumeTiming();
    }
}

void BM_ListPoemLibrary(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    if (!MakeLibrary(count, static_cast<int>(state.range(1))))
    {
        state.SkipWithError("the poems could not be written");
        return;
    }
    for (auto _ : state)
    {
        const std::vector<std::string> names = PoemLibrary::ListPoemFiles();
        if (names.size() != static_cast<std::size_t>(count))
            state.SkipWithError("not every poem was listed");
        benchmark::DoNotOptimize(names.data());
    }
}
// Each library is written once and measured both ways before the next.
void Register(int count, int bytes)
{
    for (auto* benchmark : {benchmark::RegisterBenchmark("BM_OpenPoemPage", BM_OpenPoemPage),
                            benchmark::RegisterBenchmark("BM_ListPoemLibrary", BM_ListPoemLibrary)})
        benchmark->ArgNames({"poems", "bytes"})
            ->Args({count, bytes})
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ConfigManager settingsOwner;
    ConfigManager::SetInstance(&settingsOwner);

    Register(10000, 0);
    Register(1000, kLargePoemBytes);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A gigabyte of poems is not left behind.
    ClearLibrary();
    ConfigManager::SetInstance(nullptr);
    return 0;
}
