// Memory freed after a reminder goes back to the system: here 48 MB freed in
// blocks below glibc's mapping threshold, under a block still in use, which
// the allocator would otherwise keep resident for good.
#include "platform/services/Memory.h"

#include <QFile>
#include <QtTest>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Resident bytes of this process.
long long Resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : -1;
}
} // namespace

class TestMemory : public QObject
{
    Q_OBJECT

private slots:
    void freedMemoryGoesBack();
};

void TestMemory::freedMemoryGoesBack()
{
#if !defined(__GLIBC__)
    QSKIP("glibc's allocator only");
#endif
    constexpr std::size_t kBlock = 64 * 1024; // below the mapping threshold
    constexpr int kBlocks = 768;              // 48 MB
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i)
    {
        char* block = static_cast<char*>(std::malloc(kBlock));
        QVERIFY(block != nullptr);
        std::memset(block, 1, kBlock);
        blocks.push_back(block);
    }
    // Still in use above the rest: the heap's top cannot simply shrink.
    char* keep = static_cast<char*>(std::malloc(kBlock));
    std::memset(keep, 1, kBlock);
    for (char* block : blocks)
        std::free(block);
    const long long before = Resident();
    platform::ReturnFreedMemory();
    const long long after = Resident();
    std::free(keep);
    QVERIFY2(before - after > 32LL * 1024 * 1024,
             qPrintable(
                 QStringLiteral("%1 MB resident, then %2 MB").arg(before >> 20).arg(after >> 20)));
}

QTEST_GUILESS_MAIN(TestMemory)
#include "tst_memory.moc"
