// Named character references that puzzle files from elsewhere use in their texts.
#pragma once

#include <QString>

namespace zem {

// The text of a named HTML entity (without '&' and ';'); a null string when unknown.
QString htmlEntityText(const QString& name);
// Replaces "&name;", "&#N;" and "&#xH;" in a text; unknown references stay as they are.
QString decodeHtmlEntities(const QString& text);

} // namespace zem
