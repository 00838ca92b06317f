// A reminder must appear at once, even over a camera photo: composing a
// 1920 x 1080 reminder window over a 6000 x 4000 JPEG, beside merely decoding
// that JPEG at full size. Runs on the offscreen platform with one 1920 x 1080
// screen; `make bench` runs it in a scratch program directory.
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/poemwindow/PoemLayout.h"
#include "core/settings/ConfigManager.h"
#include "core/support/Helpers.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
const QSize kPhotoSize(6000, 4000);
const QSize kScreenSize(1920, 1080);

QString PhotoPath()
{
    return QFile::decodeName((GetProgramDirectory() + "camera.jpg").c_str());
}

// A camera-sized photo with smooth areas and fine detail, as JPEGs have.
void MakePhoto()
{
    QImage image(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, kPhotoSize.height());
    sky.setColorAt(0, QColor(120, 180, 230));
    sky.setColorAt(1, QColor(240, 220, 180));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(42);
    for (int i = 0; i < 4000; ++i)
    {
        painter.setPen(QColor::fromRgb(random.generate() | 0xFF000000u));
        painter.drawEllipse(random.bounded(kPhotoSize.width()), random.bounded(kPhotoSize.height()),
                            random.bounded(4, 120), random.bounded(4, 120));
    }
    painter.end();
    image.save(PhotoPath(), "JPEG", 90);
}

// Enough lines, long enough, for a window as large as the screen.
void MakePoem()
{
    std::string text;
    for (int i = 0; i < 64; ++i)
        text += "Swing your head from side to side and read every line of this poem "
                "three times, and then give your eyes a short rest.\r\n";
    Poem poem;
    FillPoemByCString(&poem, text, "screen");
    SavePoem(poem);
}

void UsePhoto(int positionType)
{
    HealthSetting* setting = ConfigManager::Instance()->GetHealthSetting();
    setting->SetUsePhoto(1);
    setting->SetPhoto(PhotoPath().toStdString());
    setting->SetPositionType(positionType);
}

void BM_DecodeFullPhoto(benchmark::State& state)
{
    for (auto _ : state)
    {
        QImageReader reader(PhotoPath());
        const QImage image = reader.read();
        if (image.size() != kPhotoSize)
            state.SkipWithError("the photo did not decode");
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeFullPhoto)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The photo step alone, decoded by the reader at the size it is drawn (the
// reader's own scaling, for comparison).
void BM_DecodePhotoAtDrawnSize(benchmark::State& state)
{
    for (auto _ : state)
    {
        QImageReader reader(PhotoPath());
        reader.setScaledSize(QSize(kScreenSize.width() - 1, kScreenSize.height() - 1));
        const QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodePhotoAtDrawnSize)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// As the reminder window reads a JPEG: at the smallest of 1/2, 1/4, 1/8 that
// covers the drawn size, then scaled smoothly.
QImage DecodeAsTheWindowDoes(const QSize& drawn)
{
    QImageReader reader(PhotoPath());
    const QSize full = reader.size();
    const DecodeSize covering =
        CoveringDecodeSize(full.width(), full.height(), drawn.width(), drawn.height());
    reader.setScaledSize(QSize(covering.width, covering.height));
    return reader.read().scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void BM_DecodeAtDctScaleThenSmooth(benchmark::State& state)
{
    for (auto _ : state)
    {
        const QImage image =
            DecodeAsTheWindowDoes(QSize(kScreenSize.width() - 1, kScreenSize.height() - 1));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeAtDctScaleThenSmooth)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_ComposeReminderOverPhoto(benchmark::State& state)
{
    UsePhoto(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        CPoemDisplayDlg window(nullptr, "screen.xml",
                               LookOf(*ConfigManager::Instance()->GetHealthSetting()), true);
        window.CreateAndShow();
        if (window.GetPicture().size() != kScreenSize)
            state.SkipWithError("the window does not fill the screen");
        benchmark::DoNotOptimize(window.GetPicture().constBits());
    }
}
BENCHMARK(BM_ComposeReminderOverPhoto)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("position")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// At the reminder's tick with the window made ready a minute before: the
// check that poem file and photo are still those it was made from, the poem's
// log lines, and the showing. Only that part is timed.
void BM_ShowWindowMadeReady(benchmark::State& state)
{
    UsePhoto(1);
    const PoemLook look = LookOf(*ConfigManager::Instance()->GetHealthSetting());
    for (auto _ : state)
    {
        state.PauseTiming();
        auto window = std::make_unique<CPoemDisplayDlg>(nullptr, "screen.xml", look, true,
                                                        CPoemDisplayDlg::PoemReading::Ahead);
        window->Prepare();
        state.ResumeTiming();
        if (!window->IsPreparedFor("screen.xml", look, true))
            state.SkipWithError("the window made ready is not taken");
        window->SettleReading();
        window->CreateAndShow();
        benchmark::DoNotOptimize(window->GetPicture().constBits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowWindowMadeReady)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The goal as a ratio measured in one run, so a slower or busier machine
// moves both sides alike: composing the whole reminder window over the photo
// (stretched to the screen) against one full decode of that photo. Each
// iteration times one of each; "ratio" is composition time over decode time.
void BM_ComposeAgainstFullDecode(benchmark::State& state)
{
    UsePhoto(1);
    double composeSeconds = 0;
    double decodeSeconds = 0;
    QElapsedTimer timer;
    for (auto _ : state)
    {
        timer.start();
        {
            QImageReader reader(PhotoPath());
            const QImage image = reader.read();
            benchmark::DoNotOptimize(image.constBits());
        }
        decodeSeconds += static_cast<double>(timer.nsecsElapsed()) / 1e9;
        timer.start();
        {
            CPoemDisplayDlg window(nullptr, "screen.xml",
                                   LookOf(*ConfigManager::Instance()->GetHealthSetting()), true);
            window.CreateAndShow();
            benchmark::DoNotOptimize(window.GetPicture().constBits());
        }
        const double compose = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        composeSeconds += compose;
        state.SetIterationTime(compose);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["compose_ms"] = 1000 * composeSeconds / n;
    state.counters["full_decode_ms"] = 1000 * decodeSeconds / n;
    state.counters["ratio"] = composeSeconds / decodeSeconds;
}
BENCHMARK(BM_ComposeAgainstFullDecode)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

// How far the photo decoded as the window does lies from the photo decoded
// whole and scaled smoothly afterwards: mean absolute difference per channel.
void BM_ScaledDecodeDifference(benchmark::State& state)
{
    const QSize drawn(kScreenSize.width() - 1, kScreenSize.height() - 1);
    QImageReader whole(PhotoPath());
    const QImage reference = whole.read()
                                 .scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
    const QImage scaled = DecodeAsTheWindowDoes(drawn).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < drawn.height(); ++y)
    {
        const auto* a = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(scaled.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x)
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                   std::abs(qBlue(a[x]) - qBlue(b[x]));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(sum);
    state.counters["mean_abs_diff"] = sum / (3.0 * drawn.width() * drawn.height());
}
BENCHMARK(BM_ScaledDecodeDifference)->Iterations(1);
} // namespace

int main(int argc, char** argv)
{
    // One offscreen screen of the size to compose for.
    const QString config = QStringLiteral("%1/offscreen-screen.json")
                               .arg(QFile::decodeName(GetProgramDirectory().c_str()));
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                       "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication application(argc, argv);
    // The settings the reminder window is made from, as at a start.
    ConfigManager settingsOwner;
    ConfigManager::SetInstance(&settingsOwner);
    if (QGuiApplication::primaryScreen()->availableGeometry().size() != kScreenSize)
    {
        std::fprintf(stderr, "the offscreen screen is not %dx%d\n", kScreenSize.width(),
                     kScreenSize.height());
        return 1;
    }
    MakePhoto();
    MakePoem();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ConfigManager::SetInstance(nullptr);
    return 0;
}
