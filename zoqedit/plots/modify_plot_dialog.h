#pragma once
// The modify-plot dialog: titles, ranges, scales, ticks, grid lines and formats of both axes, the
// legend, and the looks of one line; it also deletes a line. Every field is checked before any
// reaches the plot, so a refused OK or a Cancel leaves the plot as it was.
#include <QDialog>

#include "plots/core/plot_setup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zoqedit {

class PlotWindow;
class StyleChooser;

class ModifyPlotDialog : public QDialog {
  Q_OBJECT
 public:
  ModifyPlotDialog(PlotWindow& plot, QWidget* parent = nullptr);

  void OKBtnClick();
  void DeleteClick();
  void PlotLineBoxClick(int index);

  struct AxisControls {
    QLineEdit* title = nullptr;
    QLineEdit* min = nullptr;
    QLineEdit* max = nullptr;
    QRadioButton* linear = nullptr;
    QRadioButton* log = nullptr;
    QLineEdit* ticks = nullptr;
    QComboBox* style = nullptr;
    QComboBox* digits = nullptr;
    QCheckBox* grid = nullptr;
  };
  AxisControls X, Y;
  QComboBox* PlotLineBox = nullptr;
  StyleChooser* SpinLine = nullptr;
  StyleChooser* SpinSymbol = nullptr;
  StyleChooser* SpinColor = nullptr;
  QCheckBox* SmoothingBox = nullptr;
  QCheckBox* LegendBox = nullptr;
  QPushButton* Delete = nullptr;
  QPushButton* OKBtn = nullptr;
  int PlotNo = 1;

 private:
  void FormActivate();
  void SetPlotLineInfo();
  ModifyPlotFields fields() const;
  QWidget* axisGroup(const QString& caption, AxisControls& axis);

  PlotWindow& thePlotForm;
};

}  // namespace zoqedit
