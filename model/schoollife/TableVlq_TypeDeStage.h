#pragma once
// The kinds of internship, each a label (unique, case ignored). Three are
// built in, found after each load by the stored table's manager under the
// translated texts of their keys; the third, internship in company, is the
// default kind of a new session.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using model::shared::TypeChaineCourte255;
using objectdb::TCardinalDynArray;

struct TypeTypeDeStage {
  Cardinal Ident = 0;
  TypeChaineCourte255 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeTypeDeStage, Ident, Libelle)

class TXiTypeDeStage_Base : public objectdb::TXiConvention<TypeTypeDeStage> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte255& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeTypeDeStage::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

// Built-in kinds are neither modifiable nor deletable; Vider forgets them
// and the in-company kind.
class TXiTypeDeStage : public objectdb::TAvecArticlesPreExistants<TXiTypeDeStage_Base> {
 public:
  // The built-in kind of internships in company; 0 until registered. Like
  // any change, setting it opens a requested transaction level first.
  Cardinal NumeroEnEntreprise() const { return FNumeroEnEntreprise; }
  void SetNumeroEnEntreprise(Cardinal ANumero) {
    OuvrirNiveauDemande();
    FNumeroEnEntreprise = ANumero;
  }
  void Vider() override {
    TAvecArticlesPreExistants::Vider();
    FNumeroEnEntreprise = 0;
  }

  // Without the flag, the label cut to 255 as the index compares it; with
  // it, the first label at or after the ASCII fold, accepted only when it
  // equals the asked one ignoring case, accents and surrounding blanks.
  Cardinal TrouverNumeroDeLibelle(const String& ALibelle, bool AAuxAccentsPre) {
    return model::shared::NumeroArticleDeNoms(*FIndexParLibelle, TypeTypeDeStage{}, 1, AAuxAccentsPre,
                                              {model::shared::NomCherche(&TypeTypeDeStage::Libelle, ALibelle)});
  }

 protected:
  // A rollback gives the in-company kind back with the built-in set.
  struct TInstantaneTypeDeStage : TInstantane {
    Cardinal FNumeroEnEntreprise = 0;
  };
  std::unique_ptr<objectdb::TInstantaneXi> CreerInstantane() const override {
    return std::make_unique<TInstantaneTypeDeStage>();
  }
  void SauverEtat(objectdb::TInstantaneXi& AInstantane) const override {
    TAvecArticlesPreExistants::SauverEtat(AInstantane);
    static_cast<TInstantaneTypeDeStage&>(AInstantane).FNumeroEnEntreprise = FNumeroEnEntreprise;
  }
  void Assign(const objectdb::TInstantaneXi& AInstantane) override {
    TAvecArticlesPreExistants::Assign(AInstantane);
    FNumeroEnEntreprise = static_cast<const TInstantaneTypeDeStage&>(AInstantane).FNumeroEnEntreprise;
  }

 private:
  Cardinal FNumeroEnEntreprise = 0;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeTypeDeStage);
