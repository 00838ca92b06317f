/*
 * Tests how the reminder window composes its picture offscreen, checking the image that GetPicture
 * returns pixel by pixel. Each test first changes the shared health settings: photo on or off, the
 * photo path, the position type and the background colour. It then writes any poem file it needs
 * into the program directory and builds a CPoemDisplayDlg through Show. init sets one baseline
 * before every test (no photo, position type 1, background 30,120,200 and an empty poem "quiet"),
 * so tests only set what they vary. InkBox finds where anything other than a given colour was
 * drawn, and Near allows for lossy JPEG colours. PhotoLoader is also driven directly to check the
 * size it reports and the scaled image it returns.
 */
#include "core/poems/Poem.h"
#include "core/poems/PoemFile.h"
#include "core/settings/ConfigManager.h"
#include "gui/poemwindow/CPoemDisplayDlg.h"
#include "gui/poemwindow/PhotoLoader.h"

#include "TestFiles.h"

#include <QImage>
#include <QImageWriter>
#include <QtTest>

#include <memory>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
using testfiles::ProgramFile;

// Settings are changed in place on the ConfigManager singleton. Show reads them only when it
// builds a window, so a test must set them before calling Show.
HealthSetting* Settings()
{
    return ConfigManager::Instance()->GetHealthSetting();
}

// A poem file in the program directory, from lines typed as in the editor.
void WritePoem(const char* name, const char* text)
{
    Poem poem;
    // A failing QVERIFY returns only from this helper, not from the calling test, so the test
    // carries on after a failed write.
    QVERIFY(FillPoemByCString(&poem, text, name));
    QVERIFY(SavePoem(poem));
}

QString WritePhoto(const QString& name, const QImage& image)
{
    // Returns an empty string when saving fails, so every caller checks isEmpty before handing the
    // path to the settings.
    const QString path = ProgramFile(name);
    if (!image.save(path, "PNG")) // whatever the name says
        return {};
    return path;
}

QImage Solid(QSize size, QColor colour)
{
    // ARGB32 keeps the alpha channel, which the transparent-photo test relies on for its alpha 0
    // and alpha 128 pixels.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Bounding box of the pixels that differ from the background within a band.
QRect InkBox(const QImage& picture, QRgb background, const QRect& band)
{
    // Starts as a null QRect. Uniting a null rect with a pixel gives just that pixel, so a band
    // that is all background returns QRect(). Tests compare against that to mean "nothing drawn
    // here". One odd pixel at (3,4) gives QRect(3,4,1,1).
    QRect box;
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (picture.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool Near(QRgb seen, const QColor& wanted, int tolerance)
{
    // Compares each channel separately and ignores alpha. With tolerance 12, a seen value of
    // (52,80,200) is near a wanted (40,80,200), but (53,80,200) is not.
    return qAbs(qRed(seen) - wanted.red()) <= tolerance &&
           qAbs(qGreen(seen) - wanted.green()) <= tolerance &&
           qAbs(qBlue(seen) - wanted.blue()) <= tolerance;
}
} // namespace

// The reminder window's picture, composed offscreen from real settings and
// poem files.
class TestPoemPicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backgroundColourWithoutPhoto_data();
    void backgroundColourWithoutPhoto();
    void stretchedPhotoLeavesLastColumnAndRowWhite_data();
    void stretchedPhotoLeavesLastColumnAndRowWhite();
    void centredPhotoKeepsItsProportions();
    void reducedPhotoKeepsItsColours_data();
    void reducedPhotoKeepsItsColours();
    void transparentPhotoShowsWhiteAndStaysOpaque();
    void loaderGivesThePhotoAtTheDrawnSize_data();
    void loaderGivesThePhotoAtTheDrawnSize();
    void firstLineReadsUpwardInItsColumn();
    void everyLineStandsInItsOwnColumn();
    void pointerMovesTheWindow_data();
    void pointerMovesTheWindow();

private:
    // Builds the window from a poem file name and a LookOf snapshot of the current settings. The
    // caller owns it through the returned pointer, so a `const QImage&` from GetPicture stays
    // valid only while that pointer lives.
    std::unique_ptr<CPoemDisplayDlg> Show(const char* poemFile);

    // Created in init and released in cleanup, so each test function gets its own instance.
    std::unique_ptr<testfiles::ProcessObjects> m_process;
};

void TestPoemPicture::init()
{
    // Created before any setting is touched, because the settings below are written through
    // objects these tests obtain from ConfigManager.
    m_process = std::make_unique<testfiles::ProcessObjects>();
    HealthSetting* s = Settings();
    s->SetUsePhoto(0);
    s->SetPhoto("");
    // Position 0 centres the photo and anything else stretches it, as the stretch and centre tests
    // check.
    s->SetPositionType(1);
    // These three values are the qRgb(30, 120, 200) that the tests treat as the background when no
    // photo is drawn.
    s->SetRed(30);
    s->SetGreen(120);
    s->SetBlue(200);
    // An empty poem, so "quiet.xml" gives a picture with no text ink at all.
    WritePoem("quiet", "");
}

void TestPoemPicture::cleanup()
{
    // Dropped after every test, so the next init starts with a fresh instance.
    m_process.reset();
}

std::unique_ptr<CPoemDisplayDlg> TestPoemPicture::Show(const char* poemFile)
{
    auto window = std::make_unique<CPoemDisplayDlg>(nullptr, poemFile, LookOf(*Settings()), true);
    window->CreateAndShow();
    return window;
}

void TestPoemPicture::backgroundColourWithoutPhoto_data()
{
    QTest::addColumn<int>("usePhoto");
    // Empty means no file is set up. The other values name the kind of non-photo to try.
    QTest::addColumn<QByteArray>("photoFile"); // written into the program directory

    QTest::newRow("photo off") << 0 << QByteArray();
    QTest::newRow("photo on, path empty") << 1 << QByteArray();
    QTest::newRow("photo missing") << 1 << QByteArray("missing");
    QTest::newRow("not an image") << 1 << QByteArray("text");
    QTest::newRow("a folder") << 1 << QByteArray("folder");
#if !defined(_WIN32) // a FIFO is a Linux file
    // Reading a FIFO would block the window, and the program, for good.
    QTest::newRow("a fifo") << 1 << QByteArray("fifo");
#endif
}

void TestPoemPicture::backgroundColourWithoutPhoto()
{
    QFETCH(int, usePhoto);
    QFETCH(QByteArray, photoFile);

    // Every row expects the plain background, whether the photo is switched off or merely
    // unusable.
    Settings()->SetUsePhoto(usePhoto);
    if (photoFile == "missing")
        Settings()->SetPhoto(ProgramFile("none.jpg").toStdString());
    else if (photoFile == "text")
    {
        QVERIFY(testfiles::Write(ProgramFile("notes.jpg"), "these are no pixels"));
        Settings()->SetPhoto(ProgramFile("notes.jpg").toStdString());
    }
    else if (photoFile == "folder")
        Settings()->SetPhoto(ProgramFile("").toStdString());
#if defined(_WIN32)
    const auto window = Show("quiet.xml");
#else
    // The pipe path is set up on every row. The unlink clears a pipe left by an earlier run,
    // because mkfifo fails when the path already exists.
    const std::string fifo = ProgramFile("pipe.jpg").toStdString();
    ::unlink(fifo.c_str());
    if (photoFile == "fifo")
    {
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        Settings()->SetPhoto(fifo);
    }
    // Made for every row, including those without a pipe. A true result from Stop is what the
    // check below reports as the photo having been read from the FIFO.
    testfiles::FifoGuard guard(fifo);

    const auto window = Show("quiet.xml");
    QVERIFY2(!guard.Stop(), "the photo was read from a FIFO");
#endif
    const QImage& picture = window->GetPicture();
    // The picture is composed at exactly the window's size, which the pixel checks below assume.
    QCOMPARE(picture.size(), window->size());
    const QRgb background = qRgb(30, 120, 200);
    // A whole-picture box of QRect() means every pixel is the background colour.
    QCOMPARE(InkBox(picture, background, picture.rect()), QRect());
}

void TestPoemPicture::stretchedPhotoLeavesLastColumnAndRowWhite_data()
{
    // A PNG each time: the suffix's plugin is tried first, and where the name
    // lies the content decides.
    QTest::addColumn<QString>("name");
    // Every row saves PNG data. Only the file name changes, so each row checks loading by content
    // whatever the suffix.
    QTest::newRow("named .png") << "red.png";
    QTest::newRow("named .jpg") << "red.jpg";
    QTest::newRow("no suffix") << "red";
    QTest::newRow("an unknown suffix") << "red.photo";
    QTest::newRow("a Cyrillic name") << QString::fromUtf8("красное фото.png");
}

void TestPoemPicture::stretchedPhotoLeavesLastColumnAndRowWhite()
{
    QFETCH(QString, name);
    // A small 40×30 photo, so the window must enlarge it to fill.
    const QString photo = WritePhoto(name, Solid(QSize(40, 30), Qt::red));
    QVERIFY(!photo.isEmpty());
    Settings()->SetUsePhoto(1);
    Settings()->SetPhoto(photo.toStdString());
    Settings()->SetPositionType(1);

    const auto window = Show("quiet.xml");
    const QImage& picture = window->GetPicture();
    const int w = picture.width();
    const int h = picture.height();
    const QRgb white = qRgb(255, 255, 255);
    // The band stops one short in each direction: for w = 100 it covers x 0..98, all of which must
    // be red. Column 99 and the last row are checked for white next.
    QCOMPARE(InkBox(picture, qRgb(255, 0, 0), QRect(0, 0, w - 1, h - 1)), QRect());
    QCOMPARE(InkBox(picture, white, QRect(w - 1, 0, 1, h)), QRect());
    QCOMPARE(InkBox(picture, white, QRect(0, h - 1, w, 1)), QRect());

    // Any position other than "Center" stretches too.
    Settings()->SetPositionType(2);
    // The first window is still alive here, so `picture` still refers to its image when the two
    // are compared.
    const auto other = Show("quiet.xml");
    QCOMPARE(other->GetPicture(), picture);
}

void TestPoemPicture::centredPhotoKeepsItsProportions()
{
    // A 4:3 photo. In the narrow, tall window of an empty poem it can only be fitted by width.
    const QString photo = WritePhoto("red.png", Solid(QSize(1024, 768), Qt::red));
    QVERIFY(!photo.isEmpty());
    Settings()->SetUsePhoto(1);
    Settings()->SetPhoto(photo.toStdString());
    Settings()->SetPositionType(0);

    const auto window = Show("quiet.xml");
    const QImage& picture = window->GetPicture();
    // A poem without lines gets a narrow, full-height window: the photo is
    // fitted by width, with white bands above and below.
    PixelBox box{0, 0, picture.width() - 1, picture.height() - 1};
    // Calls the same fitting function the window uses, so the expected red area matches the drawn
    // one exactly. The box is narrowed in place.
    FitImageRect(box, 1024, 768);
    QVERIFY(box.top > 0);
    // Width and height are right−left and bottom−top, so the last column and row of the fitted box
    // are left out of the red check.
    const QRect drawn(box.left, box.top, box.right - box.left, box.bottom - box.top);
    QCOMPARE(InkBox(picture, qRgb(255, 0, 0), drawn), QRect());
    // Rows 0 to box.top−1 form the white band above the photo. The next check covers the band from
    // box.bottom down.
    QCOMPARE(InkBox(picture, qRgb(255, 255, 255), QRect(0, 0, picture.width(), box.top)), QRect());
    QCOMPARE(InkBox(picture, qRgb(255, 255, 255),
                    QRect(0, box.bottom, picture.width(), picture.height() - box.bottom)),
             QRect());
}

void TestPoemPicture::reducedPhotoKeepsItsColours_data()
{
    // Each photo is much larger than its box, so it is drawn reduced; its
    // left half in the colour, its right half white.
    QTest::addColumn<int>("format"); // QImage::Format
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tolerance");

    // Each colour is chosen so it survives the conversion to the row's format. Only JPEG gets a
    // tolerance, because its compression shifts colours.
    QTest::newRow("truecolour PNG")
        << int(QImage::Format_RGB32) << QByteArray("png") << QColor(200, 40, 90) << 0;
    QTest::newRow("8-bit palette PNG")
        << int(QImage::Format_Indexed8) << QByteArray("png") << QColor(20, 160, 60) << 0;
    QTest::newRow("1-bit palette PNG")
        << int(QImage::Format_Mono) << QByteArray("png") << QColor(255, 0, 0) << 0;
    QTest::newRow("greyscale PNG")
        << int(QImage::Format_Grayscale8) << QByteArray("png") << QColor(90, 90, 90) << 0;
    QTest::newRow("JPEG") << int(QImage::Format_RGB32) << QByteArray("jpg") << QColor(40, 80, 200)
                          << 12;
}

void TestPoemPicture::reducedPhotoKeepsItsColours()
{
    QFETCH(int, format);
    QFETCH(QByteArray, fileFormat);
    QFETCH(QColor, colour);
    QFETCH(int, tolerance);

    // The left half is filled with the colour, the right half stays white, at the same 1024×768
    // size that FitImageRect is given below.
    QImage source(1024, 768, QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width() / 2; ++x)
            source.setPixelColor(x, y, colour);
    // The colour comes first and white second. For Indexed8, 14 more entries bring the table to
    // 16, and the threshold conversion maps each pixel to its own colour or to white.
    QList<QRgb> table{colour.rgb(), qRgb(255, 255, 255)};
    if (format == QImage::Format_Indexed8)
        for (int i = 0; i < 14; ++i)
            table << qRgb(i * 16, 255 - i * 16, i * 8);
    const QImage converted =
        format == QImage::Format_Mono || format == QImage::Format_Indexed8
            ? source.convertToFormat(QImage::Format(format), table, Qt::ThresholdDither)
            : source.convertToFormat(QImage::Format(format));
    // These checks confirm the conversion kept both colours exactly, so any later colour error
    // comes from loading or drawing.
    QCOMPARE(converted.format(), QImage::Format(format));
    QCOMPARE(converted.pixel(10, 10), colour.rgb());
    QCOMPARE(converted.pixel(1000, 10), qRgb(255, 255, 255));
    const QString path = ProgramFile(QStringLiteral("photo.") + QString::fromLatin1(fileFormat));
    QImageWriter writer(path, fileFormat);
    // Quality applies only to the JPEG row. The PNG writer ignores it.
    writer.setQuality(95);
    QVERIFY2(writer.write(converted), qPrintable(writer.errorString()));
    Settings()->SetUsePhoto(1);
    Settings()->SetPhoto(path.toStdString());
    Settings()->SetPositionType(0);

    const auto window = Show("quiet.xml");
    const QImage& picture = window->GetPicture();
    PixelBox box{0, 0, picture.width() - 1, picture.height() - 1};
    FitImageRect(box, 1024, 768);
    // A drawn width under 512 means the photo is reduced by more than half, which is the case this
    // test is about.
    QVERIFY(box.right - box.left < 1024 / 2);
    // Samples the middle row a quarter of the box width in from each side, away from the
    // colour/white seam. A box 400 wide gives quarter = 100.
    const int y = (box.top + box.bottom) / 2;
    const int quarter = (box.right - box.left) / 4;
    const QRgb left = picture.pixel(box.left + quarter, y);
    const QRgb right = picture.pixel(box.right - quarter, y);
    QVERIFY2(Near(left, colour, tolerance),
             qPrintable(QColor(left).name() + " for " + colour.name()));
    QVERIFY2(Near(right, Qt::white, tolerance), qPrintable(QColor(right).name() + " for white"));
}

void TestPoemPicture::transparentPhotoShowsWhiteAndStaysOpaque()
{
    // Fully transparent blue everywhere, with the left half then set to half-transparent blue.
    QImage glass = Solid(QSize(64, 64), QColor(0, 0, 255, 0));
    for (int x = 0; x < 32; ++x)
        for (int y = 0; y < 64; ++y)
            glass.setPixelColor(x, y, QColor(0, 0, 255, 128));
    const QString photo = WritePhoto("glass.png", glass);
    QVERIFY(!photo.isEmpty());
    Settings()->SetUsePhoto(1);
    Settings()->SetPhoto(photo.toStdString());
    WritePoem("two", "Swing\r\nyour head");

    const auto window = Show("two.xml");
    const QImage& picture = window->GetPicture();
    // Every pixel must come out fully opaque, however transparent the photo was.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(qAlpha(picture.pixel(x, y)), 255);
    // Where the photo is clear the white beneath shows.
    QCOMPARE(picture.pixel(picture.width() - 5, 5), qRgb(255, 255, 255));
}

void TestPoemPicture::loaderGivesThePhotoAtTheDrawnSize_data()
{
    // Left half in the colour, right half white, read into a box a quarter
    // of its width, or larger than the photo.
    QTest::addColumn<int>("format"); // QImage::Format
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<int>("tolerance");

    // A quarter of the 400×300 source in each dimension. The 800×500 row both enlarges the photo
    // and changes its proportions.
    const QSize reduced(100, 75);
    QTest::newRow("truecolour PNG")
        << int(QImage::Format_RGB32) << QByteArray("png") << "photo.png" << reduced << 0;
    QTest::newRow("1-bit palette PNG")
        << int(QImage::Format_Mono) << QByteArray("png") << "photo.png" << reduced << 0;
    QTest::newRow("PNG named .jpg")
        << int(QImage::Format_RGB32) << QByteArray("png") << "photo.jpg" << reduced << 0;
    QTest::newRow("JPEG reduced") << int(QImage::Format_RGB32) << QByteArray("jpg") << "photo.jpg"
                                  << reduced << 12;
    QTest::newRow("JPEG enlarged")
        << int(QImage::Format_RGB32) << QByteArray("jpg") << "photo.jpg" << QSize(800, 500) << 12;
}

void TestPoemPicture::loaderGivesThePhotoAtTheDrawnSize()
{
    QFETCH(int, format);
    QFETCH(QByteArray, fileFormat);
    QFETCH(QString, name);
    QFETCH(QSize, target);
    QFETCH(int, tolerance);

    const QColor colour(255, 0, 0);
    QImage source(400, 300, QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width() / 2; ++x)
            source.setPixelColor(x, y, colour);
    const QImage converted =
        format == QImage::Format_Mono
            ? source.convertToFormat(QImage::Format_Mono, {colour.rgb(), qRgb(255, 255, 255)},
                                     Qt::ThresholdDither)
            : source;
    const QString path = ProgramFile(name);
    QImageWriter writer(path, fileFormat);
    writer.setQuality(95);
    QVERIFY2(writer.write(converted), qPrintable(writer.errorString()));

    PhotoLoader loader;
    QVERIFY(loader.Open(path.toStdString()));
    // ImageSize is the photo's own size, whatever target is later passed to Load.
    QCOMPARE(loader.ImageSize(), source.size());
    const QImage photo = loader.Load(target);
    // Load returns exactly the requested size, even when that size has different proportions from
    // the photo.
    QCOMPARE(photo.size(), target);
    const int y = target.height() / 2;
    // Sampled at a quarter and three quarters of the width, on the middle row, so the colour/white
    // seam at the centre is avoided.
    const QRgb left = photo.pixel(target.width() / 4, y);
    const QRgb right = photo.pixel(target.width() * 3 / 4, y);
    QVERIFY2(Near(left, colour, tolerance), qPrintable(QColor(left).name()));
    QVERIFY2(Near(right, Qt::white, tolerance), qPrintable(QColor(right).name()));
}

void TestPoemPicture::firstLineReadsUpwardInItsColumn()
{
    // A tall letter first, then only dots: where the line starts, its ink is
    // wide across the column; where it ends, narrow.
    WritePoem("one", "M...............");
    const auto window = Show("one.xml");
    QVERIFY(window->HasSideMargins());
    QVERIFY(window->HasEndMargins());
    const QImage& picture = window->GetPicture();
    const QRgb background = qRgb(30, 120, 200);

    const QRect ink = InkBox(picture, background, picture.rect());
    QVERIFY(ink.isValid());
    // The line's ink must lie within x 50..73.
    QVERIFY2(ink.left() >= 50 && ink.right() < 50 + 24,
             qPrintable(QStringLiteral("ink at x %1..%2").arg(ink.left()).arg(ink.right())));
    // Along the column the line fills the text area, give or take a pixel of rounding.
    QVERIFY2(ink.top() >= 24 - 1 && ink.bottom() <= picture.height() - 24 + 1,
             qPrintable(QStringLiteral("ink at y %1..%2 of %3")
                            .arg(ink.top())
                            .arg(ink.bottom())
                            .arg(picture.height())));

    // Splits the ink at its centre row. For a line that reads upward, the tall M sits at the
    // bottom, so the lower half must be more than twice as wide as the upper half.
    const int middle = ink.center().y();
    const QRect lower =
        InkBox(picture, background, QRect(0, middle, picture.width(), ink.bottom() - middle + 1));
    const QRect upper =
        InkBox(picture, background, QRect(0, ink.top(), picture.width(), middle - ink.top()));
    QVERIFY2(
        lower.width() > 2 * upper.width(),
        qPrintable(
            QStringLiteral("lower %1 px wide, upper %2").arg(lower.width()).arg(upper.width())));
}

void TestPoemPicture::everyLineStandsInItsOwnColumn()
{
    // Each line starts with a tall letter and runs on in dots, so its start
    // shows where it is wide across its column.
    WritePoem("four", "M...............\r\nM...............\r\nM...............\r\n"
                      "M...............");
    const auto window = Show("four.xml");
    const QImage& picture = window->GetPicture();
    const QRgb background = qRgb(30, 120, 200);
    // Each column's left edge below depends on this size. With f = 20 they are 50, 80, 100 and
    // 130.
    const int f = static_cast<int>(CPoemDisplayDlg::kFontSize);
    // Even lines stand on their column's left edge and read upwards; odd
    // lines hang from its right edge and read downwards.
    const int columns[4] = {50, 50 + 3 * f / 2, 50 + 5 * f / 2, 50 + 4 * f};
    QRect all;
    for (int i = 0; i < 4; ++i)
    {
        // The column band is widened by 2 px on each side so glyph edges just outside the font box
        // still count.
        const QRect column(columns[i] - 2, 0, f + 4, picture.height());
        const QRect ink = InkBox(picture, background, column);
        const QString where = QStringLiteral("line %1: ink %2..%3 x, %4..%5 y")
                                  .arg(i)
                                  .arg(ink.left())
                                  .arg(ink.right())
                                  .arg(ink.top())
                                  .arg(ink.bottom());
        // Ink taller than half the picture shows the line runs along its column rather than across
        // it.
        QVERIFY2(ink.height() > picture.height() / 2, qPrintable(where));
        const int middle = ink.center().y();
        const int lower =
            InkBox(picture, background,
                   QRect(column.left(), middle, column.width(), ink.bottom() - middle))
                .width();
        const int upper =
            InkBox(picture, background,
                   QRect(column.left(), ink.top(), column.width(), middle - ink.top()))
                .width();
        // Even lines read upward, so their M is at the bottom. Odd lines read downward, so their M
        // is at the top.
        if (i % 2 == 0)
            QVERIFY2(lower > 2 * upper, qPrintable(where));
        else
            QVERIFY2(upper > 2 * lower, qPrintable(where));
        // The union of the four column boxes. The final check requires the ink over the whole
        // picture to equal exactly this union.
        all |= ink;
    }
    // Nothing is drawn outside the four columns.
    QCOMPARE(InkBox(picture, background, picture.rect()), all);
}

// The slots defined below the macro still run, because they are declared in the class that moc has
// already processed.
QTEST_MAIN(TestPoemPicture)
#include "tst_poempicture.moc"

void TestPoemPicture::pointerMovesTheWindow_data()
{
    QTest::addColumn<int>("button"); // Qt::MouseButton
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("moves");

    // A press and release with no movement between must not move the window, and a right-button
    // drag must not move it either.
    QTest::newRow("left button dragged") << int(Qt::LeftButton) << QPoint(-40, 25) << true;
    QTest::newRow("left button clicked") << int(Qt::LeftButton) << QPoint(0, 0) << false;
    QTest::newRow("right button dragged") << int(Qt::RightButton) << QPoint(-40, 25) << false;
}

void TestPoemPicture::pointerMovesTheWindow()
{
    QFETCH(int, button);
    QFETCH(QPoint, by);
    QFETCH(bool, moves);

    WritePoem("two", "Swing\r\nyour head");
    const auto window = Show("two.xml");
    const QPoint start = window->pos();
    // A copy rather than a reference, so the comparison after the drag compares the image before
    // the move with the image after it.
    const QImage picture = window->GetPicture();
    const QPoint grab(10, 10);
    // Press, move and release all happen at points relative to the window. Only the left button
    // with a non-zero offset should shift the window by exactly that offset.
    QTest::mousePress(window.get(), Qt::MouseButton(button), {}, grab);
    QTest::mouseMove(window.get(), grab + by);
    QTest::mouseRelease(window.get(), Qt::MouseButton(button), {}, grab + by);
    QCOMPARE(window->pos(), moves ? start + by : start);
    // Moving shows the same picture again; nothing is composed anew.
    QCOMPARE(window->GetPicture(), picture);

    // The next window is placed afresh, wherever this one went.
    const auto next = Show("two.xml");
    QCOMPARE(next->pos(), start);
}
