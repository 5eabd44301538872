#pragma once
// Calendar periods: named sets of weeks of the school year (a trimester, the
// whole year...). One is built in, the whole-year period, registered after
// each load as NumeroAnneeComplete: it can be neither modified nor deleted.
// Week sets count weeks 1 to 52 only.
#include "core/Domaine.h"
#include "model/shared/NumerosRetenus.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using core::TypeDomaine;

enum class TypeOrigineCreationPeriodeCalendrier : Byte {
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete,
                     OCPC_Expl_Trimestriel, OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

struct TypePeriodeCalendrier {
  Cardinal Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur;
  TypeChaineCourte25 Libelle;
  TypeDomaine DomainePeriode;
  TypeChaineCourte2 Abreviation;
  TypeChaineCourte25 LibelleRacine;
  TColor Couleur = 0;
  bool EstCloturee = false;
};
QUORVEL_DECRIRE_RECORD(TypePeriodeCalendrier, Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation,
                       LibelleRacine, Couleur, EstCloturee)

// Weeks 1 to 52 of the union, the intersection and the difference of two sets.
TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B);
TypeDomaine IntersectionDomaines(const TypeDomaine& A, const TypeDomaine& B);
TypeDomaine DifferenceDomaines(const TypeDomaine& A, const TypeDomaine& B);

class TXiPeriodeCalendrier_Base : public TXiAvecOrigineCreation<TypePeriodeCalendrier> {
 public:
  Cardinal NumeroArticleDeDomaineEtLibelle(const TypeDomaine& ADomainePeriode, const TypeChaineCourte25& ALibelle) {
    return NumeroArticleDe(FIndexParDomaineEtLibelle, &TypePeriodeCalendrier::DomainePeriode, ADomainePeriode,
                           &TypePeriodeCalendrier::Libelle, ALibelle);
  }
  Cardinal NumeroDeDomaineEtLibelle(const TypeDomaine& ADomaine, const TypeChaineCourte25& ALibelle) {
    return NumeroArticleDeDomaineEtLibelle(ADomaine, ALibelle);
  }
  TIndex IndexParDomaineEtLibelle() const { return FIndexParDomaineEtLibelle; }
  TIndex IndexParDomaine() const { return FIndexParDomaine; }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParDomaineEtLibelle = CreerIndexSuivant(Unique, {u"DomainePeriode", u"Libelle"});     // 2
  TIndex FIndexParDomaine = CreerIndexSuivant(NonUnique, {u"DomainePeriode"});                       // 3
  TIndex FIndexParLibelle = CreerIndexSuivant(NonUnique, {u"Libelle"});                              // 4
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 5
};

class TXiPeriodeCalendrier : public TAvecNumerosRetenus<TXiPeriodeCalendrier_Base, 1> {
 public:
  // User rows stay out, the whole-year period is unique, generated ones are not.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypePeriodeCalendrier& AArticle) const override;
  // User origin, colour 26316 ($66CC), not closed.
  void InitialiserArticle(TypePeriodeCalendrier& APeriode) override;
  bool EstModifiable(Cardinal ANumero) override { return ANumero != NumeroAnneeComplete(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroAnneeComplete(); }

  Cardinal NumeroAnneeComplete() const { return NumeroRetenu(0); }
  void _Affecter_NumeroAnneeComplete(Cardinal ANumero) { RetenirNumero(0, ANumero); }

  // False for a number naming no period.
  bool EstConcerneeParLeDomaine(Cardinal ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // False outside weeks 1 to 52.
  bool EstconcerneeParLaSemaine(Cardinal ANumeroPeriodeCalendrier, Cardinal ASemaine) const;
  // ASemaine is the period's first week (0 for an empty set).
  bool APourPremiereSemaine(Cardinal ANumeroPeriodeCalendrier, Cardinal ASemaine) const;
  // The period meets ADomaine and lies wholly inside it.
  bool EstInclueDansLedomaine(Cardinal ANumeroPeriodeCalendrier, const TypeDomaine& ADomaine) const;
  // The union of the periods' weeks; raises EExceptionArticleInexistant at
  // the first number naming no period, ADomaine then holding the periods
  // read before it.
  void CumulDomaines(const TCardinalDynArray& ANumeros, TypeDomaine& ADomaine) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePeriodeCalendrier);
