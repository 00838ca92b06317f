#include "core/support/FileWrite.h"
#include "core/support/Helpers.h"
#include "core/support/ProgramPaths.h"

#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <unistd.h>

class TestSupport : public QObject
{
    Q_OBJECT

private slots:
    void programDirectoryIsTheExecutablesFolder();
    void dataDirectory_data();
    void dataDirectory();
    void fileExists_data();
    void fileExists();
    void fileExistsAcceptsLongLinuxPaths();
    void ansiToWide_data();
    void ansiToWide();
    void ansiToWideClearsTheBuffer();
    void atomicWriteReplacesAndFailsCleanly();

private:
    QTemporaryDir m_dir;
};

void TestSupport::programDirectoryIsTheExecutablesFolder()
{
    const std::string dir = GetProgramDirectory();
    QVERIFY(!dir.empty());
    QCOMPARE(dir.back(), '/');
    QCOMPARE(QString::fromStdString(dir), QCoreApplication::applicationDirPath() + '/');
}

void TestSupport::dataDirectory_data()
{
    // Program folder ("" for a writable scratch one), XDG_CONFIG_HOME ("-" for
    // unset, "@" for a scratch one) and the folder expected below the scratch
    // folder ("" for the program folder itself).
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a portable copy keeps its files beside it") << ""
                                                               << "@"
                                                               << "";
    QTest::newRow("a system install: the config folder") << "/usr/bin/"
                                                         << "@"
                                                         << "config/kindrest/";
    QTest::newRow("config folder unset: in the home folder") << "/usr/lib/kindrest/"
                                                             << "-"
                                                             << "home/.config/kindrest/";
    QTest::newRow("relative config folder: ignored") << "/usr/bin/"
                                                     << "config"
                                                     << "home/.config/kindrest/";
    QTest::newRow("a folder the user cannot write") << "locked/"
                                                    << "@"
                                                    << "config/kindrest/";
}

void TestSupport::dataDirectory()
{
    QFETCH(QString, program);
    QFETCH(QString, configHome);
    QFETCH(QString, expected);
    if (!program.isEmpty() && !program.startsWith('/') && geteuid() == 0)
        QSKIP("root may write into any folder");

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = scratch.path() + '/';
    QVERIFY(QDir(root).mkpath(QStringLiteral("home")));
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", (root + "home").toLocal8Bit());
    if (configHome == "-")
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME",
                configHome == "@" ? (root + "config").toLocal8Bit() : configHome.toLocal8Bit());
    bool locked = false;
    if (program.isEmpty())
        program = root;
    else if (!program.startsWith('/'))
    {
        locked = true;
        QVERIFY(QDir(root).mkdir(program));
        QVERIFY(QFile::setPermissions(root + program, QFile::ReadOwner | QFile::ExeOwner));
        program = root + program;
    }

    const QString chosen = QString::fromStdString(DataDirectoryFor(program.toStdString()));
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
    if (locked) // for the scratch folder to go
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(chosen, expected.isEmpty() ? program : root + expected);
    if (!expected.isEmpty())
    {
        // Made for the settings to land in, private to the user.
        const QFileInfo folder(chosen);
        QVERIFY(folder.isDir());
        QCOMPARE(folder.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
}

void TestSupport::fileExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");

    QVERIFY(m_dir.isValid());
    const QString file = m_dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(testfiles::Write(file, "x"));
    const QString unicode = m_dir.filePath(QStringLiteral("Grüße 照片.png"));
    QVERIFY(testfiles::Write(unicode, "x"));

    QTest::newRow("existing file") << file << true;
    QTest::newRow("non-ASCII name") << unicode << true;
    QTest::newRow("directory") << m_dir.path() << false;
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("none.jpg")) << false;
    QTest::newRow("empty") << QString() << false;
}

void TestSupport::fileExists()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    QCOMPARE(FileExists(path), expected);
    QCOMPARE(FileExists(path.toLocal8Bit().toStdString()), expected);
    QCOMPARE(FileExists(path.toLocal8Bit().constData()), expected);
}

void TestSupport::fileExistsAcceptsLongLinuxPaths()
{
    // Far beyond the old 260-character limit, well within Linux's.
    QString dir = m_dir.path();
    while (dir.size() < 400)
        dir += QStringLiteral("/a-rather-long-folder-name");
    QVERIFY(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/photo.jpg");
    QVERIFY(testfiles::Write(file, "x"));
    QVERIFY(FileExists(file.toStdString()));
}

void TestSupport::ansiToWide_data()
{
    QTest::addColumn<QByteArray>("narrow");
    QTest::addColumn<bool>("converted");

    QTest::newRow("ASCII") << QByteArray("/home/me/photo.jpg") << true;
    QTest::newRow("UTF-8 path") << QString::fromUtf8("/home/me/Grüße/照片.jpg").toUtf8() << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("largest that fits") << QByteArray(kAnsiToWideBufferSize - 1, 'a') << true;
    QTest::newRow("too long") << QByteArray(kAnsiToWideBufferSize, 'a') << false;
}

void TestSupport::ansiToWide()
{
    QFETCH(QByteArray, narrow);
    QFETCH(bool, converted);

    const wchar_t* wide = AnsiToWide(narrow.toStdString());
    if (!converted)
    {
        QVERIFY(wide == nullptr);
        return;
    }
    QVERIFY(wide != nullptr);
    QCOMPARE(QString::fromWCharArray(wide), QString::fromUtf8(narrow));
}

void TestSupport::ansiToWideClearsTheBuffer()
{
    QVERIFY(AnsiToWide(std::string(100, 'x')) != nullptr);
    const wchar_t* wide = AnsiToWide("ab");
    QCOMPARE(QString::fromWCharArray(wide), QStringLiteral("ab"));
    QCOMPARE(wide[2], L'\0');
    QCOMPARE(wide[50], L'\0');
}

void TestSupport::atomicWriteReplacesAndFailsCleanly()
{
    const QString path = m_dir.filePath(QStringLiteral("settings.xml"));
    QVERIFY(testfiles::Write(path, "old"));
    QVERIFY(WriteFileAtomically(path.toStdString(), "new bytes"));
    QCOMPARE(testfiles::Read(path), QByteArray("new bytes"));

    // A target that cannot be replaced reports failure and leaves no
    // temporary file behind.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(blocked));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QVERIFY(!WriteFileAtomically(blocked.toStdString(), "bytes"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

QTEST_GUILESS_MAIN(TestSupport)
#include "tst_support.moc"
