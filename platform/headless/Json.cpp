// SPDX-License-Identifier: GPL-3.0-or-later
#include "Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace headless {

namespace {

// One code point from UTF-8 at `i` (moved past it), or -1 for a byte that
// starts no valid sequence (moved past that byte only).
long decode(const std::string& s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return -1;
    }
    long cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((d & 0xc0) != 0x80) {
            ++i;
            return -1;
        }
        cp = (cp << 6) | (d & 0x3f);
    }
    static const long kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        ++i;
        return -1;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void appendUtf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// The UTF-16 code units of a key, for its place among the others.
std::u16string utf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        long cp = decode(s, i);
        if (cp < 0) cp = 0xfffd;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xd800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xdc00 + ((cp - 0x10000) & 0x3ff));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

bool keyBefore(const std::string& a, const std::string& b) {
    const bool ascii = std::all_of(a.begin(), a.end(), [](char c) { return (c & 0x80) == 0; }) &&
                       std::all_of(b.begin(), b.end(), [](char c) { return (c & 0x80) == 0; });
    return ascii ? a < b : utf16(a) < utf16(b);
}

std::string spaces(int indent) { return std::string(static_cast<std::size_t>(4 * indent), ' '); }

void writeArray(const JsonArray& a, std::string& out, int indent) {
    out += "[\n";
    const std::string in = spaces(indent + 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        out += in;
        writeJson(a.items()[i], out, indent + 1);
        out += i + 1 < a.size() ? ",\n" : "\n";
    }
    out += spaces(indent) + "]";
}

void writeMembers(const JsonObject& o, std::string& out, int indent) {
    const std::string in = spaces(indent);
    const auto& members = o.members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += in + quoted(members[i].first) + ": ";
        writeJson(members[i].second, out, indent);
        out += i + 1 < members.size() ? ",\n" : "\n";
    }
}

}  // namespace

JsonArray::JsonArray(std::initializer_list<Json> items) : items_(items) {}

void JsonArray::append(Json value) { items_.push_back(std::move(value)); }

std::size_t JsonArray::size() const { return items_.size(); }

std::size_t JsonObject::size() const { return members_.size(); }

JsonObject::JsonObject(std::initializer_list<Member> members) {
    for (const Member& m : members) (*this)[m.first] = m.second;
}

Json& JsonObject::operator[](const std::string& key) {
    auto at = std::lower_bound(members_.begin(), members_.end(), key,
                               [](const Member& m, const std::string& k) { return keyBefore(m.first, k); });
    if (at == members_.end() || at->first != key) at = members_.insert(at, Member(key, Json()));
    return at->second;
}

Json::Json(double v) {
    // Integral values that a double holds exactly are integers.
    constexpr double kExact = 9007199254740992.0;  // 2^53
    if (std::isfinite(v) && v == std::trunc(v) && v >= -kExact && v <= kExact) {
        value_ = static_cast<long long>(v);
    } else {
        value_ = v;
    }
}

Json Json::latin1(const std::string& bytes) {
    std::string text;
    for (unsigned char c : bytes) appendUtf8(text, c);
    return Json(std::move(text));
}

namespace {

// Without a shortest conversion in the library: the fewest digits, correctly
// rounded, that read back as `d`, or the neighbour in the last digit that
// does where the rounding falls outside the values that read back as `d`
// (beside a power of two).
bool readsBack(double d, const std::string& digits, int exponent) {
    const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr) == d;
}

void printfShortestDigits(double d, std::string& digits, int& exponent) {
    for (int precision = 1; precision <= 17; ++precision) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, d);
        const std::string sci = buf;
        const auto e = sci.find('e');
        digits.clear();
        for (std::size_t i = 0; i < e; ++i)
            if (sci[i] != '.') digits += sci[i];
        exponent = std::atoi(sci.c_str() + e + 1);
        if (readsBack(d, digits, exponent)) return;
        const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 10);
        for (const unsigned long long next : {value + 1, value - 1}) {
            std::string candidate = std::to_string(next);
            int candidateExponent = exponent + static_cast<int>(candidate.size()) - static_cast<int>(digits.size());
            if (candidate.size() > digits.size()) candidate.pop_back();  // 99 + 1: one digit more, a zero
            if (candidate.size() < digits.size()) continue;
            if (readsBack(d, candidate, candidateExponent)) {
                digits = candidate;
                exponent = candidateExponent;
                return;
            }
        }
    }
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// The shortest digits that read back as `d` (positive, finite) and the
// exponent of the first of them.
void libraryShortestDigits(double d, std::string& digits, int& exponent) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    const std::string sci(buf, r.ptr);
    const auto e = sci.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    exponent = std::atoi(sci.c_str() + e + 1);
}
#else
void libraryShortestDigits(double d, std::string& digits, int& exponent) { printfShortestDigits(d, digits, exponent); }
#endif

using Digits = void (*)(double, std::string&, int&);

std::string formatDouble(double d, Digits shortestDigits) {
    if (!std::isfinite(d)) return "null";
    const bool negative = std::signbit(d);
    std::string digits;
    int exponent = 0;
    if (d == 0) {
        digits = "0";
    } else {
        shortestDigits(std::fabs(d), digits, exponent);
    }

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int n = static_cast<int>(digits.size());
    const int decpt = exponent + 1;  // digits before the decimal point

    std::string decimal;
    if (decpt <= 0) {
        decimal = "0." + std::string(static_cast<std::size_t>(-decpt), '0') + digits;
    } else if (decpt >= n) {
        decimal = digits + std::string(static_cast<std::size_t>(decpt - n), '0');
    } else {
        decimal =
            digits.substr(0, static_cast<std::size_t>(decpt)) + "." + digits.substr(static_cast<std::size_t>(decpt));
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + exp;
    const std::string& shorter = decimal.size() <= scientific.size() ? decimal : scientific;
    return (negative ? "-" : "") + shorter;
}

}  // namespace

std::string doubleText(double d) { return formatDouble(d, libraryShortestDigits); }

std::string doubleTextByPrintf(double d) { return formatDouble(d, printfShortestDigits); }

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const long cp = decode(text, i);
        switch (cp) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (cp < 0) {
                    appendUtf8(out, 0xfffd);
                } else if (cp < 0x20) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04lx", cp);
                    out += esc;
                } else {
                    appendUtf8(out, cp);
                }
        }
    }
    return out + "\"";
}

void writeJson(const Json& value, std::string& out, int indent) {
    const Json::Value& v = value.value();
    if (std::holds_alternative<std::monostate>(v)) {
        out += "null";
    } else if (const bool* b = std::get_if<bool>(&v)) {
        out += *b ? "true" : "false";
    } else if (const long long* i = std::get_if<long long>(&v)) {
        out += std::to_string(*i);
    } else if (const double* d = std::get_if<double>(&v)) {
        out += doubleText(*d);
    } else if (const std::string* s = std::get_if<std::string>(&v)) {
        out += quoted(*s);
    } else if (const JsonArray* a = std::get_if<JsonArray>(&v)) {
        writeArray(*a, out, indent);
    } else if (const JsonObject* o = std::get_if<JsonObject>(&v)) {
        out += "{\n";
        writeMembers(*o, out, indent + 1);
        out += spaces(indent) + "}";
    }
}

std::string toIndentedJson(const JsonObject& object) {
    std::string out = "{\n";
    writeMembers(object, out, 1);
    return out + "}\n";
}

}  // namespace headless
