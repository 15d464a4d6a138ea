/*
 * Turns a plot scene into QPainter calls. PaintPlotScene hands the scene's items, in order, to one
 * visitor, whose overloads choose the drawing by item type. DrawSymbol goes through the same two
 * helpers as the scene's symbols, so a preview and a plot show the same shape. PlotFont serves
 * both the measuring and the drawing of text, so sizes worked out for a layout fit what is
 * painted.
 */
#include "plots/plot_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace zoqedit {
namespace {

// The pen of the outline and the white or coloured inside of a symbol shape.
void useSymbolLooks(QPainter& painter, int shape, int ColorNo, int penWidth) {
  const QColor colour = PlotQColor(ColorNo);
  QPen pen(colour);
  pen.setWidth(penWidth);
  painter.setPen(pen);
  painter.setBrush(shape >= 8 && shape <= 14 ? QBrush(colour) : QBrush(Qt::white));
}

void drawShape(QPainter& painter, int shape, int X, int Y, int r) {
  // The outline adds the pen's width to the rectangle: r = 3 at X = 10 with a pen of 1 covers
  // columns 7 to 13, centred on 10.
  if (shape == 1 || shape == 8) {
    painter.drawEllipse(QRect(X - r, Y - r, 2 * r, 2 * r));
    return;
  }
  const std::vector<QPoint> points = SymbolPoints(shape, X, Y, r);
  // Two separate strokes, so the shape needs four points; a polygon would join their ends.
  if (shape == 15) {
    painter.drawLine(points[0], points[1]);
    painter.drawLine(points[2], points[3]);
    return;
  }
  painter.drawPolygon(points.data(), static_cast<int>(points.size()));
}

QPen qtPen(const PenSpec& pen) {
  QPen p(PlotQColor(pen.colorNo));
  p.setWidth(pen.width);
  switch (pen.style) {
    case PenStyle::Solid: p.setStyle(Qt::SolidLine); break;
    case PenStyle::Dot: p.setStyle(Qt::DotLine); break;
    case PenStyle::Dash: p.setStyle(Qt::DashLine); break;
    case PenStyle::DashDot: p.setStyle(Qt::DashDotLine); break;
  }
  return p;
}

// Both corners belong to the QRect: left 10 and right 20 give a width of 11.
QRect qtRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

class Painter {
 public:
  Painter(QPainter& p, const PlotScene& scene) : p_(p), clip_(qtRect(scene.PlotClipRect)) {}

  void operator()(const SceneRect& r) {
    if (r.fillWhite) p_.fillRect(qtRect(r.rect), Qt::white);
    if (r.framed) {
      p_.setPen(qtPen(r.pen));
      p_.setBrush(Qt::NoBrush);
      // drawRect with a pen of 1 reaches one pixel beyond the QRect, so 1 is taken off to end the
      // frame on the last column and row that the fill covers.
      p_.drawRect(QRect(QPoint(r.rect.left, r.rect.top), QPoint(r.rect.right - 1, r.rect.bottom - 1)));
    }
  }
  void operator()(const SceneLine& l) {
    p_.setPen(qtPen(l.pen));
    p_.drawLine(l.a, l.b);
  }
  void operator()(const ScenePolyline& l) {
    // Save and restore keep the clip to this item; otherwise it would also cut the items drawn
    // after it.
    p_.save();
    p_.setClipRect(clip_);
    p_.setPen(qtPen(l.pen));
    p_.drawPolyline(l.points.data(), static_cast<int>(l.points.size()));
    p_.restore();
  }
  void operator()(const SceneSymbols& s) {
    p_.save();
    if (s.clipped) p_.setClipRect(clip_);
    // One symbol's looks serve all its points.
    if (s.shape > 0) {
      useSymbolLooks(p_, s.shape, s.colorNo, s.penWidth);
      for (const QPoint& at : s.at) drawShape(p_, s.shape, at.x(), at.y(), s.r);
    }
    p_.restore();
  }
  void operator()(const SceneText& t) {
    const QFont font = PlotFont(t.font);
    p_.setFont(font);
    p_.setPen(Qt::black);
    // The item gives the top of the text but drawText wants the baseline: top 100 with an ascent
    // of 12 draws at 112.
    const int ascent = QFontMetrics(font).ascent();
    if (!t.font.vertical) {
      p_.drawText(t.at.x(), t.at.y() + ascent, t.text);
      return;
    }
    p_.save();
    // After the turn the text runs up the screen from t.at, and the ascent shifts the baseline to
    // the right instead of down.
    p_.translate(t.at);
    p_.rotate(-90);
    p_.drawText(0, ascent, t.text);
    p_.restore();
  }

 private:
  QPainter& p_;
  QRect clip_;
};

}  // namespace

QColor PlotQColor(int ColorNo) { return QColor::fromRgb(PlotColor(ColorNo)); }

QFont PlotFont(const FontSpec& spec) {
  QFont font(QStringLiteral("Arial"));
  // Qt accepts only pixel sizes above 0, so a size that scaling rounds to 0 becomes 1.
  font.setPixelSize(std::max(spec.pixelSize, 1));
  font.setBold(spec.bold);
  return font;
}

int QtTextMeasure::width(const FontSpec& font, const QString& text) const {
  return QFontMetrics(PlotFont(font)).horizontalAdvance(text);
}

int QtTextMeasure::height(const FontSpec& font, const QString&) const { return QFontMetrics(PlotFont(font)).height(); }


void DrawSymbol(QPainter& painter, int X, int Y, int SymbolNo, int ColorNo, int r, int penWidth) {
  const int shape = SymbolShape(SymbolNo);
  if (shape == 0) return;
  useSymbolLooks(painter, shape, ColorNo, penWidth);
  drawShape(painter, shape, X, Y, r);
}

void PaintPlotScene(QPainter& painter, const PlotScene& scene) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  Painter draw(painter, scene);
  for (const SceneItem& item : scene.items) std::visit(draw, item);
  // Only the brush is reset. Pen and font stay as the last items left them, so a caller that goes
  // on drawing sets its own, as PlotWindow::Print does with its font.
  painter.setBrush(Qt::NoBrush);
}

}  // namespace zoqedit
