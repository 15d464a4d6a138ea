#pragma once
// The plot set-up dialog ("Plot Setup"): lists the column files beside the deck, reads the chosen
// one, proposes bounds, ticks and formats, and on OK makes a new plot window of the chosen Y
// columns against the X column, or adds them to an open plot ("overlay"). Made once at start-up.
#include <QDialog>
#include <QPointer>

#include <functional>

#include "plots/core/column_file.h"
#include "plots/core/plot_setup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zoqedit {

class PlotWindow;
class StyleChooser;

class PlotSetupDialog : public QDialog {
  Q_OBJECT
 public:
  explicit PlotSetupDialog(QWidget* parent = nullptr);

  // Set by the main window before the dialog is shown.
  QString FileName;
  bool IsOverlay = false;
  QPointer<PlotWindow> thePlotForm;
  // Hands a new plot window to the main window, which shows it.
  std::function<void(PlotWindow*)> showPlotWindow;

  // Activation, the modal showing and the closing; the dialog's result.
  int showModal();
  void FormActivate();
  void FormClose();

  void PlotFileListChange(int index);
  void ListBoxXClick();
  void ListBoxYClick();
  void OKBtnClick();
  void CancelBtnClick();
  void MinMax(int Axis);

  PLTInfoRec PLTData;

  struct AxisControls {
    QListWidget* list = nullptr;
    QComboBox* style = nullptr;  // "F", "E"
    QComboBox* digits = nullptr;
    QLineEdit* min = nullptr;
    QLineEdit* max = nullptr;
    QRadioButton* linear = nullptr;
    QRadioButton* log = nullptr;
    QLineEdit* ticks = nullptr;
  };
  AxisControls X, Y;
  QComboBox* PlotFileList = nullptr;
  QLineEdit* FromRowV = nullptr;
  QLineEdit* ToRowV = nullptr;
  StyleChooser* SpinLine = nullptr;
  StyleChooser* SpinSymbol = nullptr;
  StyleChooser* SpinColor = nullptr;
  QCheckBox* SmoothingBox = nullptr;
  QCheckBox* LegendBox = nullptr;
  QPushButton* OKBtn = nullptr;

 private:
  QWidget* axisGroup(const QString& caption, AxisControls& axis, bool multiple);
  void SetXList();
  void SetYList();
  void SetRows();
  void enableRanges(bool on);
  std::vector<int> selectedY() const;
  PlotSetupFields fields() const;
  void refuse(PlotField field);

  QString HoldFileName;
  QString folder_;  // the folder of the listed files
};

}  // namespace zoqedit
