#pragma once
// Weightings: ratios numerator / denominator by which a duration is
// multiplied (1.25/1 makes 2 hours count 2.5 hours; a denominator of 0 makes
// the ratio 0). One row per pair, the reals compared within 1e-12. The
// neutral weighting 1/1 and the six further built-in ones are registered
// after a load by the stored formats: the neutral one may be neither
// changed nor deleted, the others changed but not deleted.
#include "core/Comparateurs.h"
#include "core/Duree.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypePonderation {
  Cardinal Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  bool DepuisSTSWEB = false;  // brought by the national service-structure import
};
QUORVEL_DECRIRE_RECORD(TypePonderation, Ident, Numerateur, Denominateur, DepuisSTSWEB)

class TXiPonderation_Base : public TXiConvention<TypePonderation> {
 public:
  // Each real within the index's tolerance.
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
  // The ratio of a row; 0 for a zero denominator.
  static double Valeur(const TypePonderation& APonderation) {
    return APonderation.Denominateur == 0 ? 0 : APonderation.Numerateur / APonderation.Denominateur;
  }
  // The ratio of the row of that number; 1 (no weighting) when there is none.
  double Valeur(Cardinal ANumero) const {
    const TypePonderation* p = Lire(ANumero);
    return p ? Valeur(*p) : 1;
  }
  // ADuree as that weighting counts it; unchanged when no row has the number.
  core::TypeDuree DureePonderee(core::TypeDuree ADuree, Cardinal ANumero) const {
    return Existe(ANumero) ? ADuree * Valeur(ANumero) : ADuree;
  }

  Cardinal NumeroPonderationNeutre() const { return FNumeroPonderationNeutre; }
  void SetNumeroPonderationNeutre(Cardinal ANumero) {
    OuvrirNiveauDemande();
    FNumeroPonderationNeutre = ANumero;
  }
  // While the neutral weighting is unset (0), only number 0 is refused.
  bool EstModifiable(Cardinal ANumero) override { return ANumero != FNumeroPonderationNeutre; }
  bool EstSupprimable(Cardinal ANumero) override {
    return ANumero != FNumeroPonderationNeutre && !EstPreExistant(ANumero);
  }
  void Vider() override {
    TAvecArticlesPreExistants::Vider();
    FNumeroPonderationNeutre = 0;
  }
  // By ratio, ascending: 1/2 and 2/4 are equal. Outside the numbered indexes.
  TIndex IndexParValeur() const { return FIndexParValeur; }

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

  // Equal bit for bit or within the reals' tolerance, else by value.
  static int ComparerValeurs(const TypePonderation& A, const TypePonderation& B, int) {
    const double a = Valeur(A), b = Valeur(B);
    return core::TBaseComparer::ComparerReal(&a, &b);
  }
  TIndex FIndexParValeur = CreerIndex(false, 0, &TXiPonderation::ComparerValeurs);

 private:
  Cardinal FNumeroPonderationNeutre = 0;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePonderation);
