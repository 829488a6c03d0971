// SPDX-License-Identifier: GPL-3.0-or-later
// The folders' include arrows point one way. Each folder of the libraries has a
// rank; a file may include its own folder and folders of lower rank only:
//
//   platform/toolkit  <-  platform/system  <-  platform/desktop
//   platform/toolkit  <-  platform/view  <-  platform/qt
//   platform/toolkit  <-  platform/system, platform/view  <-  platform/web
//   the programs (simulator, launcher) and the platform  <-  platform/headless
//   simulator/core  <-  drawing, solid  <-  processes  <-  window  <-  app  <-  experiment
//   launcher/ uses the platform alone
//
// There are no exceptions: what ties every floor together (the tick, the
// start-up, the reset, the commands, the program) is app; only the experiments,
// which open on the whole program, stand above it.
// Every folder that holds sources has a rule. Qt headers stay in the
// platform's sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>>& allowedFolders() {
    static const std::map<std::string, std::set<std::string>> rules = {
        {"platform/toolkit", {}},
        {"platform/system", {"platform/toolkit"}},
        {"platform/desktop", {"platform/toolkit", "platform/system"}},
        {"platform/view", {"platform/toolkit"}},
        {"platform/qt", {"platform/toolkit", "platform/view"}},
        {"platform/web", {"platform/toolkit", "platform/system", "platform/view"}},
        {"simulator/core", {"platform/toolkit", "platform/system"}},
        {"simulator/drawing", {"platform/toolkit", "platform/system", "simulator/core"}},
        {"simulator/solid", {"platform/toolkit", "platform/system", "simulator/core"}},
        {"simulator/processes",
         {"platform/toolkit", "platform/system", "simulator/core", "simulator/drawing", "simulator/solid"}},
        {"simulator/window",
         {"platform/toolkit", "platform/system", "simulator/core", "simulator/drawing", "simulator/solid",
          "simulator/processes"}},
        {"simulator/app",
         {"platform/toolkit", "platform/system", "simulator/core", "simulator/drawing", "simulator/solid",
          "simulator/processes", "simulator/window"}},
        {"simulator/experiment",
         {"platform/toolkit", "platform/system", "simulator/core", "simulator/drawing", "simulator/solid",
          "simulator/processes", "simulator/window", "simulator/app"}},
        {"launcher", {"platform/toolkit", "platform/system"}},
        // The headless front end plays either program on the toolkit alone.
        {"platform/headless",
         {"platform/toolkit", "platform/system", "platform/view", "simulator/core", "simulator/drawing",
          "simulator/solid", "simulator/processes", "simulator/window", "simulator/app", "simulator/experiment",
          "launcher"}},
    };
    return rules;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Whether `file` (a path from the source root) may include `target` (a path
// from the source root, or a bare name in the file's own folder).
bool allowed(const std::string& file, const std::string& target) {
    const std::string from = folderOf(file);
    const std::string to = target.find('/') == std::string::npos ? from : folderOf(target);
    if (to == from) return true;
    const auto rule = allowedFolders().find(from);
    return rule != allowedFolders().end() && rule->second.count(to) > 0;
}

// Every quoted include of the library folders' sources, as "file -> target".
std::vector<std::pair<std::string, std::string>> includesOfTree(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [folder, unused] : allowedFolders()) {
        (void)unused;
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string file = folder + "/" + entry.path().filename().string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include)) continue;
                std::string target = m[1].str();
                // A bare name that is not in the file's folder comes from elsewhere.
                if (target.find('/') == std::string::npos && !fs::exists(root / folder / target))
                    target = "./" + target;
                found.emplace_back(file, target);
            }
        }
    }
    return found;
}

TEST(FolderDependencies, RuleTellsForbiddenDirections) {
    struct Case {
        const char* file;
        const char* target;
        bool ok;
    };
    const Case cases[] = {
        {"simulator/core/Motion.cpp", "Motion.h", true},
        {"simulator/core/Motion.cpp", "simulator/core/SeparacioData.h", true},
        {"simulator/core/Motion.cpp", "simulator/window/Separacio.h", false},
        {"simulator/core/Motion.cpp", "simulator/drawing/Scene.h", false},
        {"simulator/core/Motion.cpp", "simulator/app/Tick.h", false},
        {"simulator/app/Tick.cpp", "simulator/processes/Filtration.h", true},
        {"simulator/app/Tick.cpp", "simulator/window/FiltrationControls.h", true},
        {"simulator/app/Tick.cpp", "platform/qt/WindowWidget.h", false},
        {"simulator/drawing/Scene.cpp", "simulator/core/SeparacioData.h", true},
        {"simulator/drawing/Scene.cpp", "simulator/solid/CSolido.h", false},
        {"simulator/solid/CSolido.cpp", "simulator/core/Projection.h", true},
        {"simulator/solid/CSolido.cpp", "simulator/drawing/SceneBox.h", false},
        {"simulator/processes/PrepareSolid.cpp", "simulator/drawing/SceneBox.h", true},
        {"simulator/solid/CSolido.cpp", "simulator/processes/Zoom.h", false},
        {"simulator/solid/CSolido.cpp", "simulator/window/Separacio.h", false},
        {"simulator/processes/Zoom.cpp", "simulator/solid/CSolido.h", true},
        {"simulator/processes/Zoom.cpp", "simulator/window/Separacio.h", false},
        {"simulator/processes/Zoom.cpp", "simulator/app/Commands.h", false},
        {"simulator/window/Separacio.h", "simulator/solid/CSolido.h", true},
        {"simulator/window/ZoomControls.cpp", "simulator/processes/Zoom.h", true},
        {"simulator/window/Tuning.cpp", "simulator/app/ResetScene.h", false},
        {"simulator/app/Commands.cpp", "simulator/window/ZoomControls.h", true},
        {"platform/toolkit/Label.cpp", "platform/system/Clock.h", false},
        {"platform/system/WindowFunctions.cpp", "platform/toolkit/Window.h", true},
        {"platform/qt/QtDesktop.cpp", "platform/system/Programs.h", false},
        {"platform/desktop/QtPrograms.cpp", "platform/system/Programs.h", true},
        {"platform/view/Layout.cpp", "platform/toolkit/Window.h", true},
        {"platform/view/Layout.cpp", "platform/system/Clock.h", false},
        {"platform/view/Layout.cpp", "platform/qt/WindowWidget.h", false},
        {"platform/qt/WindowWidget.cpp", "platform/view/Layout.h", true},
        {"platform/toolkit/Window.cpp", "platform/view/Layout.h", false},
        {"platform/system/Programs.cpp", "platform/desktop/QtPrograms.h", false},
        {"launcher/Models.cpp", "simulator/Program.h", false},
        {"platform/headless/Interpreter.cpp", "simulator/app/Tick.h", true},
        {"platform/headless/Interpreter.cpp", "platform/qt/WindowWidget.h", false},
        {"platform/view/Layout.cpp", "platform/headless/Interpreter.h", false},
    };
    for (const Case& c : cases) EXPECT_EQ(allowed(c.file, c.target), c.ok) << c.file << " -> " << c.target;
}

TEST(FolderDependencies, EveryIncludePointsDown) {
    const auto includes = includesOfTree(BRIVANTO_SOURCE_DIR);
    ASSERT_GT(includes.size(), 100u);
    std::vector<std::string> wrong;
    for (const auto& [file, target] : includes)
        if (!allowed(file, target)) wrong.push_back(file + " -> " + target);
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string all;
        for (const std::string& w : wrong) all += "\n  " + w;
        return "includes against the folder order:" + all;
    }();
}

// The programs and the system services are plain C++ on the platform: Qt is
// only in the binding and in the desktop services.
TEST(FolderDependencies, QtStaysInsideThePlatform) {
    static const std::regex qtInclude(R"(^\s*#\s*include\s*<Q)");
    const fs::path root = BRIVANTO_SOURCE_DIR;
    std::vector<std::string> wrong;
    const auto scan = [&](const std::string& folder, bool headersOnly, bool recursive) {
        const auto check = [&](const fs::directory_entry& entry) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || !(ext == ".h" || (!headersOnly && ext == ".cpp"))) return;
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line))
                if (std::regex_search(line, qtInclude))
                    wrong.push_back(fs::relative(entry.path(), root).string() + ": " + line);
        };
        if (recursive)
            for (const auto& e : fs::recursive_directory_iterator(root / folder)) check(e);
        else
            for (const auto& e : fs::directory_iterator(root / folder)) check(e);
    };
    scan("simulator", false, true);
    scan("launcher", false, true);
    scan("platform/system", false, true);
    scan("platform/view", false, true);
    scan("platform/headless", false, true);
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string all;
        for (const std::string& w : wrong) all += "\n  " + w;
        return "Qt headers outside the platform's sources:" + all;
    }();
}

// A folder without a rule would go unchecked: every folder of the programs
// and the platform that holds sources has one.
TEST(FolderDependencies, EveryFolderHasARule) {
    const fs::path root = BRIVANTO_SOURCE_DIR;
    std::vector<std::string> missing;
    for (const char* top : {"simulator", "launcher", "platform"}) {
        std::set<std::string> folders;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                folders.insert(fs::relative(entry.path().parent_path(), root).generic_string());
        }
        for (const std::string& folder : folders)
            if (!allowedFolders().count(folder)) missing.push_back(folder);
    }
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) all += "\n  " + m;
        return "folders with sources but no rule:" + all;
    }();
}

}  // namespace
