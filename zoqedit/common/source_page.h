#pragma once
// The text page of a ZOQSED form: the deck's text in the deck editor of the shell, which the form
// window shows as its "Source" page. The shell installs the maker; a form opened without it has no
// source page.
#include "common/child_window.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace zoqedit {

class SourcePage {
 public:
  virtual ~SourcePage() = default;
  // The editor's window, which the form shows as a page and forwards the Edit commands to.
  virtual ChildWindow* window() = 0;
  // Shows the file's lines; false (reported) when it cannot be read.
  virtual bool load(const QString& file) = 0;
  virtual QStringList lines() const = 0;
  virtual bool isModified() const = 0;
  virtual void setUnmodified() = 0;
  // Selects deck line lineNo (from 1) without its line break, and shows it.
  virtual void selectLine(int lineNo) = 0;
};

inline std::function<std::unique_ptr<SourcePage>()> MakeSourcePage;

}  // namespace zoqedit
