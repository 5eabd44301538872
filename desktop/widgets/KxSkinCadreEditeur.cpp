#include "desktop/widgets/KxSkinCadreEditeur.h"

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "desktop/widgets/KxBoiteDeDialogue.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "core/Langue.h"
#include "platform/Fichiers.h"

namespace desktop::widgets {

namespace {
constexpr int kBarre = 18;

TOuvreurLiens& Ouvreur() {
  static TOuvreurLiens o = [](const QUrl& u) { QDesktopServices::openUrl(u); };
  return o;
}

Qt::Alignment VersQt(desktop::rules::TAlignementRtf a) {
  switch (a) {
    case desktop::rules::TAlignementRtf::Centre: return Qt::AlignHCenter;
    case desktop::rules::TAlignementRtf::Droite: return Qt::AlignRight;
    case desktop::rules::TAlignementRtf::Justifie: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
  }
}

desktop::rules::TAlignementRtf DepuisQt(Qt::Alignment a) {
  if (a & Qt::AlignHCenter) return desktop::rules::TAlignementRtf::Centre;
  if (a & Qt::AlignRight) return desktop::rules::TAlignementRtf::Droite;
  if (a & Qt::AlignJustify) return desktop::rules::TAlignementRtf::Justifie;
  return desktop::rules::TAlignementRtf::Gauche;
}

QString VersQString(const core::String& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

int32_t PixelsVersTwips(int32_t p, int32_t ppp) { return ppp > 0 ? p * 1440 / ppp : 0; }
int32_t TwipsVersPixels(int32_t t, int32_t ppp) { return t * ppp / 1440; }

std::filesystem::path DossierAide() { return core::TChangementDeLangue::DossierProgramme() / "aide"; }

TOuvreurLiens DefinirOuvreurLiens(TOuvreurLiens AOuvreur) {
  TOuvreurLiens avant = std::move(Ouvreur());
  Ouvreur() = std::move(AOuvreur);
  return avant;
}

TKxSkinCadreEditeur::TKxSkinCadreEditeur(QWidget* AParent) : TKxFrame(AParent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::TabFocus);
  QWidget* c = Contenu();
  FEditeur = new QTextBrowser(c);
  FEditeur->setFrameShape(QFrame::NoFrame);
  FEditeur->setOpenLinks(false);
  FEditeur->setOpenExternalLinks(false);
  FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->document()->setDocumentMargin(0);
  QPalette p = FEditeur->palette();
  p.setColor(QPalette::Base, Qt::white);
  FEditeur->setPalette(p);
  connect(FEditeur, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) { OuvrirLien(u); });
  FScrollBarHor = new TKxbsSkinScrollBar(Qt::Horizontal, c);
  FScrollBarHor->setRange(0, 100);
  FScrollBarHor->setPageStep(30);
  FScrollBarHor->hide();
  FScrollBarVert = new TKxbsSkinScrollBar(Qt::Vertical, c);
  FScrollBarVert->setFixedWidth(19);
  FScrollBarVert->setPageStep(10);
  FScrollBarVert->hide();
  // The frame setting a bar's position does not move the editor back.
  connect(FScrollBarVert, &QScrollBar::valueChanged, this, [this](int v) {
    if (!FAffectationVPos) FEditeur->verticalScrollBar()->setValue(v);
  });
  connect(FScrollBarHor, &QScrollBar::valueChanged, this, [this](int v) {
    if (!FAffectationHPos) FEditeur->horizontalScrollBar()->setValue(v);
  });
  // The editor scrolling by itself: the visible bars follow.
  connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
    if (!FScrollBarVert->isHidden()) {
      FAffectationVPos = true;
      FScrollBarVert->setValue(v);
      FAffectationVPos = false;
    }
  });
  // Typing that changes the page's height may show or hide the bars.
  connect(FEditeur, &QTextEdit::cursorPositionChanged, this, [this] {
    const int h = HauteurDocument();
    if (h == FHauteurText) return;
    FHauteurText = h;
    RetaillerEditeur();
  });
  resize(422, 288);
  SetMode(TKxModeEditeur::KxMVisualisation);
  Disposer();
}

int TKxSkinCadreEditeur::PointsParPouce() const { return logicalDpiX() > 0 ? logicalDpiX() : 96; }

void TKxSkinCadreEditeur::SetMode(TKxModeEditeur AMode) {
  FMode = AMode;
  if (AMode == TKxModeEditeur::KxMVisualisation) {
    // Read-only, no caret, no selection, no focus: links only.
    FEditeur->setReadOnly(true);
    FEditeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    FEditeur->setFocusPolicy(Qt::NoFocus);
    FEditeur->viewport()->setCursor(Qt::ArrowCursor);
  } else {
    FEditeur->setReadOnly(false);
    FEditeur->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    FEditeur->setFocusPolicy(Qt::StrongFocus);
    FEditeur->viewport()->setCursor(Qt::PointingHandCursor);
  }
}

int TKxSkinCadreEditeur::HauteurDocument() const {
  QTextDocument* d = FEditeur->document();
  d->setTextWidth(FEditeur->viewport()->width());
  return static_cast<int>(d->documentLayout()->documentSize().height());
}

void TKxSkinCadreEditeur::resizeEvent(QResizeEvent* e) {
  TKxFrame::resizeEvent(e);
  Disposer();
}

void TKxSkinCadreEditeur::Disposer() {
  if (FEnDisposition) return;
  FEnDisposition = true;
  FScrollBarVert->hide();
  FScrollBarHor->hide();
  FScrollBarVert->setGeometry(width() - kBarre, 0, FScrollBarVert->width(), height());
  FScrollBarHor->setGeometry(0, height() - kBarre, width(), kBarre);
  FPage.Hauteur = PixelsVersTwips(height(), PointsParPouce());
  FPage.Largeur = PixelsVersTwips(width(), PointsParPouce());
  FEditeur->setGeometry(0, 0, width(), height());
  RetaillerEditeur();
  FEnDisposition = false;
}

bool TKxSkinCadreEditeur::DocumentPlusHautQue(int AHauteur) {
  QTextDocument* d = FEditeur->document();
  if (d->textWidth() != FEditeur->viewport()->width()) d->setTextWidth(FEditeur->viewport()->width());
  // Laid out block by block only as far as the answer needs.
  QAbstractTextDocumentLayout* l = d->documentLayout();
  for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
    const int bas = static_cast<int>(std::ceil(l->blockBoundingRect(b).bottom()));
    FHauteurConnue = std::max(FHauteurConnue, bas);
    if (bas > AHauteur) return true;
  }
  return false;
}

void TKxSkinCadreEditeur::AjusterBarreVert() {
  const int doc = std::max(1, FHauteurConnue);
  const int page = FScrollBarVert->height() * height() / doc;
  FAffectationVPos = true;
  FScrollBarVert->setMaximum(std::max(0, doc + page - FEditeur->height()));
  FScrollBarVert->setPageStep(page);
  FScrollBarVert->setSingleStep(std::max(1, page));
  FScrollBarVert->setValue(FEditeur->verticalScrollBar()->value());
  FAffectationVPos = false;
}

void TKxSkinCadreEditeur::RetaillerEditeur() {
  const bool vAvant = !FScrollBarVert->isHidden(), hAvant = !FScrollBarHor->isHidden();
  // Measured at the width the editor has with the bars: a page that does
  // not fit there shows them without a second layout at the other width; a
  // page that fits there fits the wider editor too.
  FEditeur->resize(width() - kBarre, height() - kBarre);
  FHauteurConnue = 0;
  const bool v = DocumentPlusHautQue(height());
  FScrollBarVert->setVisible(v);
  FScrollBarHor->setVisible(v);
  if (!v) FEditeur->resize(width(), height());
  if (v) {
    if (!vAvant) {
      FScrollBarVert->resize(FScrollBarVert->width(), height() - kBarre);
      FScrollBarVert->setMinimum(0);
    }
    AjusterBarreVert();
    if (!hAvant) {
      FScrollBarHor->resize(width() - kBarre, FScrollBarHor->height());
      FScrollBarHor->setMaximum(width());
    }
    FAffectationHPos = true;
    FScrollBarHor->setPageStep(FEditeur->width() > 0 ? FScrollBarHor->width() * width() / FEditeur->width() : 0);
    FScrollBarHor->setValue(FEditeur->horizontalScrollBar()->value());
    FAffectationHPos = false;
  }
}

void TKxSkinCadreEditeur::AjusterALaPage() {
  const int ppp = PointsParPouce();
  const int w = TwipsVersPixels(FPage.Largeur, ppp), h = TwipsVersPixels(FPage.Hauteur, ppp);
  FEditeur->resize(w, h);
  if (FTypeEditeur != TKxTypeEditeur::KxAucun) {
    if (TKxCustomBoiteDeDialogue* d = TKxCustomBoiteDeDialogue::GetBoiteDeDialogueParent(this)) {
      d->SetClientWidth(w);
      d->SetClientHeight(h);
    }
  } else {
    resize(w, h);
  }
  Disposer();
}

void TKxSkinCadreEditeur::SetHeader(const TMiseEnPage& APage) {
  FPage = APage;
  AjusterALaPage();
}

void TKxSkinCadreEditeur::SetFichierRTF(const QString& ANom) {
  FNomFichierRTF = ANom;
  if (ANom.isEmpty()) return;
  const auto chemin = platform::CheminSousRacine(DossierAide(), (ANom + QStringLiteral(".rtf")).toStdU16String());
  std::error_code ec;
  if (!chemin || !std::filesystem::is_regular_file(*chemin, ec)) {
    FNomFichierRTF.clear();
    return;
  }
  std::ifstream f(*chemin, std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  SetRTFText(octets);
  AjusterALaPage();
  update();
}

void TKxSkinCadreEditeur::SetRTFText(std::string_view ARtf) { SetDocument(desktop::rules::LireRtf(ARtf)); }

std::string TKxSkinCadreEditeur::RTFText() const { return desktop::rules::EcrireRtf(Document()); }

void TKxSkinCadreEditeur::SetDocument(const desktop::rules::TDocumentRtf& d) {
  // Built apart, with no layout attached, then handed to the editor: the
  // editor lays out what shows and the rest in idle time. Filled in place,
  // every run was laid out as it went in and the whole page again after.
  auto* doc = new QTextDocument(FEditeur);
  doc->setDocumentMargin(0);
  doc->setDefaultFont(FEditeur->font());
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc);
  c.beginEditBlock();
  static const QRegularExpression kLien(QStringLiteral(R"((https?://[^\s<>"]+))"));
  // A page uses few styles: each one's format is made once.
  std::vector<std::pair<desktop::rules::TStyleRtf, QTextCharFormat>> formats;
  const auto format = [&](const desktop::rules::TStyleRtf& st) -> const QTextCharFormat& {
    for (const auto& [style, f] : formats)
      if (style == st) return f;
    QTextCharFormat f;
    f.setFontWeight(st.Gras ? QFont::Bold : QFont::Normal);
    f.setFontItalic(st.Italique);
    f.setFontUnderline(st.Souligne);
    f.setFontStrikeOut(st.Barre);
    if (st.Police >= 0 && static_cast<size_t>(st.Police) < d.Polices.size())
      f.setFontFamilies({VersQString(d.Polices[static_cast<size_t>(st.Police)])});
    if (st.DemiPoints > 0) f.setFontPointSize(st.DemiPoints / 2.0);
    if (st.Couleur > 0 && static_cast<size_t>(st.Couleur) < d.Couleurs.size()) {
      const desktop::rules::TCouleurRtf& k = d.Couleurs[static_cast<size_t>(st.Couleur)];
      if (!k.Auto) f.setForeground(QColor(k.Rouge, k.Vert, k.Bleu));
    }
    formats.emplace_back(st, f);
    return formats.back().second;
  };
  for (size_t ip = 0; ip < d.Paragraphes.size(); ++ip) {
    const desktop::rules::TParagrapheRtf& p = d.Paragraphes[ip];
    QTextBlockFormat bloc;
    bloc.setAlignment(VersQt(p.Alignement));
    if (ip == 0)
      c.setBlockFormat(bloc);
    else
      c.insertBlock(bloc);
    for (const desktop::rules::TSegmentRtf& s : p.Segments) {
      const QTextCharFormat& f = format(s.Style);
      QString texte = VersQString(s.Texte);
      texte.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
      // Web addresses become links, underlined in blue.
      qsizetype debut = 0;
      if (!texte.contains(QLatin1String("http"))) {
        c.insertText(texte, f);
        continue;
      }
      for (auto it = kLien.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        c.insertText(texte.mid(debut, m.capturedStart() - debut), f);
        QTextCharFormat lien = f;
        lien.setAnchor(true);
        lien.setAnchorHref(m.captured(1));
        lien.setFontUnderline(true);
        lien.setForeground(Qt::blue);
        c.insertText(m.captured(1), lien);
        debut = m.capturedEnd();
      }
      c.insertText(texte.mid(debut), f);
    }
  }
  c.endEditBlock();
  doc->setUndoRedoEnabled(true);
  // Ours to free; the editor frees the one it made itself.
  QTextDocument* ancien = FEditeur->document();
  if (ancien && ancien->parent() != FEditeur) ancien = nullptr;
  FHauteurConnue = 0;
  connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this](const QSizeF& t) {
    // The layout going on in idle time: the bar's range follows it.
    FHauteurConnue = static_cast<int>(std::ceil(t.height()));
    if (!FEnDisposition && !FScrollBarVert->isHidden()) AjusterBarreVert();
  });
  {
    // The cursor's moves while the document changes are not the user's.
    const QSignalBlocker silence(FEditeur);
    FEditeur->setDocument(doc);
  }
  delete ancien;
  FHauteurText = -1;
  RetaillerEditeur();
}

desktop::rules::TDocumentRtf TKxSkinCadreEditeur::Document() const {
  desktop::rules::TDocumentRtf d;
  d.Couleurs.push_back({0, 0, 0, true});
  const auto police = [&d](const QString& nom) {
    const core::String n = nom.toStdU16String();
    for (size_t i = 0; i < d.Polices.size(); ++i)
      if (d.Polices[i] == n) return static_cast<int32_t>(i);
    d.Polices.push_back(n);
    return static_cast<int32_t>(d.Polices.size() - 1);
  };
  const auto couleur = [&d](const QColor& q) {
    const desktop::rules::TCouleurRtf k{static_cast<uint8_t>(q.red()), static_cast<uint8_t>(q.green()),
                            static_cast<uint8_t>(q.blue()), false};
    for (size_t i = 1; i < d.Couleurs.size(); ++i)
      if (d.Couleurs[i] == k) return static_cast<int32_t>(i);
    d.Couleurs.push_back(k);
    return static_cast<int32_t>(d.Couleurs.size() - 1);
  };
  for (QTextBlock b = FEditeur->document()->begin(); b.isValid(); b = b.next()) {
    desktop::rules::TParagrapheRtf p;
    p.Alignement = DepuisQt(b.blockFormat().alignment());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid()) continue;
      const QTextCharFormat f = fr.charFormat();
      desktop::rules::TSegmentRtf s;
      s.Style.Gras = f.fontWeight() >= QFont::Bold;
      s.Style.Italique = f.fontItalic();
      s.Style.Souligne = f.fontUnderline();
      s.Style.Barre = f.fontStrikeOut();
      const QStringList familles = f.fontFamilies().toStringList();
      s.Style.Police = police(familles.isEmpty() ? FEditeur->font().family() : familles.first());
      if (f.fontPointSize() > 0) s.Style.DemiPoints = static_cast<int32_t>(f.fontPointSize() * 2 + 0.5);
      if (f.hasProperty(QTextFormat::ForegroundBrush)) s.Style.Couleur = couleur(f.foreground().color());
      QString t = fr.text();
      t.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
      s.Texte = t.toStdU16String();
      p.Segments.push_back(std::move(s));
    }
    d.Paragraphes.push_back(std::move(p));
  }
  return d;
}

void TKxSkinCadreEditeur::OuvrirLien(const QUrl& AAdresse) {
  if (!AAdresse.toString().contains(QStringLiteral("http:"))) return;
  if (Ouvreur()) Ouvreur()(AAdresse);
}

}  // namespace desktop::widgets
