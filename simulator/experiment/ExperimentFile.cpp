// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "ExperimentText.h"

namespace vesmora {

namespace {

const char* const kOpenOther = "Obre un fitxer .brivanto desat pel simulador.";

ExperimentReading refusal(const std::string& message) { return {std::nullopt, message}; }

std::string atLine(int line, const std::string& what) { return "Línia " + std::to_string(line) + ": " + what; }

// Whether the bytes are text: no NUL or other control byte but tab, line ends
// and form feed, and valid UTF-8.
bool isText(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return false;
            ++i;
            continue;
        }
        const int more = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : 0;
        if (more == 0 || i + more >= bytes.size()) return false;
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) return false;
        i += more + 1;
    }
    return true;
}

// The lines of the text, without their line ends; a line too long is said by its number.
std::vector<std::string> linesOf(const std::string& bytes, int& tooLong) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    tooLong = 0;
    while (start <= bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        if (end - start > kMostLineBytes) {
            tooLong = static_cast<int>(lines.size()) + 1;
            return {};
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool isBlank(const std::string& s) { return trimmed(s).empty(); }

// "brivanto-experiment N": the version N, 0 when the line is not the format's.
int versionOf(const std::string& first) {
    std::istringstream in(first);
    std::string name, version, extra;
    in >> name >> version;
    if (name != kExperimentFormat || (in >> extra) || version.empty() || version.size() > 9) return 0;
    for (char c : version)
        if (c < '0' || c > '9') return 0;
    return std::stoi(version);
}

// The ticks a command may run, for the file's budget; -1 when its argument is wrong.
long ticksOf(const StepCommand& c, std::string& wrong) {
    std::istringstream in(c.args);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    const auto need = [&](const std::string& what) {
        wrong = "a «" + c.word + "» li cal " + what + ".";
        return -1L;
    };
    if (c.word == "menu" || c.word == "press") return c.args.empty() ? need("un nom") : 0;
    if (c.word == "tick-until-enabled") return c.args.empty() ? need("el nom d'un botó") : kMostWaitTicks;
    if (c.word == "tick" || c.word == "tick-until-released") {
        if (words.empty()) return c.word == "tick" ? 1 : 10000;
        const auto n = wholeNumber(c.args, 0, kMostCommandCount);
        return n && words.size() == 1 ? *n : need("un nombre del 0 al 1000000");
    }
    if (c.word == "timer") {
        if (words.empty() || words.size() > 2) return need("el nom d'un temporitzador i, si cal, un nombre de vegades");
        if (words.size() == 1) return 1;
        const auto n = wholeNumber(words[1], 0, kMostCommandCount);
        return n ? *n : need("un nombre de vegades del 0 al 1000000");
    }
    if (c.word == "scroll") {
        const auto space = c.args.find_last_of(' ');
        if (space == std::string::npos || !wholeNumber(c.args.substr(space + 1), -32768, 32767))
            return need("el nom d'una barra i un valor enter");
        return 0;
    }
    if (c.word == "clock") {
        if (c.args.size() < 2 || c.args[0] != '+' || !wholeNumber(c.args.substr(1), 0, kMostCommandCount))
            return need("un pas de rellotge, +MIL·LISEGONS (per exemple +2000)");
        return 0;
    }
    if (c.word == "click") {
        float x = 0, y = 0;
        std::string extra;
        std::istringstream xy(c.args);
        if (!(xy >> x >> y) || (xy >> extra) || !std::isfinite(x) || !std::isfinite(y))
            return need("dues coordenades, X i Y, en twips");
        return 0;
    }
    wrong = "«" + c.word +
            "» no és cap ordre que es pugui fer en un experiment. Les ordres són menu, press, scroll, click, tick, "
            "tick-until-released, tick-until-enabled, timer i clock: corregeix la línia o esborra-la.";
    return -1;
}

// Reads the header's field `key` into the experiment; the reason when its value is wrong.
std::string readField(Experiment& e, const std::string& key, const std::string& value) {
    if (key == "title") {
        e.title = value;
    } else if (key == "question") {
        e.question = value;
    } else if (key == "particles-per-side") {
        const auto n = wholeNumber(value, kFewestPerSide, kMostPerSide);
        if (!n) return "«particles-per-side» ha de ser un nombre del 4 al 6.";
        e.particlesPerSide = static_cast<int>(*n);
    } else if (key == "seed") {
        const auto n = wholeNumber(value, 0, 4294967295LL);
        if (!n) return "«seed» ha de ser un nombre enter del 0 al 4294967295.";
        e.seed = static_cast<uint32_t>(*n);
    } else if (key == "screen") {
        if (!screenSize(value, e.screenWidth, e.screenHeight))
            return "«screen» ha de ser AMPLExALT en píxels, per exemple 1024x768.";
    } else if (key == "ready-steps") {
        const auto n = wholeNumber(value, 0, 1000000);
        if (!n) return "«ready-steps» ha de ser un nombre enter de passos.";
        e.readySteps = static_cast<int>(*n);
    } else {
        return "el camp «" + key + "» no és de cap experiment: corregeix-lo o esborra'l.";
    }
    return {};
}

}  // namespace

ExperimentReading parseExperiment(const std::string& bytes) {
    if (bytes.size() > kMostExperimentBytes)
        return refusal("El fitxer és massa gran per ser un experiment (com a molt 16 MB). " + std::string(kOpenOther));
    if (isBlank(bytes)) return refusal("El fitxer és buit: no hi ha cap experiment. " + std::string(kOpenOther));
    if (!isText(bytes))
        return refusal("El fitxer no és de text (conté dades binàries), i un experiment ho és. " +
                       std::string(kOpenOther));
    int tooLong = 0;
    std::vector<std::string> lines = linesOf(bytes, tooLong);
    if (tooLong)
        return refusal(atLine(tooLong,
                              "és massa llarga (més de 64 kB): el fitxer està malmès o no és un "
                              "experiment. ") +
                       kOpenOther);
    if (lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
    const int version = versionOf(trimmed(lines[0]));
    if (version == 0)
        return refusal("El fitxer no és un experiment: la primera línia hauria de ser «brivanto-experiment 1». " +
                       std::string(kOpenOther));
    if (version > kExperimentVersion)
        return refusal("Aquest experiment s'ha fet amb una versió més nova del simulador (format " +
                       std::to_string(version) + "). Instal·la la versió nova del programa per obrir-lo.");

    Experiment e;
    bool hasTitle = false, hasSeed = false, hasPerSide = false, hasReady = false;
    long ticks = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string& raw = lines[i];
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        if (raw[0] == ' ' || raw[0] == '\t') {
            if (e.steps.empty())
                return refusal(atLine(n,
                                      "hi ha una ordre abans del primer pas. Posa abans una línia «step:» amb "
                                      "el text del pas."));
            StepCommand c{n, line.substr(0, line.find(' ')), ""};
            if (c.word.size() < line.size()) c.args = trimmed(line.substr(c.word.size()));
            std::string wrong;
            const long t = ticksOf(c, wrong);
            if (t < 0) return refusal(atLine(n, wrong));
            ticks += t;
            if (ticks > kMostTicks)
                return refusal(atLine(n,
                                      "l'experiment demana més de 200000 tics en total, massa per obrir-lo "
                                      "d'un cop. Escurça els passos o divideix-lo en dos experiments."));
            e.steps.back().commands.push_back(c);
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            return refusal(atLine(n,
                                  "no és cap camp ni cap ordre. Les ordres van sagnades sota una línia "
                                  "«step:»; corregeix la línia o esborra-la."));
        const std::string key = trimmed(line.substr(0, colon)), value = trimmed(line.substr(colon + 1));
        if (key == "step") {
            e.steps.push_back({value, {}});
            continue;
        }
        if (!e.steps.empty())
            return refusal(atLine(n, "el camp «" + key +
                                         "» és després dels passos; la capçalera va abans del "
                                         "primer «step:»."));
        if (const std::string wrong = readField(e, key, value); !wrong.empty()) return refusal(atLine(n, wrong));
        hasTitle |= key == "title";
        hasSeed |= key == "seed";
        hasPerSide |= key == "particles-per-side";
        hasReady |= key == "ready-steps";
    }
    if (!hasTitle || !hasSeed || !hasPerSide) {
        const char* missing = !hasTitle ? "title" : !hasSeed ? "seed" : "particles-per-side";
        return refusal("A la capçalera de l'experiment hi falta el camp «" + std::string(missing) +
                       "». Afegeix-lo abans del primer «step:» o torna a desar l'experiment.");
    }
    if (!hasReady) e.readySteps = static_cast<int>(e.steps.size());
    if (e.readySteps > static_cast<int>(e.steps.size()))
        return refusal("«ready-steps» diu " + std::to_string(e.readySteps) + " passos i l'experiment en té " +
                       std::to_string(e.steps.size()) + ". Corregeix el nombre.");
    return {std::move(e), {}};
}

std::string ExperimentTooBig(std::uintmax_t bytes) {
    return "El fitxer és massa gran per ser un experiment (" + std::to_string(bytes >> 20) +
           " MB; com a molt 16 MB). " + kOpenOther;
}

ExperimentReading readExperimentFile(const std::string& path) {
    const std::string cannot = "No es pot llegir el fitxer «" + path +
                               "». Comprova que existeix, que és un fitxer i que tens permís per llegir-lo.";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return refusal(cannot);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return refusal(cannot);
    if (size > kMostExperimentBytes) return refusal(ExperimentTooBig(size));
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) return refusal(cannot);
    return parseExperiment(bytes);
}

std::string experimentText(const Experiment& e) {
    const auto line = [](std::string s) {
        for (char& c : s)
            if (c == '\n' || c == '\r') c = ' ';
        return s;
    };
    std::ostringstream out;
    out << kExperimentFormat << " " << kExperimentVersion << "\n"
        << "title: " << line(e.title) << "\n"
        << "question: " << line(e.question) << "\n"
        << "particles-per-side: " << e.particlesPerSide << "\n"
        << "seed: " << e.seed << "\n"
        << "screen: " << e.screenWidth << "x" << e.screenHeight << "\n"
        << "ready-steps: " << e.readySteps << "\n";
    for (const ExperimentStep& s : e.steps) {
        out << "step: " << line(s.text) << "\n";
        for (const StepCommand& c : s.commands) out << "    " << c.text() << "\n";
    }
    return out.str();
}

}  // namespace vesmora
