#pragma once
// The guidance rows of students: one per student, step of the process and
// rank (the family's wishes, the council's opinion and decision, the final
// decision and the guidance followed), naming a path, a specialty, a school,
// an option and an area, with the council's opinion, an optional comment and
// where the row was entered.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/Type_Bulletin.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/Type_AvisOrientation.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Zone.h"

namespace model::schoollife {

using core::Cardinal;
using model::assessment::TypeGenreOrientation;
using objectdb::TCardinalDynArray;

struct TypeOrientationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // TXiEleve, required
  TypeGenreOrientation GenreOrientation = TypeGenreOrientation::CO_Aucune;
  Cardinal Ordre = 0;              // rank among the student's rows of the step
  Cardinal NumeroOrientation = 0;  // the others 0 for none
  Cardinal NumeroSpecialite = 0;
  Cardinal NumeroEtablissement = 0;
  Cardinal NumeroOption = 0;
  Cardinal NumeroCommentaireOrientation = 0;
  Cardinal NumeroZone = 0;
  TypeAvisOrientation AvisConseil = TypeAvisOrientation::AVO_Aucun;
  TypeOrigineSaisieOrientation OrigineSaisie = TypeOrigineSaisieOrientation::OSO_Aucune;
};
QUORVEL_DECRIRE_RECORD(TypeOrientationEleve, Ident, NumeroEleve, GenreOrientation, Ordre, NumeroOrientation,
                       NumeroSpecialite, NumeroEtablissement, NumeroOption, NumeroCommentaireOrientation, NumeroZone,
                       AvisConseil, OrigineSaisie)

class TXiOrientationEleve_Base : public objectdb::TXiConvention<TypeOrientationEleve> {
 public:
  TXiOrientationEleve_Base(TXiCommentaireOrientation* ATableCommentaireOrientation,
                           model::assessment::TXiEleve* ATableEleve,
                           model::shared::TXiEtablissement* ATableEtablissement, model::shared::TXiOption* ATableOption,
                           model::shared::TXiOrientation* ATableOrientation, TXiSpecialite* ATableSpecialite,
                           model::shared::TXiZone* ATableZone)
      : FTableCommentaireOrientation(ATableCommentaireOrientation),
        FTableEleve(ATableEleve),
        FTableEtablissement(ATableEtablissement),
        FTableOption(ATableOption),
        FTableOrientation(ATableOrientation),
        FTableSpecialite(ATableSpecialite),
        FTableZone(ATableZone) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCommentaireOrientation", FTableCommentaireOrientation, true},
                        {u"NumeroEleve", FTableEleve, false},
                        {u"NumeroEtablissement", FTableEtablissement, true},
                        {u"NumeroOption", FTableOption, true},
                        {u"NumeroOrientation", FTableOrientation, true},
                        {u"NumeroSpecialite", FTableSpecialite, true},
                        {u"NumeroZone", FTableZone, true}});
  }

  Cardinal NumeroArticleDEleveGenreOrientationEtOrdre(Cardinal ANumeroEleve, TypeGenreOrientation AGenreOrientation,
                                                      Cardinal AOrdre) {
    return NumeroArticleDe(FIndexParEleveGenreOrientationEtOrdre, &TypeOrientationEleve::NumeroEleve, ANumeroEleve,
                           &TypeOrientationEleve::GenreOrientation, AGenreOrientation, &TypeOrientationEleve::Ordre,
                           AOrdre);
  }
  // By step, then rank.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveGenreOrientationEtOrdre, &TypeOrientationEleve::NumeroEleve, ANumero);
  }
  // The others in article-number order.
  TCardinalDynArray NumerosArticlesDeCommentaireOrientationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroCommentaireOrientation, ANumero);
  }
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroEtablissement, ANumero);
  }
  TCardinalDynArray NumerosArticlesDOptionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroOption, ANumero);
  }
  TCardinalDynArray NumerosArticlesDOrientationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroOrientation, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSpecialiteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroSpecialite, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeZoneNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroZone, ANumero);
  }

  TIndex IndexParEleveGenreOrientationEtOrdre() const { return FIndexParEleveGenreOrientationEtOrdre; }

 protected:
  TXiCommentaireOrientation* FTableCommentaireOrientation;  // not owned
  model::assessment::TXiEleve* FTableEleve;                 // not owned
  model::shared::TXiEtablissement* FTableEtablissement;     // not owned
  model::shared::TXiOption* FTableOption;                   // not owned
  model::shared::TXiOrientation* FTableOrientation;         // not owned
  TXiSpecialite* FTableSpecialite;                          // not owned
  model::shared::TXiZone* FTableZone;                       // not owned

  TIndex FIndexParEleveGenreOrientationEtOrdre =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"GenreOrientation", u"Ordre"});  // 2
};

class TXiOrientationEleve : public TXiOrientationEleve_Base {
 public:
  using TXiOrientationEleve_Base::TXiOrientationEleve_Base;

  // A new row designates nothing: step CO_Aucune, rank 0, no opinion, no origin.
  void InitialiserArticle(TypeOrientationEleve& AOrientation) override {
    ViderArticle(AOrientation);
    AOrientation.NumeroCommentaireOrientation = 0;
    AOrientation.NumeroEtablissement = 0;
    AOrientation.NumeroZone = 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeOrientationEleve);
