#pragma once
// Small pieces both plot dialogs build their forms from.
#include <QLineEdit>
#include <QString>

#include <initializer_list>

#include "plots/core/plot_setup.h"

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace zoqedit {

// The axis field that a refused value names (the minimum, maximum or tick count of X or Y), or
// nullptr for any other field.
template <typename AxisControls>
QLineEdit* axisFieldOf(PlotField field, const AxisControls& x, const AxisControls& y) {
  switch (field) {
    case PlotField::MinX: return x.min;
    case PlotField::MaxX: return x.max;
    case PlotField::MinY: return y.min;
    case PlotField::MaxY: return y.max;
    case PlotField::TicksX: return x.ticks;
    case PlotField::TicksY: return y.ticks;
    default: return nullptr;
  }
}

// The digits list "0" to "9".
QComboBox* DigitsList(QWidget* parent);

class StyleChooser;

// The "Line", "Symbol" and "Color" choosers side by side.
QHBoxLayout* LineLooksRow(QWidget* parent, StyleChooser*& line, StyleChooser*& symbol, StyleChooser*& color);

// The given boxes at the left, OK (the default button) and Cancel at the right.
QHBoxLayout* ButtonRow(QWidget* parent, std::initializer_list<QWidget*> left, QPushButton*& ok, QPushButton*& cancel);

}  // namespace zoqedit
