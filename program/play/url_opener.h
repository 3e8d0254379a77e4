// Opening web and mail addresses and the help in the user's programs. Tests install their own
// opener so that nothing is launched.
#pragma once

#include <QUrl>

#include <functional>

namespace zem {

bool openExternalUrl(const QUrl& url);
// nullptr restores QDesktopServices::openUrl.
void setUrlOpener(std::function<bool(const QUrl&)> opener);
// Whether a test's opener stands in for the user's programs.
bool UrlOpenerInstalled();

} // namespace zem
