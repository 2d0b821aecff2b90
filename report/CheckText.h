// What the line checkers of the formats share: splitting and the rules of
// numbers, magnitudes and moments.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> Split(const std::string& text, char delimiter);
// The words of a line between blanks.
std::vector<std::string> Words(const std::string& text);
bool IsDigits(const std::string& text);
// Digits with an optional sign and an optional fraction: "12", "-0.25", "9.5".
bool IsNumber(const std::string& text);
// A number with an optional leading "<" and no "+".
bool IsMagnitude(const std::string& text);
// "YYYYMMDD" or "YYYYMMDDhhmmss", a date (and time) that exists.
bool IsValidMoment(const std::string& digits);
