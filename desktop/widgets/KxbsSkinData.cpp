#include "desktop/widgets/KxbsSkinData.h"

#include "platform/Collation.h"
#include "platform/Texte.h"
#include "desktop/rules/BitmapChangeColor.h"

namespace desktop::widgets {

using core::Integer;
using core::TJeuxCouleurs;

namespace {

bool AucunJeu(const TJeuxCouleurs& j) {
  Integer c[7];
  core::CouleursDuJeu(j, c);
  for (Integer v : c)
    if (v != 0) return false;
  return true;
}

bool Recolorer(QImage& AImage, desktop::rules::TBitmapChangeColor& AMoteur) {
  if (AImage.isNull()) return false;
  desktop::rules::TBitmap32 pixels = EnvelopperImage(AImage);
  AMoteur.SetOctetReserve(0xFF);  // Format_RGB32 keeps 0xFF there
  return AMoteur.ChangeImage(pixels);
}

bool Exclue(const core::String& ANom) {
  const core::String n = platform::EnMajuscules(ANom);
  return n.find(u"MASK") != core::String::npos || n.find(u"CI_") != core::String::npos;
}

bool RectDans(const desktop::rules::TRectSkin& r, const QImage& i) {
  return r.Vide() || (static_cast<int64_t>(r.X) + r.Largeur <= i.width() &&
                      static_cast<int64_t>(r.Y) + r.Hauteur <= i.height());
}

}  // namespace

std::optional<TSkinCharge> ChargerSkin(const std::filesystem::path& AFichier, std::string& ARaison) {
  auto fichier = desktop::rules::LireFichierSkinDepuis(AFichier, ARaison);
  if (!fichier) return std::nullopt;
  TSkinCharge s;
  for (const auto& i : fichier->Images) {
    QImage image;
    if (!image.loadFromData(reinterpret_cast<const uchar*>(i.Png.data()), static_cast<int>(i.Png.size()), "PNG") ||
        image.isNull()) {
      ARaison = "picture " + i.Fichier + " does not decode";
      return std::nullopt;
    }
    s.Images.push_back(EnRGB32(image));
  }
  for (const auto& e : fichier->Entrees) {
    const QImage& i = s.Images[static_cast<size_t>(e.Image)];
    for (const auto* r : {&e.Normal, &e.Actif, &e.Enfonce, &e.Desactive})
      if (!RectDans(*r, i)) {
        ARaison = "a rectangle of " + platform::Utf16VersUtf8(e.Nom) + " leaves its picture";
        return std::nullopt;
      }
  }
  s.Fichier = std::move(*fichier);
  return s;
}

TKxbsSkinData::TKxbsSkinData() {
  for (int i = 0; i < kNombreModelesFont; ++i) GetFont(static_cast<EnumModeleFont>(i));
  using F = EnumModeleFont;
  for (F f : {F::MF_PANELTITRE, F::MF_PANELTITRESECONDAIRE, F::MF_PANELTITREDESACTIVE}) GetFont(f).Font.setBold(true);
  GetFont(F::MF_PANELTITRE).Couleur = clWhite;
  GetFont(F::MF_PANELTITREDESACTIVE).Couleur.reset();
}

void TKxbsSkinData::Charger(const TSkinCharge& ASkin) {
  FFichier = ASkin.Fichier;
  FActivePictures = ASkin.Images;
  FActivePicturesNames.clear();
  for (const auto& i : ASkin.Fichier.Images) FActivePicturesNames.push_back(i.Nom);
}

TModeleFont& TKxbsSkinData::GetFont(EnumModeleFont AType) {
  const size_t i = static_cast<size_t>(AType);
  while (FListFont.size() <= i) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    FListFont.push_back({f, clBlack});
  }
  return FListFont[i];
}

std::vector<QImage*> TKxbsSkinData::ImagesNommees() {
  std::vector<QImage*> r;
  for (auto& [nom, b] : FListeBitmapSkinnes) r.push_back(&b.Image);
  return r;
}

void TKxbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeux) {
  const bool reference = FModeImage & Mode(EnumModeImageChangementCouleur::MICC_REFERENCE);
  const bool stockage = FModeImage & Mode(EnumModeImageChangementCouleur::MICC_STORE);
  if (AucunJeu(FSkinJeuxCouleurs)) {
    FSkinJeuxCouleurs = AJeux;
    if (reference) {
      FSkinJeuxCouleursReference = AJeux;
      FActivePicturesReference = FActivePictures;
      FListeBitmapSkinnesReference = FListeBitmapSkinnes;
      // Deep copies: a later recolouring writes into the live pictures.
      for (auto& i : *FActivePicturesReference) i = i.copy();
      for (auto& [nom, b] : *FListeBitmapSkinnesReference) b.Image = b.Image.copy();
    }
    if (stockage) {
      auto& copie = FStoredPictures[core::CleJeuxCouleurs(AJeux)] = FActivePictures;
      for (auto& i : copie) i = i.copy();
    }
    return;
  }
  if (stockage && !FStoredPictures.empty()) {
    const auto it = FStoredPictures.find(core::CleJeuxCouleurs(AJeux));
    if (it != FStoredPictures.end()) {
      for (size_t i = 0; i < FActivePictures.size() && i < it->second.size(); ++i)
        FActivePictures[i] = it->second[i].copy();
      if (reference && FListeBitmapSkinnesReference) {
        FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
        for (size_t i = 0; i < FListeBitmapSkinnes.size() && i < FListeBitmapSkinnesReference->size(); ++i)
          FListeBitmapSkinnes[i].second.Image = (*FListeBitmapSkinnesReference)[i].second.Image.copy();
      }
      ChangeCouleurBitmap({{ImagesNommees(), nullptr}}, FSkinJeuxCouleurs, &AJeux, false);
      FSkinJeuxCouleurs = AJeux;
      return;
    }
  }
  if (reference && FActivePicturesReference && FListeBitmapSkinnesReference) {
    FSkinJeuxCouleurs = FSkinJeuxCouleursReference;
    for (size_t i = 0; i < FActivePictures.size() && i < FActivePicturesReference->size(); ++i)
      FActivePictures[i] = (*FActivePicturesReference)[i].copy();
    for (size_t i = 0; i < FListeBitmapSkinnes.size() && i < FListeBitmapSkinnesReference->size(); ++i)
      FListeBitmapSkinnes[i].second.Image = (*FListeBitmapSkinnesReference)[i].second.Image.copy();
  }
  std::vector<QImage*> actives;
  for (auto& i : FActivePictures) actives.push_back(&i);
  ChangeCouleurBitmap({{actives, &FActivePicturesNames}, {ImagesNommees(), nullptr}}, FSkinJeuxCouleurs, &AJeux, false);
  FSkinJeuxCouleurs = AJeux;
}

bool TKxbsSkinData::ChangeCouleurBitmap(const std::vector<TListeARecolorier>& AListes, const TJeuxCouleurs& ASource,
                                        const TJeuxCouleurs* ADest, bool AChangeSeulement) {
  const TJeuxCouleurs& dest = ADest ? *ADest : FSkinJeuxCouleurs;
  desktop::rules::TBitmapChangeColor moteur;
  if (core::TUtilitairesCouleur::EstUnNiveauDeGris(dest.CouleurSombre)) moteur.SetIgnoreNiveauxGris(false);
  moteur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulement);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurSombre, dest.CouleurSombre);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, dest.CouleurFoncee);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, dest.CouleurMoyen2);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, dest.CouleurMoyen1);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurClaire, dest.CouleurClaire);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurLegere, dest.CouleurLegere);
  moteur.AjouterCouleursEnCorrespondance(ASource.CouleurLight, dest.CouleurLight);
  for (const auto& l : AListes)
    for (size_t i = 0; i < l.Images.size(); ++i) {
      if (l.Noms && i < l.Noms->size() && Exclue((*l.Noms)[i])) continue;
      if (!Recolorer(*l.Images[i], moteur)) return false;
    }
  return true;
}

bool TKxbsSkinData::ChangeCouleurBitmap(QImage& ABitmap, const TJeuxCouleurs& ASource, const TJeuxCouleurs* ADest,
                                        bool AChangeSeulement) {
  return ChangeCouleurBitmap({{{&ABitmap}, nullptr}}, ASource, ADest, AChangeSeulement);
}

bool TKxbsSkinData::ChangeCouleurBitmap(const std::vector<QImage*>& AListe, Integer ACouleurSource,
                                        Integer ACouleurDest, bool AChangeSeulement) {
  desktop::rules::TBitmapChangeColor moteur;
  moteur.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulement);
  moteur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDest);
  for (QImage* i : AListe)
    if (!Recolorer(*i, moteur)) return false;
  return true;
}

void TKxbsSkinData::AddImageASkinnee(TBitmap ABitmap, const core::String& ANom, bool AChangeCouleur,
                                     const TJeuxCouleurs* ASrc) {
  ABitmap.Image = EnRGB32(ABitmap.Image);
  ABitmap.Transparent = true;
  ABitmap.CouleurTransparente = clFuchsia;
  if (AChangeCouleur) {
    if (FListeBitmapSkinnesReference) FListeBitmapSkinnesReference->push_back({ANom, {ABitmap.Image.copy(), true, clFuchsia}});
    ChangeCouleurBitmap(ABitmap.Image, ASrc ? *ASrc : core::kJeuxCouleursOlive, nullptr, false);
  }
  FListeBitmapSkinnes.push_back({ANom, std::move(ABitmap)});
}

const TBitmap* TKxbsSkinData::GetImageSkinnee(core::StringView ANomImage) const {
  for (const auto& [nom, b] : FListeBitmapSkinnes)
    if (nom == ANomImage) return &b;
  return nullptr;
}

void TKxbsSkinData::ChangeCouleurImagesSkinnes(const TJeuxCouleurs* ASrc) {
  ChangeCouleurBitmap({{ImagesNommees(), nullptr}}, ASrc ? *ASrc : core::kJeuxCouleursOlive, nullptr, false);
}

}  // namespace desktop::widgets
