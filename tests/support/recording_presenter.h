// Test helper: records every message instead of showing it and answers with a scripted result.
#pragma once

#include "chrome/messages.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace zem::test {

struct RecordedMessage {
    QString text;
    QString title;
    int style;
};

class RecordingPresenter final : public MessagePresenter {
public:
    RecordingPresenter() { setMessagePresenter(this); }
    ~RecordingPresenter() override { setMessagePresenter(nullptr); }
    int present(const QString& text, const QString& title, int style) override
    {
        messages.push_back({text, title, style});
        if (onPresent)
            onPresent(messages.back());
        if (answers.empty())
            return (style & 15) == 3 || (style & 15) == 4 ? 6 : 1;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    std::vector<RecordedMessage> messages;
    std::deque<int> answers; // results to give, in order; default: the first button
    std::function<void(const RecordedMessage&)> onPresent; // sees the window as the message shows
};

} // namespace zem::test
