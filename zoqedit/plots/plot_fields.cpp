/*
 * Makes the widgets and rows that the plot dialogs share; widgets made here belong to the given
 * parent, while the rows have none until the caller adds them to its layout.
 */
#include "plots/plot_fields.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "common/interaction.h"
#include "plots/style_chooser.h"

namespace zoqedit {

QComboBox* DigitsList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  // Entry and index are the same number, so callers use currentIndex() as the digit count and must
  // not find the list reordered.
  for (int d = 0; d <= 9; ++d) list->addItem(QString::number(d));
  return list;
}

QHBoxLayout* LineLooksRow(QWidget* parent, StyleChooser*& line, StyleChooser*& symbol, StyleChooser*& color) {
  line = new StyleChooser(StyleChooser::Kind::Line, QStringLiteral("Line"), parent);
  symbol = new StyleChooser(StyleChooser::Kind::Symbol, QStringLiteral("Symbol"), parent);
  color = new StyleChooser(StyleChooser::Kind::Color, QStringLiteral("Color"), parent);
  auto* row = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{line, symbol, color}) row->addWidget(w);
  return row;
}

QHBoxLayout* ButtonRow(QWidget* parent, std::initializer_list<QWidget*> left, QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(QStringLiteral("OK"), parent);
  cancel = new QPushButton(QStringLiteral("Cancel"), parent);
  // Makes Enter in the dialog press OK.
  ok->setDefault(true);
  auto* row = new QHBoxLayout;
  for (QWidget* w : left) row->addWidget(w);
  // The stretch takes up the spare width, which pushes OK and Cancel to the right.
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace zoqedit
