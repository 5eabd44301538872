#pragma once
// The yearly appraisal of a student for a level (his class's level that
// year) and a meta-subject, shown on his school-record page, optionally
// tied to the teaching service it was written in.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::assessment {

struct TypeAppreciationAnnuelle {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;        // TXiEleve, required
  Cardinal NumeroMetaMatiere = 0;  // TXiMetaMatiere, 0 for none
  Cardinal NumeroNiveau = 0;       // TXiNiveau, required
  Cardinal NumeroService = 0;      // TXiService, 0 for none
  bool Prioritaire = false;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationAnnuelle, Ident, NumeroEleve, NumeroMetaMatiere, NumeroNiveau, NumeroService,
                       Prioritaire, Libelle)

class TXiAppreciationAnnuelle_Base : public TXiConvention<TypeAppreciationAnnuelle> {
 public:
  TXiAppreciationAnnuelle_Base(TXiEleve* ATableEleve, model::shared::TXiMetaMatiere* ATableMetaMatiere,
                               model::shared::TXiNiveau* ATableNiveau, TXiService* ATableService)
      : FTableEleve(ATableEleve),
        FTableMetaMatiere(ATableMetaMatiere),
        FTableNiveau(ATableNiveau),
        FTableService(ATableService) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroMetaMatiere", FTableMetaMatiere, true},
                        {u"NumeroNiveau", FTableNiveau, false},
                        {u"NumeroService", FTableService, true}});
  }

  Cardinal NumeroArticleDEleveNiveauMetaMatiereEtService(Cardinal ANumeroEleve, Cardinal ANumeroNiveau,
                                                         Cardinal ANumeroMetaMatiere, Cardinal ANumeroService) {
    return NumeroArticleDe(FIndexParEleveNiveauMetaMatiereEtService, &TypeAppreciationAnnuelle::NumeroEleve,
                           ANumeroEleve, &TypeAppreciationAnnuelle::NumeroNiveau, ANumeroNiveau,
                           &TypeAppreciationAnnuelle::NumeroMetaMatiere, ANumeroMetaMatiere,
                           &TypeAppreciationAnnuelle::NumeroService, ANumeroService);
  }
  // By service, then meta-subject.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveServiceEtMetaMatiere, &TypeAppreciationAnnuelle::NumeroEleve, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParService, &TypeAppreciationAnnuelle::NumeroService, ANumero);
  }
  // In article-number order (no index leads with them); 0 gives the rows
  // without meta-subject.
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationAnnuelle::NumeroMetaMatiere, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationAnnuelle::NumeroNiveau, ANumero);
  }

  TIndex IndexParEleveNiveauMetaMatiereEtService() const { return FIndexParEleveNiveauMetaMatiereEtService; }
  TIndex IndexParEleveNiveauEtMetaMatiere() const { return FIndexParEleveNiveauEtMetaMatiere; }
  TIndex IndexParService() const { return FIndexParService; }
  TIndex IndexParEleveServiceEtMetaMatiere() const { return FIndexParEleveServiceEtMetaMatiere; }

 protected:
  TXiEleve* FTableEleve;                             // not owned
  model::shared::TXiMetaMatiere* FTableMetaMatiere;  // not owned
  model::shared::TXiNiveau* FTableNiveau;            // not owned
  TXiService* FTableService;                         // not owned

  TIndex FIndexParEleveNiveauMetaMatiereEtService =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"});  // 2
  TIndex FIndexParEleveNiveauEtMetaMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere"});  // 3
  TIndex FIndexParService = CreerIndexSuivant(NonUnique, {u"NumeroService"});                // 4
  TIndex FIndexParEleveServiceEtMetaMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroService", u"NumeroMetaMatiere"});  // 5
};

class TXiAppreciationAnnuelle : public TXiAppreciationAnnuelle_Base {
 public:
  using TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAppreciationAnnuelle);
