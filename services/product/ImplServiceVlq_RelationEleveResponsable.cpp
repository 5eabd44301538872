#include "services/product/ImplServiceVlq_RelationEleveResponsable.h"

#include <set>

#include "model/queries/Requetes_Personne.h"

namespace services::product {

namespace mc = model::contracts;
using model::assessment::TypeRelationEleveResponsable;
using services::shared::kContinuerSiErreur;
using services::shared::ModifierArticle;
using services::shared::ModifierTableau;

namespace {

using R = TypeRelationEleveResponsable;
constexpr Cardinal kLegal1 = 1, kLegal2 = 2;

// Keeps a step's failures for the caller: the first failing result carries
// the later ones. A step that went through adds nothing.
void RetenirEchec(TRef<core::IResultat>& AEchecs, const TRef<core::IResultat>& AResultat) {
  if (!AResultat || !AResultat->EstUneErreur()) return;
  if (AEchecs) AEchecs->Add(AResultat);
  else AEchecs = AResultat;
}

}  // namespace

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::CreerSurModele(
    const TLien& ARelationEleveResponsable, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<R>(ARelationEleveResponsable));
  return {};
}

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::Creer(const Cardinal ANumeroEleve,
                                                                               const Cardinal ANumeroResponsable,
                                                                               const Cardinal AResponsableLegal,
                                                                               Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiResponsable()->VerifierReference(ANumeroResponsable, false);
  ANumeroCree = shared::CreerArticle(Table(), [&](R& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroResponsable = ANumeroResponsable;
    r.ResponsableLegal = AResponsableLegal;
    r.AccesEspaceParents = AResponsableLegal == kLegal1 || AResponsableLegal == kLegal2;
    if (AResponsableLegal == kLegal1) {
      r.DestinataireBulletin = true;
      r.DestinataireInfosEleve = true;
      r.DestinataireInfosProfesseur = false;
    }
  });
  return {};
}

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::ModifierSurModele(
    Cardinal ANumeroRelationEleveResponsable, const TLien& ARelationEleveResponsable) {
  shared::ModifierEnregistrement(Table(), ANumeroRelationEleveResponsable, LigneDe<R>(ARelationEleveResponsable));
  return {};
}

#define QUORVEL_SETTER(Operation, Type, Champ)                                                                    \
  TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::Operation(Cardinal ANumero, Type A) { \
    ModifierArticle(Table(), ANumero, [&](R& r) { r.Champ = A; });                                              \
    return {};                                                                                                   \
  }
#define QUORVEL_TABLEAU(Operation, Type)                                                                   \
  TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::Operation##Tableau(            \
      const TNumeros& ATableau, Type A, TOption AOption) {                                                 \
    return ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Operation(n, A); });      \
  }

QUORVEL_SETTER(ModifierDestinataireBulletin, bool, DestinataireBulletin)
QUORVEL_TABLEAU(ModifierDestinataireBulletin, bool)
QUORVEL_SETTER(ModifierDestinataireInfosEleve, bool, DestinataireInfosEleve)
QUORVEL_TABLEAU(ModifierDestinataireInfosEleve, bool)
QUORVEL_SETTER(ModifierDestinataireInfosProfesseur, bool, DestinataireInfosProfesseur)
QUORVEL_TABLEAU(ModifierDestinataireInfosProfesseur, bool)
QUORVEL_TABLEAU(ModifierLienParente, Cardinal)
QUORVEL_SETTER(ModifierResponsableLegal, Cardinal, ResponsableLegal)
QUORVEL_TABLEAU(ModifierResponsableLegal, Cardinal)
QUORVEL_SETTER(ModifierNumeroEREGEP, Cardinal, NumeroEREGEP)
QUORVEL_TABLEAU(ModifierNumeroEREGEP, Cardinal)
QUORVEL_SETTER(ModifierAccesEspaceParents, bool, AccesEspaceParents)
QUORVEL_TABLEAU(ModifierAccesEspaceParents, bool)

#undef QUORVEL_TABLEAU
#undef QUORVEL_SETTER

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::ModifierLienParente(
    Cardinal ANumeroRelationEleveResponsable, Cardinal ANumeroLienParente) {
  BaseVlq(FBaseXiVlq).XiLienParente()->VerifierReference(ANumeroLienParente, true);
  ModifierArticle(Table(), ANumeroRelationEleveResponsable, [&](R& r) { r.NumeroLienParente = ANumeroLienParente; });
  return {};
}

// --- the resets

TServiceRelationEleveResponsable::TypeDroit TServiceRelationEleveResponsable::Droit(const R& ALien) {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto* eleve = b.XiEleve()->Lire(ALien.NumeroEleve);
  if (!eleve || eleve->Historique) return TypeDroit::Aucun;
  if (ALien.ResponsableLegal == kLegal1) return TypeDroit::Ayant;
  if (ALien.ResponsableLegal != kLegal2) return TypeDroit::Aucun;
  const Cardinal premier = Table().NumeroResponsableLegal1DeLEleve(ALien.NumeroEleve);
  if (premier == 0 || b.RequetesPersonne()->LesResponsablesOntDesAdressesDifferentes(premier, ALien.NumeroResponsable))
    return TypeDroit::Ayant;
  return TypeDroit::SecondALaMemeAdresse;
}

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinEtInfosEleve() {
  auto& b = BaseVlq(FBaseXiVlq);
  TNumeros ayants, secondsMemeAdresse;
  std::set<Cardinal> gardiens, sansCourrier;
  for (const Cardinal n : Table().NumerosArticles()) {
    const R& lien = *Table().Lire(n);
    switch (Droit(lien)) {
      case TypeDroit::Ayant:
        ayants.push_back(n);
        gardiens.insert(lien.NumeroResponsable);
        if (!b.RequetesPersonne()->ResponsableAccepteCourrier(lien.NumeroResponsable))
          sansCourrier.insert(lien.NumeroResponsable);
        break;
      case TypeDroit::SecondALaMemeAdresse: secondsMemeAdresse.push_back(n); break;
      case TypeDroit::Aucun: break;
    }
  }
  TNumeros autres;
  for (const Cardinal n : b.XiResponsable()->NumerosArticles())
    if (!gardiens.count(n)) autres.push_back(n);
  const auto& l = *FListeProxies;
  const auto moi = mc::Acceder<mc::IServiceRelationEleveResponsable>(l);
  TRes echecs;
  if (!ayants.empty()) {
    RetenirEchec(echecs, moi->ModifierDestinataireBulletinTableau(ayants, true, kContinuerSiErreur));
    RetenirEchec(echecs, moi->ModifierDestinataireInfosEleveTableau(ayants, true, kContinuerSiErreur));
    if (!sansCourrier.empty())
      RetenirEchec(echecs, mc::Acceder<mc::IServiceResponsable>(l)->ModifierAutorisationCourrierPapierTableau(
                               TNumeros(sansCourrier.begin(), sansCourrier.end()), true, kContinuerSiErreur));
  }
  if (!secondsMemeAdresse.empty()) {
    RetenirEchec(echecs, moi->ModifierDestinataireBulletinTableau(secondsMemeAdresse, false, kContinuerSiErreur));
    RetenirEchec(echecs, moi->ModifierDestinataireInfosEleveTableau(secondsMemeAdresse, false, kContinuerSiErreur));
  }
  if (!gardiens.empty())
    RetenirEchec(echecs, mc::Acceder<mc::IServiceResponsable>(l)->ModifierDestinataireInfosGeneralesTableau(
                             TNumeros(gardiens.begin(), gardiens.end()), true, kContinuerSiErreur));
  if (!autres.empty())
    RetenirEchec(echecs, mc::Acceder<mc::IServiceResponsable>(l)->ModifierDestinataireInfosGeneralesTableau(
                             autres, false, kContinuerSiErreur));
  return echecs;
}

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
  TNumeros ouverts, fermes;
  for (const Cardinal n : Table().NumerosArticles())
    (Droit(*Table().Lire(n)) == TypeDroit::Ayant ? ouverts : fermes).push_back(n);
  const auto moi = mc::Acceder<mc::IServiceRelationEleveResponsable>(*FListeProxies);
  TRes echecs;
  if (!ouverts.empty()) RetenirEchec(echecs, moi->ModifierAccesEspaceParentsTableau(ouverts, true, kContinuerSiErreur));
  if (!fermes.empty()) RetenirEchec(echecs, moi->ModifierAccesEspaceParentsTableau(fermes, false, kContinuerSiErreur));
  return echecs;
}

// --- deletion

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::Supprimer(
    Cardinal ANumeroRelationEleveResponsable) {
  Table().VerifierReference(ANumeroRelationEleveResponsable, false);
  Table().DetruireCS(ANumeroRelationEleveResponsable);
  return {};
}

TServiceRelationEleveResponsable::TRes TServiceRelationEleveResponsable::SupprimerTableau(
    const TNumeros& ATableauRelationsEleveResponsable, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableauRelationsEleveResponsable, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
