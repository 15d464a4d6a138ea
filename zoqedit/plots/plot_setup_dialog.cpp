/*
 * Runs one modal round from a column file to a plot. showModal fills the controls through
 * FormActivate, lets the user choose, and tidies up through FormClose. Choosing a file reads it
 * into PLTData, which then feeds both column lists, the row range and the proposed bounds. OK
 * gathers the controls into one PlotSetupFields and either adds lines to thePlotForm or builds a
 * record for a new window. IsOverlay together with a live thePlotForm decides between the two, and
 * also where the bounds come from.
 */
#include "plots/plot_setup_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/file_names.h"
#include "common/core/number_text.h"
#include "common/interaction.h"
#include "plots/core/axis_scale.h"
#include "plots/plot_fields.h"
#include "plots/plot_window.h"
#include "plots/style_chooser.h"

namespace zoqedit {

PlotSetupDialog::PlotSetupDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Plot Setup"));
  auto* layout = new QVBoxLayout(this);
  auto* axes = new QHBoxLayout;
  axes->addWidget(axisGroup(QStringLiteral("X-Axis"), X, false));
  axes->addWidget(axisGroup(QStringLiteral("Y-Axis"), Y, true));
  layout->addLayout(axes);

  auto* source = new QFormLayout;
  PlotFileList = new QComboBox(this);
  FromRowV = new QLineEdit(this);
  ToRowV = new QLineEdit(this);
  source->addRow(QStringLiteral("File"), PlotFileList);
  source->addRow(QStringLiteral("From Row"), FromRowV);
  source->addRow(QStringLiteral("To Row"), ToRowV);
  layout->addLayout(source);

  layout->addLayout(LineLooksRow(this, SpinLine, SpinSymbol, SpinColor));

  SmoothingBox = new QCheckBox(QStringLiteral("Smoothing"), this);
  LegendBox = new QCheckBox(QStringLiteral("LegendBox"), this);
  // ButtonRow takes OKBtn and cancel as variables to fill, so the connections that use them have
  // to come after it. The two check boxes must exist before it.
  QPushButton* cancel = nullptr;
  layout->addLayout(ButtonRow(this, {SmoothingBox, LegendBox}, OKBtn, cancel));

  connect(PlotFileList, &QComboBox::activated, this, &PlotSetupDialog::PlotFileListChange);
  connect(X.list, &QListWidget::itemClicked, this, &PlotSetupDialog::ListBoxXClick);
  connect(Y.list, &QListWidget::itemClicked, this, &PlotSetupDialog::ListBoxYClick);
  connect(OKBtn, &QPushButton::clicked, this, &PlotSetupDialog::OKBtnClick);
  connect(cancel, &QPushButton::clicked, this, &PlotSetupDialog::CancelBtnClick);
}

// Builds the controls of one axis and stores them in the given AxisControls, so X and Y are filled
// before anything else in the constructor uses them.
QWidget* PlotSetupDialog::axisGroup(const QString& caption, AxisControls& axis, bool multiple) {
  auto* group = new QGroupBox(caption, this);
  auto* form = new QFormLayout(group);
  axis.list = new QListWidget(group);
  axis.list->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
  axis.style = new QComboBox(group);
  // The order matters: index 0 is read as fixed decimal in fields() and set as such in
  // FormActivate.
  axis.style->addItems({QStringLiteral("F"), QStringLiteral("E")});
  axis.digits = DigitsList(group);
  axis.min = new QLineEdit(group);
  axis.max = new QLineEdit(group);
  // Radio buttons with the same parent exclude each other. With the group box as parent, choosing
  // Log for one axis leaves the other axis alone.
  axis.linear = new QRadioButton(QStringLiteral("Linear"), group);
  axis.log = new QRadioButton(QStringLiteral("Log"), group);
  axis.ticks = new QLineEdit(QStringLiteral("5"), group);
  auto* format = new QHBoxLayout;
  format->addWidget(axis.style);
  format->addWidget(axis.digits);
  auto* scale = new QHBoxLayout;
  scale->addWidget(axis.linear);
  scale->addWidget(axis.log);
  form->addRow(axis.list);
  form->addRow(QStringLiteral("Format"), format);
  form->addRow(QStringLiteral("Minimum"), axis.min);
  form->addRow(QStringLiteral("Maximum"), axis.max);
  form->addRow(scale);
  form->addRow(QStringLiteral("No. of Ticks"), axis.ticks);
  return group;
}

// FormClose runs after OK and Cancel alike. The OK handler runs inside runModal, while FileName
// still names the chosen file.
int PlotSetupDialog::showModal() {
  FormActivate();
  const int result = Interaction().runModal(*this);
  FormClose();
  return result;
}

void PlotSetupDialog::enableRanges(bool on) {
  for (AxisControls* a : {&X, &Y}) {
    // The list type is spelled out because the pointers are of different widget classes and a bare
    // brace list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{a->min, a->max, a->ticks, a->style, a->digits})
      w->setEnabled(on);
    a->linear->setEnabled(false);  // new plots are linear; an overlay keeps its plot's scales
    a->log->setEnabled(false);
  }
}

// Loads the file first and sets the axes afterwards, because the column choice and the bounds
// depend on the lists that PlotFileListChange fills.
void PlotSetupDialog::FormActivate() {
  // Kept before PlotFileListChange overwrites FileName with the listed file; FormClose puts it
  // back, so a choice in the list does not outlast the dialog.
  HoldFileName = FileName;
  // The files are listed from the folder the name gives; the current folder stays as it is.
  const QString name = UnquoteFileName(FileName);
  folder_ = FolderPart(name);
  PlotFileList->clear();
  const QStringList files = ListPlotFiles(folder_);
  PlotFileList->addItems(files);
  // Without a match the first file is chosen.
  int chosen = 0;
  for (int i = 0; i < files.size(); ++i)
    if (files[i].compare(FileNamePart(name), Qt::CaseInsensitive) == 0) chosen = i;
  PlotFileList->setCurrentIndex(files.isEmpty() ? -1 : chosen);
  // The combo box's activated signal comes only from the user, not from setCurrentIndex, so the
  // first load is called by hand. With no files the index is -1 and nothing is read.
  PlotFileListChange(PlotFileList->currentIndex());

  // thePlotForm is a QPointer and turns null when its window is destroyed; an overlay on a plot
  // that is gone becomes a new plot.
  if (!IsOverlay || !thePlotForm) {
    IsOverlay = false;
    enableRanges(true);
    // Reset for a new plot only. The dialog object is reused, so an overlay starts with the
    // choosers as they were last left.
    SpinLine->setTag(1);
    SpinSymbol->setTag(0);
    SpinColor->setTag(0);
    SmoothingBox->setChecked(false);
    X.ticks->setText(QStringLiteral("5"));
    Y.ticks->setText(QStringLiteral("5"));
    MinMax(1);
    MinMax(2);
    X.linear->setChecked(true);
    Y.linear->setChecked(true);
    X.style->setCurrentIndex(0);
    Y.style->setCurrentIndex(0);
  } else {
    const PlotWindowInfoRec& info = thePlotForm->PlotInfo;
    // The newest line serves as the pattern: 3 lines give index 2. A count of 0 also gives index 0
    // instead of -1.
    const PlotLineRec& last = info.PlotLine[std::max(info.NPlots, 1) - 1];
    // The listed file may have fewer columns than the one the line was made from, so the column
    // numbers are checked against the lists.
    if (last.XCol >= 0 && last.XCol < X.list->count()) X.list->setCurrentRow(last.XCol, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves only the current row; the selection stays as SetYList made it.
    if (last.YCol >= 0 && last.YCol < Y.list->count()) Y.list->setCurrentRow(last.YCol, QItemSelectionModel::NoUpdate);
    AxisControls* axes[2] = {&X, &Y};
    for (int a = 0; a < 2; ++a) {
      (info.LogLinear[a] ? axes[a]->log : axes[a]->linear)->setChecked(true);
      axes[a]->style->setCurrentIndex(info.Form[a].Style == DecStyle::FixedDecimal ? 0 : 1);
      axes[a]->digits->setCurrentIndex(std::clamp<int>(info.Form[a].Digits, 0, 9));
    }
    MinMax(1);
    MinMax(2);
    enableRanges(false);
  }
  OKBtn->setEnabled(!selectedY().empty());
}

void PlotSetupDialog::FormClose() {
  PLTData = PLTInfoRec{};
  FileName = HoldFileName;
}

void PlotSetupDialog::PlotFileListChange(int index) {
  // Emptied first, so that with no file chosen the lists below are filled from an empty record and
  // not from the previous file.
  PLTData = PLTInfoRec{};
  if (index >= 0) {
    FileName = JoinPath(folder_.isEmpty() ? QStringLiteral(".") : folder_, PlotFileList->itemText(index));
    const PltReadResult read = ReadPlt(FileName, PLTData);
    if (!read.ok) ShowMessageBox(read.message, 0, true);
  }
  // These read PLTData, so they follow the reading; SetYList also proposes the Y bounds through
  // ListBoxYClick.
  SetXList();
  SetYList();
  SetRows();
}

void PlotSetupDialog::SetXList() {
  X.list->clear();
  for (int c = 0; c < PLTData.NCols; ++c) X.list->addItem(PLTData.Names[c]);
  if (X.list->count() > 0) X.list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

void PlotSetupDialog::SetYList() {
  Y.list->clear();
  for (int c = 0; c < PLTData.NCols; ++c) Y.list->addItem(PLTData.Names[c]);
  // A file of one column has no second item to preselect.
  if (Y.list->count() > 1) Y.list->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
  // Called even when nothing could be preselected, because it also switches the OK button off.
  ListBoxYClick();
}

// Proposes the whole file, counting rows from 1: a file of 120 rows shows 1 and 120.
void PlotSetupDialog::SetRows() {
  FromRowV->setText(QStringLiteral("1"));
  ToRowV->setText(QString::number(PLTData.NRows));
}

// The rows come in list order, not in the order of clicking. Each row number is also the column's
// index in PLTData, because SetYList adds the columns from 0 without gaps.
std::vector<int> PlotSetupDialog::selectedY() const {
  std::vector<int> rows;
  for (int i = 0; i < Y.list->count(); ++i)
    if (Y.list->item(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Axis is 1 for X and 2 for Y, and Axis - 1 indexes the plot record's arrays. An overlay shows the
// bounds its plot already has; a new plot gets a proposal from the data, which replaces whatever
// was typed in the fields.
void PlotSetupDialog::MinMax(int Axis) {
  AxisControls& a = Axis == 1 ? X : Y;
  if (IsOverlay && thePlotForm) {
    const PlotWindowInfoRec& info = thePlotForm->PlotInfo;
    a.min->setText(FormatDecForm(info.Form[Axis - 1], info.MinV[Axis - 1]));
    a.max->setText(FormatDecForm(info.Form[Axis - 1], info.MaxV[Axis - 1]));
    return;
  }
  // Starting with min above max lets the first column replace both: Y columns of 2 to 8 and 5 to
  // 12 give 2 to 12. With nothing selected the start values go on to ScaleMinMax unchanged.
  long double min = 1e60L, max = -1e60L;
  if (Axis == 1) {
    if (const int x = X.list->currentRow(); x >= 0 && X.list->item(x)->isSelected()) {
      min = PLTData.PltMin[x];
      max = PLTData.PltMax[x];
    }
  } else {
    for (int y : selectedY()) {
      min = std::min<long double>(min, PLTData.PltMin[y]);
      max = std::max<long double>(max, PLTData.PltMax[y]);
    }
  }
  const AxisProposal p = ScaleMinMax(min, max);
  a.digits->setCurrentIndex(std::clamp(p.Digits, 0, 9));
  a.min->setText(FormatDecForm(ChooseDecForm(p.Digits + 1, p.Min), p.Min));
  a.max->setText(FormatDecForm(ChooseDecForm(p.Digits + 1, p.Max), p.Max));
  a.ticks->setText(QString::number(p.NTicks));
}

void PlotSetupDialog::ListBoxXClick() { MinMax(1); }

// With no Y column left, OK is switched off and the bounds stay as they were, since there is no
// data to propose from.
void PlotSetupDialog::ListBoxYClick() {
  const bool any = !selectedY().empty();
  OKBtn->setEnabled(any);
  if (any) MinMax(2);
}

// Bounds, ticks and rows are passed on as typed. MakeNewPlot and AddOverlayLines answer with the
// field they refuse, which refuse() then shows to the user.
PlotSetupFields PlotSetupDialog::fields() const {
  PlotSetupFields f;
  f.MinX = X.min->text();
  f.MaxX = X.max->text();
  f.MinY = Y.min->text();
  f.MaxY = Y.max->text();
  f.TicksX = X.ticks->text();
  f.TicksY = Y.ticks->text();
  f.FromRow = FromRowV->text();
  f.ToRow = ToRowV->text();
  f.FixedX = X.style->currentIndex() == 0;
  f.FixedY = Y.style->currentIndex() == 0;
  f.DigitsX = X.digits->currentIndex();
  f.DigitsY = Y.digits->currentIndex();
  f.LogX = X.log->isChecked();
  f.LogY = Y.log->isChecked();
  f.XItem = X.list->currentRow();
  f.YItems = selectedY();
  f.LineTag = SpinLine->Tag();
  f.SymbolTag = SpinSymbol->Tag();
  f.ColorTag = SpinColor->Tag();
  f.Smoothing = SmoothingBox->isChecked();
  f.Legend = LegendBox->isChecked();
  return f;
}

// Leads the user to the refused entry. The line limit belongs to no single field and gets a
// message; a field without an edit of its own gets a beep.
void PlotSetupDialog::refuse(PlotField field) {
  switch (field) {
    case PlotField::FromRow: RefuseField(FromRowV); break;
    case PlotField::ToRow: RefuseField(ToRowV); break;
    case PlotField::TooManyLines:
      ShowMessageBox(QStringLiteral("A plot holds at most %1 lines.").arg(MaxPlotLines), 0, true);
      break;
    default:
      if (QLineEdit* refused = axisFieldOf(field, X, Y)) RefuseField(refused);
      else SoundBeep();
      break;
  }
}

// A refusal returns before PLTData is emptied and before accept(), so the dialog stays open with
// its data and the user can correct the entry and press OK again.
void PlotSetupDialog::OKBtnClick() {
  const PlotSetupFields f = fields();
  if (IsOverlay && thePlotForm) {
    if (const PlotField r = AddOverlayLines(f, PLTData, thePlotForm->PlotInfo); r != PlotField::None) {
      refuse(r);
      return;
    }
    thePlotForm->update();
  } else {
    // The record is built before the window, so a refusal creates no window and uses up no plot
    // number.
    PlotWindowInfoRec info;
    if (const PlotField r = MakeNewPlot(f, PLTData, info); r != PlotField::None) {
      refuse(r);
      return;
    }
    // The window has no parent; showPlotWindow takes it over, and without such a handler it is
    // deleted here.
    auto* window = new PlotWindow;
    window->PlotInfo = std::move(info);
    window->setWindowTitle(NewPlotCaption(++PlotCount, FileName));
    if (showPlotWindow)
      showPlotWindow(window);
    else
      delete window;
  }
  PLTData = PLTInfoRec{};
  accept();
}

void PlotSetupDialog::CancelBtnClick() {
  PLTData = PLTInfoRec{};
  reject();
}

}  // namespace zoqedit
