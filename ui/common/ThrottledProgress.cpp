/*
 * Rate-limits progress captions: each call either passes its caption on and restarts the clock,
 * or, within intervalMs_ of the last one shown, keeps it as the pending one for flush().
 */
#include "ThrottledProgress.h"

namespace dovin::ui {

ThrottledProgress::ThrottledProgress(dovin::Progress target, int intervalMs)
    : target_(std::move(target)), intervalMs_(intervalMs) {}

void ThrottledProgress::operator()(std::string_view caption) {
    if (!target_)
        return;
    if (sinceShown_.isValid() && sinceShown_.elapsed() < intervalMs_) {
        pending_.assign(caption);
        hasPending_ = true;
        return;
    }
    hasPending_ = false;
    target_(caption);
    sinceShown_.start();
}

void ThrottledProgress::flush() {
    if (!hasPending_)
        return;
    hasPending_ = false;
    target_(pending_);
    sinceShown_.start();
}

dovin::Progress ThrottledProgress::callback() {
    // The lambda captures this, so the object must outlive every call of the callback.
    return [this](std::string_view caption) { (*this)(caption); };
}

}  // namespace dovin::ui
