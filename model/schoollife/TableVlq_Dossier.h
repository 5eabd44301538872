#pragma once
// Disciplinary files: for one student, an incident or a follow-up matter
// with its category, object, date and place, the staff member in charge, a
// victim and a witness among the file actors, and a comment. The rows that
// make up its history are attached as elements (TXiElementDossier).
//
// EstExtrait marks the files of the current extraction; index 3 puts them
// first. Other parts search index 2 directly, on student and date.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/Type_GenreCategorieDossier.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using model::shared::TypeChaineCourte255;
using model::shared::TypeGenreCategorieDossier;
using objectdb::TCardinalDynArray;

struct TypeDossier {
  Cardinal Ident = 0;
  TypeGenreCategorieDossier GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
  Cardinal NumeroEleve = 0;         // never 0
  Cardinal NumeroObjetDossier = 0;  // never 0
  Cardinal NumeroPersonnel = 0;     // in charge, 0 for none
  Cardinal NumeroLieuDossier = 0;   // 0 for none
  Cardinal NumeroVictime = 0;       // a file actor, 0 for none
  Cardinal NumeroTemoin = 0;        // a file actor, 0 for none
  TDateTime DateDossier = 0;
  TypeChaineCourte255 Commentaire;
  bool Deploye = false;  // shown expanded
  bool PublicationWeb = false;
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeDossier, Ident, GenreCategorieDossier, NumeroEleve, NumeroObjetDossier, NumeroPersonnel,
                       NumeroLieuDossier, NumeroVictime, NumeroTemoin, DateDossier, Commentaire, Deploye,
                       PublicationWeb, EstExtrait)

class TXiDossier_Base : public objectdb::TXiConvention<TypeDossier> {
 public:
  TXiDossier_Base(model::shared::TXiActeurDossier* ATableActeurDossier, model::assessment::TXiEleve* ATableEleve,
                  model::shared::TXiLieuDossier* ATableLieuDossier, model::shared::TXiObjetDossier* ATableObjetDossier,
                  model::shared::TXiPersonnel* ATablePersonnel)
      : FTableActeurDossier(ATableActeurDossier),
        FTableEleve(ATableEleve),
        FTableLieuDossier(ATableLieuDossier),
        FTableObjetDossier(ATableObjetDossier),
        FTablePersonnel(ATablePersonnel) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroTemoin", FTableActeurDossier, true},
                        {u"NumeroVictime", FTableActeurDossier, true},
                        {u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLieuDossier", FTableLieuDossier, true},
                        {u"NumeroObjetDossier", FTableObjetDossier, false},
                        {u"NumeroPersonnel", FTablePersonnel, true}});
  }

  // By date, then article number.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtDateDossier, &TypeDossier::NumeroEleve, ANumero);
  }
  // The five below in article-number order.
  TCardinalDynArray NumerosArticlesDeTemoinNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroTemoin, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeVictimeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroVictime, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLieuDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroLieuDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDObjetDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroObjetDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDossier::NumeroPersonnel, ANumero);
  }

  TIndex IndexParEleveEtDateDossier() const { return FIndexParEleveEtDateDossier; }
  TIndex IndexParExtraitEleveEtDateDossier() const { return FIndexParExtraitEleveEtDateDossier; }

 protected:
  model::shared::TXiActeurDossier* FTableActeurDossier;  // not owned
  model::assessment::TXiEleve* FTableEleve;             // not owned
  model::shared::TXiLieuDossier* FTableLieuDossier;     // not owned
  model::shared::TXiObjetDossier* FTableObjetDossier;   // not owned
  model::shared::TXiPersonnel* FTablePersonnel;         // not owned
  TIndex FIndexParEleveEtDateDossier = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateDossier"});  // 2
  TIndex FIndexParExtraitEleveEtDateDossier =
      CreerIndexSuivant(NonUnique, {u"!EstExtrait", u"NumeroEleve", u"DateDossier"});  // 3
};

class TXiDossier : public TXiDossier_Base {
 public:
  using TXiDossier_Base::TXiDossier_Base;

  // A new file is extracted and expanded, the rest empty.
  void InitialiserArticle(TypeDossier& ADossier) override {
    ViderArticle(ADossier);
    ADossier.EstExtrait = true;
    ADossier.Deploye = true;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDossier);
