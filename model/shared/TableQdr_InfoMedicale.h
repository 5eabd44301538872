#pragma once
// The catalogue of medical information items a student's medical file can
// list: vaccinations, allergies and dietary restrictions. One label may
// exist once per kind. The 23 built-in items carry their origins, one row
// each, in the origin index, which user items never enter; registered after
// a load with AjouterPreExistants, they can be neither modified nor deleted.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_OrigineCreationInfoMedicale.h"

namespace model::shared {

struct TypeInfoMedicale {
  Cardinal Ident = 0;
  TypeOrigineCreationInfoMedicale OrigineCreation = TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
  String Libelle;
  TypeGenreInfoMedicale TypeInfo = TypeGenreInfoMedicale::IFM_Vaccination;
  bool Alimentaire = false;
};
QUORVEL_DECRIRE_RECORD(TypeInfoMedicale, Ident, OrigineCreation, Libelle, TypeInfo, Alimentaire)

class TXiInfoMedicale_Base : public TXiAvecOrigineCreation<TypeInfoMedicale> {
 public:
  Cardinal NumeroArticleDeTypeEtLibelle(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle) {
    return NumeroArticleDe(FIndexParTypeEtLibelle, &TypeInfoMedicale::TypeInfo, ATypeInfo, &TypeInfoMedicale::Libelle,
                           ALibelle);
  }
  TIndex IndexParTypeEtLibelle() const { return FIndexParTypeEtLibelle; }

 protected:
  TIndex FIndexParTypeEtLibelle = CreerIndexSuivant(Unique, {u"TypeInfo", u"Libelle"});             // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

// AjouterPreExistants ignores 0 (an item that could not be ensured).
class TXiInfoMedicale : public TAvecArticlesPreExistants<TXiInfoMedicale_Base> {
 public:
  using O = TypeOrigineCreationInfoMedicale;

  // A new item is a user's vaccination, not food-related.
  void InitialiserArticle(TypeInfoMedicale& AInfo) override {
    ViderArticle(AInfo);
    AInfo.OrigineCreation = O::OCIFM_Utilisateur;
  }
  // The built-in origins 1 to 23 are unique; a user's item (and any other value) stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeInfoMedicale& AArticle) const override {
    return UniqueEntre(AArticle.OrigineCreation, O::OCIFM_Pre_Vaccin_Tetanos, O::OCIFM_Pre_Restriction_Vegetarien);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInfoMedicale);
