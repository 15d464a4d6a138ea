#pragma once
// The progress window: a small borderless window on top of the others that tells what long work is
// doing (the deck line being read, the run of a table). Users show it before the work and hide it
// afterwards; it hides itself when the user activates another window.
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;

namespace zoqedit {

class TCompiling : public QWidget {
  Q_OBJECT
 public:
  using Clock = std::function<std::int64_t()>;
  explicit TCompiling(QWidget* parent = nullptr, Clock clock = {});

  // Shows progress N (0 loading, N > 0 a deck line, N < 0 run -N of a table); called very often, it
  // redraws at most once per 101 ms and runs no event loop.
  void Update(int N);

  void FormActivate();
  void FormDeactivate();

  QLabel* label1 = nullptr;
  QLabel* LineL = nullptr;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  Clock clock_;
  bool placed_ = false;
};

// The program's one progress window, made at start-up.
inline QPointer<TCompiling> Compiling;

}  // namespace zoqedit
