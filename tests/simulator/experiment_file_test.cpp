// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of experiment files: a table of bad files, each refused with a
// message in Catalan that says what is wrong, quickly, whatever its size;
// a good file read back as it was written.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "simulator/experiment/ExperimentFile.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader =
    "brivanto-experiment 1\ntitle: Prova\nquestion: Es dissol?\nparticles-per-side: 4\nseed: 3\n"
    "screen: 1024x768\n";

// A file of its own in a fresh temporary folder, removed with it.
class TempFile {
public:
    explicit TempFile(const std::string& name) {
        dir_ = fs::temp_directory_path() / ("experiment-test-" + std::to_string(::getpid()) + "-" + name);
        fs::create_directories(dir_);
        path_ = dir_ / (name + ".brivanto");
    }
    ~TempFile() { fs::remove_all(dir_); }
    const fs::path& path() const { return path_; }
    void write(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }

private:
    fs::path dir_, path_;
};

struct BadFile {
    const char* name;
    std::string bytes;
    const char* said;  // part of the message
};

}  // namespace

TEST(ExperimentFile, BadFilesAreRefusedWithAMessageThatSaysWhy) {
    const BadFile cases[] = {
        {"empty", "", "buit"},
        {"blank", "  \n\n", "buit"},
        {"not an experiment", "Hola, mestra!\n", "no és un experiment"},
        {"a script", "menu Sal comuna\ntick 10\n", "no és un experiment"},
        {"newer version", "brivanto-experiment 2\ntitle: Futur\n", "versió més nova"},
        {"bad version", "brivanto-experiment 1.5\n", "no és un experiment"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "no és de text"},
        {"not UTF-8", kHeader + "step: Tria la sal \xe9s\n", "no és de text"},
        {"unknown command", kHeader + "step: Pas\n    dump final.json\n", "«dump» no és cap ordre"},
        {"bad tick count", kHeader + "step: Pas\n    tick molts\n", "a «tick» li cal un nombre"},
        {"bad click", kHeader + "step: Pas\n    click 10\n", "dues coordenades"},
        {"bad clock", kHeader + "step: Pas\n    clock 2000\n", "+MIL·LISEGONS"},
        {"command before a step", kHeader + "    menu Sal comuna\n", "abans del primer pas"},
        {"unknown field", kHeader + "colour: blau\nstep: Pas\n", "el camp «colour»"},
        {"field after the steps", kHeader + "step: Pas\nseed: 4\n", "després dels passos"},
        {"block too big", "brivanto-experiment 1\ntitle: T\nseed: 1\nparticles-per-side: 9\n", "del 4 al 6"},
        {"no title", "brivanto-experiment 1\nseed: 1\nparticles-per-side: 4\n", "«title»"},
        {"too much work", kHeader + "step: Pas\n    tick 150000\n    tick 150000\n", "200000 tics"},
        {"ready past the end", kHeader + "ready-steps: 3\nstep: Pas\n", "l'experiment en té 1"},
        {"ten-megabyte line", kHeader + "title: " + std::string(10u << 20, 'a') + "\n", "massa llarga"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file("bad");
        file.write(c.bytes);
        const auto start = std::chrono::steady_clock::now();
        const vesmora::ExperimentReading r = vesmora::readExperimentFile(file.path().string());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(r.experiment);
        EXPECT_NE(r.message.find(c.said), std::string::npos) << r.message;
        EXPECT_LT(took, std::chrono::seconds(1));
    }
}

// A 100 MB file is refused by its size: it is never read (here it is sparse,
// so reading it would still find only zeros, and say so differently).
TEST(ExperimentFile, AHugeFileIsRefusedBeforeItIsRead) {
    TempFile file("huge");
    file.write(kHeader);
    fs::resize_file(file.path(), 100u << 20);
    const vesmora::ExperimentReading r = vesmora::readExperimentFile(file.path().string());
    EXPECT_FALSE(r.experiment);
    EXPECT_NE(r.message.find("(100 MB; com a molt 16 MB)"), std::string::npos) << r.message;
}

TEST(ExperimentFile, AMissingFileOrAFolderIsSaidToBeUnreadable) {
    TempFile file("missing");
    for (const fs::path& p : {file.path(), file.path().parent_path()}) {
        const vesmora::ExperimentReading r = vesmora::readExperimentFile(p.string());
        EXPECT_FALSE(r.experiment);
        EXPECT_NE(r.message.find("No es pot llegir"), std::string::npos) << r.message;
    }
}

TEST(ExperimentFile, AGoodFileIsReadAndWrittenBackTheSame) {
    const std::string text = kHeader +
                             "ready-steps: 1\n"
                             "step: Tria **Pols de guix**.\n"
                             "    menu Pols de guix\n"
                             "step: Afegeix-lo i remena.\n"
                             "    menu Afegir sòlid\n"
                             "    tick-until-released\n"
                             "    clock +2000\n"
                             "    scroll VScrollLiquid 0\n"
                             "    click 3000.5 2000\n"
                             "    timer Crono 3\n";
    // Line ends of another system, a byte-order mark and comments read alike.
    std::string dressed = "\xEF\xBB\xBF" + text;
    for (std::size_t at = 0; (at = dressed.find('\n', at)) != std::string::npos; at += 2) dressed.insert(at, "\r");
    dressed += "# a comment\n\n";
    for (const std::string& bytes : {text, dressed}) {
        const vesmora::ExperimentReading r = vesmora::parseExperiment(bytes);
        ASSERT_TRUE(r.experiment) << r.message;
        const vesmora::Experiment& e = *r.experiment;
        EXPECT_EQ(e.title, "Prova");
        EXPECT_EQ(e.question, "Es dissol?");
        EXPECT_EQ(e.particlesPerSide, 4);
        EXPECT_EQ(e.seed, 3u);
        EXPECT_EQ(e.screenWidth, 1024);
        EXPECT_EQ(e.readySteps, 1);
        ASSERT_EQ(e.steps.size(), 2u);
        EXPECT_EQ(e.steps[1].commands.size(), 6u);
        EXPECT_EQ(e.steps[1].commands[0].line, 11);
        EXPECT_EQ(vesmora::experimentText(e), text);
    }
}

// Without "ready-steps" every step is the set-up.
TEST(ExperimentFile, WithoutReadyStepsEveryStepIsTheSetUp) {
    const vesmora::ExperimentReading r = vesmora::parseExperiment(kHeader + "step: U\nstep: Dos\n");
    ASSERT_TRUE(r.experiment) << r.message;
    EXPECT_EQ(r.experiment->readySteps, 2);
}
