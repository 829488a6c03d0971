// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small file system of its own, to make a disk full or read-only.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <string>

namespace testing_support {

// A tmpfs of `kilobytes` mounted on a new folder, for as long as it lives
// (read-only when asked); not mounted when this user may not mount (the test
// is then skipped).
class TinyFileSystem {
public:
    explicit TinyFileSystem(int kilobytes, bool readOnly = false) {
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0777";
        mounted_ = dir_.isValid() && ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                                             readOnly ? MS_RDONLY : 0, options.c_str()) == 0;
    }
    ~TinyFileSystem() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    QString path(const QString& name = {}) const { return name.isEmpty() ? dir_.path() : dir_.filePath(name); }
    // Fills what is left with one file.
    void fill() const {
        QFile f(dir_.filePath("filler"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {}
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace testing_support
