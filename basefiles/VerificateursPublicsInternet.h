#pragma once
// The verifiers of the audiences of web news items and agenda events: a
// relation whose item, or whose member of the audience, no longer exists is
// an error, which the correction option fixes by deleting the relation. The
// member is looked up in the table the base associates with the
// relation's audience kind; an event's audience is checked only for the
// kinds of the school's own structure and staff (classes, groups,
// teachers, inspectors, staff), the others always pass.
//
// After a load of a base older than 11.0.0.8, or of a base being
// converted, TraitementApresChargementBase runs the item check over the
// whole table, then the audience check, both with correction.
#include <vector>

#include "core/TypeVersion.h"
#include "objectdb/Verificateurs.h"

namespace objectdb {
class TNetBase;
}
namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::TRef;

// ---- news items

class TVerificateurInternetRelationActualitePublic_Base : public objectdb::TVerificateurTable {
 public:
  TVerificateurInternetRelationActualitePublic_Base(objectdb::TBaseXi* ABaseXi, objectdb::TXiClientServeur_* AXi)
      : TVerificateurTable(ABaseXi, AXi, false) {}
  // The record checks of the table, each made with AIgnorer.
  virtual void AjouterVerificateurs(const TRef<objectdb::IIgnorerVerificationArticle>&) {}
};

class TVerificateurInternetRelationActualitePublic : public TVerificateurInternetRelationActualitePublic_Base {
 public:
  using TVerificateurInternetRelationActualitePublic_Base::TVerificateurInternetRelationActualitePublic_Base;
  void AfterConstruction() override { Initialiser(); }
  void Initialiser() override;
  // The item check, then the audience check.
  void AjouterVerificateurs(const TRef<objectdb::IIgnorerVerificationArticle>& AIgnorer) override;
  // True when both passes found nothing (and when they did not run).
  static bool TraitementApresChargementBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase);
  // The two passes with correction, whatever the version.
  static bool VerifierAvecCorrection(model::queries::TBaseXiVlq& ABase);
};

// "NumeroInternetActualite incorrect" when the news item does not exist.
class TVerificateurInternetActualiteDInternetRelationActualitePublic
    : public objectdb::TVerificationArticleCorrectionSuppression {
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  [[nodiscard]] TRef<core::IErreur> Tester(objectdb::TOptionsVerificationArticle& AOptions) override;
  bool LitLaFenetre() const override { return false; }
  bool TestReussi(const void* AArticle) override;

 private:
  const objectdb::TXiClientServeur_* FItems = nullptr;  // found at the first record
};

// "NumeroPublic incorrect" when the member does not exist.
class TVerificateurPublicDInternetRelationActualitePublic : public objectdb::TVerificationArticleCorrectionSuppression {
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  [[nodiscard]] TRef<core::IErreur> Tester(objectdb::TOptionsVerificationArticle& AOptions) override;
  bool LitLaFenetre() const override { return false; }
  bool TestReussi(const void* AArticle) override;

 private:
  // The base's tables of the audience kinds, found at the first record.
  const std::vector<objectdb::TXiClientServeur_*>* FTablesDesPublics = nullptr;
};

// ---- agenda events

class TVerificateurInternetRelationEvenementPublic_Base : public objectdb::TVerificateurTable {
 public:
  TVerificateurInternetRelationEvenementPublic_Base(objectdb::TBaseXi* ABaseXi, objectdb::TXiClientServeur_* AXi)
      : TVerificateurTable(ABaseXi, AXi, false) {}
  virtual void AjouterVerificateurs(const TRef<objectdb::IIgnorerVerificationArticle>&) {}
};

class TVerificateurInternetRelationEvenementPublic : public TVerificateurInternetRelationEvenementPublic_Base {
 public:
  using TVerificateurInternetRelationEvenementPublic_Base::TVerificateurInternetRelationEvenementPublic_Base;
  void AfterConstruction() override { Initialiser(); }
  void Initialiser() override;
  void AjouterVerificateurs(const TRef<objectdb::IIgnorerVerificationArticle>& AIgnorer) override;
  static bool TraitementApresChargementBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase& ABase);
  // The two passes with correction, whatever the version.
  static bool VerifierAvecCorrection(model::queries::TBaseXiVlq& ABase);
};

// "NumeroInternetEvenement incorrect" when the event does not exist.
class TVerificateurInternetEvenementDInternetRelationEvenementPublic
    : public objectdb::TVerificationArticleCorrectionSuppression {
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  [[nodiscard]] TRef<core::IErreur> Tester(objectdb::TOptionsVerificationArticle& AOptions) override;
  bool LitLaFenetre() const override { return false; }
  bool TestReussi(const void* AArticle) override;

 private:
  const objectdb::TXiClientServeur_* FEvenements = nullptr;  // found at the first record
};

// "NumeroPublic incorrect" when a member of a checked kind does not exist.
class TVerificateurPublicDInternetRelationEvenementPublic : public objectdb::TVerificationArticleCorrectionSuppression {
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  [[nodiscard]] TRef<core::IErreur> Tester(objectdb::TOptionsVerificationArticle& AOptions) override;
  bool LitLaFenetre() const override { return false; }
  bool TestReussi(const void* AArticle) override;

 private:
  // The base's tables of the audience kinds, found at the first record.
  const std::vector<objectdb::TXiClientServeur_*>* FTablesDesPublics = nullptr;
};

}  // namespace basefiles
