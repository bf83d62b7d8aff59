// The letter line of the franchise save text.
#include "franchise/save/mailLines.h"

#include "franchise/save/saveKeys.h"
#include "franchise/save/saveLine.h"

namespace {

// Describes a letter's fields once for both writing and reading, which keeps their order the same.
// No count is stored for the detail lines, so they must stay last: the reader takes every field
// left on the line as one more.
struct MailFields {
    template <class Line, class Record>
    void operator()(Line& line, Record& m) const {
        line.Int(m.day).Int(m.season).Flag(m.summary).Text(m.text);
        if constexpr (Line::kReads) {
            while (line.More()) line.Text(m.items.emplace_back());
        } else {
            for (const std::string& item : m.items) line.Text(item);
        }
    }
};

}  // namespace

void AppendMailLine(std::string& out, const MailLine& mail) { WriteLine(out, savekey::kFMail, ',', mail, MailFields{}); }

bool ParseMailLine(std::string_view value, MailLine& mail) { return ReadLine(value, ',', mail, MailFields{}); }
