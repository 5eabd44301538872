#include "services/shared/ImplServiceQdr_Etablissement.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/Type_Eleve.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

namespace sh = model::shared;
using sh::TypeEtablissement;

namespace {

sh::TXiEtablissement& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiEtablissement(); }

}  // namespace

sh::TypeCoordonnees ConvertirCoordonneesEtablissement(const model::queries::TypeCoordonneesEtablissement& C,
                                                      sh::TXiCoordonnees& ATable) {
  sh::TypeCoordonnees r;
  ATable.InitialiserArticle(r);
  r.Adresse1 = C.Adresse1;
  r.Adresse2 = C.Adresse2;
  r.Adresse3 = C.Adresse3;
  r.Adresse4 = C.Adresse4;
  r.CodePostal = C.CodePostal;
  r.NumeroVille = C.NumeroVille;
  r.NumeroDepartement = C.NumeroDepartement;
  r.NumeroPays = C.NumeroPays;
  r.TelephoneFixe = C.TelSecretariat;
  r.TelephonePortable = {String(), C.TelScolarite};
  r.AutreTelephone = C.Fax;
  r.SiteInternet = C.SiteInternet;
  r.EMail = C.EMail;
  return r;
}

bool TServiceEtablissement::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceEtablissementLocal>(this, AIID, AObjet) ||
         TServiceMarvixDe<mc::IServiceEtablissement>::GetInterfacePropre(AIID, AObjet);
}

TServiceEtablissement::TRes TServiceEtablissement::CreerSurModele(const mc::TypeEtablissement& AEtablissement,
                                                                  Cardinal& ANumeroCree) {
  TypeEtablissement e = LigneDe<TypeEtablissement>(AEtablissement);
  e.NumeroCoordonnees = 0;
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), e);
  return {};
}

TServiceEtablissement::TRes TServiceEtablissement::Creer(const String& ANom, const String& ANumeroRNE,
                                                         const mc::TypeUtilisationsEtablissement& AUtilisation,
                                                         Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeEtablissement& e) {
    e.Nom = ANom;
    e.NumeroRNE = ANumeroRNE;
    e.Utilisation = LigneDe<sh::TypeUtilisationsEtablissement>(AUtilisation);
  });
  return {};
}

TServiceEtablissement::TRes TServiceEtablissement::ModifierSurModele(Cardinal ANumeroEtablissement,
                                                                     const mc::TypeEtablissement& AEtablissement) {
  auto& table = Table(FBaseXiQDR);
  TypeEtablissement e = LigneDe<TypeEtablissement>(AEtablissement);
  e.NumeroCoordonnees = table.Get(ANumeroEtablissement).NumeroCoordonnees;
  ModifierEnregistrement(table, ANumeroEtablissement, e);
  return {};
}

#define QUORVEL_SETTER(NOM, TYPE, CHAMP, VALEUR)                                                            \
  TServiceEtablissement::TRes TServiceEtablissement::NOM(Cardinal ANumeroEtablissement, TYPE AValeur) {    \
    ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroEtablissement,                                     \
                              [&](TypeEtablissement& e) { e.CHAMP = VALEUR; });                            \
    return {};                                                                                              \
  }
QUORVEL_SETTER(ModifierNom, const String&, Nom, AValeur)
QUORVEL_SETTER(ModifierAbreviation, const String&, Abreviation, AValeur)
QUORVEL_SETTER(ModifierSigle, const String&, Sigle, AValeur)
QUORVEL_SETTER(ModifierGenreEtablissement, Cardinal, NumeroGenreEtablissement, AValeur)
QUORVEL_SETTER(ModifierAcademie, const String&, Academie, AValeur)
QUORVEL_SETTER(ModifierZone, Cardinal, NumeroZone, AValeur)
QUORVEL_SETTER(ModifierStatut, mc::TypeStatutEtablissement, Statut, static_cast<sh::TypeStatutEtablissement>(AValeur))
QUORVEL_SETTER(ModifierUtilisation, const mc::TypeUtilisationsEtablissement&, Utilisation,
               LigneDe<sh::TypeUtilisationsEtablissement>(AValeur))
QUORVEL_SETTER(ModifierNumeroRNE, const String&, NumeroRNE, AValeur)
#undef QUORVEL_SETTER

template <class FContact, class FChamp>
void TServiceEtablissement::ModifierContact(Cardinal ANumeroEtablissement, FContact&& AContact, FChamp&& AChamp) {
  auto& table = Table(FBaseXiQDR);
  TServicesBase::VerifierModifiable(table, ANumeroEtablissement);
  TypeEtablissement e = table.Get(ANumeroEtablissement);
  EnTransaction(*this, [&] {
    auto contacts = mc::Acceder<mc::IServiceCoordonnees>(*FListeProxies);
    if (e.NumeroCoordonnees != 0) {
      AContact(*contacts, e.NumeroCoordonnees);
      return;
    }
    sh::TypeCoordonnees c = ConvertirCoordonneesEtablissement({}, *BaseQdr(FBaseXiQDR).XiCoordonnees());
    AChamp(c);
    LeverSiErreur(contacts->CreerSurModele(ContratDe<mc::TypeCoordonnees>(c), e.NumeroCoordonnees));
    table.ModifierCS(ANumeroEtablissement, e);
  });
}

TServiceEtablissement::TRes TServiceEtablissement::ModifierCoordonnees(
    Cardinal ANumeroEtablissement, const mc::TypeCoordonneesEtablissement& ACoordonnees) {
  const sh::TypeCoordonnees c = ConvertirCoordonneesEtablissement(
      LigneDe<model::queries::TypeCoordonneesEtablissement>(ACoordonnees), *BaseQdr(FBaseXiQDR).XiCoordonnees());
  ModifierContact(
      ANumeroEtablissement,
      [&](mc::IServiceCoordonnees& s, Cardinal n) {
        LeverSiErreur(s.ModifierSurModele(n, ContratDe<mc::TypeCoordonnees>(c)));
      },
      [&](sh::TypeCoordonnees& x) { x = c; });
  return {};
}

// A contact field: the contact service's setter on the existing row, the
// same field of a new row otherwise.
#define QUORVEL_CONTACT(NOM, TYPE, APPEL, CHAMP)                                                            \
  TServiceEtablissement::TRes TServiceEtablissement::NOM(Cardinal ANumeroEtablissement, TYPE AValeur) {    \
    ModifierContact(                                                                                        \
        ANumeroEtablissement, [&](mc::IServiceCoordonnees& s, Cardinal n) { LeverSiErreur(s.APPEL); },    \
        [&](sh::TypeCoordonnees& c) { c.CHAMP = AValeur; });                                               \
    return {};                                                                                              \
  }
QUORVEL_CONTACT(ModifierAdresse1, const String&, ModifierAdresse1(n, AValeur), Adresse1)
QUORVEL_CONTACT(ModifierAdresse2, const String&, ModifierAdresse2(n, AValeur), Adresse2)
QUORVEL_CONTACT(ModifierAdresse3, const String&, ModifierAdresse3(n, AValeur), Adresse3)
QUORVEL_CONTACT(ModifierAdresse4, const String&, ModifierAdresse4(n, AValeur), Adresse4)
QUORVEL_CONTACT(ModifierCodePostal, const String&, ModifierCodePostal(n, AValeur), CodePostal)
QUORVEL_CONTACT(ModifierVille, Cardinal, ModifierNumeroVille(n, AValeur), NumeroVille)
QUORVEL_CONTACT(ModifierDepartement, Cardinal, ModifierNumeroDepartement(n, AValeur), NumeroDepartement)
QUORVEL_CONTACT(ModifierPays, Cardinal, ModifierNumeroPays(n, AValeur), NumeroPays)
QUORVEL_CONTACT(ModifierTelSecretariat, const String&, ModifierTelephoneFixe(n, AValeur), TelephoneFixe)
QUORVEL_CONTACT(ModifierTelScolarite, const String&,
                ModifierTelephonePortable(n, ContratDe<mc::TypeTelephonePortable>(
                                                 sh::TypeTelephonePortable{String(), AValeur})),
                TelephonePortable.Numero)
QUORVEL_CONTACT(ModifierFax, const String&, ModifierAutreTelephone(n, AValeur), AutreTelephone)
QUORVEL_CONTACT(ModifierEmail, const String&, ModifierEMail(n, AValeur), EMail)
QUORVEL_CONTACT(ModifierSiteInternet, const String&, ModifierSiteInternet(n, AValeur), SiteInternet)
#undef QUORVEL_CONTACT

TServiceEtablissement::TRes TServiceEtablissement::Supprimer(Cardinal ANumeroEtablissement) {
  const Cardinal n = ANumeroEtablissement;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    const auto& l = *FListeProxies;
    if (const Cardinal contact = table.Get(n).NumeroCoordonnees; contact != 0)
      LeverSiErreur(mc::Acceder<mc::IServiceCoordonnees>(l)->Supprimer(contact));
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    CascadeParArticle<mc::IServiceRelationOrientationEtablissement>(
        l, b->XiRelationOrientationEtablissement()->NumerosArticlesDEtablissementNumero(n), kSupprimer);
    CascadeParArticle<mc::IServiceRelationSpecialiteEtablissement>(
        l, b->XiRelationSpecialiteEtablissement()->NumerosArticlesDEtablissementNumero(n), kSupprimer);
    Cascade<mc::IServiceRelationOptionEtablissement>(
        l, b->XiRelationOptionEtablissement()->NumerosArticlesDEtablissementNumero(n), kSupprimerTableau);
    Cascade<mc::IServiceRelationEtablissementLV1>(
        l, b->XiRelationEtablissementLV1()->NumerosArticlesDEtablissementNumero(n), kSupprimerTableau);
    auto& voeux = *b->XiOrientationEleve();
    CascadeParArticle<mc::IServiceOrientationEleve>(l, voeux.NumerosArticlesDEtablissementNumero(n),
                                                    [&](mc::IServiceOrientationEleve& s, Cardinal v) {
                                                      auto voeu = voeux.Get(v);
                                                      voeu.NumeroEtablissement = 0;
                                                      LeverSiErreur(
                                                          s.Modifier(v, ContratDe<mc::TypeOrientationEleve>(voeu)));
                                                    });
    CascadeParArticle<mc::IServiceEleve>(l, b->XiEleve()->NumerosArticlesDeDernierEtablissementNumero(n),
                                         [](mc::IServiceEleve& s, Cardinal e) {
                                           LeverSiErreur(s.ModifierDernierEtablissement(e, 0));
                                         });
    // An earlier step may already have taken some of them.
    auto& historique = *b->XiHistorique();
    CascadeParArticle<mc::IServiceHistorique>(l, historique.NumerosArticlesDEtablissementNumero(n),
                                              [&](mc::IServiceHistorique& s, Cardinal h) {
                                                if (historique.Existe(h)) LeverSiErreur(s.Supprimer(h));
                                              });
  });
  return {};
}

bool TServiceEtablissement::PeutEtreSupprime(Cardinal ANumeroEtablissement, bool& AEstReference) {
  const Cardinal n = ANumeroEtablissement;
  auto& table = Table(FBaseXiQDR);
  AEstReference = false;
  if (n == 0 || !table.Existe(n)) return false;
  auto* b = BaseVlqDe(FBaseXiQDR);
  if (b) {
    auto& eleves = *b->XiEleve();
    AEstReference = !eleves.NumerosArticlesDeDernierEtablissementNumero(n).empty() ||
                    !eleves.NumerosArticlesDEtablissementNumero(n, model::assessment::TypeGenresAnnees::Plein()).empty() ||
                    !b->XiHistorique()->NumerosArticlesDEtablissementNumero(n).empty();
  }
  if (!table.EstSupprimable(n) || !BaseQdr(FBaseXiQDR).XiEtablissementBase()->NumerosArticlesDEtablissementNumero(n).empty())
    return false;
  return !b || (b->XiRelationOrientationEtablissement()->NumerosArticlesDEtablissementNumero(n).empty() &&
                b->XiRelationOptionEtablissement()->NumerosArticlesDEtablissementNumero(n).empty() &&
                b->XiRelationEtablissementLV1()->NumerosArticlesDEtablissementNumero(n).empty() &&
                b->XiOrientationEleve()->NumerosArticlesDEtablissementNumero(n).empty());
}

}  // namespace services::shared
