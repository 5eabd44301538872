#include "desktop/widgets/Patience.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <memory>
#include <optional>

#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/Ressources.h"
#include "core/InterfacesApplication.h"

namespace desktop::widgets {

namespace {

// The modules' start and end lines; the logo goes with the module.
struct TModulesPatience {
  std::optional<QImage> Logo;
  TModulesPatience() {
    core::TracerModule(u"Initialisation du module Patienc2.");
    core::TracerModule(u"Initialisation du module Patience.");
  }
  ~TModulesPatience() {
    core::TracerModule(u"Finalisation du module Patienc2.");
    Logo.reset();
  }
};
TModulesPatience gModules;

QFont Arial(int APixels, bool AGras) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(APixels);
  f.setBold(AGras);
  return f;
}

void Centrer(QWidget* AForme) {
  const QWidget* principale = FenetrePrincipale();
  const QRect zone = principale ? principale->geometry()
                                : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry()
                                                                    : QRect(0, 0, 800, 600));
  AForme->move(zone.center() - AForme->rect().center());
}

void Preparer(QWidget* AForme, const QString& ACaption) {
  AForme->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  AForme->setWindowTitle(ACaption);
  // Shown, nothing else takes input.
  AForme->setWindowModality(Qt::ApplicationModal);
}

}  // namespace

const QImage& LogoPatience() {
  if (!gModules.Logo) gModules.Logo = ChargerGraphiqueDepuisRessource(TClasseGraphique::Png, "LogoQuorvelFairePatienter");
  return *gModules.Logo;
}

TPatience2::TPatience2(QWidget* AOwner, const QString& AText)
    : QWidget(AOwner), FPanel1(new QWidget(this)), FTexte(new QLabel(FPanel1)), FImage1(new QLabel(FPanel1)) {
  Preparer(this, QStringLiteral("Patientez 2"));
  resize(218, 49);
  FPanel1->setGeometry(rect());
  FPanel1->setAutoFillBackground(true);
  QPalette p = FPanel1->palette();
  p.setColor(QPalette::Window, Qt::blue);
  p.setColor(QPalette::WindowText, Qt::white);
  FPanel1->setPalette(p);
  FImage1->setGeometry(3, 8, 38, 32);
  FImage1->setAlignment(Qt::AlignCenter);
  FImage1->setPixmap(QPixmap::fromImage(LogoPatience()));
  FTexte->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  FTexte->setWordWrap(true);
  FTexte->setTextFormat(Qt::PlainText);
  FTexte->setFont(Arial(13, true));
  FTexte->setPalette(p);
  FTexte->setText(AText);
  // Width 160, the height of the wrapped text; centred when it fits.
  const int hauteur = FTexte->heightForWidth(160);
  FTexte->setGeometry(48, 0, 160, hauteur);
  if (hauteur < FPanel1->height()) FTexte->move(48, (FPanel1->height() - hauteur) / 2);
  Centrer(this);
}

TPatienter::TPatienter(QWidget* AOwner, const QString& AText)
    : QWidget(AOwner), FPanel1(new QWidget(this)), FImage1(new QLabel(FPanel1)), FTexte(new TGraphicPanel(FPanel1)) {
  Preparer(this, QStringLiteral("Patientez"));
  resize(172, 203);
  FPanel1->setAutoFillBackground(true);
  QPalette p = FPanel1->palette();
  p.setColor(QPalette::Window, Qt::white);
  FPanel1->setPalette(p);
  FImage1->setAlignment(Qt::AlignCenter);
  FImage1->setPixmap(QPixmap::fromImage(LogoPatience()));
  FTexte->setFont(Arial(13, true));
  FTexte->OnPaint = [this](QWidget* s, QPainter& c) {
    c.fillRect(s->rect(), QColor(0, 0, 128));
    c.setPen(Qt::white);
    c.setFont(s->font());
    c.drawText(s->rect(), Qt::AlignCenter, FCaption);
  };
  Disposer();
  // Wider when the text does not fit in the strip (never narrower).
  QFont dessin(QStringLiteral("Arial"));
  dessin.setPointSize(10);
  dessin.setBold(true);
  const int w = QFontMetrics(dessin).horizontalAdvance(AText);
  if (FTexte->width() < w + 4) {
    resize(w + 16, height());
    Disposer();
  }
  FCaption = AText;
  Centrer(this);
}

void TPatienter::Disposer() {
  constexpr int kBiseau = 2, kBande = 31;
  FPanel1->setGeometry(rect());
  const QRect dedans = FPanel1->rect().adjusted(kBiseau, kBiseau, -kBiseau, -kBiseau);
  FTexte->setGeometry(dedans.left(), dedans.bottom() + 1 - kBande, dedans.width(), kBande);
  FImage1->setGeometry(dedans.left(), dedans.top(), dedans.width(), dedans.height() - kBande);
}

void ExecuterAvecPatienceParDefaut(const core::String& ATexte, const core::TTraitementPatience& ATraitement) {
  auto forme = std::make_unique<TPatienter>(nullptr, QString::fromStdU16String(ATexte));
  forme->show();
  forme->repaint();
  // Hidden, picture cleared and freed on the way out, failure or not.
  struct TFin {
    std::unique_ptr<TPatienter>& Forme;
    ~TFin() {
      Forme->hide();
      Forme->Image1()->clear();
      Forme.reset();
    }
  } fin{forme};
  if (ATraitement) ATraitement();
}

void InstallerPatienceBureau() { core::RoutineExecuterAvecPatience() = &ExecuterAvecPatienceParDefaut; }

}  // namespace desktop::widgets
