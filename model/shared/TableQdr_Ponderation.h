#pragma once
// Weightings: ratios by which a duration is multiplied. Declared ahead of
// its own work with what the stored formats need: the row, the index by
// numerator and denominator (reals compared within 1e-12), the neutral
// weighting 1/1 and the six further built-in ones, registered after a load.
// The neutral one may be neither changed nor deleted, the others changed.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypePonderation {
  Cardinal Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  bool DepuisSTSWEB = false;  // brought by the national service-structure import
};
QUORVEL_DECRIRE_RECORD(TypePonderation, Ident, Numerateur, Denominateur, DepuisSTSWEB)

class TXiPonderation_Base : public objectdb::TXiProvisoire<TypePonderation> {
 public:
  Cardinal NumeroArticleDeNumerateurEtDenominateur(double ANumerateur, double ADenominateur) {
    return NumeroArticleDe(FIndexParNumerateurEtDenominateur, &TypePonderation::Numerateur, ANumerateur,
                           &TypePonderation::Denominateur, ADenominateur);
  }
  TIndex IndexParNumerateurEtDenominateur() const { return FIndexParNumerateurEtDenominateur; }

 protected:
  TIndex FIndexParNumerateurEtDenominateur = CreerIndexSuivant(Unique, {u"Numerateur", u"Denominateur"});  // 2
};

class TXiPonderation : public TAvecArticlesPreExistants<TXiPonderation_Base> {
 public:
  Cardinal NumeroPonderationNeutre() const { return FNumeroPonderationNeutre; }
  void SetNumeroPonderationNeutre(Cardinal ANumero) {
    OuvrirNiveauDemande();
    FNumeroPonderationNeutre = ANumero;
  }
  bool EstModifiable(Cardinal ANumero) override { return !EstNeutre(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstNeutre(ANumero) && !EstPreExistant(ANumero); }
  void Vider() override {
    TAvecArticlesPreExistants::Vider();
    FNumeroPonderationNeutre = 0;
  }

 protected:
  // A rollback gives the neutral weighting back with the built-in set.
  struct TInstantanePonderation : TInstantane {
    Cardinal FNumeroPonderationNeutre = 0;
  };
  std::unique_ptr<objectdb::TInstantaneXi> CreerInstantane() const override {
    return std::make_unique<TInstantanePonderation>();
  }
  void SauverEtat(objectdb::TInstantaneXi& AInstantane) const override {
    TAvecArticlesPreExistants::SauverEtat(AInstantane);
    static_cast<TInstantanePonderation&>(AInstantane).FNumeroPonderationNeutre = FNumeroPonderationNeutre;
  }
  void Assign(const objectdb::TInstantaneXi& AInstantane) override {
    TAvecArticlesPreExistants::Assign(AInstantane);
    FNumeroPonderationNeutre = static_cast<const TInstantanePonderation&>(AInstantane).FNumeroPonderationNeutre;
  }

 private:
  bool EstNeutre(Cardinal ANumero) const { return FNumeroPonderationNeutre != 0 && ANumero == FNumeroPonderationNeutre; }
  Cardinal FNumeroPonderationNeutre = 0;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePonderation);
