#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "support/Helpers.h"

#include <string>

// Small file helpers shared by the tests; each test process runs in its own
// scratch program directory (see run-isolated.sh).
namespace testfiles
{

inline QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline QByteArray Read(const std::string& path)
{
    return Read(QString::fromStdString(path));
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline bool Write(const std::string& path, const QByteArray& bytes)
{
    return Write(QString::fromStdString(path), bytes);
}

inline QByteArray Fixture(const char* name)
{
    return Read(QStringLiteral(KINDREST_TEST_DATA "/") + QLatin1String(name));
}

// A path in the test's program directory, beside its executable.
inline QString ProgramFile(const QString& name)
{
    return QString::fromStdString(GetProgramDirectory()) + name;
}

} // namespace testfiles
