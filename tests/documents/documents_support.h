// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started simulator whose current folder is a temporary folder holding an
// "Arxius_models" folder, with the desktop's document opener and the word
// processor replaced by recorders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/FakeWordProcessor.h"
#include "platform/system/Identity.h"
#include "platform/system/Programs.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/startup_support.h"

namespace testing_support {

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        oldFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        ASSERT_TRUE(QDir(folder_.path()).mkpath("Arxius_models"));
        // The pupil's data folder, where the notes go.
        ASSERT_TRUE(data_.isValid());
        oldData_ = qgetenv("XDG_DATA_HOME");
        hadData_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        platform::resetDesktop();
        platform::setDocumentOpener([this](const std::string& path, platform::OpenFailed failed) {
            opened.push_back(path);
            if (openerWorks) return;
            if (openerAnswersLater)
                lateAnswers.push_back(failed);
            else
                failed();
        });
        platform::setAutomationFactory(
            [this](const std::string& identifier) -> std::shared_ptr<platform::WordApplication> {
                identifiers.push_back(identifier);
                if (!wordInstalled) return nullptr;
                auto app = std::make_shared<platform::FakeWordProcessor>();
                app->failAt = wordFailsAt;
                started.push_back(app);
                return app;
            });
        p = startedSimulator();
    }
    void TearDown() override {
        p.reset();
        platform::setDocumentOpener(nullptr);
        platform::setAutomationFactory(nullptr);
        platform::resetDesktop();
        QDir::setCurrent(oldFolder_);
        if (hadData_)
            qputenv("XDG_DATA_HOME", oldData_);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    // Puts a small file into Arxius_models.
    void ship(const std::string& name) {
        QFile file(QDir(folder_.path()).filePath(QString::fromStdString("Arxius_models/" + name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    const std::vector<std::string>& messages() const { return platform::desktop().record.messages; }
    // The messages' first lines, and the second line of one of them.
    std::vector<std::string> firstLines() const {
        std::vector<std::string> lines;
        for (const std::string& m : messages()) lines.push_back(m.substr(0, m.find('\n')));
        return lines;
    }
    std::string secondLine(std::size_t k) const {
        const std::string& m = messages().at(k);
        const auto end = m.find('\n');
        return end == std::string::npos ? std::string() : m.substr(end + 1);
    }
    // The pupil's own notes file.
    std::string dataFolder() const { return data_.path().toStdString(); }
    std::string notesPath() const { return dataFolder() + "/" + platform::identity::kId + "/Dades.txt"; }
    std::string appFolder() const { return QDir::toNativeSeparators(folder_.path()).toStdString() + "/"; }

    std::unique_ptr<vesmora::Program> p;
    std::vector<std::string> opened;
    bool openerWorks = true;
    bool openerAnswersLater = false;  // a refusal comes after the command, as from a real opener
    std::vector<platform::OpenFailed> lateAnswers;
    std::vector<std::string> identifiers;
    std::vector<std::shared_ptr<platform::FakeWordProcessor>> started;
    bool wordInstalled = true;
    std::string wordFailsAt;

private:
    QTemporaryDir folder_, data_;
    QString oldFolder_;
    QByteArray oldData_;
    bool hadData_ = false;
};

}  // namespace testing_support
