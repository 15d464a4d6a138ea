/*
 * Builds the form for changing an open plot, fills it from the plot's record and writes it back on
 * OK. The controls work as the store for unsaved edits: fields() collects them and ApplyModify
 * checks them before the record changes. Axis settings are loaded once, when the dialog is built,
 * while the looks of a line are loaded again each time another line is chosen. Deleting bypasses
 * the fields and changes the record at once.
 */
#include "plots/modify_plot_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/interaction.h"
#include "plots/plot_fields.h"
#include "plots/plot_window.h"
#include "plots/style_chooser.h"

namespace zoqedit {

ModifyPlotDialog::ModifyPlotDialog(PlotWindow& plot, QWidget* parent) : QDialog(parent), thePlotForm(plot) {
  auto* layout = new QVBoxLayout(this);
  auto* lineRow = new QFormLayout;
  PlotLineBox = new QComboBox(this);
  lineRow->addRow(QStringLiteral("Plot"), PlotLineBox);
  layout->addLayout(lineRow);
  auto* axes = new QHBoxLayout;
  // axisGroup fills the controls of X and Y here, so both are complete before FormActivate uses
  // them.
  axes->addWidget(axisGroup(QStringLiteral("X-Axis"), X));
  axes->addWidget(axisGroup(QStringLiteral("Y-Axis"), Y));
  layout->addLayout(axes);
  layout->addLayout(LineLooksRow(this, SpinLine, SpinSymbol, SpinColor));
  SmoothingBox = new QCheckBox(QStringLiteral("Smoothing"), this);
  LegendBox = new QCheckBox(QStringLiteral("Legend"), this);
  Delete = new QPushButton(QStringLiteral("Delete"), this);
  QPushButton* cancel = nullptr;
  // Smoothing, Legend and Delete must exist before this call, since the row takes their pointers.
  // OKBtn and cancel are set by it and can be connected only afterwards.
  layout->addLayout(ButtonRow(this, {SmoothingBox, LegendBox, Delete}, OKBtn, cancel));
  connect(OKBtn, &QPushButton::clicked, this, &ModifyPlotDialog::OKBtnClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(Delete, &QPushButton::clicked, this, &ModifyPlotDialog::DeleteClick);
  // activated is emitted for a choice by the user but not for setCurrentIndex, so filling the list
  // in FormActivate does not call PlotLineBoxClick.
  connect(PlotLineBox, &QComboBox::activated, this, &ModifyPlotDialog::PlotLineBoxClick);
  // Comes last because it writes to nearly every control made above.
  FormActivate();
}

QWidget* ModifyPlotDialog::axisGroup(const QString& caption, AxisControls& axis) {
  auto* group = new QGroupBox(caption, this);
  auto* form = new QFormLayout(group);
  axis.title = new QLineEdit(group);
  axis.min = new QLineEdit(group);
  axis.max = new QLineEdit(group);
  // Radio buttons with the same parent exclude each other, so giving both the group as parent ties
  // Linear to Log while leaving the other axis independent.
  axis.linear = new QRadioButton(QStringLiteral("Linear"), group);
  axis.log = new QRadioButton(QStringLiteral("Log"), group);
  axis.ticks = new QLineEdit(group);
  axis.style = new QComboBox(group);
  axis.style->addItems({QStringLiteral("E"), QStringLiteral("F")});  // the index is the DecForm style
  axis.digits = DigitsList(group);
  axis.grid = new QCheckBox(QStringLiteral("Gridlines"), group);
  auto* scale = new QHBoxLayout;
  scale->addWidget(axis.linear);
  scale->addWidget(axis.log);
  auto* format = new QHBoxLayout;
  format->addWidget(axis.style);
  format->addWidget(axis.digits);
  form->addRow(axis.title);
  form->addRow(QStringLiteral("Minimum"), axis.min);
  form->addRow(QStringLiteral("Maximum"), axis.max);
  form->addRow(scale);
  form->addRow(QStringLiteral("No. of Ticks"), axis.ticks);
  form->addRow(QStringLiteral("Format"), format);
  form->addRow(axis.grid);
  return group;
}

void ModifyPlotDialog::FormActivate() {
  const PlotWindowInfoRec& info = thePlotForm.PlotInfo;
  setWindowTitle(QStringLiteral("Modify ") + thePlotForm.windowTitle());
  PlotLineBox->clear();
  for (int k = 0; k < info.NPlots; ++k) PlotLineBox->addItem(PlotLineEntry(info.PlotLine[k]));
  // The last line is preselected. PlotNo counts from 1 and the list from 0, hence the 1 taken off
  // for the index.
  PlotNo = info.NPlots;
  PlotLineBox->setCurrentIndex(PlotNo - 1);
  const ModifyPlotFields f = ModifyFieldsOf(info, PlotNo);
  auto show = [](AxisControls& a, const QString& title, const QString& min, const QString& max, bool log,
                 const QString& ticks, int style, int digits, bool grid) {
    a.title->setText(title);
    a.min->setText(min);
    a.max->setText(max);
    (log ? a.log : a.linear)->setChecked(true);
    a.ticks->setText(ticks);
    a.style->setCurrentIndex(style);
    // The list holds 0 to 9 in order, so the number of digits is also its index.
    a.digits->setCurrentIndex(digits);
    a.grid->setChecked(grid);
  };
  show(X, f.XAxisLabel, f.MinX, f.MaxX, f.LogX, f.TicksX, f.StyleX, f.DigitsX, f.GridX);
  show(Y, f.YAxisLabel, f.MinY, f.MaxY, f.LogY, f.TicksY, f.StyleY, f.DigitsY, f.GridY);
  LegendBox->setChecked(f.Legend);
  // The looks are left to this call, which needs PlotNo to be set already.
  SetPlotLineInfo();
}

void ModifyPlotDialog::SetPlotLineInfo() {
  // Takes the looks from the plot, not from the controls. Looks changed for one line are therefore
  // dropped when another is chosen before OK, while edits to the axis fields stay.
  const ModifyPlotFields f = ModifyFieldsOf(thePlotForm.PlotInfo, PlotNo);
  SpinLine->setTag(f.LineNo);
  SpinSymbol->setTag(f.SymbolNo);
  SpinColor->setTag(f.ColorNo);
  SmoothingBox->setChecked(f.Smoothing);
}

void ModifyPlotDialog::PlotLineBoxClick(int index) {
  PlotNo = index + 1;
  SetPlotLineInfo();
}

// Reads only the controls and checks nothing; texts go on as typed, and ApplyModify decides
// whether they are numbers.
ModifyPlotFields ModifyPlotDialog::fields() const {
  ModifyPlotFields f;
  f.XAxisLabel = X.title->text();
  f.YAxisLabel = Y.title->text();
  f.MinX = X.min->text();
  f.MaxX = X.max->text();
  f.MinY = Y.min->text();
  f.MaxY = Y.max->text();
  f.TicksX = X.ticks->text();
  f.TicksY = Y.ticks->text();
  f.LogX = X.log->isChecked();
  f.LogY = Y.log->isChecked();
  f.GridX = X.grid->isChecked();
  f.GridY = Y.grid->isChecked();
  f.StyleX = X.style->currentIndex();
  f.StyleY = Y.style->currentIndex();
  f.DigitsX = X.digits->currentIndex();
  f.DigitsY = Y.digits->currentIndex();
  f.Legend = LegendBox->isChecked();
  // Taken from the list itself. With no entry chosen the index is -1 and the number 0, for which
  // ApplyModify changes no line's looks.
  f.PlotNo = PlotLineBox->currentIndex() + 1;
  f.LineNo = SpinLine->Tag();
  f.SymbolNo = SpinSymbol->Tag();
  f.ColorNo = SpinColor->Tag();
  f.Smoothing = SmoothingBox->isChecked();
  return f;
}

void ModifyPlotDialog::OKBtnClick() {
  // On a refusal the dialog stays open with the entries as typed. ApplyModify refuses only ranges
  // and tick counts, and axisFieldOf knows an edit field for each of these.
  const PlotField refused = ApplyModify(fields(), thePlotForm.PlotInfo);
  if (refused == PlotField::None) {
    thePlotForm.update();
    accept();
  } else if (QLineEdit* field = axisFieldOf(refused, X, Y)) {
    RefuseField(field);
  }
}

void ModifyPlotDialog::DeleteClick() {
  // Other edits in the dialog are not applied: the line goes straight from the record, and the
  // dialog then closes.
  PlotNo = PlotLineBox->currentIndex() + 1;
  if (DeletePlotLine(thePlotForm.PlotInfo, PlotNo))
    thePlotForm.update();  // the plot shows at once what is left
  else
    thePlotForm.release();
  // Runs in both cases. After release() nothing here uses thePlotForm again, and later code should
  // keep to that.
  accept();
}

}  // namespace zoqedit
