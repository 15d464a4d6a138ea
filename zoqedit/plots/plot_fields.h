#pragma once
// Small pieces both plot dialogs build their forms from.
#include <QLineEdit>
#include <QString>

class QComboBox;
class QWidget;

namespace zoqedit {

// A refused field: the beep, the focus and its whole text selected.
void RefuseField(QLineEdit* field);

// The digits list "0" to "9".
QComboBox* DigitsList(QWidget* parent);

}  // namespace zoqedit
