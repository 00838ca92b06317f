#pragma once

#include <QFile>
#include <QImage>
#include <QSize>

#include <memory>
#include <string>

class QImageReader;

// Reads the reminder window's photo: only a regular file, by its content
// where its suffix lies, decoded no larger than the area it is drawn into.
class PhotoLoader final
{
public:
    PhotoLoader();
    ~PhotoLoader();
    PhotoLoader(const PhotoLoader&) = delete;
    PhotoLoader& operator=(const PhotoLoader&) = delete;

    // Opens the photo and learns its size; false when there is nothing to draw.
    bool Open(const std::string& path);
    // The photo's own size, known once Open succeeded.
    QSize ImageSize() const { return m_size; }
    // The photo to draw into a target of that size, or a null image when it
    // cannot be decoded. A format that told no size up front was decoded
    // whole by Open and comes back as it is.
    QImage Load(const QSize& target);

private:
    QFile m_file;
    std::unique_ptr<QImageReader> m_reader;
    QImage m_whole;
    QSize m_size;
};
