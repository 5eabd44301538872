#include "services/product/ServiceInternetCategorie.h"

#include <fstream>
#include <iterator>

#include "platform/Fichiers.h"
#include "services/product/ServicesServeurWeb.h"

namespace services::product {

using model::schoollife::TypeInternetCategorie;
using model::shared::TResultatFichierExterne;
using model::shared::TypeCompteRenduActionFichierExterne;
namespace contrats = model::contracts;

void TServiceInternetCategorie::DefinirProxies() {
  TServiceDe::DefinirProxies();
  DefinirProxiesDuContrat(contrats::IServiceInternetCategorieServeur::IID, shared::kVisibiliteServeurWeb);
  AutoriserOperations(*FListeProxies, contrats::IServiceInternetCategorieServeur::IID, {u"LireImageCategorieNumero"},
                      12);
}

bool TServiceInternetCategorie::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<contrats::IServiceInternetCategorieServeur>(this, AIID, AObjet) ||
         TServiceDe::GetInterfacePropre(AIID, AObjet);
}

TRef<contrats::IServiceFichierExterne> TServiceInternetCategorie::FichierExterne() const {
  return contrats::Acceder<contrats::IServiceFichierExterne>(*FListeProxies);
}

TRef<core::IResultat> TServiceInternetCategorie::CreerSurModele(const contrats::TypeInternetCategorie& ACategorie,
                                                                Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeInternetCategorie>(ACategorie));
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::Creer(const String& ANom, bool AAvecReponse, bool APubliee,
                                                       bool AParDefaut, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(), [&](TypeInternetCategorie& c) {
    c.Nom = ANom;
    c.NomParDefaut = AParDefaut ? ANom : String();
    c.AvecReponse = AAvecReponse;
    c.Publiee = APubliee;
  });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::ModifierNom(Cardinal ANumero, const String& ANom) {
  shared::ModifierArticle(Table(), ANumero, [&](TypeInternetCategorie& c) { c.Nom = ANom; });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::ModifierPubliee(Cardinal ANumero, bool APubliee) {
  shared::ModifierArticle(Table(), ANumero, [&](TypeInternetCategorie& c) { c.Publiee = APubliee; });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::CreerImageCategorieNumero(Cardinal ANumero,
                                                                           core::TFluxSerialisable* AStream) {
  TypeInternetCategorie c = Table().Get(ANumero);
  shared::EnTransaction(*this, [&] {
    FichierExterne()->CreerFichier(core::FormaterMessage(u"%d.jpg", {core::Int64(c.Ident)}),
                                   kGenreFichierInternetCategorie, AStream, c.NumeroFichierExterne);
    Table().ModifierCS(ANumero, c);
  });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::ModifierImageCategorieNumero(Cardinal ANumero,
                                                                              core::TFluxSerialisable* AStream) {
  TypeInternetCategorie c = Table().Get(ANumero);
  shared::EnTransaction(*this, [&] {
    FichierExterne()->ModifierFichier(c.NumeroFichierExterne, AStream, false);
    Table().ModifierCS(ANumero, c);
  });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::SupprimerImageCategorie(Cardinal ANumero,
                                                                         bool ASuppressionFichierExterne) {
  const TypeInternetCategorie* lue = Table().Lire(ANumero);
  if (!lue || lue->NumeroFichierExterne == 0) return {};
  TypeInternetCategorie c = *lue;
  const Cardinal image = c.NumeroFichierExterne;
  shared::EnTransaction(*this, [&] {
    c.NumeroFichierExterne = 0;
    Table().ModifierCS(ANumero, c);
    if (!FListeProxies->ProxyRecense(contrats::IServiceFichierExterne::IID)) return;
    if (ASuppressionFichierExterne)
      FichierExterne()->SupprimerFichier(image, true);
    else
      FichierExterne()->SupprimerArticle(image);
  });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::Supprimer(Cardinal ANumero) {
  const TypeInternetCategorie c = Table().Get(ANumero);
  // The category goes before its image: the image's row cannot go while the
  // category still names it.
  shared::EnTransaction(*this, [&] {
    Table().DetruireCS(ANumero);
    if (c.NumeroFichierExterne != 0) FichierExterne()->SupprimerFichier(c.NumeroFichierExterne, true);
  });
  return {};
}

TRef<core::IResultat> TServiceInternetCategorie::LireImageCategorieNumero(
    core::Integer ANumero, core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  const TypeInternetCategorie c = Table().Get(static_cast<Cardinal>(ANumero));
  auto& fichiers = *BaseVlq(FBaseXiVlq).XiFichierExterne();
  const String racine = fichiers.GetRepertoireRacinePourGenre(kGenreFichierInternetCategorie);
  const auto chemin = racine.empty() ? std::nullopt : fichiers.CheminSousRacine(platform::VersChemin(racine),
                                                                               c.NumeroFichierExterne);
  std::ifstream in;
  if (chemin) in.open(*chemin, std::ios::binary);
  if (!in.is_open() || !in) TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant);
  const std::vector<char> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux->SetPosition(0);
  AStream = std::move(flux);
  return {};
}

}  // namespace services::product
