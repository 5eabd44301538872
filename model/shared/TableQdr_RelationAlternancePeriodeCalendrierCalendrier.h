#pragma once
// The links of alternations, calendar periods and calendars: each row says
// that an alternation applies to a period within a calendar (or within no
// calendar, number 0). An alternation's weeks are the union of its periods'
// weeks; a period's alternation in a calendar is found from the rows. The
// empty link (the empty alternation on the whole-year period, no calendar)
// is registered after each load as NumeroArticleVide: it can be modified
// but not deleted.
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/Type_FiltrePeriodeCalendrier.h"

namespace model::shared {

enum class TypeOrigineCreationRAPCC : Byte {
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
                     OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
                     OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  Cardinal Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur;
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroPeriodeCalendrier = 0;
  Cardinal NumeroCalendrier = 0;  // 0: no calendar
};
QUORVEL_DECRIRE_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier, Ident, OrigineCreation, NumeroAlternance,
                       NumeroPeriodeCalendrier, NumeroCalendrier)

// The alternation of a period whose rows in the calendar mix several.
inline constexpr Cardinal kAlternanceMixte = 2147483647;

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiAvecOrigineCreation<TypeRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  using TypeRAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* ATableAlternance,
                                                        TXiCalendrier* ATableCalendrier,
                                                        TXiPeriodeCalendrier* ATablePeriodeCalendrier)
      : FTableAlternance(ATableAlternance),
        FTableCalendrier(ATableCalendrier),
        FTablePeriodeCalendrier(ATablePeriodeCalendrier) {}
  void InitialiserReferencement() override {
    TXiAvecOrigineCreation::InitialiserReferencement();
    DeclarerReferences({{u"NumeroAlternance", FTableAlternance, false},
                        {u"NumeroCalendrier", FTableCalendrier, true},
                        {u"NumeroPeriodeCalendrier", FTablePeriodeCalendrier, false}});
  }
  TIndex IndexParAlternanceCalendrierEtPeriodeCalendrier() const {
    return FIndexParAlternanceCalendrierEtPeriodeCalendrier;
  }
  TIndex IndexParCalendrierEtPeriodeCalendrier() const { return FIndexParCalendrierEtPeriodeCalendrier; }
  TIndex IndexParPeriodeCalendrierEtCalendrier() const { return FIndexParPeriodeCalendrierEtCalendrier; }

 protected:
  TXiAlternance* FTableAlternance;                // not owned
  TXiCalendrier* FTableCalendrier;                // not owned
  TXiPeriodeCalendrier* FTablePeriodeCalendrier;  // not owned
  TIndex FIndexParAlternanceCalendrierEtPeriodeCalendrier =
      CreerIndexSuivant(Unique, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});  // 2
  TIndex FIndexParCalendrierEtPeriodeCalendrier =
      CreerIndexSuivant(NonUnique, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});  // 3
  TIndex FIndexParPeriodeCalendrierEtCalendrier =
      CreerIndexSuivant(NonUnique, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});               // 4
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 5
};

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TAvecNumerosRetenus<TXiRelationAlternancePeriodeCalendrierCalendrier_Base, 1> {
 public:
  using TAvecNumerosRetenus::TAvecNumerosRetenus;
  using O = TypeOrigineCreationRAPCC;

  // User rows stay out, the empty link is unique, every other origin is not.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeRAPCC& AArticle) const override;
  // User origin, the empty alternation, the whole-year period, no calendar.
  void InitialiserArticle(TypeRAPCC& ARelation) override;
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroArticleVide(); }

  Cardinal NumeroArticleVide() const { return NumeroRetenu(0); }
  void SetNumeroArticleVide(Cardinal ANumero) { RetenirNumero(0, ANumero); }

  Cardinal NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(Cardinal ANumeroAlternance,
                                                                 Cardinal ANumeroCalendrier,
                                                                 Cardinal ANumeroPeriodeCalendrier) {
    return NumeroArticleDe(FIndexParAlternanceCalendrierEtPeriodeCalendrier, &TypeRAPCC::NumeroAlternance,
                           ANumeroAlternance, &TypeRAPCC::NumeroCalendrier, ANumeroCalendrier,
                           &TypeRAPCC::NumeroPeriodeCalendrier, ANumeroPeriodeCalendrier);
  }
  Cardinal NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(Cardinal ANumeroAlternance,
                                                                     Cardinal ANumeroPeriodeCalendrier,
                                                                     Cardinal ANumeroCalendrier) {
    return NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(ANumeroAlternance, ANumeroCalendrier,
                                                                 ANumeroPeriodeCalendrier);
  }
  // The first row of the origin; 0 for the user origin.
  Cardinal NumeroArticleDOrigineCreation(O AOrigineCreation) {
    return NumeroArticleDe(FIndexParOrigineCreationSaufUtilisateur, &TypeRAPCC::OrigineCreation, AOrigineCreation);
  }

  TCardinalDynArray NumerosArticlesDAlternanceNumero(Cardinal ANumero);
  // Whether the list above is not empty, without making it.
  bool AlternanceAvecLien(Cardinal ANumero) {
    return NumeroArticleDe(FIndexParAlternanceCalendrierEtPeriodeCalendrier, &TypeRAPCC::NumeroAlternance, ANumero) != 0;
  }
  // 0 lists the rows without calendar.
  TCardinalDynArray NumerosArticlesDeCalendrierNumero(Cardinal ANumero);
  TCardinalDynArray NumerosArticlesDePeriodeCalendrierNumero(Cardinal ANumero);
  TCardinalDynArray NumerosArticlesDAlternanceEtDeCalendrier(Cardinal ANumeroAlternance, Cardinal ANumeroCalendrier);
  TCardinalDynArray NumerosArticlesDePeriodeCalendrierEtDeCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                     Cardinal ANumeroCalendrier);
  Cardinal NombreDePeriodesCalendrierDAlternanceDansCalendrier(Cardinal ANumeroAlternance,
                                                               Cardinal ANumeroCalendrier);
  // The count above is 1: one search and two neighbours read, not two searches.
  bool UneSeulePeriodeDansCalendrier(Cardinal ANumeroAlternance, Cardinal ANumeroCalendrier);
  bool LaPeriodeCalendrierAppartientAucalendrier(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier);

  // Distinct periods of the calendar, ascending, the whole-year period kept
  // or left out as the filter says.
  TCardinalDynArray NumerosPeriodesCalendrierDeCalendrier(Cardinal ANumeroCalendrier,
                                                          TypeFiltrePeriodeCalendrier AFiltrePeriode);
  Cardinal NombrePeriodesCalendrierDeCalendrier(Cardinal ANumeroCalendrier,
                                                TypeFiltrePeriodeCalendrier AFiltrePeriode) {
    return static_cast<Cardinal>(NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, AFiltrePeriode).size());
  }
  // The calendar's periods that belong to no other calendar, ascending.
  TCardinalDynArray NumerosPeriodesCalendrierUniquementdeCalendrier(Cardinal ANumeroCalendrier);
  // Distinct calendars of the period's rows, ascending (0 for rows without calendar).
  TCardinalDynArray NumerosCalendriersDePeriodeCalendrier(Cardinal ANumeroPeriodeCalendrier);
  // The alternations tied in the calendar to this period alone, in the
  // order of the period's rows.
  TCardinalDynArray NumerosAlternancesDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                       Cardinal ANumeroCalendrier);
  // The period's only alternation in the calendar; NumeroAlternanceH when
  // its alternations are those of the whole-year period without calendar;
  // else kAlternanceMixte.
  Cardinal NumeroAlternanceDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                             Cardinal ANumeroCalendrier);
  // The union of the weeks of the alternation's periods (in every calendar,
  // or in one); raises EExceptionArticleInexistant for a row naming no period.
  TypeDomaine DomaineDeLAlternance(Cardinal ANumeroAlternance);
  TypeDomaine DomaineDeLAlternanceDansCalendrier(Cardinal ANumeroAlternance, Cardinal ANumeroCalendrier);

 private:
  TypeDomaine DomaineDesPeriodes(const TCardinalDynArray& ARelations) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationAlternancePeriodeCalendrierCalendrier);
