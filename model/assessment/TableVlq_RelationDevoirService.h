#pragma once
// The services an assignment counts for, each with the marking period it
// counts in (and an optional second one). An assignment is linked once to
// a given service.
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {

struct TypeRelationDevoirService {
  Cardinal Ident = 0;
  Cardinal NumeroDevoir = 0;                     // TXiDevoir, required
  Cardinal NumeroService = 0;                    // TXiService, required
  Cardinal NumeroPeriodeNotationPrincipale = 0;  // TXiPeriodeNotation, required
  Cardinal NumeroPeriodeNotationSecondaire = 0;  // TXiPeriodeNotation, 0 none
};
QUORVEL_DECRIRE_RECORD(TypeRelationDevoirService, Ident, NumeroDevoir, NumeroService, NumeroPeriodeNotationPrincipale,
                       NumeroPeriodeNotationSecondaire)

class TXiRelationDevoirService_Base : public TXiConvention<TypeRelationDevoirService> {
  using R = TypeRelationDevoirService;

 public:
  TXiRelationDevoirService_Base(TXiDevoir* ATableDevoir, TXiPeriodeNotation* ATablePeriodeNotation,
                                TXiService* ATableService)
      : FTableDevoir(ATableDevoir), FTablePeriodeNotation(ATablePeriodeNotation), FTableService(ATableService) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDevoir", FTableDevoir, false);
    DeclarerReference(u"NumeroPeriodeNotationPrincipale", FTablePeriodeNotation, false);
    DeclarerReference(u"NumeroPeriodeNotationSecondaire", FTablePeriodeNotation, true);
    DeclarerReference(u"NumeroService", FTableService, false);
  }

  Cardinal NumeroArticleDeDevoirEtService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
    return NumeroArticleDe(FIndexParDevoirEtService, &R::NumeroDevoir, ANumeroDevoir, &R::NumeroService,
                           ANumeroService);
  }
  // By service (index 2).
  TCardinalDynArray NumerosArticlesDeDevoirNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&R::NumeroDevoir, ANumero);
  }
  // By second period, those without one first (index 5).
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    R cle;
    cle.NumeroService = ANumero;
    return FIndexParServiceEtPeriodeNotationSecondaire->TrouverNumeros(cle, 1);
  }
  TCardinalDynArray NumerosServicesDeDevoirNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroService, NumerosArticlesDeDevoirNumero(ANumero));
  }
  // In ascending assignment order (index 3).
  TCardinalDynArray NumerosDevoirsDeServiceNumero(Cardinal ANumero) {
    R cle;
    cle.NumeroService = ANumero;
    return ValeursDe(&R::NumeroDevoir, FIndexParServiceEtDevoir->TrouverNumeros(cle, 1));
  }
  // In article-number order, by a walk; 0 lists the links without that period.
  TCardinalDynArray NumerosArticlesDePeriodeNotationPrincipaleNumero(Cardinal ANumero) {
    return Parcourir(&R::NumeroPeriodeNotationPrincipale, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePeriodeNotationSecondaireNumero(Cardinal ANumero) {
    return Parcourir(&R::NumeroPeriodeNotationSecondaire, ANumero);
  }

  TIndex IndexParDevoirEtService() const { return FIndexParDevoirEtService; }
  TIndex IndexParServiceEtDevoir() const { return FIndexParServiceEtDevoir; }
  TIndex IndexParServiceEtPeriodeNotationPrincipale() const { return FIndexParServiceEtPeriodeNotationPrincipale; }
  TIndex IndexParServiceEtPeriodeNotationSecondaire() const { return FIndexParServiceEtPeriodeNotationSecondaire; }

 protected:
  // Owned by the base.
  TXiDevoir* FTableDevoir;
  TXiPeriodeNotation* FTablePeriodeNotation;
  TXiService* FTableService;

  TIndex FIndexParDevoirEtService = CreerIndexSuivant(Unique, {u"NumeroDevoir", u"NumeroService"});       // 2
  TIndex FIndexParServiceEtDevoir = CreerIndexSuivant(NonUnique, {u"NumeroService", u"NumeroDevoir"});    // 3
  TIndex FIndexParServiceEtPeriodeNotationPrincipale =
      CreerIndexSuivant(NonUnique, {u"NumeroService", u"NumeroPeriodeNotationPrincipale"});               // 4
  TIndex FIndexParServiceEtPeriodeNotationSecondaire =
      CreerIndexSuivant(NonUnique, {u"NumeroService", u"NumeroPeriodeNotationSecondaire"});               // 5

 private:
  // No index leads with a period.
  TCardinalDynArray Parcourir(Cardinal R::*AChamp, Cardinal ANumero) {
    TCardinalDynArray r;
    for (Cardinal n : *this)
      if (Lire(n)->*AChamp == ANumero) r.push_back(n);
    return r;
  }
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
 public:
  using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

  // Counted in the first trimester (0 until that standard period is declared).
  void InitialiserArticle(TypeRelationDevoirService& ARelation) override {
    ViderArticle(ARelation);
    if (FTablePeriodeNotation)
      ARelation.NumeroPeriodeNotationPrincipale =
          FTablePeriodeNotation->GetPeriodeStd(TypeGenrePeriodeNotation::pnTrimestre1);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationDevoirService);
