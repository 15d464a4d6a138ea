#pragma once
// The find dialog and the replace dialog of the text windows: a text sought (and a replacement),
// match case and whole word, searching downwards only.

#include "common/core/deck_search.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zoqedit {

class FindReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { Find, Replace };
  explicit FindReplaceDialog(Mode mode, QWidget* parent = nullptr);

  // Shows the dialog in front, without waiting for it.
  void present();

  QString findText() const;
  void setFindText(const QString& text);
  QString replaceText() const;
  void setReplaceText(const QString& text);
  SearchOptions options() const;
  void setOptions(SearchOptions options);

 signals:
  void findNext();
  void replaceOne();
  void replaceAll();

 private:
  QLineEdit* findEdit_ = nullptr;
  QLineEdit* replaceEdit_ = nullptr;
  QCheckBox* matchCase_ = nullptr;
  QCheckBox* wholeWord_ = nullptr;
};

}  // namespace zoqedit
