#pragma once

#include <QSplitter>
#include <QWidget>

namespace dovin::ui {

// Two panes that the user may resize, neither of which may vanish; extra room goes to the
// second.
class PaneSplitter : public QSplitter {
  public:
    PaneSplitter(Qt::Orientation orientation, QWidget* first, QWidget* second, QWidget* parent = nullptr);

    // Once, after the panes got their content: one pane (the first unless told) the size it
    // asks for, the other the rest (at the splitter's first resize if it has no size yet).
    void fitPaneOnce(int pane = 0);
    void fitFirstPaneOnce() { fitPaneOnce(0); }
    // The fitted pane takes at most this share of the room, in percent (two thirds unless told).
    void setMostFittedShare(int percent) { mostFittedPercent_ = percent; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitPane();
    enum class Fit { NotAsked, Pending, Done } fit_ = Fit::NotAsked;
    int fitted_ = 0;
    int mostFittedPercent_ = 0;
};

}  // namespace dovin::ui
