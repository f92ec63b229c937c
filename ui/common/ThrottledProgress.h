#pragma once

#include <string>
#include <string_view>

#include <QElapsedTimer>

#include "Analysis.h"

namespace dovin::ui {

// Passes progress captions on to a slower display (a caption repaint each) at most
// once per interval: the first caption at once, later ones only when the interval
// has passed since the last one shown. flush() shows the newest caption held back.
class ThrottledProgress {
  public:
    explicit ThrottledProgress(dovin::Progress target, int intervalMs = 50);

    void operator()(std::string_view caption);
    void flush();
    // The callback to hand to the core; it refers to this object.
    dovin::Progress callback();

  private:
    dovin::Progress target_;
    int intervalMs_;
    QElapsedTimer sinceShown_;
    std::string pending_;
    bool hasPending_ = false;
};

}  // namespace dovin::ui
