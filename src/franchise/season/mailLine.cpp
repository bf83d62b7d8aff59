// Mail text helpers.
#include "franchise/season/mailLine.h"

// Shifts only ASCII letters, so multi-byte UTF-8 characters stay intact.
std::string MailUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
