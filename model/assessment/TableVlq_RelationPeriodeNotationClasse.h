#pragma once
// A class in a marking period: its report-card model, the closing of its
// entries and the publication of its report cards and grade sheets. A
// class has at most one row per period; the period may be 0. A new row
// takes the standard report-card model known when it is initialised: while
// none is known that is 0, which the report-card reference refuses.
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/assessment/Type_ArrondiMoyenne.h"

namespace model::assessment {

struct TypeRelationPeriodeNotationClasse {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;           // TXiClasse, required
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, 0 for none
  Cardinal NumeroBulletin = 0;         // TXiBulletin, required
  core::Word Coefficient = 0;          // grade value form: 256 stands for 1
  TypeArrondi Arrondi = TypeArrondi::PasDArrondi;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS = 0;
  TDateTime DatePublicationReleve = 0;
  TDateTime DatePublicationBulletin = 0;
  bool BulletinPublie = false;
  bool RelevePublie = false;
};
QUORVEL_DECRIRE_RECORD(TypeRelationPeriodeNotationClasse, Ident, NumeroClasse, NumeroPeriodeNotation, NumeroBulletin,
                       Coefficient, Arrondi, NoteCloturee, AppCloturee, B2ICloture, DateClotureVS,
                       DatePublicationReleve, DatePublicationBulletin, BulletinPublie, RelevePublie)

class TXiRelationPeriodeNotationClasse_Base
    : public TXiRelationPaire<TypeRelationPeriodeNotationClasse, &TypeRelationPeriodeNotationClasse::NumeroClasse,
                              &TypeRelationPeriodeNotationClasse::NumeroPeriodeNotation> {
 public:
  TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ATableBulletin, TXiClasse* ATableClasse,
                                        TXiPeriodeNotation* ATablePeriodeNotation)
      : TXiRelationPaire({ATableClasse, false}, {ATablePeriodeNotation, true}),
        FTableBulletin(ATableBulletin),
        FTableClasse(ATableClasse),
        FTablePeriodeNotation(ATablePeriodeNotation) {}

  void InitialiserReferencement() override { DeclarerReferencesDeLaPaire({{u"NumeroBulletin", FTableBulletin, false}}); }

  Cardinal NumeroArticleDeClasseEtPeriodeNotation(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation) {
    return NumeroArticleDePaire(ANumeroClasse, ANumeroPeriodeNotation);
  }
  // By period.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By class.
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeBulletinNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationPeriodeNotationClasse::NumeroBulletin, ANumero);
  }
  TCardinalDynArray NumerosPeriodesNotationDeClasseNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosClassesDePeriodeNotationNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParClasseEtPeriodeNotation() const { return FIndexParAEtB; }
  TIndex IndexParPeriodeNotationEtClasse() const { return FIndexParBEtA; }

 protected:
  TXiBulletin* FTableBulletin;                // not owned
  TXiClasse* FTableClasse;                    // not owned
  TXiPeriodeNotation* FTablePeriodeNotation;  // not owned
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
 public:
  using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

  // Coefficient 1, no rounding, both documents published, the standard
  // report-card model of the moment.
  void InitialiserArticle(TypeRelationPeriodeNotationClasse& ARelation) override;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationPeriodeNotationClasse);
