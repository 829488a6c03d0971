// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessSetup.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace headless {

std::optional<long long> integer(const std::string& text, long long lo, long long hi) {
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.size() - i > 18) return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    if (text[0] == '-') v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool count(const std::string& text, long def, long& n) {
    if (text.empty()) {
        n = def;
        return true;
    }
    const auto v = integer(text, 0, kMaxCount);
    if (v) n = static_cast<long>(*v);
    return v.has_value();
}

std::optional<uint32_t> seedValue(const std::string& text) {
    const auto v = integer(text, 0, UINT32_MAX);
    if (!v) return std::nullopt;
    return static_cast<uint32_t>(*v);
}

std::string seedOption(const std::string& value, uint32_t& seed) {
    const auto v = seedValue(value);
    if (!v) return "bad seed \"" + value + "\" (an integer from 0 to 4294967295)";
    seed = *v;
    return {};
}

std::string screenOption(const std::string& value, int& width, int& height) {
    if (parseScreen(value, width, height)) return {};
    return "bad screen \"" + value + "\" (WIDTHxHEIGHT from 640x480 to 7680x4320)";
}

std::optional<double> clockStep(const std::string& args) {
    long ms = 0;
    if (args.size() < 2 || args[0] != '+' || !count(args.substr(1), 0, ms)) return std::nullopt;
    return ms / 1000.0;
}

bool writeOutput(const std::string& text, const std::string& path) {
    if (path.empty()) {
        std::cout << text;
        std::cout.flush();
        return true;
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    return out.good();
}

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string helpText(const char* text, const std::string& me) {
    std::string help = text;
    if (const auto at = help.find("%s"); at != std::string::npos) help.replace(at, 2, me);
    return help;
}

std::string withoutAmpersand(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != '&') r += c;
    return r;
}

bool parseScreen(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = integer(text.substr(0, x), kMinWidth, kMaxWidth);
    const auto h = integer(text.substr(x + 1), kMinHeight, kMaxHeight);
    if (!w || !h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

std::string writeScreenConfig(const std::string& prefix, int width, int height) {
    std::string path = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    const int fd = mkstemp(path.data());
    if (fd < 0) return {};
    const std::string text = R"({"screens": [{"name": "headless", "x": 0, "y": 0, "width": )" + std::to_string(width) +
                             R"(, "height": )" + std::to_string(height) +
                             R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (close(fd) != 0 || !written) {
        unlink(path.c_str());
        return {};
    }
    return path;
}

platform::MenuItem* findMenuItem(platform::MenuItem& root, const std::string& name) {
    if (name.empty()) return nullptr;
    if (root.name() == name || withoutAmpersand(root.caption()) == name) return &root;
    for (auto& child : root.items())
        if (platform::MenuItem* m = findMenuItem(*child, name)) return m;
    return nullptr;
}

}  // namespace headless
