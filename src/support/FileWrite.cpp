#include "support/FileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <tinyxml.h>

bool WriteFileAtomically(const std::string& path, const std::string& bytes)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size()))
    {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool LoadXmlDocument(TiXmlDocument& document, const std::string& path)
{
    if (!QFileInfo(QFile::decodeName(path.c_str())).isFile())
        return false;
    return document.LoadFile(path.c_str());
}

bool SaveXmlDocument(const TiXmlDocument& document, const std::string& path)
{
    TiXmlPrinter printer;
    if (!document.Accept(&printer))
        return false;
    return WriteFileAtomically(path, std::string(printer.CStr(), printer.Size()));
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
    if (!info.isFile() || info.size() == 0)
        return BackupResult::NothingToKeep;
    return CopyFileReplacing(path, path + ".bak") ? BackupResult::Kept : BackupResult::Failed;
}
