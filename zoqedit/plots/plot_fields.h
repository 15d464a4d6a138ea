#pragma once
// Small pieces both plot dialogs build their forms from.
#include <QLineEdit>
#include <QString>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace zoqedit {

// The digits list "0" to "9".
QComboBox* DigitsList(QWidget* parent);

class StyleChooser;

// The "Line", "Symbol" and "Color" choosers side by side.
QHBoxLayout* LineLooksRow(QWidget* parent, StyleChooser*& line, StyleChooser*& symbol, StyleChooser*& color);

// The given boxes at the left, OK (the default button) and Cancel at the right.
QHBoxLayout* ButtonRow(QWidget* parent, std::initializer_list<QWidget*> left, QPushButton*& ok, QPushButton*& cancel);

}  // namespace zoqedit
