#include "services/product/ImplServiceVlq_ParametresIdentite.h"

#include <memory>
#include <string>

#include "core/FluxSerialisable.h"
#include "model/params/ParametresVlq_Identite.h"
#include "platform/Bitmap.h"
#include "platform/Texte.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {

mp::TParametresIdentite& Identite(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresIdentite(); }

// The whole stream, from its start, as a checked picture.
std::unique_ptr<platform::TBitmap> ImageDuFlux(core::TFluxSerialisable* AFlux) {
  if (!AFlux) throw core::EResultat(u"Image absente");
  if (AFlux->GetSize() > static_cast<core::Int64>(kTailleMaxImageIdentite))
    throw core::EResultat(u"Image trop volumineuse");
  const auto* debut = reinterpret_cast<const char*>(AFlux->Memory());
  const std::string_view octets(debut, static_cast<size_t>(AFlux->GetSize()));
  auto image = std::make_unique<platform::TBitmap>();
  if (const std::string raison = image->Charger(octets); !raison.empty())
    throw core::EResultat(u"Image refusée : " + platform::U16(raison));
  if (image->Largeur() > kCoteMaxImageIdentite || image->Hauteur() > kCoteMaxImageIdentite ||
      image->Hauteur() < -kCoteMaxImageIdentite)
    throw core::EResultat(u"Image trop grande");
  return image;
}

template <class F>
void ModifierInfos(objectdb::TBaseXi* ABase, F&& AChanger) {
  mp::TParametresIdentite& id = Identite(ABase);
  mp::TypeInfosLogo infos = id.InfosLogo();
  AChanger(infos);
  id.SetInfosLogo(infos);
}

// Entry AIdx (from 1) of a letterhead array.
template <class A>
auto& Entree(A& ATableau, core::Integer AIdx) {
  if (AIdx < 1 || static_cast<size_t>(AIdx) > ATableau.size())
    throw core::EResultat(u"Entrée de l'en-tête hors de son tableau");
  return ATableau[static_cast<size_t>(AIdx - 1)];
}

}  // namespace

void TServiceParametresIdentite::ModifierBitmapLogo(core::TFluxSerialisable* Value) {
  Identite(FBaseXiVlq).SetBitmapLogo(ImageDuFlux(Value));
}
void TServiceParametresIdentite::ModifierBitmapSignature(core::TFluxSerialisable* Value) {
  Identite(FBaseXiVlq).SetBitmapSignature(ImageDuFlux(Value));
}
void TServiceParametresIdentite::ModifierInfosLogo(const mc::TypeInfosLogo& AInfosLogo) {
  const auto& infos = LigneDe<mp::TypeInfosLogo>(AInfosLogo);
  if (static_cast<int>(infos.AlignementTexte) > mp::kDernierAlignementTexte)
    throw core::EResultat(u"Alignement inconnu");
  Identite(FBaseXiVlq).SetInfosLogo(infos);
}
void TServiceParametresIdentite::ModifierAfficherLeLogo(bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.AfficherLeLogo = Value; });
}
void TServiceParametresIdentite::ModifierCheminDeLImage(const core::String& Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.CheminDeLImage = Value; });
}
void TServiceParametresIdentite::ModifierTailleR(Cardinal Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.TailleR = Value; });
}
void TServiceParametresIdentite::ModifierTailleB(Cardinal Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.TailleB = Value; });
}
void TServiceParametresIdentite::ModifierAfficherLeTexte(bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.AfficherLeTexte = Value; });
}
void TServiceParametresIdentite::ModifierProportions(bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.Proportions = Value; });
}
void TServiceParametresIdentite::ModifierAffichageADroite(bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.AffichageADroite = Value; });
}
void TServiceParametresIdentite::ModifierAffichageCadre(bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.AffichageCadre = Value; });
}
void TServiceParametresIdentite::ModifierTexte(core::Integer AIdx, const core::String& Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.Texte, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierAutorisationTexte(core::Integer AIdx, bool Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.AutorisationTexte, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierPolice(core::Integer AIdx, const core::String& Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.Police, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierHeight(core::Integer AIdx, core::Word Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.Height, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierStyle(core::Integer AIdx, core::Word Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.Style, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierCouleur(core::Integer AIdx, core::Integer Value) {
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { Entree(i.Couleur, AIdx) = Value; });
}
void TServiceParametresIdentite::ModifierAlignementTexte(mc::TypeAlignementTexte Value) {
  const auto a = static_cast<int>(Value);
  if (a > mp::kDernierAlignementTexte) throw core::EResultat(u"Alignement inconnu");
  ModifierInfos(FBaseXiVlq, [&](mp::TypeInfosLogo& i) { i.AlignementTexte = static_cast<mp::TypeAlignementTexte>(a); });
}

}  // namespace services::product
