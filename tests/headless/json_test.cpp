// SPDX-License-Identifier: GPL-3.0-or-later
// The runners' JSON against the text Qt's JSON writer gives for the same
// document, which is the text their dumps have always had.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/headless/Json.h"

namespace {

using headless::Json;
using headless::JsonArray;
using headless::JsonObject;

// The expected text for the comparisons below. It includes Qt's indentation and line ends, so a
// difference in white space alone fails a test.
std::string qtText(const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString(); }

// Doubles of every kind: integral ones on both sides of 2^53, powers of ten
// where the form changes, floats widened as the dumps widen them, the
// smallest and largest, zero of both signs, the non-finite.
std::vector<double> doubleCases() {
    // The literals with an f suffix are rounded to float first and then widened, so 0.1f arrives
    // as 0.10000000149011612 and needs far more digits than 0.1. Above 2^53 neighbouring doubles
    // are 2 apart, which is why 9007199254740994 follows 9007199254740992. The value
    // 9.2233720368547758e18 is 2^63, one more than the largest long long.
    std::vector<double> v = {0.0,
                             -0.0,
                             1,
                             -1,
                             5,
                             100000,
                             1e15,
                             9e15,
                             9007199254740991.0,
                             9007199254740992.0,
                             9007199254740994.0,
                             9.05e15,
                             9.1e15,
                             1e16,
                             1.5e17,
                             123456789012345678.0,
                             1e19,
                             1e21,
                             9.2233720368547758e18,
                             1e300,
                             0.5,
                             -0.5,
                             0.1,
                             0.001,
                             0.0001,
                             0.000123,
                             0.00015,
                             1.25e-5,
                             1.2345e-5,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             123.4f,
                             0.1f,
                             1.0f / 3.0f,
                             1e-7f,
                             3.4e38f,
                             std::nan(""),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // Three values for each of 61 exponents: a bare power, one with a short fraction and a
    // negative one with more digits, so a change of notation is met with different digit counts.
    for (int e = -30; e <= 30; ++e) {
        v.push_back(std::pow(10.0, e));
        v.push_back(1.5 * std::pow(10.0, e));
        v.push_back(-1.234567 * std::pow(10.0, e));
    }
    // The fixed seed gives the same sequence on every run, so a failure can be repeated.
    std::mt19937_64 bits(12345);
    for (int i = 0; i < 4000; ++i) {
        // Random bits reinterpreted as a number spread over the whole exponent range and can also
        // give subnormals, infinities and NaN. The copy through memcpy is the defined way to do
        // this; a pointer cast would break the aliasing rules.
        uint64_t b = bits();
        double d;
        std::memcpy(&d, &b, sizeof d);
        v.push_back(d);
        uint32_t fb = static_cast<uint32_t>(bits());
        float f;
        std::memcpy(&f, &fb, sizeof f);
        v.push_back(f);
        // Values from -100000 to 99999 divided by 7 in single precision: everyday magnitudes up to
        // about 14286, mostly with fractions that binary cannot hold exactly.
        v.push_back(static_cast<float>(static_cast<int>(bits() % 200000) - 100000) / 7.0f);
    }
    return v;
}

TEST(Json, NumbersAreWrittenAsQtWritesThem) {
    QJsonArray qa;
    JsonArray a;
    for (double d : doubleCases()) {
        qa.append(d);
        a.append(d);
    }
    // The two extremes would lose their last digits if they passed through a double:
    // 9223372036854775807 would become 9223372036854775808.
    for (long long i :
         {0LL, -7LL, 42LL, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()}) {
        qa.append(static_cast<qint64>(i));
        a.append(i);
    }
    qa.append(static_cast<int16_t>(-123));
    a.append(static_cast<int16_t>(-123));
    qa.append(static_cast<double>(static_cast<long>(123456)));
    a.append(static_cast<double>(static_cast<long>(123456)));
    // The arrays are compared as one text, so they must be filled in the same order. The wrapping
    // object is there because both writers are given an object as the root.
    EXPECT_EQ(headless::toIndentedJson(JsonObject{{"n", a}}), qtText(QJsonObject{{"n", qa}}));
}

// The browser's library has no shortest conversion of doubles; the way round
// it through printf and strtod gives the same digits.
TEST(Json, DoublesComeOutAlikeWithoutTheLibrarysShortestConversion) {
    // Comparing texts rather than numbers lets the NaN cases match, since NaN never equals itself.
    for (double d : doubleCases()) EXPECT_EQ(headless::doubleTextByPrintf(d), headless::doubleText(d)) << d;
}

TEST(Json, TextsAreEscapedAndBadBytesReplacedAsQtDoes) {
    // The explicit length 5 keeps the text from ending at its embedded zero byte. The later
    // entries are malformed UTF-8 of different kinds: a byte that cannot start a sequence,
    // sequences broken off by a letter or by the end of the text, an encoded surrogate, an
    // overlong form and a value beyond the last code point.
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "quote \" backslash \\ slash /",
                                            "\n\t\r\b\f",
                                            std::string("nul\0x", 5),
                                            "\x01\x1f\x7f",
                                            "Mètodes de separació",
                                            "☃ 😀",
                                            "x\xff"
                                            "y",
                                            "\xc3z",
                                            "z\xe2\x82w",
                                            "\xed\xa0\x80q",
                                            "\xc0\x80",
                                            "\xf4\x90\x80\x80",
                                            "end\xc3"};
    QJsonArray qa;
    JsonArray a;
    for (const std::string& t : texts) {
        // Qt decodes the bytes here and puts in its replacement characters, while Json gets the
        // raw bytes and must arrive at the same number of replacements in the same places.
        qa.append(QString::fromStdString(t));
        a.append(t);
    }
    // In Latin-1 each byte is a character of its own, so nothing is replaced here, although the
    // same bytes would be malformed as UTF-8.
    qa.append(QString::fromLatin1("\xe9\xff\x80 caf\xe9"));
    a.append(Json::latin1("\xe9\xff\x80 caf\xe9"));
    EXPECT_EQ(headless::toIndentedJson(JsonObject{{"t", a}}), qtText(QJsonObject{{"t", qa}}));
}

TEST(Json, ObjectsSortTheirKeysAndNestWithQtsSpacing) {
    // The keys are given unsorted on purpose. The emoji and the full-width letter after it sort
    // one way by UTF-16 units and the other way by bytes or code points, so Json has to follow the
    // order Qt uses.
    QJsonObject q{
        {"b", true},
        {"a", false},
        {"Z", QJsonValue::Null},
        {"_", 1},
        {"é", 2},
        {"€", 3},
        {"😀", 4},
        {"\xef\xbc\xa1", 5},
        {"empty", QJsonObject{}},
        {"none", QJsonArray{}},
        {"deep", QJsonObject{{"x", QJsonArray{1, QJsonArray{}, QJsonObject{{"k", "v"}}}}, {"y", QJsonObject{}}}}};
    q["b"] = 7;  // a key set again keeps one place
    JsonObject o{{"b", true},
                 {"a", false},
                 {"Z", nullptr},
                 {"_", 1},
                 {"é", 2},
                 {"€", 3},
                 {"😀", 4},
                 {"\xef\xbc\xa1", 5},
                 {"empty", JsonObject{}},
                 {"none", JsonArray{}},
                 {"deep", JsonObject{{"x", JsonArray{1, JsonArray{}, JsonObject{{"k", "v"}}}}, {"y", JsonObject{}}}}};
    // The new value also changes type, from true to a number, and must replace the old entry
    // rather than add a second one.
    o["b"] = 7;
    EXPECT_EQ(headless::toIndentedJson(o), qtText(q));
    // An empty object as the root is a separate case from the empty ones nested above.
    EXPECT_EQ(headless::toIndentedJson(JsonObject{}), qtText(QJsonObject{}));
}

}  // namespace
