// What the line checkers of the formats share.
#include "report/CheckText.h"

#include "astro/wxAstroTime.h"

#include <algorithm>
#include <cstdlib>

// Cuts report lines into fields and tests the form of single fields, as plain functions without
// shared state. The tests build on one another: a magnitude is a number behind an optional mark, a
// number is digits around an optional point, and a moment is digits whose parts must lie in range.
// The caller gets only the verdict, not the reason.
std::vector<std::string> Split(const std::string& text, char delimiter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(delimiter, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // The piece after the last delimiter counts too: "a,,b," gives "a", "", "b" and "", and an
        // empty text gives one empty part.
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    for (const std::string& word : Split(text, ' '))
    {
        // Runs of blanks leave empty parts between them, which are no words.
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

bool IsDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsNumber(const std::string& text)
{
    std::string digits = text;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
        digits.erase(0, 1);
    const size_t point = digits.find('.');
    if (point == std::string::npos)
        return IsDigits(digits);
    const std::string whole = digits.substr(0, point);
    const std::string fraction = digits.substr(point + 1);
    // The whole part may be missing but the fraction may not: ".5" passes, "5." fails.
    return (whole.empty() || IsDigits(whole)) && IsDigits(fraction);
}

bool IsMagnitude(const std::string& text)
{
    if (text.empty())
        return false;
    // A lone "<" leaves an empty text, which is no number.
    return IsNumber(text[0] == '<' ? text.substr(1) : text) && text.find('+') == std::string::npos;
}

bool IsValidMoment(const std::string& digits)
{
    if (digits.size() < 8 || !IsDigits(digits))
        return false;
    const int year = std::atoi(digits.substr(0, 4).c_str());
    const int month = std::atoi(digits.substr(4, 2).c_str());
    const int day = std::atoi(digits.substr(6, 2).c_str());
    if (!IsValidDate(year, month, day))
        return false;
    if (digits.size() < 14)
        return true;
    return std::atoi(digits.substr(8, 2).c_str()) < 24 && std::atoi(digits.substr(10, 2).c_str()) < 60 &&
           std::atoi(digits.substr(12, 2).c_str()) < 60;
}
