#include "desktop/widgets/Ressources.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <map>
#include <mutex>

#include "core/InterfacesApplication.h"
#include "core/Langue.h"

namespace desktop::widgets {

using core::Integer;

QColor VersQColor(Integer ACouleur) {
  const uint32_t v = static_cast<uint32_t>(ACouleur);
  if ((v & 0xFF000000u) == 0x80000000u) {
    const QPalette p = QApplication::palette();
    switch (v & 0xFF) {
      case 5: return p.color(QPalette::Base);
      case 8: return p.color(QPalette::Text);
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      case 15: return p.color(QPalette::Button);
      case 16: return p.color(QPalette::Dark);
      case 17: return p.color(QPalette::Disabled, QPalette::Text);
      case 18: return p.color(QPalette::ButtonText);
      case 20: return p.color(QPalette::Light);
      case 23: return p.color(QPalette::ToolTipText);
      case 24: return p.color(QPalette::ToolTipBase);
      default: return QColor(0, 0, 0);
    }
  }
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

Integer DepuisQColor(const QColor& ACouleur) {
  return core::TUtilitairesCouleur::SetRGB(static_cast<core::Byte>(ACouleur.red()),
                                           static_cast<core::Byte>(ACouleur.green()),
                                           static_cast<core::Byte>(ACouleur.blue()));
}

desktop::rules::TBitmap32 EnvelopperImage(QImage& AImage) {
  if (AImage.format() != QImage::Format_RGB32) AImage = EnRGB32(AImage);
  uchar* bits = AImage.bits();  // detaches
  return desktop::rules::TBitmap32::Envelopper(bits, AImage.width(), AImage.height(), static_cast<int32_t>(AImage.bytesPerLine()));
}

QImage EnRGB32(const QImage& AImage, Integer AFond) {
  if (AImage.isNull()) return AImage;
  if (AImage.format() == QImage::Format_RGB32) return AImage;
  if (!AImage.hasAlphaChannel()) return AImage.convertToFormat(QImage::Format_RGB32);
  QImage r(AImage.size(), QImage::Format_RGB32);
  r.fill(VersQColor(AFond));
  QPainter p(&r);
  p.drawImage(0, 0, AImage);
  return r;
}

const char* NomClasseGraphique(TClasseGraphique AClasse) {
  switch (AClasse) {
    case TClasseGraphique::Bitmap: return "TBitmap";
    case TClasseGraphique::Icone: return "TIcon";
    case TClasseGraphique::Png: return "TKxPngImage";
    case TClasseGraphique::Jpeg: return "TJPEGImage";
  }
  return "";
}

bool& ModeDaltonien() {
  static bool mode = false;
  return mode;
}

std::vector<std::string>*& ListeVariantesDaltonien() {
  static std::vector<std::string>* liste = nullptr;
  return liste;
}

bool ExisteVarianteDaltonien(const std::string& ACle) {
  const auto* l = ListeVariantesDaltonien();
  return l && std::find(l->begin(), l->end(), ACle) != l->end();
}

bool ExisteVarianteDaltonienPour(TClasseGraphique AClasse, const std::string& ANom) {
  return ExisteVarianteDaltonien(std::string(NomClasseGraphique(AClasse)) + "-#" + ANom);
}

std::optional<std::string> OctetsRessourceImage(const std::string& ANom) {
  using core::TModulesProcessus;
  const core::THandleModule module = TModulesProcessus::RessourceModule(core::kModuleProgramme);
  if (auto o = TModulesProcessus::Ressource(module, ANom)) return o;
  if (module != core::kModuleProgramme)
    if (auto o = TModulesProcessus::Ressource(core::kModuleProgramme, ANom)) return o;
  static const std::map<std::string, std::string> compilees = [] {
    std::map<std::string, std::string> m;
    for (auto& [nom, png] : ImagesNommeesCompilees()) m.emplace(nom, png);
    return m;
  }();
  const auto it = compilees.find(ANom);
  if (it == compilees.end()) return std::nullopt;
  return it->second;
}

QImage ChargerGraphiqueDepuisRessource(TClasseGraphique AClasse, const std::string& ANom) {
  const std::string nom = ModeDaltonien() && ExisteVarianteDaltonienPour(AClasse, ANom) ? "Daltonien" + ANom : ANom;
  try {
    if (const auto octets = OctetsRessourceImage(nom)) {
      QImage image;
      if (image.loadFromData(reinterpret_cast<const uchar*>(octets->data()), static_cast<int>(octets->size())) &&
          !image.isNull())
        return image;
    }
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"ChargerGraphiqueDepuisRessource", u"Image illisible");
  }
  QImage vide(2, 2, QImage::Format_RGB32);
  vide.fill(Qt::white);
  return vide;
}

TBitmap ChargerBitmapDepuisRessource(const std::string& ANom) {
  return {EnRGB32(ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, ANom)), false, clFuchsia};
}

void TKxPngImage::InitTransparentBitmap(TBitmap& ABitmap, Integer ATransparentColor) const {
  QImage r(FImage.size(), QImage::Format_RGB32);
  r.fill(VersQColor(ATransparentColor));
  if (!FImage.isNull()) {
    QPainter p(&r);
    p.drawImage(0, 0, FImage);
  }
  ABitmap.Image = r;
  ABitmap.Transparent = true;
  ABitmap.CouleurTransparente = ATransparentColor;
}

}  // namespace desktop::widgets
