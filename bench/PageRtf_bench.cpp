// A generated help page of about 200 KB read into the rich-text frame
// through our RTF reader, against QTextDocument::setHtml of the same content
// (paragraphs, bold, italic, colour, accents), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include "desktop/widgets/KxSkinCadreEditeur.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace {

QApplication& Application() { return desktop::widgets::tests::ApplicationTest(); }

constexpr int kParagraphes = 1800;

const std::string& PageRtf() {
  static const std::string r = [] {
    std::string s = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red200\\green0\\blue0;}";
    for (int i = 0; i < kParagraphes; ++i)
      s += "\\pard\\ql\\f0\\fs20 Paragraphe " + std::to_string(i) +
           " : {\\b la base} sera {\\i ferm\\'e9e} puis {\\cf1 rouverte} apr\\'e8s la sauvegarde du soir.\\par\r\n";
    return s + "}";
  }();
  return r;
}

const QString& PageHtml() {
  static const QString h = [] {
    QString s = QStringLiteral("<html><body style=\"font-family:Arial; font-size:10pt\">");
    for (int i = 0; i < kParagraphes; ++i)
      s += QStringLiteral("<p align=\"left\">Paragraphe %1 : <b>la base</b> sera <i>ferm\u00e9e</i> puis "
                          "<span style=\"color:#c80000\">rouverte</span> apr\u00e8s la sauvegarde du soir.</p>")
               .arg(i);
    return s + QStringLiteral("</body></html>");
  }();
  return h;
}

void BM_PageRtfDansLeCadre(benchmark::State& state) {
  Application();
  desktop::widgets::TKxSkinCadreEditeur cadre;
  for (auto _ : state) {
    cadre.SetRTFText(PageRtf());
    benchmark::DoNotOptimize(cadre.Editeur()->document()->blockCount());
  }
  state.counters["octets"] = static_cast<double>(PageRtf().size());
}

void BM_SetHtmlDeReference(benchmark::State& state) {
  Application();
  QTextDocument d;
  for (auto _ : state) {
    d.setHtml(PageHtml());
    benchmark::DoNotOptimize(d.blockCount());
  }
}

BENCHMARK(BM_PageRtfDansLeCadre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetHtmlDeReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
