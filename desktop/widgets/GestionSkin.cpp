#include "desktop/widgets/GestionSkin.h"

#include <algorithm>
#include <stdexcept>

#include "desktop/widgets/KxSkinnable.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Langue.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace desktop::widgets {

using core::Integer;
using core::TJeuxCouleurs;

namespace {

const char* const kImagesCommunes[] = {
    "CroixPourFermetureFenetre", "MonsieurFiche",           "OutilsPourBandeauTitre",      "PhotoPourBandeauTitre",
    "ContactPourBandeauTitre",   "PunaisePourBandeauTitre", "AssistantSaisieAppreciation", "PleinEcranPourBandeauTitre"};

const char* const kImagesSkin0[] = {"+AjoutItem",  "+RetraitItem",         "BtnVide",
                                    "Btn3Points",  "ModifEnMultiSelection", "FlecheVersLeHautPourListe",
                                    "FlecheVersLeBasPourListe", "crayon",  "DeployerDetailLigne",
                                    "TriCurseur",  "SystemeListe",          "SystemeParametres"};

const char* const kImagesSkin1[] = {
    "+AjoutItem",          "+RetraitItem",           "BtnVide",
    "Btn3Points",          "ModifEnMultiSelection",  "TriCurseur",
    "FlecheVersLeHautPourListe", "FlecheVersLeBasPourListe", "AgrandissementFicheCours",
    "crayon",              "DeployerDetailLigne",    "Impportrait1ZKT",
    "Impportrait2ZKTHorizontal", "Impportrait2ZKTVertical", "Impportrait3ZKTHorizontal",
    "Impportrait3ZKTVertical",   "Impportrait4ZKT",         "Impportrait6ZKTHorizontal",
    "Impportrait6ZKTVertical",   "ImpPaysage1ZKT",          "ImpPaysage2ZKTHorizontal",
    "ImpPaysage2ZKTVertical",    "ImpPaysage3ZKTHorizontal", "ImpPaysage3ZKTVertical",
    "ImpPaysage4ZKT",      "ImpPaysage6ZKTHorizontal", "ImpPaysage6ZKTVertical",
    "DeployerPourListe",   "choixFamille"};

core::String Nom(const char* s) { return platform::Utf8VersUtf16(s); }

}  // namespace

TGestionSkin::TGestionSkin(core::String ANomFileSkin, core::TMulticastEventsManager* AGestionnaireEvenements)
    : core::TObjetInterfacable(true),
      FNomFileSkin(std::move(ANomFileSkin)),
      FGestionnaireEvenements(AGestionnaireEvenements) {
  FListeCouleurs.assign(std::begin(core::kJeuxCouleurs), std::end(core::kJeuxCouleurs));
  std::stable_sort(FListeCouleurs.begin(), FListeCouleurs.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
    return platform::ComparerAvecCasse(a.Nom, b.Nom) < 0;
  });
}

void TGestionSkin::AfterConstruction() {
  core::TObjetInterfacable::AfterConstruction();
  VerifierFichierSkin();
  ChargerSkins();
  FBitmapsRessources.clear();
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>().Add(
        TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::SurChangementJeuCouleurs>(this));
}

TGestionSkin::~TGestionSkin() {
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>().Remove(
        TJeuCouleursFenetreChangeEvent::De<&TGestionSkin::SurChangementJeuCouleurs>(this));
}

bool TGestionSkin::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionSkin>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

void TGestionSkin::VerifierFichierSkin() {
  const std::filesystem::path chemin =
      core::TChangementDeLangue::DossierProgramme() / std::filesystem::path(platform::Utf16VersUtf8(FNomFileSkin));
  FNomFileSkin = platform::Utf8VersUtf16(chemin.string());
  std::error_code e;
  if (std::filesystem::is_regular_file(chemin, e)) {
    std::string raison;
    FSkin = ChargerSkin(chemin, raison);
    // A damaged file is refused whole and goes as a missing one.
    if (!FSkin)
      core::AjouterEvenementJournaux(u"GestionSkin", core::kPrioriteAnomalie, 0,
                                     platform::Utf8VersUtf16(chemin.string() + ": " + raison),
                                     u"Fichier de skin refus\u00e9");
  }
  if (!FSkin) {
    (void)core::AfficherBoiteMessage(true, kMessageSkinAbsent, u"", core::TZkTMsgDlgType::MDTAlerte, 8, nullptr, 0, 0,
                                     0, true);
    FNomFileSkin.clear();
  }
}

std::unique_ptr<TKxbsSkinData> TGestionSkin::CreerSkinData() {
  auto s = std::make_unique<TKxbsSkinData>();
  if (FSkin) s->Charger(*FSkin);
  s->EffetsSkin = false;
  return s;
}

TKxbsSkinData* TGestionSkin::GetSkinData(Integer ANumSkin) {
  if (ANumSkin < 0 || static_cast<size_t>(ANumSkin) >= FListSkinData.size())
    throw std::out_of_range("skin number out of range");
  return FListSkinData[static_cast<size_t>(ANumSkin)].get();
}

void TGestionSkin::SetSkinData(Integer ANumSkin, std::unique_ptr<TKxbsSkinData> ASkinData) {
  const size_t n = static_cast<size_t>(ANumSkin);
  if (n < FListSkinData.size()) FListSkinData.erase(FListSkinData.begin() + static_cast<std::ptrdiff_t>(n));
  AjouterImagesCommunes(*ASkinData);
  ASkinData->SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  FListSkinData.insert(FListSkinData.begin() + static_cast<std::ptrdiff_t>(std::min(n, FListSkinData.size())),
                       std::move(ASkinData));
}

QWidget* TGestionSkin::CreerFiche(const TClasseFiche& AClasse, QWidget* AOwner, Integer ANumSkin) {
  QWidget* f = AClasse(AOwner);
  AppliquerSkin(f, ANumSkin);
  return f;
}

void TGestionSkin::CreerFicheApplication(const TClasseFiche& AClasse, QWidget*& AReference) {
  AReference = AClasse(nullptr);
  AppliquerSkin(AReference, 1);
}

void TGestionSkin::AppliquerSkin(QWidget* AFiche, Integer ANumSkin) {
  if (auto* s = dynamic_cast<IKxSkinnable*>(AFiche)) s->SetKxSkinData(GetSkinData(ANumSkin));
}

void TGestionSkin::RemplirCouleurs(TDescriptionCouleurs& ACouleurs, Integer ANumSkin) {
  const TKxbsSkinData* s = GetSkinData(ANumSkin);
  if (!s) return;
  const TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  ACouleurs.Nuance = false;
  ACouleurs.C1 = ACouleurs.C2 = ACouleurs.C5 = j.CouleurMoyen1;
  ACouleurs.C4 = ACouleurs.C6 = j.CouleurFoncee;
}

void TGestionSkin::RemplirCouleursNuancees(TDescriptionCouleurs& ACouleurs, Integer ANumSkin) {
  const TKxbsSkinData* s = GetSkinData(ANumSkin);
  if (!s) return;
  using U = core::TUtilitairesCouleur;
  const TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  double h, sa, l;
  U::RGBtoHSL(j.CouleurLight, h, sa, l);
  const Integer a = U::HSLtoRGB(h, sa - 0.3, l - 0.07);
  U::RGBtoHSL(j.CouleurMoyen1, h, sa, l);
  const Integer b = U::HSLtoRGB(h, sa + 0.3, l + 0.07);
  ACouleurs.Nuance = true;
  ACouleurs.C1 = ACouleurs.C2 = a;
  ACouleurs.C3 = b;
  ACouleurs.Entier = 10;
  ACouleurs.C1 = ACouleurs.C5 = j.CouleurMoyen1;
  ACouleurs.C4 = ACouleurs.C6 = j.CouleurFoncee;
}

const TBitmap* TGestionSkin::GetImageSkinnee(core::StringView ANomImage, Integer ANumSkin) {
  const TKxbsSkinData* s = GetSkinData(ANumSkin);
  return s ? s->GetImageSkinnee(ANomImage) : nullptr;
}

void TGestionSkin::GetJeuxCouleursSkin(Integer ANumSkin, TJeuxCouleurs& AJeux) {
  if (const TKxbsSkinData* s = GetSkinData(ANumSkin)) AJeux = s->SkinJeuxCouleurs();
}

void TGestionSkin::GetJeuxCouleursParDefaut(Integer ANumSkin, TJeuxCouleurs& AJeux) {
  const auto it = FJeuxCouleursParDefaut.find(ANumSkin);
  if (it == FJeuxCouleursParDefaut.end()) throw std::out_of_range("no default colour set for this skin");
  AJeux = it->second;
}

void TGestionSkin::SetJeuxCouleursParDefaut(Integer ANumSkin, const TJeuxCouleurs& AJeux) {
  FJeuxCouleursParDefaut[ANumSkin] = AJeux;
  if (TKxbsSkinData* s = GetSkinData(ANumSkin)) s->SetSkinJeuxCouleurs(AJeux);
}

TBitmap TGestionSkin::ChargerImageRecoloriee(const std::string& ANomRessource, Integer ANumSkin,
                                             bool AChangeSeulement) {
  TBitmap b = ChargerBitmapDepuisRessource(ANomRessource);
  if (TKxbsSkinData* s = GetSkinData(ANumSkin))
    s->ChangeCouleurBitmap(b.Image, core::kJeuxCouleursOlive, nullptr, AChangeSeulement);
  return b;
}

void TGestionSkin::AjouterImagesCommunes(TKxbsSkinData& ASkinData) {
  for (const char* n : kImagesCommunes) ASkinData.AddImageASkinnee(BitmapRessource(n), Nom(n), false, nullptr);
}

TBitmap TGestionSkin::BitmapRessource(const std::string& ANom) {
  auto it = FBitmapsRessources.find(ANom);
  if (it == FBitmapsRessources.end()) it = FBitmapsRessources.emplace(ANom, ChargerBitmapDepuisRessource(ANom)).first;
  return it->second;
}

void TGestionSkin::NomJeuxCouleurs(Integer APosition, core::String& ANom) {
  ANom.clear();
  if (APosition >= 0 && static_cast<size_t>(APosition) < FListeCouleurs.size()) ANom = FListeCouleurs[APosition].Nom;
}

bool TGestionSkin::ChercherJeuxCouleurs(core::StringView ANom, TJeuxCouleurs& AJeux) {
  for (const auto& j : FListeCouleurs)
    if (platform::ComparerSansCasse(j.Nom, ANom) == 0) {
      AJeux = j;
      return true;
    }
  return false;
}

void TGestionSkin::GetJeuxCouleurs(Integer APosition, TJeuxCouleurs& AJeux) {
  if (APosition >= 0 && static_cast<size_t>(APosition) < FListeCouleurs.size())
    AJeux = FListeCouleurs[static_cast<size_t>(APosition)];
  else
    AJeux = core::kJeuxCouleursSouris;
}

void TGestionSkin::SurChangementJeuCouleurs(TJeuxCouleurs AJeux) {
  if (FListSkinData.size() > 1 && FListSkinData[1]) FListSkinData[1]->SetSkinJeuxCouleurs(AJeux);
}

void TGestionSkinMarvix::ChargerSkins() {
  for (Integer n : {0, 1}) {
    auto s = CreerSkinData();
    AjouterImagesSkinnees(*s, n);
    SetSkinData(n, std::move(s));
  }
}

void TGestionSkinServeurHttp::AjouterImagesSkinnees(TKxbsSkinData& ASkinData, Integer ANumSkin) {
  auto ajouter = [&](const auto& noms) {
    for (const char* n : noms) ASkinData.AddImageASkinnee(BitmapRessource(n), Nom(n), false, nullptr);
  };
  if (ANumSkin == 0)
    ajouter(kImagesSkin0);
  else if (ANumSkin == 1)
    ajouter(kImagesSkin1);
}

core::TRef<IGestionSkin> ObtenirGestionSkin() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionSkin>(IGestionSkin::IID);
}

void InstallerGestionSkin(core::TMulticastEventsManager* AGestionnaireEvenements) {
  auto gestion = core::CreerRef<TGestionSkinServeurHttp>(kNomFichierSkin, AGestionnaireEvenements);
  gestion->SetJeuxCouleursParDefaut(0, core::kJeuxCouleursFraise);
  gestion->SetJeuxCouleursParDefaut(1, core::kJeuxCouleursSouris);
  core::TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                           static_cast<IGestionSkin*>(gestion.Get()));
}

}  // namespace desktop::widgets
