// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON values and their indented text, in plain C++: objects keep their keys
// sorted and each key once, numbers are integers or doubles, and the text is
// written byte for byte as the runners' dumps have always been written (four
// spaces a level, "key": value, an empty array or object over two lines,
// doubles in their shortest form that reads back the same).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace headless {

class Json;

class JsonArray {
public:
    JsonArray() = default;
    JsonArray(std::initializer_list<Json> items);
    void append(Json value);
    std::size_t size() const;
    const std::vector<Json>& items() const { return items_; }

private:
    std::vector<Json> items_;
};

class JsonObject {
public:
    using Member = std::pair<std::string, Json>;
    JsonObject() = default;
    // A later member of the same key replaces an earlier one.
    JsonObject(std::initializer_list<Member> members);
    // The value of `key`, made null when it is not there yet.
    Json& operator[](const std::string& key);
    std::size_t size() const;
    // In key order: UTF-16 code units compared one by one.
    const std::vector<Member>& members() const { return members_; }

private:
    std::vector<Member> members_;
};

class Json {
public:
    Json() = default;  // null
    Json(std::nullptr_t) {}
    Json(bool v) : value_(v) {}
    Json(int v) : value_(static_cast<long long>(v)) {}
    Json(unsigned v) : value_(static_cast<long long>(v)) {}
    Json(long v) : value_(static_cast<long long>(v)) {}
    Json(unsigned long v) : value_(static_cast<long long>(v)) {}
    Json(long long v) : value_(v) {}
    Json(double v);  // an integral value of at most 2^53 counts as an integer
    Json(const char* v) : value_(std::string(v)) {}
    Json(std::string v) : value_(std::move(v)) {}
    Json(JsonArray v) : value_(std::move(v)) {}
    Json(JsonObject v) : value_(std::move(v)) {}

    // Text of one character a byte (Latin-1) as a string.
    static Json latin1(const std::string& bytes);

    using Value = std::variant<std::monostate, bool, long long, double, std::string, JsonArray, JsonObject>;
    const Value& value() const { return value_; }

private:
    Value value_;
};

// The whole document: the object, indented, and a line end.
std::string toIndentedJson(const JsonObject& object);
// One value as it stands inside a document at nesting level `indent`.
void writeJson(const Json& value, std::string& out, int indent);

// A double as the dumps write it: the shortest digits that read back the
// same, in decimal or exponent form (e+NN, e-NN) whichever is shorter,
// decimal on a tie; "null" when not finite.
std::string doubleText(double d);
// The same found with printf and strtod alone, as where the library has no
// shortest conversion (the browser's); the two agree.
std::string doubleTextByPrintf(double d);

// Text as a JSON string with its quotes: quote, backslash and control
// characters escaped, the rest as UTF-8; each byte that starts no valid
// UTF-8 sequence becomes U+FFFD.
std::string quoted(const std::string& text);

}  // namespace headless
