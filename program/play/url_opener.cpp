/*
 * Routes URL opening through a replaceable function held in one function-local static. When none
 * is set, QDesktopServices::openUrl opens the URL.
 */
#include "play/url_opener.h"

#include <QDesktopServices>

namespace zem {

namespace {
std::function<bool(const QUrl&)>& opener()
{
    static std::function<bool(const QUrl&)> f;
    return f;
}
} // namespace

bool openExternalUrl(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

bool UrlOpenerInstalled()
{
    return bool(opener());
}

void setUrlOpener(std::function<bool(const QUrl&)> f)
{
    opener() = std::move(f);
}

} // namespace zem
