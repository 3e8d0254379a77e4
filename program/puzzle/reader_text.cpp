/*
 * Keeps one process-wide translator pointer and builds messages: the text is translated when a
 * translator is set, then each %1 to %9 is replaced from the values in one left-to-right scan.
 */
#include "puzzle/reader_text.h"

#include <vector>

namespace zem {

namespace {
ReaderTranslator gTranslator = nullptr;
} // namespace

void SetReaderTranslator(ReaderTranslator translator) { gTranslator = translator; }

std::string ReaderText(const char* context, const char* source, std::initializer_list<std::string> values)
{
    const std::string text = gTranslator ? gTranslator(context, source) : std::string(source);
    const std::vector<std::string> args(values);
    std::string out;
    out.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t n = size_t(text[i + 1] - '1');
            // A placeholder with no matching value, such as %3 with two values, is copied through
            // as written.
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace zem
