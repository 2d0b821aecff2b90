// Switches the numbers of the C library to a locale that writes a decimal
// comma, for as long as the object lives, so a test can show that a text the
// program writes keeps its '.'. Tests skip when no such locale is installed.
#pragma once

#include <clocale>
#include <string>

class CommaLocale
{
public:
    CommaLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "hu_HU.UTF-8", "hu_HU.utf8"})
            if ((m_active = std::setlocale(LC_NUMERIC, name) != nullptr))
                break;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // False when no locale with a decimal comma is installed.
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
