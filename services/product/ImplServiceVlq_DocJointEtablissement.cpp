#include "services/product/ImplServiceVlq_DocJointEtablissement.h"

#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "services/product/ImplServiceVlq_DocumentJoint.h"
#include "services/product/ServicesServeurWeb.h"

namespace services::product {

namespace sl = model::schoollife;
using model::shared::TypeLienExterne;
using model::shared::TypeNatureLienExterne;
using shared::Cascade;
using shared::kSupprimerTableau;

void TServiceDocJointEtablissement::DefinirProxies() {
  TServiceDe::DefinirProxies();
  DefinirProxiesDuContrat(mc::IServiceDocJointEtablissementServeur::IID, shared::kVisibiliteServeurWeb);
  AutoriserOperations(*FListeProxies, mc::IServiceDocJointEtablissementServeur::IID, {u"RecupererSurLeClient"}, 12);
}

bool TServiceDocJointEtablissement::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceDocJointEtablissementServeur>(this, AIID, AObjet) ||
         TServiceDe::GetInterfacePropre(AIID, AObjet);
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::Creer(const mc::TypeLienExterne& ALienExterne,
                                                                              Cardinal& ANumeroCree) {
  const TypeLienExterne& lien = LigneDe<TypeLienExterne>(ALienExterne);
  if (lien.EstUnFichier()) VerifierLibelleNomDeFichier(lien.LibellePublie);
  shared::EnTransaction(*this, [&] {
    ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeDocJointEtablissement& d) { d.LienExterne = lien; });
  });
  return {};
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::CreerPieceJointe(
    const core::String& AAdressePhysique, const core::String& ALibellePublie, core::TFluxSerialisable* AStream,
    Cardinal& ANumeroCree) {
  VerifierLibelleNomDeFichier(ALibellePublie);
  shared::EnTransaction(*this, [&] {
    TypeLienExterne lien;
    mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)
        ->CreerFichier(sl::TXiDocJointEtablissement::GetRepertoire() + ALibellePublie, kGenreFichierDocJointEtablissement,
                       AStream, lien.NumeroFichierExterne);
    lien.NatureDocument = TypeNatureLienExterne::DJ_Fichier;
    lien.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    lien.LibellePublie = ALibellePublie;
    core::LeverSiErreur(Creer(shared::ContratDe<mc::TypeLienExterne>(lien), ANumeroCree));
  });
  return {};
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::Modifier(Cardinal ANumero,
                                                                                 const core::String& AAdressePhysique,
                                                                                 core::TFluxSerialisable* AStream) {
  VerifierModifiable(Table(), ANumero);
  sl::TypeDocJointEtablissement d = Table().Get(ANumero);
  shared::EnTransaction(*this, [&] {
    const Cardinal fichier = d.LienExterne.NumeroFichierExterne;
    mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)->ModifierFichier(fichier, AStream, false);
    d.LienExterne.AdressePhysique =
        AAdressePhysique.empty() ? BaseVlq(FBaseXiVlq).XiFichierExterne()->NomFichier(fichier) : AAdressePhysique;
    Table().ModifierCS(ANumero, d);
  });
  return {};
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::ModifierLibellePublie(
    Cardinal ANumero, const core::String& ALibellePublie) {
  shared::EnTransaction(*this, [&] {
    VerifierModifiable(Table(), ANumero);
    sl::TypeDocJointEtablissement d = Table().Get(ANumero);
    const bool fichier = d.LienExterne.EstUnFichier();
    if (fichier) VerifierLibelleNomDeFichier(ALibellePublie);
    d.LienExterne.LibellePublie = ALibellePublie;
    Table().ModifierCS(ANumero, d);
    if (fichier)
      mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)
          ->ModifierNomFichier(d.LienExterne.NumeroFichierExterne,
                               sl::TXiDocJointEtablissement::GetRepertoire() + ALibellePublie);
  });
  return {};
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::Supprimer(Cardinal ANumero) {
  VerifierSupprimable(Table(), ANumero);
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    const sl::TypeDocJointEtablissement d = Table().Get(ANumero);
    Cascade<mc::IServiceInternetRelationActualiteDocJointEtablissement>(
        *FListeProxies, b.XiInternetRelationActualiteDocJointEtablissement()->NumerosArticlesDeDocJointEtablissementNumero(ANumero),
        kSupprimerTableau);
    Cascade<mc::IServiceInternetRelationEvenementDocJointEtablissement>(
        *FListeProxies, b.XiInternetRelationEvenementDocJointEtablissement()->NumerosArticlesDeDocJointEtablissementNumero(ANumero),
        kSupprimerTableau);
    Table().DetruireCS(ANumero);
    if (d.LienExterne.EstUnFichier() && d.LienExterne.NumeroFichierExterne != 0)
      mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies)->SupprimerFichier(d.LienExterne.NumeroFichierExterne, true);
  });
  return {};
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                                         TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

TServiceDocJointEtablissement::TResultat TServiceDocJointEtablissement::RecupererSurLeClient(
    Cardinal ANumero, core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  VerifierModifiable(Table(), ANumero);
  LireFichierExterne(BaseVlq(FBaseXiVlq), Table().Get(ANumero).LienExterne.NumeroFichierExterne, AStream);
  return {};
}

}  // namespace services::product
