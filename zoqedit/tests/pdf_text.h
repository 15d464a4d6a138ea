#pragma once
// What a printed PDF file holds, read back through pdftotext and pdfinfo: its page count, a page's
// text and every word with its page and place in points.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace zoqedit::test_support {

inline QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPages(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Output("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString PdfPageText(const QString& pdf, int page) {
  return Output("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), "-layout", pdf, "-"});
}

// A printed word with its page and its box in points.
struct PdfWord {
  int page;
  double xMin, yMin, xMax;
  QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html = Output("pdftotext", {"-bbox", pdf, "-"});
  std::vector<PdfWord> words;
  int page = 0;
  static const QRegularExpression token(
      QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
  for (auto it = token.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(0).startsWith(QStringLiteral("<page")))
      ++page;
    else
      words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4)});
  }
  return words;
}

inline const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
  for (const PdfWord& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

}  // namespace zoqedit::test_support
