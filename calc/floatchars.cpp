#include "calc/floatchars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace vendrel::chars {
namespace c_library {
namespace {

constexpr int kMaxSignificantDigits = 17; // every double reads back from 17

std::to_chars_result Copy(char* first, char* last, const char* text, std::size_t length)
{
    if (static_cast<std::size_t>(last - first) < length)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc()};
}

// to_chars writes "inf", "-inf", "nan" and "-nan".
std::to_chars_result NonFinite(char* first, char* last, double value)
{
    const bool negative = std::signbit(value);
    const char* text = std::isnan(value) ? (negative ? "-nan" : "nan") : (negative ? "-inf" : "inf");
    return Copy(first, last, text, std::strlen(text));
}

// The shortest significant digits that read back as value, and the power of
// ten of the first: 150.5 is "1505" and 2. The digits printf rounds to are the
// nearest of their length, so the first length that reads back is shortest.
struct Shortest {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Shortest ShortestDigits(double value)
{
    char text[64];
    for (int digits = 1;; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (digits == kMaxSignificantDigits || std::strtod(text, nullptr) == value)
            break;
    }
    Shortest shortest;
    const char* p = text;
    if (*p == '-') {
        shortest.negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            shortest.digits += *p;
    }
    shortest.exponent = std::atoi(p + 1);
    // printf keeps the zeros its precision asked for; to_chars writes none.
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0')
        shortest.digits.pop_back();
    return shortest;
}

std::string FixedForm(double value, const Shortest& s)
{
    const int count = static_cast<int>(s.digits.size());
    if (s.exponent + 1 >= count) {
        // Every text of a whole number this long is as short as another, and
        // to_chars takes the exact one: 1e23 is 99999999999999991611392.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", value);
        return whole;
    }
    std::string text = s.negative ? "-" : "";
    if (s.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-s.exponent - 1), '0');
        text += s.digits;
    } else {
        text.append(s.digits, 0, static_cast<std::size_t>(s.exponent + 1));
        text += '.';
        text.append(s.digits, static_cast<std::size_t>(s.exponent + 1), std::string::npos);
    }
    return text;
}

std::string ExponentForm(const Shortest& s)
{
    std::string text = s.negative ? "-" : "";
    text += s.digits[0];
    if (s.digits.size() > 1) {
        text += '.';
        text.append(s.digits, 1, std::string::npos);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
    return text + exponent;
}

} // namespace

std::to_chars_result FixedChars(char* first, char* last, double value, int precision)
{
    if (!std::isfinite(value))
        return NonFinite(first, last, value);
    const int length = std::snprintf(nullptr, 0, "%.*f", precision, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    return Copy(first, last, text.data(), static_cast<std::size_t>(length));
}

std::to_chars_result ShortestFixedChars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        return NonFinite(first, last, value);
    const std::string text = FixedForm(value, ShortestDigits(value));
    return Copy(first, last, text.data(), text.size());
}

std::to_chars_result ShortestChars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        return NonFinite(first, last, value);
    const Shortest shortest = ShortestDigits(value);
    const std::string fixed = FixedForm(value, shortest);
    const std::string exponent = ExponentForm(shortest);
    const std::string& text = exponent.size() < fixed.size() ? exponent : fixed;
    return Copy(first, last, text.data(), text.size());
}

std::from_chars_result ParseChars(const char* first, const char* last, double& value)
{
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const auto used = end - text.c_str();
    if (used == 0)
        return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (std::fabs(read) == HUGE_VAL || read == 0.0))
        return {first + used, std::errc::result_out_of_range};
    value = read;
    return {first + used, std::errc()};
}

} // namespace c_library

#if defined(__EMSCRIPTEN__)
std::to_chars_result FixedChars(char* first, char* last, double value, int precision)
{
    return c_library::FixedChars(first, last, value, precision);
}
std::to_chars_result ShortestFixedChars(char* first, char* last, double value)
{
    return c_library::ShortestFixedChars(first, last, value);
}
std::to_chars_result ShortestChars(char* first, char* last, double value)
{
    return c_library::ShortestChars(first, last, value);
}
std::from_chars_result ParseChars(const char* first, const char* last, double& value)
{
    return c_library::ParseChars(first, last, value);
}
#else
std::to_chars_result FixedChars(char* first, char* last, double value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::fixed, precision);
}
std::to_chars_result ShortestFixedChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::fixed);
}
std::to_chars_result ShortestChars(char* first, char* last, double value)
{
    return std::to_chars(first, last, value);
}
std::from_chars_result ParseChars(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value, std::chars_format::general);
}
#endif

} // namespace vendrel::chars
