#include "gui/poemwindow/PhotoLoader.h"

#include "core/poemwindow/PoemLayout.h"
#include "core/support/Helpers.h"
#include "platform/files/Files.h"

#include <QFileInfo>
#include <QImageReader>

PhotoLoader::PhotoLoader() = default;
PhotoLoader::~PhotoLoader() = default;

bool PhotoLoader::Open(const std::string& path)
{
    if (!FileExists(path) || AnsiToWide(path) == nullptr)
        return false;
    // Opened by its bytes, and only as a regular file: a FIFO or device
    // would block the window for good.
    if (!platform::OpenRegularFile(m_file, path))
        return false;
    // The plugin its suffix names alone first: guessing the format loads
    // (and keeps) every image-format plugin, which only a misnamed file needs.
    m_reader = std::make_unique<QImageReader>(&m_file);
    m_reader->setAutoDetectImageFormat(false);
    m_reader->setFormat(
        QFileInfo(QString::fromLocal8Bit(path.c_str())).suffix().toLower().toLatin1());
    if (!m_reader->canRead())
    {
        if (!m_file.seek(0))
            return false;
        m_reader = std::make_unique<QImageReader>(&m_file);
        if (!m_reader->canRead())
            return false;
    }
    m_size = m_reader->size();
    if (!m_size.isValid())
    {
        // A format that tells no size up front is decoded whole.
        m_whole = m_reader->read();
        m_size = m_whole.size();
    }
    return !m_size.isEmpty();
}

QImage PhotoLoader::Load(const QSize& target)
{
    if (!m_whole.isNull())
        return m_whole;
    if (m_reader == nullptr)
        return {};
    // A JPEG decodes at 1/2, 1/4 or 1/8 of its size for little more than
    // that size costs: the smallest that still covers the drawn area, then
    // a smooth downscale. Other readers are not asked to reduce (PNG's
    // turns a 1-bit palette into noise): they decode whole.
    const QByteArray format = m_reader->format().toLower();
    if ((format == "jpeg" || format == "jpg") &&
        m_reader->supportsOption(QImageIOHandler::ScaledSize))
    {
        const DecodeSize covering =
            CoveringDecodeSize(m_size.width(), m_size.height(), target.width(), target.height());
        m_reader->setScaledSize(QSize(covering.width, covering.height));
    }
    QImage photo = m_reader->read();
    if (photo.isNull())
        return {};
    // A palette image scales into a palette of black and white: its
    // colours are made plain first.
    if (photo.colorCount() > 0)
        photo = photo.convertToFormat(photo.hasAlphaChannel() ? QImage::Format_ARGB32
                                                              : QImage::Format_RGB32);
    if (photo.size() != target)
        photo = photo.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return photo;
}
