/*
 * Writes files so that the target changes only on a complete write, and builds XML saving, file
 * copying and backups on that.
 */
#include "support/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <tinyxml.h>

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    // Stops at the first failing step: the open, a write of every byte, or the commit; before the
    // commit the target is untouched.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size()) &&
                         file.commit();
    if (!written)
    {
        if (error != nullptr)
            *error = file.errorString().toLocal8Bit().toStdString();
        file.cancelWriting();
    }
    return written;
}

bool LoadXmlDocument(TiXmlDocument& document, const std::string& path)
{
    // A missing path or a folder fails here, before TinyXML is asked.
    if (!QFileInfo(QFile::decodeName(path.c_str())).isFile())
        return false;
    return document.LoadFile(path.c_str());
}

bool SaveXmlDocument(const TiXmlDocument& document, const std::string& path, std::string* error)
{
    TiXmlPrinter printer;
    document.Accept(&printer);
    return WriteFileAtomically(path, std::string(printer.CStr(), printer.Size()), error);
}

bool CopyFileReplacing(const std::string& from, const std::string& to)
{
    QFile source(QFile::decodeName(from.c_str()));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return false;
    return WriteFileAtomically(to, bytes.toStdString());
}

BackupResult KeepBackupCopy(const std::string& path)
{
    const QFileInfo info(QFile::decodeName(path.c_str()));
    // A missing or empty file makes no backup and leaves any older .bak as it was; otherwise
    // poem.xml is copied over poem.xml.bak.
    if (!info.isFile() || info.size() == 0)
        return BackupResult::NothingToKeep;
    return CopyFileReplacing(path, path + ".bak") ? BackupResult::Kept : BackupResult::Failed;
}
