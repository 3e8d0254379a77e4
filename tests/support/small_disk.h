// Test fixture: a small tmpfs mounted over a temporary folder, for writers on a full disk.
// fill() takes its space, leaving `spare` bytes. Without the right to mount (not root) the
// test is skipped.
#pragma once

#include "recording_presenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/mount.h>

namespace zem::test {

class SmallDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = dir.path() + QStringLiteral("/disk");
        QDir().mkpath(root);
        if (::mount("tmpfs", QFile::encodeName(root).constData(), "tmpfs", 0, "size=256k") != 0)
            GTEST_SKIP() << "mounting a small tmpfs is not allowed here (needs root); full-disk cases not run";
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(QFile::encodeName(root).constData(), MNT_DETACH);
    }
    // Fills the disk until a write fails, then gives back `spare` bytes (whole pages).
    void fill(qint64 spare = 0)
    {
        QFile filler(root + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        if (spare > 0) {
            ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - spare)));
        }
    }
    void unfill() { QFile::remove(root + QStringLiteral("/filler")); }

    QTemporaryDir dir;
    QString root;
    bool mounted = false;
    RecordingPresenter messages;
};

} // namespace zem::test
