#include "plots/plot_fields.h"

#include <QComboBox>

#include "common/interaction.h"

namespace zoqedit {

void RefuseField(QLineEdit* field) {
  SoundBeep();
  field->setFocus();
  field->selectAll();
}

QComboBox* DigitsList(QWidget* parent) {
  auto* list = new QComboBox(parent);
  for (int d = 0; d <= 9; ++d) list->addItem(QString::number(d));
  return list;
}

}  // namespace zoqedit
