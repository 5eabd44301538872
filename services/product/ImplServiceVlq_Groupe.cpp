#include "services/product/ImplServiceVlq_Groupe.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "model/params/Type_GenreNotation.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/shared/Type_InternetPublic.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeGroupe;
using shared::Cascade;
using shared::CascadeParArticle;
using shared::kSupprimerTableau;

as::TXiGroupe& TServiceGroupe::Table() const { return *BaseVlq(FBaseXiVlq).XiGroupe(); }

TRef<core::IResultat> TServiceGroupe::CreerSurModele(const mc::TypeGroupe& AGroupe, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeGroupe>(AGroupe));
  return {};
}

TRef<core::IResultat> TServiceGroupe::Creer(const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(), [&](TypeGroupe& g) {
    g.Nom = ANom;
    g.GenreNotation = model::params::TypeGenreNotation::Aucun;
  });
  return {};
}

TRef<core::IResultat> TServiceGroupe::ModifierNom(Cardinal ANumeroGroupe, const String& ANom) {
  shared::ModifierArticleModifiable(Table(), ANumeroGroupe, [&](TypeGroupe& g) { g.Nom = ANom; });
  return {};
}

TRef<core::IResultat> TServiceGroupe::ModifierNomSCONET(Cardinal ANumeroGroupe, const String& ANomSCONET) {
  shared::ModifierArticleModifiable(Table(), ANumeroGroupe, [&](TypeGroupe& g) { g.NomSCONET = ANomSCONET; });
  return {};
}

TRef<core::IResultat> TServiceGroupe::ReinitialiserNomsSCONET(TOption AOption) {
  TNumeros groupes;
  for (const Cardinal g : Table().NumerosArticles())
    if (Table().EstModifiable(g)) groupes.push_back(g);
  return shared::SupprimerTableau(Table(), groupes, AOption, [&](Cardinal g) { return ModifierNomSCONET(g, u""); });
}

TRef<core::IResultat> TServiceGroupe::ModifierGenreNotation(Cardinal ANumeroGroupe, mc::TypeGenreNotation AGenre) {
  shared::ModifierArticleModifiable(Table(), ANumeroGroupe, [&](TypeGroupe& g) {
    g.GenreNotation = shared::Enumere<model::params::TypeGenreNotation>(AGenre);
  });
  return {};
}

TRef<core::IResultat> TServiceGroupe::Supprimer(Cardinal ANumeroGroupe) {
  auto& b = BaseVlq(FBaseXiVlq);
  const auto& L = *FListeProxies;
  shared::SupprimerArticle(*this, Table(), ANumeroGroupe, [&] {
    const auto publics = [&](auto& ATable) {
      return ATable.NumerosArticlesDePublicNumeroEtGenre(ANumeroGroupe,
                                                         model::shared::TypeGenreInternetPublic::InternetPublic_Groupe);
    };
    const auto supprimerRelations = [](auto& s, const TNumeros& t) {
      core::LeverSiErreur(s.SupprimerTableauRelations(t, shared::kAnnulerSiErreur));
    };
    Cascade<mc::IServiceInternetRelationActualitePublic>(L, publics(*b.XiInternetRelationActualitePublic()),
                                                         supprimerRelations);
    Cascade<mc::IServiceInternetRelationEvenementPublic>(L, publics(*b.XiInternetRelationEvenementPublic()),
                                                         supprimerRelations);
    Cascade<mc::IServiceService>(L, b.XiService()->NumerosArticlesDeGroupeNumero(ANumeroGroupe, true),
                                 kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationGroupeClasse>(
        L, b.XiRelationGroupeClasse()->NumerosArticlesDeGroupeNumero(ANumeroGroupe), shared::kSupprimer);
    Cascade<mc::IServiceCours>(L, b.XiCours()->NumerosArticlesDeGroupeNumero(ANumeroGroupe), kSupprimerTableau);
    CascadeParArticle<mc::IServiceRelationGroupeEleve>(
        L, b.XiRelationGroupeEleve()->NumerosArticlesDeGroupeNumero(ANumeroGroupe),
        [](auto& s, Cardinal n) { core::LeverSiErreur(s.Detruire(n)); });
    Cascade<mc::IServiceCorrespondance>(
        L,
        b.XiCorrespondance()->NumerosArticlesDuGenreEtDIdentVLQ(as::TypeCorrespondanceRessourceZkT::GroupeZkT,
                                                                Table().NumeroEnIdent(ANumeroGroupe)),
        kSupprimerTableau);
  });
  return {};
}

TRef<core::IResultat> TServiceGroupe::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceGroupe::ActualiserGenreNotation(Cardinal ANumeroGroupe) {
  VerifierModifiable(Table(), ANumeroGroupe);
  const auto genre = BaseVlq(FBaseXiVlq).RequetesGroupe()->GenreNotationCalculee(ANumeroGroupe);
  return ModifierGenreNotation(ANumeroGroupe, shared::Enumere<mc::TypeGenreNotation>(genre));
}

namespace {
as::TXiRelationGroupeClasse& TableGroupeClasse(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationGroupeClasse();
}
}  // namespace

TRef<core::IResultat> TServiceRelationGroupeClasse::CreerSurModele(const mc::TypeRelationGroupeClasse& A,
                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(TableGroupeClasse(FBaseXiVlq), LigneDe<as::TypeRelationGroupeClasse>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeClasse::AjouterRelationClasseAuGroupe(Cardinal ANumeroClasse,
                                                                                  Cardinal ANumeroGroupe,
                                                                                  Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  b.XiGroupe()->VerifierReference(ANumeroGroupe, false);
  ANumeroCree = shared::CreerArticle(TableGroupeClasse(FBaseXiVlq), [&](as::TypeRelationGroupeClasse& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroGroupe = ANumeroGroupe;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeClasse::Supprimer(Cardinal ANumero) {
  DetruireVerifie(TableGroupeClasse(FBaseXiVlq), ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationGroupeClasse::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(TableGroupeClasse(FBaseXiVlq), ATableau, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
