// Renders an SVG icon: to a PNG of one size, for the icon theme, or to a
// Windows icon file holding several sizes, for a system whose toolkit reads
// no SVG.
// Usage: render_icon IN.svg OUT.png SIZE
//        render_icon IN.svg OUT.ico SIZE [SIZE...]
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace
{
QImage Render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

void PutLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// An icon file whose entries are PNG images, as Windows reads them since
// Vista: a header, one directory entry per size, then the images.
bool WriteIco(const QString& path, const std::vector<QImage>& images)
{
    QByteArray header;
    PutLittleEndian(header, 0, 2);
    PutLittleEndian(header, 1, 2);
    PutLittleEndian(header, static_cast<quint32>(images.size()), 2);
    QByteArray data;
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (const QImage& image : images)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return false;
        // 256 is written as 0.
        const quint32 side = image.width() >= 256 ? 0 : static_cast<quint32>(image.width());
        PutLittleEndian(header, side, 1);
        PutLittleEndian(header, side, 1);
        PutLittleEndian(header, 0, 1); // no palette
        PutLittleEndian(header, 0, 1);
        PutLittleEndian(header, 1, 2);  // planes
        PutLittleEndian(header, 32, 2); // bits per pixel
        PutLittleEndian(header, static_cast<quint32>(png.size()), 4);
        PutLittleEndian(header, offset, 4);
        offset += static_cast<quint32>(png.size());
        data += png;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(data) == data.size() && file.flush();
}
} // namespace

int main(int argc, char** argv)
{
    const bool ico = argc >= 4 && QByteArray(argv[2]).endsWith(".ico");
    if (argc < 4 || (!ico && argc != 4))
    {
        std::fprintf(stderr, "usage: %s IN.svg OUT.png SIZE | IN.svg OUT.ico SIZE...\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid())
        return 1;
    std::vector<QImage> images;
    for (int i = 3; i < argc; ++i)
    {
        const int size = QString::fromLocal8Bit(argv[i]).toInt();
        if (size <= 0 || size > 256)
            return 1;
        images.push_back(Render(renderer, size));
    }
    if (ico)
        return WriteIco(QString::fromLocal8Bit(argv[2]), images) ? 0 : 1;
    return images.front().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
